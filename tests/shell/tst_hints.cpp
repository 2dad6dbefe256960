// Hints and the solution through the window: a hinted drag is a real move,
// the commands act only while a player could drag, the solution stops on a
// key, a click on the board or a menu command, and a helped win is not
// recorded.
#include <QtTest>

#include <QFileInfo>
#include <QLineEdit>

#include "board/solver.h"
#include "records/fixtures.h"
#include "records/savedgame.h"
#include "windowfixture.h"

using namespace shell;

namespace {

using Rows = const char* const[board::kRows];

// The board can hold it, but no drag sequence leads from it to the gate.
const Rows kNoWayOut = {"8831", "9904", "99.4", ".567", "2567"};

const QString kHelpedWin = QStringLiteral("Peli ratkaistiin vihjeiden avulla, joten tulosta ei tallenneta.");

board::Layout layoutOf(const Rows& rows)
{
    board::Layout p;
    std::array<bool, board::kPieces> seen{};
    for (int r = 0; r < board::kRows; ++r)
        for (int c = 0; c < board::kCols; ++c) {
            const int i = rows[r][c] - '0';
            if (i < 0 || i >= board::kPieces || seen[i])
                continue;
            seen[i] = true;
            p.col[i] = std::uint8_t(c);
            p.row[i] = std::uint8_t(r);
        }
    return p;
}

}  // namespace

class tst_hints : public QObject, WindowFixture {
    Q_OBJECT

    QString resultsPath() { return dataFile(QStringLiteral("Tulos.dat")); }
    qint64 resultsSize() { return QFileInfo(resultsPath()).size(); }
    qint64 savedSize() { return QFileInfo(dataFile(QStringLiteral("Vipa1.dat"))).size(); }

    HintController& hints() { return w().hints(); }
    bool hintGliding() { return w().movePlayer().playing(); }

    // The glides of the hinted drags and the pauses of the solution, until
    // no hint is under way.  The animator's ticks and the pause's end are
    // run here at once.
    void runHints()
    {
        for (int guard = 0; guard < 100000 && (hintGliding() || hints().pausing()); ++guard) {
            if (hintGliding())
                animator().Timer4_Timer();
            else
                hints().pauseEnded();
        }
        QVERIFY(!hintGliding());
    }

    void runExitGlide()
    {
        while (holds(Fact::ExitGlide))
            animator().Timer4_Timer();
    }

    board::Layout onTheBoard() { return board::layoutOf(w().game.board); }

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // The next drag of a shortest way, played as a player's: the press
    // starts the clock, the blocks glide at the demonstration's pace and
    // take no input meanwhile, and the release commits the move.
    void hintPlaysADrag()
    {
        openBoard(Wait::Exposed);
        board::Solver solver;
        const board::Solver::Hint expected = solver.hint(board::Layout::design());
        animator().Timer4->setInterval(10);  // as the end of a demonstration cycle leaves it
        w().game.savedFlag = 1;

        w().mnuVihje->trigger();
        QVERIFY(hintGliding());
        QVERIFY(animator().Timer4->isActive());
        QCOMPARE(animator().Timer4->interval(), 20);
        QVERIFY(w().Timer1->isActive());
        QCOMPARE(w().game.startTime, clock().seconds);
        QVERIFY(!w().cmdTauko->isHidden());
        QVERIFY(hints().helped());

        // A drag of the player's meanwhile moves nothing.
        drag(5, QPoint(0, 60));
        QCOMPARE(w().game.hist.moveCount, 0);
        QVERIFY(w().game.board.left[5] == 0 && w().game.board.top[5] == 0);

        runHints();
        QCOMPARE(onTheBoard(), expected.next.after);
        QCOMPARE(w().game.hist.moveCount, 1);
        QCOMPARE(w().game.hist.entries[1], board::encode(w().game.board));
        QCOMPARE(w().lblSkpl->text(), QStringLiteral("1"));
        QCOMPARE(w().game.savedFlag, 0);
        QVERIFY(!w().cmdUusi->isHidden());
        QVERIFY(!animator().Timer4->isActive());
        QCOMPARE(animator().Timer4->interval(), 10);
        for (int i = 0; i < board::kPieces; ++i)
            QCOMPARE(w().Pala[i]->pos(), QPoint(w().game.board.left[i] + 16, w().game.board.top[i] + 16));
        QVERIFY(!w().lblOhje->isHidden());
        QCOMPARE(w().lblOhje->text(), QStringLiteral("Vielä vähintään\n58 siirtoa"));

        // Stepping back goes through hinted moves as through any others.
        QTest::keyClick(w().Pala[0], Qt::Key_Left);
        QCOMPARE(w().lblSkpl->text(), QStringLiteral("0"));
        QCOMPARE(onTheBoard(), board::Layout::design());
        QVERIFY(w().lblOhje->isHidden());
    }

