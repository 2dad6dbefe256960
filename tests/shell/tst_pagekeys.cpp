// The keys and the menu commands the pages name are the game's own.  The
// menu commands and their keys are read from the real window's actions, in
// Finnish and through the English catalogue; the keys of the board from the
// keyboard play's table, and those of the windows beside the game from
// theirs.  Each must stand in the keys part of both manual pages, both help
// pages and the README, and no key the game lacks may stand there.
#include <QtTest>

#include <QMenu>
#include <QMenuBar>
#include <QTranslator>

#include "shell/keycodes.h"
#include "shell/play/keyboardplay.h"
#include "shell/puzzles/gamepathchart.h"
#include "shell/puzzles/layouteditorwindow.h"
#include "pages.h"
#include "windowfixture.h"

using namespace shell;

namespace {

struct Menu {
    QString title;
    QStringList commands;  // as the menu shows them, "…" and all
};

// What the window offers in one language.
struct Offer {
    QList<Menu> menus;
    QList<QKeyCombination> keys;  // every shortcut of the window's actions
};

enum class Kind { Manual, Help, Readme };

QString sectionOf(Kind kind, const QString& page, const QString& name)
{
    switch (kind) {
    case Kind::Manual: return pages::manSection(page, name);
    case Kind::Help: return pages::htmlSection(page, name);
    case Kind::Readme: return pages::markdownSection(page, name);
    }
    return {};
}

QString withoutShortcutMark(QString text)
{
    return text.remove(u'&');
}

// The keys that are no action's: the board's, and those of the windows
// beside the game.
QList<QKeyCombination> tabledKeys()
{
    QList<QKeyCombination> keys;
    for (const BoardKey& row : kBoardKeys)
        keys << row.key;
    for (const QKeyCombination key : keys::kCloseWindowKeys)
        keys << key;
    for (const PathKey& row : kPathKeys)
        keys << row.key;
    for (const QKeyCombination key : kEditorTrayKeys)
        keys << key;
    return keys;
}

// What is wrong with a keys part: a key or a command of the game it leaves
// out, a key it names that the game does not have, a menu path that leads
// to no command.
QStringList problemsOf(QString text, const QList<const Offer*>& offers)
{
    text.replace(QStringLiteral("..."), QStringLiteral("…"));
    QStringList problems;
    QSet<QString> known;
    for (const QKeyCombination key : offers.constFirst()->keys + tabledKeys()) {
        known.insert(pages::portable(key));
        if (!pages::names(text, key))
            problems << "no " + pages::portable(key);
    }
    for (const QString& named : pages::keysNamedIn(text))
        if (!known.contains(named))
            problems << "not a key of the game: " + named;
    for (const Offer* offer : offers) {
        for (const Menu& menu : offer->menus) {
            if (!text.contains(menu.title))
                problems << "no menu " + menu.title;
            for (const QString& command : menu.commands)
                if (!text.contains(command))
                    problems << "no " + menu.title + " → " + command;
            // Each path through this menu ends in one of its commands.
            const QString path = menu.title + QStringLiteral(" → ");
            for (qsizetype at = text.indexOf(path); at >= 0; at = text.indexOf(path, at + 1)) {
                const QString rest = text.mid(at + path.size());
                if (std::none_of(menu.commands.begin(), menu.commands.end(),
                                 [&](const QString& c) { return rest.startsWith(c); }))
                    problems << "no such command: " + path + rest.section(u'\n', 0, 0).left(30);
            }
        }
    }
    problems.removeDuplicates();
    return problems;
}

}  // namespace

class tst_pagekeys : public QObject, WindowFixture {
    Q_OBJECT

    Offer finnish_;
    Offer english_;

