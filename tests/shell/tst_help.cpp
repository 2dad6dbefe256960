// The game's own help: F1 on a block and "HTML-ohje" open it in a window
// beside the game that leaves the focus on the board; the desktop's viewer
// takes over only when it has opened the help file.
#include <QtTest>

#include <QRegularExpression>
#include <QTextBrowser>

#include "board/history.h"
#include "records/savedgame.h"
#include "records/scoring.h"
#include "shell/panels/helpwindow.h"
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

    // A help page among the program's resources: the Finnish one, or the
    // English one beside it.
    static QString helpPage(const QString& file = QStringLiteral("ohje.html"))
    {
        QFile page(QStringLiteral(":/ohje/") + file);
        return page.open(QIODevice::ReadOnly) ? QString::fromUtf8(page.readAll()) : QString();
    }

    static QStringList sections(const QString& html)
    {
        static const QRegularExpression anchor(QStringLiteral("name=\"(\\w+)\""));
        QStringList names;
        for (auto m = anchor.globalMatch(html); m.hasNext();)
            names << m.next().captured(1);
        return names;
    }

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void helpPageIsBuiltIn_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("language");
        QTest::newRow("Finnish") << "ohje.html" << "fi";
        QTest::newRow("English") << "help_en.html" << "en";
    }

    void helpPageIsBuiltIn()
    {
        QFETCH(QString, file);
        QFETCH(QString, language);
        const QString html = helpPage(file);
        QVERIFY(html.contains(QStringLiteral("lang=\"%1\"").arg(language)));
        // The same sections in the same order in both languages.
        QCOMPARE(sections(html), sections(helpPage()));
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
    void helpExampleScoresAsTheGame_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("pattern");  // moves, whole seconds, tenths, points
        QTest::newRow("Finnish") << "ohje.html"
                                 << "(\\d+) siirtoa ajassa (\\d+),(\\d) sekuntia antaa\\s+(\\d+) pistettä";
        QTest::newRow("English") << "help_en.html"
                                 << "(\\d+) moves in (\\d+)\\.(\\d) seconds give\\s+(\\d+) points";
    }

    void helpExampleScoresAsTheGame()
    {
        QFETCH(QString, file);
        QFETCH(QString, pattern);
        const QString html = helpPage(file);
        const QRegularExpressionMatch m = QRegularExpression(pattern).match(html);
        QVERIFY(m.hasMatch());
        const float seconds = m.captured(2).toFloat() + m.captured(3).toFloat() / 10.0f;
        QCOMPARE(records::scoreGame(m.captured(1).toInt(), seconds).points, m.captured(4).toInt());
    }

    // The figures the help gives on names and saved games are the ones the
    // saved-games record holds.
    void helpFiguresAreTheRecords_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("pattern");  // captures the figure
        QTest::addColumn<int>("figure");
        using records::SavedGame;
        const int movesKept = int(SavedGame::kMovesSize / sizeof(board::PositionCode)) - 1;
        const QString fi = QStringLiteral("ohje.html");
        const QString en = QStringLiteral("help_en.html");
        QTest::newRow("name") << fi << "nimesi \\(enintään (\\d+) merkkiä\\)" << SavedGame::kNameSize;
        QTest::newRow("password") << fi << "salasana, \\d+–(\\d+) merkkiä" << SavedGame::kPasswordSize;
        QTest::newRow("saved games") << fi << "enintään (\\d+)\\s+tallennusta" << SavedGame::kMaxGames;
        QTest::newRow("moves kept") << fi << "säilyttää pelin (\\d+) ensimmäistä siirtoa" << movesKept;
        QTest::newRow("English name") << en << "name \\(at most (\\d+) characters\\)" << SavedGame::kNameSize;
        QTest::newRow("English password") << en << "password of \\d+–(\\d+) characters" << SavedGame::kPasswordSize;
        QTest::newRow("English saved games") << en << "at most (\\d+)\\s+saved games" << SavedGame::kMaxGames;
        QTest::newRow("English moves kept") << en << "keeps the first (\\d+) moves" << movesKept;
    }

    void helpFiguresAreTheRecords()
    {
        QFETCH(QString, file);
        QFETCH(QString, pattern);
        QFETCH(int, figure);
        const QRegularExpressionMatch m = QRegularExpression(pattern).match(helpPage(file));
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
        QVERIFY(help->toPlainText().contains(QStringLiteral("Palojen siirtäminen")));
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