    void oneDragLeftIsSaid()
    {
        openBoard();
        standOn(kOneMoveFromTheGoal, 20, 60.0f);
        // Block 2 into the gate: two drags from the win.
        drag(2, QPoint(60, 0));
        QCOMPARE(w().game.hist.moveCount, 21);
        w().mnuVihje->trigger();
        runHints();
        QCOMPARE(w().game.hist.moveCount, 22);
        QCOMPARE(w().lblOhje->text(), QStringLiteral("Vielä vähintään\n1 siirto"));
    }

    void nothingWhileAPlayerCouldNotDrag_data()
    {
        QTest::addColumn<QString>("state");
        for (const char* s : {"intro", "pause", "saved games list", "demonstration", "exit glide", "drag under way"})
            QTest::newRow(s) << QString::fromUtf8(s);
    }

    void nothingWhileAPlayerCouldNotDrag()
    {
        QFETCH(QString, state);
        if (state == "intro") {
            closeSplash();
        } else if (state == "exit glide") {
            openBoard();
            standOn(kOneMoveFromTheGoal, 20, 60.0f);
            drag(9, QPoint(0, 60));
            QVERIFY(holds(Fact::ExitGlide));
        } else {
            openBoard(Wait::Exposed);
            play(1);
            if (state == "pause")
                w().cmdTauko_Click();
            else if (state == "saved games list")
                w().List1->show();
            else if (state == "demonstration")
                w().mnuSA->trigger();
            else
                QTest::mousePress(w().Pala[0], Qt::LeftButton, {}, QPoint(25, 25));
        }
        const board::PositionCode before = board::encode(w().game.board);
        const int moves = w().game.hist.moveCount;
        const bool animating = animator().Timer4->isActive();

        w().mnuVihje->trigger();
        w().mnuRatkaise->trigger();

        if (state == "drag under way") {
            // Commands drop a drag under way first: the hint then has the
            // board, and the drag's release finds nothing to do.
            QVERIFY(hints().solving());
            QCOMPARE(w().game.hist.moveCount, moves + 1);  // the hint's drag, not the player's
            QTest::mouseRelease(w().Pala[0], Qt::LeftButton, {}, QPoint(25, 25));
            QVERIFY(hints().solving());
            return;
        }
        QVERIFY(!hintGliding());
        QVERIFY(!hints().solving());
        QVERIFY(!hints().helped());
        QCOMPARE(w().game.hist.moveCount, moves);
        QCOMPARE(board::encode(w().game.board), before);
        QCOMPARE(animator().Timer4->isActive(), animating);
        QVERIFY(sp_->dialogs.shown.isEmpty());
        if (state == "drag under way")
            QTest::mouseRelease(w().Pala[0], Qt::LeftButton, {}, QPoint(25, 25));
    }

