// The game in English: the language is chosen as the program chooses it,
// for an English desktop, before any window is built.  A walk through the
// game (the splash, the intro, the name prompt, the demonstration, a pause, a
// win, the lists, the boxes and the help) finds no word of the Finnish texts
// anywhere, and the English fits the places the window design gives them.
#include <QtTest>

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include "records/fixtures.h"
#include "records/oledate.h"
#include "shell/panels/helpwindow.h"
#include "shell/language.h"
#include "shell/puzzles/puzzlechooser.h"
#include "windowfixture.h"

using namespace shell;

namespace {

const QString kCatalogue = QStringLiteral(QT_TESTCASE_SOURCEDIR "/../i18n/tolvakokeilu_en.ts");

// A text of the main window as the game shows it.
QString game(const char* finnish)
{
    return QCoreApplication::translate("shell::frmVipa1", finnish);
}

QStringList wordsOf(const QString& text)
{
    static const QRegularExpression notLetters(QStringLiteral("[^\\p{L}]+"));
    QStringList words;
    for (const QString& w : text.toLower().split(notLetters, Qt::SkipEmptyParts))
        if (w.size() >= 3)
            words << w;
    return words;
}

// The words of the game's Finnish texts that its English never uses, read
// from the catalogue: every text the game has is covered, its new ones too.
QSet<QString> finnishWords()
{
    QFile file(kCatalogue);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(kCatalogue));
    QSet<QString> finnish;
    QSet<QString> english;
    QXmlStreamReader xml(&file);
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source"))
            for (const QString& w : wordsOf(xml.readElementText()))
                finnish.insert(w);
        else if (xml.name() == QLatin1String("translation"))
            for (const QString& w : wordsOf(xml.readElementText(QXmlStreamReader::IncludeChildElements)))
                english.insert(w);
    }
    // The splash's "Platform" is English in the Finnish game too; the
    // English names the platform itself.
    finnish.remove(QStringLiteral("platform"));
    return finnish - english;
}

// What a player reads on a window and everything in it, shown or not.
QStringList textsOn(QWidget* window)
{
    QStringList texts{window->windowTitle(), window->toolTip()};
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        texts << w->toolTip();
        if (const auto* label = qobject_cast<const QLabel*>(w))
            texts << label->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            texts << button->text();
        else if (const auto* frame = qobject_cast<const QGroupBox*>(w))
            texts << frame->title();
        else if (const auto* menu = qobject_cast<const QMenu*>(w)) {
            texts << menu->title();
            for (const QAction* action : menu->actions())
                texts << action->text();
        }
    }
    return texts;
}

}  // namespace

class tst_english : public QObject, WindowFixture {
    Q_OBJECT

    // Everything read on the walk, with where it was read.
    QList<std::pair<QString, QString>> read_;

    void note(const QString& where, const QStringList& texts)
    {
        for (const QString& t : texts)
            if (!t.isEmpty())
                read_.append({where, t});
    }

    void notePanel(const QString& where) { note(where, w().Tulos->printedLines()); }

    // Runs the demonstration's glide under way to its end, which runs the
    // next step.
    void runGlide()
    {
        for (int ticks = 0; animator().Timer4->isActive() && ticks < 1000; ++ticks) {
            animator().Timer4_Timer();
            if (animator().animTick == 0)
                break;  // the next glide has begun
        }
    }

