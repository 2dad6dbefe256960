// The game's own help: F1 on a block and "HTML-ohje" open it in a window
// beside the game that leaves the focus on the board; the desktop's viewer
// takes over only when it has opened the help file.
#include <QtTest>

#include <QRegularExpression>
#include <QTextBrowser>

#include "board/history.h"
#include "records/savedgame.h"
#include "records/scoring.h"
#include "shell/helpwindow.h"
#include "windowfixture.h"

using namespace shell;

class tst_help : public QObject, public WindowFixture {
    Q_OBJECT

    // The block focused, as a click on it leaves it, with the window active.
    void focusBlock(int i)
    {
        openBoard(Wait::Active);
        w().Pala[i]->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w().Pala[i]));
    }

    static QString helpPage()
    {
        QFile page(QStringLiteral(":/ohje/ohje.html"));
        return page.open(QIODevice::ReadOnly) ? QString::fromUtf8(page.readAll()) : QString();
    }

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void helpPageIsBuiltIn()
    {
        const QString html = helpPage();
        QVERIFY(html.contains(QStringLiteral("lang=\"fi\"")));
        // Every section the contents list names is there.
        const QRegularExpression link(QStringLiteral("href=\"#(\\w+)\""));
        int links = 0;
        for (auto m = link.globalMatch(html); m.hasNext(); ++links) {
            const QString anchor = m.next().captured(1);
            QVERIFY2(html.contains(QStringLiteral("name=\"%1\"").arg(anchor)), qPrintable(anchor));
        }
        QVERIFY(links > 0);
    }

    // The example the help gives is what the game scores.
    void helpExampleScoresAsTheGame()
    {
        const QString html = helpPage();
        const QRegularExpression example(
            QStringLiteral("(\\d+) siirtoa ajassa (\\d+),(\\d) sekuntia antaa\\s+(\\d+) pistettä"));
        const QRegularExpressionMatch m = example.match(html);
        QVERIFY(m.hasMatch());
        const float seconds = m.captured(2).toFloat() + m.captured(3).toFloat() / 10.0f;
        QCOMPARE(records::scoreGame(m.captured(1).toInt(), seconds).points, m.captured(4).toInt());
    }

    // The figures the help gives on names and saved games are the ones the
    // saved-games record holds.
    void helpFiguresAreTheRecords_data()
    {
        QTest::addColumn<QString>("pattern");  // captures the figure
        QTest::addColumn<int>("figure");
        using records::SavedGame;
        QTest::newRow("name") << "nimesi \\(enintään (\\d+) merkkiä\\)" << SavedGame::kNameSize;
        QTest::newRow("password") << "salasana, \\d+–(\\d+) merkkiä" << SavedGame::kPasswordSize;
        QTest::newRow("saved games") << "enintään (\\d+)\\s+tallennusta" << SavedGame::kMaxGames;
        QTest::newRow("moves kept")
            << "säilyttää pelin (\\d+) ensimmäistä siirtoa"
            << int(SavedGame::kMovesSize / sizeof(board::PositionCode)) - 1;
    }

    void helpFiguresAreTheRecords()
    {
        QFETCH(QString, pattern);
        QFETCH(int, figure);
        const QRegularExpressionMatch m = QRegularExpression(pattern).match(helpPage());
        QVERIFY2(m.hasMatch(), qPrintable(pattern));
        QCOMPARE(m.captured(1).toInt(), figure);
    }

    void opensWithoutTakingTheFocus_data()
    {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("F1 on a block") << false;
        QTest::newRow("HTML-ohje") << true;
    }

    void opensWithoutTakingTheFocus()
    {
        QFETCH(bool, byMenu);
        focusBlock(3);
        sp_->help.outcomes = {HelpViewer::Outcome::FileMissing, HelpViewer::Outcome::NoViewer};
        if (byMenu)
            w().mnuHTM->trigger();
        else
            QTest::keyClick(w().Pala[3], Qt::Key_F1);
        QCOMPARE(sp_->help.opened, 1);
        QVERIFY(w().helpWindow);
        HelpWindow* help = w().helpWindow.get();
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QCOMPARE(help->source(), QUrl(kHelpPage));
        QVERIFY(help->toPlainText().contains(QStringLiteral("Palikoiden siirtäminen")));
        // The board keeps the keyboard: the arrow keys go on stepping.
        QTest::qWait(50);
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&w()));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w().Pala[3]));
        QVERIFY(sp_->dialogs.shown.isEmpty());

        // Asked again, the same window comes up, still without the focus.
        QTest::keyClick(w().Pala[3], Qt::Key_F1);
        QCOMPARE(sp_->help.opened, 2);
        QCOMPARE(w().helpWindow.get(), help);
        QTest::qWait(50);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w().Pala[3]));
        QVERIFY(sp_->dialogs.shown.isEmpty());
    }

    // A player who then clicks into the help keeps it.
    void thePlayerCanTakeTheHelp()
    {
        focusBlock(3);
        sp_->help.outcomes = {HelpViewer::Outcome::FileMissing};
        w().mnuHTM->trigger();
        HelpWindow* help = w().helpWindow.get();
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&w()));
        QTest::qWait(1100);
        help->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(help));
        QTest::qWait(50);
        QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(help));
    }

    // The desktop's viewer opened the help file: nothing of the game's own.
    void desktopViewerOpened()
    {
        focusBlock(0);
        sp_->help.outcomes = {HelpViewer::Outcome::Opened};
        QTest::keyClick(w().Pala[0], Qt::Key_F1);
        QCOMPARE(sp_->help.opened, 1);
        QVERIFY(!w().helpWindow);
        QVERIFY(sp_->dialogs.shown.isEmpty());
    }
};

QTEST_MAIN(tst_help)
#include "tst_help.moc"