    // Ratkaise from the start layout to the win: the least number of drags,
    // no result record, and the message once the result is up.  The next
    // game is not helped, and its win is recorded.
    void solvedGameIsNotRecorded()
    {
        fixtures::writeResults(dataDir(), {fixtures::result("Bertta", 80, 120.0f)});
        openBoard(Wait::Exposed);
        login(QStringLiteral("Anna"), QStringLiteral("abc"));

        w().mnuRatkaise->trigger();
        QVERIFY(hints().solving());
        runHints();
        QVERIFY(holds(Fact::ExitGlide));
        QCOMPARE(w().lblSkpl->text(), QStringLiteral("59"));
        QVERIFY(!hints().solving());
        QVERIFY(sp_->dialogs.shown.isEmpty());
        QCOMPARE(resultsSize(), 50);

        runExitGlide();
        QVERIFY(!w().Tulos->isHidden());
        QCOMPARE(w().panelMode, 2);
        QCOMPARE(sp_->dialogs.texts(), QStringList{kHelpedWin});
        QCOMPARE(resultsSize(), 50);
        QVERIFY(!hints().helped());
        QCOMPARE(w().lblOhje->text(), QStringLiteral("Voit aloittaa"));

        w().cmdOK->click();
        w().cmdOK->click();
        QVERIFY(w().Tulos->isHidden());
        standOn(kOneMoveFromTheGoal, 56, 60.0f);
        drag(9, QPoint(0, 60));
        w().wins().finish();   // written off the window's thread
        QCOMPARE(resultsSize(), 100);
        runExitGlide();
        QCOMPARE(sp_->dialogs.texts(), QStringList{kHelpedWin});
    }

    void solutionStops_data()
    {
        QTest::addColumn<QString>("by");
        for (const char* s : {"key", "click on the board", "menu command"})
            QTest::newRow(s) << QString::fromUtf8(s);
    }

    // The glide under way ends and its move counts; then the game is the
    // player's again.
    void solutionStops()
    {
        QFETCH(QString, by);
        openBoard(Wait::Exposed);
        w().mnuRatkaise->trigger();
        animator().Timer4_Timer();
        QVERIFY(hintGliding());

        if (by == "key") {
            QTest::keyClick(&w(), Qt::Key_Space);
        } else if (by == "click on the board") {
            QTest::mouseClick(w().Pohja, Qt::LeftButton, {}, QPoint(4, 4));
        } else {
            w().mnuSave->trigger();  // "Liian vähän siirtoja!"
            // A command finds the game settled: the drag ends at once.
            QVERIFY(!hintGliding());
            QCOMPARE(w().game.hist.moveCount, 1);
            QCOMPARE(sp_->dialogs.texts(), QStringList{QStringLiteral("Liian vähän siirtoja!")});
        }
        runHints();
        QVERIFY(!hints().solving());
        QVERIFY(!hints().pausing());
        QVERIFY(!animator().Timer4->isActive());
        QCOMPARE(w().game.hist.moveCount, 1);

        QCOMPARE(w().gate().answer(BoardInput::Hint), Verdict::Take);
        drag(3, QPoint(-60, 0));
        QCOMPARE(w().game.hist.moveCount, 2);
    }

    void nextGameIsUnhelped_data()
    {
        QTest::addColumn<QString>("by");
        for (const char* s : {"UUSI", "Vaihda pelaajaa", "continuing a game saved without help"})
            QTest::newRow(s) << QString::fromUtf8(s);
    }