    // The real window's menus and the keys of all its actions.
    Offer offered()
    {
        setUp();
        Offer offer;
        for (QAction* entry : w().menuBar()->actions()) {
            Menu menu{withoutShortcutMark(entry->text()), {}};
            for (QAction* command : entry->menu()->actions())
                if (!command->isSeparator())
                    menu.commands << withoutShortcutMark(command->text());
            offer.menus << menu;
        }
        for (const QAction* action : w().findChildren<QAction*>())
            for (const QKeySequence& keys : action->shortcuts())
                for (int i = 0; i < keys.count(); ++i)
                    if (!offer.keys.contains(keys[i]))
                        offer.keys << keys[i];
        tearDown();
        return offer;
    }

private slots:
    void initTestCase()
    {
        finnish_ = offered();
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/i18n/tolvakokeilu_en.qm")));
        QVERIFY(qApp->installTranslator(&english));
        english_ = offered();
        qApp->removeTranslator(&english);
        // The window has its menus and keys, in two languages.
        QCOMPARE(english_.menus.size(), finnish_.menus.size());
        QVERIFY(finnish_.keys.contains(QKeyCombination(Qt::ControlModifier, Qt::Key_Z)));
        QCOMPARE(english_.menus.constFirst().title, QStringLiteral("File"));
    }

    // The keys part of each page: every key and every menu command of the
    // game in the page's language (the README's table in both), and no key
    // the game does not have.
    void keysPartNamesEveryKey_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("section");
        QTest::addColumn<bool>("finnish");
        QTest::addColumn<bool>("english");
        QTest::newRow("manual page") << Kind::Manual << "dist/man/man6/tolvakokeilu.6" << "KEYS" << false << true;
        QTest::newRow("Finnish manual page") << Kind::Manual << "dist/man/fi/man6/tolvakokeilu.6" << "NÄPPÄIMET"
                                             << true << false;
        QTest::newRow("help page") << Kind::Help << "dist/help/ohje.html" << "nappaimet" << true << false;
        QTest::newRow("English help page") << Kind::Help << "dist/help/help_en.html" << "nappaimet" << false << true;
        QTest::newRow("README") << Kind::Readme << "README.md" << "Keys and menu commands" << true << true;
    }

    void keysPartNamesEveryKey()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, path);
        QFETCH(QString, section);
        QFETCH(bool, finnish);
        QFETCH(bool, english);
        const QString text = sectionOf(kind, pages::read(path), section);
        QVERIFY2(!text.trimmed().isEmpty(), qPrintable("no section " + section));
        QList<const Offer*> offers;
        if (english)
            offers << &english_;
        if (finnish)
            offers << &finnish_;
        const QStringList problems = problemsOf(text, offers);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("\n"))));
    }

    // The check finds a key taken out of the keys part, one the game does
    // not have, and a command named in the wrong menu; a key named inside
    // another (Ctrl+Z in Ctrl+Shift+Z, F1 in F10) is not taken for it.
    void checkFindsWhatIsWrong_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("problem");
        QTest::newRow("a key taken out") << "Ctrl\\+G" << "" << "no Ctrl+G";
        QTest::newRow("a key the game lacks") << "$" << " Ctrl+J" << "not a key of the game: Ctrl+J";
        QTest::newRow("a key the game lacks, by its word") << "$" << " Insert" << "not a key of the game: Ins";
        QTest::newRow("inside a longer key") << "Ctrl\\+Z" << "Ctrl+Shift+Z" << "no Ctrl+Z";
        QTest::newRow("F1 in F10") << "F1(?!\\d)" << "F10" << "no F1";
        QTest::newRow("a command in the wrong menu") << "View → Game path" << "File → Game path"
                                                     << "no such command: File → Game path";
    }

    void checkFindsWhatIsWrong()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, replacement);
        QFETCH(QString, problem);
        QString keys = pages::manSection(pages::read(QStringLiteral("dist/man/man6/tolvakokeilu.6")),
                                         QStringLiteral("KEYS"));
        QVERIFY(problemsOf(keys, {&english_}).isEmpty());
        const QRegularExpression what(pattern);
        QVERIFY(keys.contains(what));
        keys.replace(what, replacement);
        const QStringList problems = problemsOf(keys, {&english_});
        QVERIFY2(std::any_of(problems.begin(), problems.end(), [&](const QString& p) { return p.startsWith(problem); }),
                 qPrintable(problems.join(QStringLiteral("\n"))));
    }
};

QTEST_MAIN(tst_pagekeys)
#include "tst_pagekeys.moc"
