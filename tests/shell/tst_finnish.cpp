// Finnish throughout, in a process under the C locale: the buttons of the
// message boxes, the dates of the lists, and boxes that open centred over
// the game's window, or over the splash before the window is up.
#include <QtTest>

#include <QAbstractButton>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>

#include "shell/language.h"
#include "windowfixture.h"

using namespace shell;

namespace {

// Set before the application reads the process's locale.
const bool kCLocale = [] {
    qputenv("LC_ALL", "C");
    qputenv("LANG", "C");
    return true;
}();

struct SeenBox {
    QStringList buttons;   // without their shortcut marks
    QRect geometry;
};

// Shows a box through the game's real dialogs and, once it is up, notes its
// buttons and place and presses its last button.
SeenBox showAndAnswer(MessageBoxDialogs& dialogs, bool question, Answer& answer)
{
    SeenBox seen;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll.stop();
        seen.geometry = box->frameGeometry();
        for (QMessageBox::StandardButton b : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel, QMessageBox::Ok})
            if (QAbstractButton* button = box->button(b))
                seen.buttons << button->text().remove(u'&');
        box->button(question ? QMessageBox::Cancel : QMessageBox::Ok)->click();
    });
    poll.start();
    answer = question ? dialogs.yesNoCancel(QStringLiteral("Tallennatko siirrot?"))
                      : dialogs.ok(QStringLiteral("Tiedosto on tyhjä!"));
    return seen;
}

}  // namespace

class tst_finnish : public QObject, WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(kCLocale);
        QCOMPARE(QLocale::system().language(), QLocale::C);
        QVERIFY(installFinnishTranslations(*qApp));
    }

    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void questionInFinnishOverTheWindow()
    {
        closeSplash(Wait::Exposed);
        w().move(300, 200);
        MessageBoxDialogs dialogs;
        dialogs.setParent(&w());
        Answer answer = Answer::Ok;
        const SeenBox seen = showAndAnswer(dialogs, true, answer);
        QCOMPARE(answer, Answer::Cancel);
        QCOMPARE(seen.buttons, (QStringList{"Kyllä", "Ei", "Peruuta"}));
        QVERIFY2((seen.geometry.center() - w().frameGeometry().center()).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1,%2").arg(seen.geometry.center().x()).arg(seen.geometry.center().y())));
    }

    // Qt's own texts, such as the menu of the name box, come in Finnish.
    void textBoxMenuInFinnish()
    {
        std::unique_ptr<QMenu> menu(w().cboNimi->lineEdit()->createStandardContextMenu());
        QStringList texts;
        for (const QAction* action : menu->actions())
            texts << action->text().section(u'\t', 0, 0).remove(u'&');
        QVERIFY2(texts.contains(QStringLiteral("Kumoa")) && texts.contains(QStringLiteral("Liitä")),
                 qPrintable(texts.join(u'|')));
    }

    // A box while the window still hides behind the splash: over the splash.
    void boxBeforeTheWindowIsUp()
    {
        QVERIFY(QTest::qWaitForWindowExposed(w().splash.get()));
        QVERIFY(!w().isVisible());
        MessageBoxDialogs dialogs;
        dialogs.setParent(&w());
        Answer answer = Answer::Cancel;
        const SeenBox seen = showAndAnswer(dialogs, false, answer);
        QCOMPARE(answer, Answer::Ok);
        QCOMPARE(seen.buttons, QStringList{"OK"});
        QVERIFY((seen.geometry.center() - w().splash->frameGeometry().center()).manhattanLength() <= 2);
    }

    // The system has no date formats of its own: the list of saved games
    // shows Finnish ones.
    void datesInFinnishFormats()
    {
        QVERIFY(writeSavedGame(QStringLiteral("Anna"), "abc", 6, 95.0f).error.isEmpty());
        openBoard();
        login(QStringLiteral("Anna"), QStringLiteral("abc"));
        w().mnuAvaa->trigger();
        QCOMPARE(w().List1->count(), 1);
        QCOMPARE(w().List1->item(0)->text(), QStringLiteral("17.5.2024 10.00.00   6   95 s"));
    }
};

QTEST_MAIN(tst_finnish)
#include "tst_finnish.moc"