    void nextGameIsUnhelped()
    {
        QFETCH(QString, by);
        openBoard(Wait::Exposed);
        login(QStringLiteral("Anna"), QStringLiteral("abc"));
        play(6);
        w().mnuVihje->trigger();
        runHints();
        QVERIFY(hints().helped());
        QVERIFY(!w().lblOhje->isHidden());

        if (by == "UUSI") {
            sp_->dialogs.answers << Answer::No;  // "Tallennatko siirrot?"
            w().cmdUusi->click();
        } else if (by == "Vaihda pelaajaa") {
            sp_->dialogs.answers << Answer::No;
            w().mnuVP->trigger();
        } else {
            // The game saved before the help.
            sp_->dialogs.answers << Answer::No;
            w().cmdUusi->click();
            play(6);
            w().mnuSave->trigger();
            w().mnuVihje->trigger();
            runHints();
            QVERIFY(hints().helped());
            sp_->dialogs.answers << Answer::No;
            w().mnuAvaa->trigger();
            QCOMPARE(w().List1->count(), 1);
            w().List1->setCurrentRow(0);
            w().List1_Click();
            QCOMPARE(w().game.hist.moveCount, 6);
        }
        QVERIFY(!hints().helped());
        QVERIFY(w().lblOhje->isHidden() || !w().lblOhje->text().startsWith(QStringLiteral("Vielä")));
    }

    // The mark of help is saved beside the game (Avut.json) and comes back
    // with it: a helped game continued is still helped, and its win is not
    // recorded.  A marks file that does not read is told once, and read as
    // no marks; a helped game is then not saved, so its mark is not lost.
    void continuedGameKeepsItsHelp_data()
    {
        QTest::addColumn<bool>("helped");
        QTest::addColumn<bool>("damagedMarks");
        QTest::newRow("helped") << true << false;
        QTest::newRow("unhelped") << false << false;
        QTest::newRow("unhelped, marks damaged") << false << true;
        QTest::newRow("helped, marks damaged") << true << true;
    }
    void continuedGameKeepsItsHelp()
    {
        QFETCH(bool, helped);
        QFETCH(bool, damagedMarks);
        if (damagedMarks)
            fixtures::writeFile(dataFile("Avut.json"), "{\"helped\":[]");
        openBoard(Wait::Exposed);
        login(QStringLiteral("Anna"), QStringLiteral("abc"));
        play(6);
        if (helped) {
            w().mnuVihje->trigger();
            runHints();
        }
        w().mnuSave->trigger();
        if (damagedMarks) {
            QCOMPARE(sp_->dialogs.shown.size(), 1);
            QVERIFY(sp_->dialogs.texts().front().startsWith(
                helped ? "Siirtoja ei voitu tallentaa tiedostoon Vipa1.dat.\nPelissä käytettiin apua"
                       : "Vihjeiden merkintöjä ei voitu lukea tiedostosta Avut.json."));
            QCOMPARE(fixtures::readFile(dataFile("Avut.json")), QByteArray("{\"helped\":[]"));
            if (helped) {
                QCOMPARE(w().game.savedFlag, 0);
                QCOMPARE(QFileInfo(dataFile("Vipa1.dat")).size(), 0);
                return;
            }
        } else {
            QVERIFY(sp_->dialogs.shown.isEmpty());
            QCOMPARE(QFileInfo::exists(dataFile("Avut.json")), helped);
        }
        w().cmdUusi->click();   // saved: no question
        QVERIFY(!hints().helped());
        w().mnuAvaa->trigger();
        w().List1->setCurrentRow(0);
        w().List1_Click();
        QCOMPARE(w().game.hist.moveCount, helped ? 7 : 6);
        QCOMPARE(hints().helped(), helped);
        QCOMPARE(sp_->dialogs.shown.size(), damagedMarks ? 1 : 0);   // told once
    }