    // The buttons of a real question box, as the player reads them; the box
    // is answered with Cancel.
    QStringList questionButtons()
    {
        MessageBoxDialogs dialogs;
        dialogs.setParent(&w());
        QStringList seen;
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            poll.stop();
            for (QAbstractButton* b : box->buttons())
                seen << b->text();
            box->button(QMessageBox::Cancel)->click();
        });
        poll.start();
        dialogs.yesNoCancel(game("Tallennatko siirrot?"));
        return seen;
    }

    // The English on the panel fits inside it, at the right edge only paper.
    void expectPanelFits(const QString& where)
    {
        const QImage& sheet = w().Tulos->canvas();
        for (int y = 0; y < sheet.height(); ++y)
            for (int x = sheet.width() - 3; x < sheet.width(); ++x)
                QVERIFY2(sheet.pixelColor(x, y) == QColor(Qt::white), qPrintable(where));
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(languageFor(QLocale(QLocale::English, QLocale::UnitedStates)), Language::English);
        QVERIFY(installLanguage(*qApp, Language::English));
    }

    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // Both lists write a result's date and time of day alike, in the
    // desktop's short format; the rank is "1.", the time taken a plain number.
    void listsWriteDatesAlike()
    {
        fixtures::writeResults(dataDir(), {fixtures::result("Anna", 80, 120.0f)});
        const QString date = QLocale().toString(records::fromOleDate(fixtures::dayAt()), QLocale::ShortFormat);
        openBoard();
        w().mnuTT->trigger();
        const QString top = w().Tulos->printedLines().value(2);
        QVERIFY2(top.trimmed().startsWith(QStringLiteral("1.")), qPrintable(top));
        QVERIFY2(top.endsWith(date), qPrintable(top));
        w().cmdOK_Click();
        login(QStringLiteral("Anna"), QStringLiteral("abc"));
        w().mnuOT->trigger();
        const QString own = w().Tulos->printedLines().value(2);
        QVERIFY2(own.endsWith(date), qPrintable(own));
        QVERIFY2(!own.contains(QStringLiteral(" s ")), qPrintable(own));
    }

    // A screen reader says the box's title first: the game's name in English.
    void boxesTitledByTheGame()
    {
        openBoard();
        w().mnuSave->trigger();
        QCOMPARE(sp_->dialogs.shown.size(), 1);
        QCOMPARE(sp_->dialogs.shown[0].title, QStringLiteral("Tolvakokeilu"));
    }

    // Finnish where Finnish comes first among the desktop's languages that
    // the game has, and where the desktop names no language; English for
    // every other.
    void languageOfTheDesktop_data()
    {
        QTest::addColumn<QLocale::Language>("desktop");
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<Language>("expected");
        QTest::newRow("Finnish") << QLocale::Finnish << QStringList{"fi-FI", "fi"} << Language::Finnish;
        QTest::newRow("English") << QLocale::English << QStringList{"en-US", "en"} << Language::English;
        QTest::newRow("Swedish") << QLocale::Swedish << QStringList{"sv-FI", "sv"} << Language::English;
        QTest::newRow("C locale") << QLocale::C << QStringList{"C"} << Language::Finnish;
        QTest::newRow("German, then Finnish")
            << QLocale::German << QStringList{"de-DE", "fi", "en"} << Language::Finnish;
        QTest::newRow("Finnish desktop, English first")
            << QLocale::Finnish << QStringList{"en-GB", "fi-FI"} << Language::English;
        QTest::newRow("no languages listed") << QLocale::German << QStringList{} << Language::English;
    }

    void languageOfTheDesktop()
    {
        QFETCH(QLocale::Language, desktop);
        QFETCH(QStringList, uiLanguages);
        QFETCH(Language, expected);
        QCOMPARE(languageFor(desktop, uiLanguages), expected);
    }

    void walkThroughTheGame()
    {
        const QSet<QString> finnish = finnishWords();
        QVERIFY(finnish.contains(QStringLiteral("tallenna")));
        std::vector<records::ResultRecord> results = {fixtures::result("Bertta", 80, 120.0f),
                                                      fixtures::result("Anna", 90, 200.0f)};
        results[1].score += 1;  // edited: its row in the own results tells why it fails
        fixtures::writeResults(dataDir(), results);

        note("splash", textsOn(w().splash.get()));
        closeSplash(Wait::Exposed);
        notePanel("intro");
        note("window", textsOn(&w()));
        QCOMPARE(w().Tulos->printedLines().value(2).left(9), QStringLiteral("         "));

        // Qt's own texts, such as the name box's menu, in Qt's English.
        std::unique_ptr<QMenu> menu(w().cboNimi->lineEdit()->createStandardContextMenu());
        note("name box menu", textsOn(menu.get()));

        w().cmdOK_Click();
        note("name prompt", {w().lblOhje->text()});
        w().cboNimi->setEditText(QStringLiteral("Anna"));
        int key = '\r';
        w().cboNimi_KeyPress(key);
        note("password prompt", {w().lblOhje->text()});
        w().txtNimi->setText(QStringLiteral("ab"));
        key = '\r';
        w().txtNimi_KeyPress(key);
        w().txtNimi->setText(QStringLiteral("abcdef"));
        key = 'x';
        w().txtNimi_KeyPress(key);
        note("password too long", {w().lblOhje->text()});
        key = '\r';
        w().txtNimi_KeyPress(key);
        note("ready", {w().lblOhje->text()});

        // The demonstration, every text of its frame.
        w().mnuSA_Click();
        for (int k = 0; k < 40 && w().demoStep != 0; ++k) {
            note("demonstration", {w().lblEs->text(), w().Frame1->title()});
            if (animator().Timer4->isActive())
                runGlide();
            else
                w().Timer3_Timer();
        }
        QVERIFY(w().Frame1->isHidden());

        w().mnuSave->trigger();  // nothing to save yet
        w().mnuAvaa->trigger();  // the file is empty

        // A hint from the start, then a game one move from the goal: a
        // pause, and the win.
        w().hints().hint();
        w().hints().settle();
        note("hint", {w().lblOhje->text()});
        QVERIFY(w().lblOhje->text().contains(QStringLiteral("more moves")));
        standOn(kOneMoveFromTheGoal, 56, 83.4f);
        w().cmdTauko_Click();
        notePanel("pause");
        QCOMPARE(w().Tulos->printedLines().value(1), game("    TAUKO"));
        w().cmdOK_Click();
        drag(9, QPoint(0, 60));
        QTRY_VERIFY_WITH_TIMEOUT(!w().Tulos->isHidden(), 10000);
        notePanel("win");
        QVERIFY(w().Tulos->printedLines().contains(QStringLiteral("Well done, Anna!")));
        note("after the win", {w().lblOhje->text()});
        w().cmdOK_Click();
        notePanel("own results");
        expectPanelFits("own results");
        w().cmdOK_Click();
        w().mnuTT->trigger();
        notePanel("Top Ten");
        w().cmdOK_Click();

        // The puzzle chooser, every row and difficulty; the hardest puzzle's
        // title; then the game's own start again.
        w().mnuTehtavat->trigger();
        PuzzleChooser* chooser = w().puzzleChooser();
        QVERIFY(chooser && chooser->isVisible());
        note("puzzle chooser", textsOn(chooser));
        for (int row = 0; row < chooser->list()->count(); ++row)
            note("puzzle chooser", {chooser->list()->item(row)->text()});
        for (int i = 0; i < chooser->difficulty()->count(); ++i)
            note("puzzle chooser", {chooser->difficulty()->itemText(i)});
        QTest::keyClick(chooser->list(), Qt::Key_End);
        QTest::keyClick(chooser->list(), Qt::Key_Return);
        note("puzzle", {w().windowTitle()});
        QCOMPARE(w().windowTitle(), QStringLiteral("Tolvakokeilu – Puzzle 61"));
        w().mnuTehtavat->trigger();
        QTest::keyClick(chooser->list(), Qt::Key_Home);
        QTest::keyClick(chooser->list(), Qt::Key_Return);
        QCOMPARE(w().windowTitle(), QStringLiteral("Tolvakokeilu"));

        // Unsaved moves: the question as the game asks it, and its buttons.
        play(6);
        w().mnuVP->trigger();
        QStringList buttons = questionButtons();
        note("save question buttons", buttons);
        buttons.sort();
        QCOMPARE(buttons, (QStringList{"&No", "&Yes", "Cancel"}));

        sp_->help.outcomes = {HelpViewer::Outcome::FileMissing};
        w().mnuHTM->trigger();
        QVERIFY(w().helpWindow);
        QCOMPARE(w().helpWindow->source(), QUrl(QStringLiteral("qrc:/ohje/help_en.html")));
        note("help", {w().helpWindow->windowTitle(), w().helpWindow->toPlainText()});
        QVERIFY(w().helpWindow->toPlainText().contains(QStringLiteral("Moving the blocks")));

        note("boxes", sp_->dialogs.texts());
        QCOMPARE(sp_->dialogs.texts(), (QStringList{"Use at least 3 characters.", "Nothing to save!",
                                                     "The file is empty!", "Save the moves?"}));

        // None of it speaks Finnish.
        for (const auto& [place, text] : read_) {
            const QString seen = place + QStringLiteral(": ") + text;
            for (const QString& word : wordsOf(text))
                QVERIFY2(!finnish.contains(word), qPrintable(seen));
            QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("[äöÄÖ]"))), qPrintable(seen));
        }
    }

    // The intro keeps the layout of the Finnish one: nine blanks open a
    // paragraph, six continue it, every line fits the panel and none runs
    // under OK.
    void introLaidOutAsTheFinnish()
    {
        closeSplash(Wait::Exposed);
        MessagePanel& panel = *w().Tulos;
        const QStringList lines = panel.printedLines().mid(2);  // past the title and the empty line
        QVERIFY(lines.size() >= 5);
        static const QRegularExpression opening(QStringLiteral("^( {9}| {6})\\S"));
        QVERIFY(lines.first().startsWith(QStringLiteral("         ")));
        for (const QString& line : lines)
            if (!line.isEmpty())
                QVERIFY2(opening.match(line).hasMatch(), qPrintable(line));
        panel.setFontSize(12);
        for (const QString& line : lines)
            QVERIFY2(panel.textWidth(line) < panel.innerWidth(), qPrintable(line));
        expectPanelFits("intro");
        const QRect ok = w().cmdOK->geometry().translated(-MessagePanel::kBorder, -MessagePanel::kBorder);
        for (int y = ok.top(); y <= ok.bottom(); ++y)
            for (int x = ok.left(); x <= ok.right(); ++x)
                QVERIFY2(panel.canvas().pixelColor(x, y) == QColor(Qt::white),
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    }

    // Each English text fits the fixed place the design gives the Finnish one.
    void fitsItsPlace_data()
    {
        QTest::addColumn<QString>("control");
        for (const char* c : {"lblSiirrot", "lblAika", "cmdUusi", "cmdTauko", "cmdOK", "Frame1", "lblEs",
                              "lblOhje", "lblLicenseTo", "lblWarning", "win panel", "list heads"})
            QTest::newRow(c) << QString::fromLatin1(c);
    }

    void fitsItsPlace()
    {
        QFETCH(QString, control);
        auto fitsLine = [](const QWidget* w, const QString& text, int room) {
            QVERIFY2(QFontMetrics(w->font()).horizontalAdvance(text) <= room,
                     qPrintable(QStringLiteral("%1: %2 > %3")
                                    .arg(text)
                                    .arg(QFontMetrics(w->font()).horizontalAdvance(text))
                                    .arg(room)));
        };
        auto fitsLabel = [&](const QLabel* l) { fitsLine(l, l->text(), l->contentsRect().width()); };
        auto fitsButton = [&](const QAbstractButton* b) {
            const int margin = b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
            fitsLine(b, b->text(), b->width() - 2 * margin);
        };
        frmSplash& splash = *w().splash;
        if (control == "lblSiirrot")
            fitsLabel(w().lblSiirrot);
        else if (control == "lblAika")
            fitsLabel(w().lblAika);
        else if (control == "cmdUusi")
            fitsButton(w().cmdUusi);
        else if (control == "cmdTauko")
            fitsButton(w().cmdTauko);
        else if (control == "cmdOK")
            fitsButton(w().cmdOK);
        else if (control == "Frame1")
            fitsLine(w().Frame1, w().Frame1->title(), w().Frame1->width() - 16);
        else if (control == "lblLicenseTo")
            fitsLabel(splash.lblLicenseTo);
        else if (control == "lblWarning")
            fitsLabel(splash.lblWarning);
        else if (control == "lblEs") {
            // Each text the frame shows, at its longest, inside the frame's label.
            const QStringList shown = {
                game("Voit siirtää palik- kaa ") + game("askeleen ...   ") + game("tai kaksi.") + QStringLiteral("\r\n")
                    + game("Siirron jälkeen pa- likka kohdistuu lä- himpään ruutuun."),
                game("Voit työntää toista palikkaa edellä ... ") + game("tai siirtää palikan kulman taa."),
                game("Tai voit tehdä tyhmän siirron, josta ei voi jatkaa.")};
            const QFontMetrics fm(w().lblEs->font());
            const QRect room = w().lblEs->contentsRect();
            for (const QString& text : shown) {
                const QRect used = fm.boundingRect(room, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
                QVERIFY2(used.width() <= room.width() && used.height() <= room.height(), qPrintable(text));
            }
        } else if (control == "lblOhje") {
            // It sizes itself about its centre: it stays beside the board,
            // inside the window.
            const QRect client(0, 0, 401, 318);
            for (const QString& text : {game(" Syötä nimesi "), game("Salasana"), game("max 6 merkkiä"),
                                        game("Voit aloittaa"), game("Merkki ei käy"), game("Peli tallennettu"),
                                        QCoreApplication::translate("shell::HintController",
                                                                    "Vielä vähintään\n%1 siirtoa")
                                            .arg(100),
                                        QCoreApplication::translate("shell::KeyboardPlay",
                                                                    "Välilyönti: tartu, irrota\n"
                                                                    "Nuolet: siirrä\nEsc: pala takaisin")}) {
                w().lblOhje->setText(text);
                const QRect g = w().lblOhje->geometry();
                QVERIFY2(g.left() >= w().Pohja->geometry().right() && client.contains(g),
                         qPrintable(QStringLiteral("%1: %2 to %3").arg(text).arg(g.left()).arg(g.right())));
            }
        } else if (control == "win panel") {
            fixtures::writeResults(dataDir(), {});
            openBoard(Wait::Exposed);
            login(QStringLiteral("Anna"), QStringLiteral("abc"));
            standOn(kOneMoveFromTheGoal, 956, 3599.9f);  // the longest numbers a win can have
            drag(9, QPoint(0, 60));
            MessagePanel& panel = *w().Tulos;
            const QStringList lines = panel.printedLines();
            QVERIFY(lines.size() >= 14);
            panel.setFontSize(36);
            QVERIFY2(33 + 20 + panel.textWidth(lines.at(8)) <= panel.innerWidth(), qPrintable(lines.at(8)));
            panel.setFontSize(16);
            for (const QString& line : lines.mid(11))
                QVERIFY2(panel.textWidth(line) <= panel.innerWidth(), qPrintable(line));
        } else if (control == "list heads") {
            // Each list's heads stand on one line, inside the panel.
            openBoard(Wait::Exposed);
            w().mnuTT->trigger();
            QCOMPARE(w().Tulos->printedLines().size(), 3);  // the title, the heads, the next line
            expectPanelFits("Top Ten");
            w().cmdOK_Click();
            login(QStringLiteral("Anna"), QStringLiteral("abc"));
            w().mnuOT->trigger();
            QCOMPARE(w().Tulos->printedLines().size(), 3);
            expectPanelFits("own results");
        }
    }
};

QTEST_MAIN(tst_english)
#include "tst_english.moc"