    // A box finds the board settled: the hinted drag under way has ended
    // and counts, the solution has stopped, and while the box is up
    // nothing plays, however long it stays and whatever asks for a hint.
    // Closing asks about the game as it stays; a game that the finished
    // drag has won is over, and nothing is saved.
    void nothingPlaysBehindABox_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("nearTheGoal");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<int>("recordsWritten");
        const int yes = int(Answer::Yes), no = int(Answer::No), cancel = int(Answer::Cancel);
        const QString question = QStringLiteral("Tallennatko siirrot?");
        QTest::newRow("closing, yes") << "closing" << false << yes << question << true << 1;
        QTest::newRow("closing, no") << "closing" << false << no << question << true << 0;
        QTest::newRow("closing, cancel") << "closing" << false << cancel << question << false << 0;
        // Closing settles first: the drag's win is the game's, and its
        // helped notice is told before the window goes.
        QTest::newRow("closing as the drag wins")
            << "closing" << true << yes << "Peli ratkaistiin vihjeiden avulla, joten tulosta ei tallenneta." << true << 0;
        QTest::newRow("too short a password") << "password" << false << cancel << "Vähintään 3 merkkiä !!"
                                              << false << 0;
    }

    void nothingPlaysBehindABox()
    {
        QFETCH(QString, box);
        QFETCH(bool, nearTheGoal);
        QFETCH(int, answer);
        QFETCH(QString, shown);
        QFETCH(bool, closed);
        QFETCH(int, recordsWritten);
        openBoard(Wait::Active);
        if (nearTheGoal)
            standOn(kOneMoveFromTheGoal, 8, 60.0f);
        else
            play(6);
        const int moves = w().game.hist.moveCount;
        w().mnuRatkaise->trigger();
        animator().Timer4_Timer();
        QVERIFY(hintGliding());

        // While the box is up, its event loop runs the timers: here every
        // tick and pause end that could be due, and a hint asked for.
        struct AtTheBox {
            bool seen = false, gliding = false, solving = false;
            int moves = 0, movesLater = 0;
        } atBox;
        sp_->dialogs.answers = {Answer(answer)};
        sp_->dialogs.whileUp = [&] {
            atBox = {true, hintGliding(), hints().solving(), w().game.hist.moveCount, 0};
            hints().hint();
            for (int k = 0; k < 1000; ++k) {
                if (animator().running())
                    animator().Timer4_Timer();
                if (hints().pausing())
                    hints().pauseEnded();
            }
            atBox.movesLater = w().game.hist.moveCount;
        };
        if (box == "closing") {
            w().close();
        } else {
            w().ssna();
            QTest::keyClicks(w().txtNimi, QStringLiteral("ab"));
            QTest::keyClick(w().txtNimi, Qt::Key_Return);
        }
        sp_->dialogs.whileUp = nullptr;

        QCOMPARE(sp_->dialogs.texts(), shown.isEmpty() ? QStringList() : QStringList{shown});
        QCOMPARE(w().isHidden(), closed);
        QVERIFY(!hintGliding());
        QVERIFY(!hints().solving());
        QCOMPARE(savedSize(), 1234 * recordsWritten);
        if (nearTheGoal) {
            // Won by the drag finished at the close; the glide ran out
            // while the notice was up.
            QVERIFY(atBox.seen);
            QVERIFY(!w().game.board.boardEnabled || w().panelMode == 2);
            return;
        }
        QVERIFY(atBox.seen);
        QVERIFY(!atBox.gliding);
        QVERIFY(!atBox.solving);
        QCOMPARE(atBox.moves, moves + 1);
        QCOMPARE(atBox.movesLater, moves + 1);
        QCOMPARE(w().game.hist.moveCount, moves + 1);
        if (recordsWritten)
            QCOMPARE(records::readSavedGame(dataDir(), 1).record.storedMoveCount(), moves + 1);
    }

    void noWayToWin()
    {
        openBoard();
        standOn(kNoWayOut, 10, 60.0f);
        const float startTime = w().game.startTime;
        w().mnuVihje->trigger();
        QCOMPARE(sp_->dialogs.texts(), QStringList{QStringLiteral("Tästä asetelmasta ei voi enää voittaa.")});
        QVERIFY(!hintGliding());
        QVERIFY(!hints().helped());
        QCOMPARE(onTheBoard(), layoutOf(kNoWayOut));
        QCOMPARE(w().game.startTime, startTime);

        w().mnuRatkaise->trigger();
        QVERIFY(!hints().solving());
        QCOMPARE(sp_->dialogs.shown.size(), 2);
    }
};

QTEST_MAIN(tst_hints)
#include "tst_hints.moc"
