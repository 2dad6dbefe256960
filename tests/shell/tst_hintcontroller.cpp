// The hints on their own, on a game model without a window: what stops the
// solution and what it leaves (the drag under way counted, finished at once,
// or dropped), the win and a move that cannot be recorded ending it, no
// way to win, nothing while a player could not drag, and the note of the
// drags left with the help mark.
#include <QtTest>

#include "movefixture.h"
#include "shell/platform/dialogs.h"
#include "shell/play/hintcontroller.h"
#include "shell/play/instructionnote.h"
#include "shell/look/widgets.h"

using namespace shell;

namespace {

// One drag from the goal: the big block comes down into rows 3-4.
const fixture::Rows kOneDragFromTheGoal{"5886", "5016", "4997", "4997", "2..3"};
// The board can hold it, but no drag sequence leads from it to the gate.
const fixture::Rows kNoWayOut{"8831", "9904", "99.4", ".567", "2567"};

}  // namespace

class tst_hintcontroller : public QObject {
    Q_OBJECT

    std::unique_ptr<MoveRooms> rooms_;
    ScriptedDialogs boxes_;
    std::unique_ptr<QWidget> top_;
    AutoSizeLabel* label_ = nullptr;  // the instruction label
    std::unique_ptr<InstructionNote> note_;
    QWidget* board_ = nullptr;  // the board picture, with a block on it
    QWidget* block_ = nullptr;
    QWidget* elsewhere_ = nullptr;
    std::unique_ptr<HintController> hints_;

    HintController& h() { return *hints_; }
    board::Game& game() { return rooms_->game; }
    MovePlayer& player() { return rooms_->player; }
    BlockAnimator& animator() { return rooms_->animator; }
    void standOn(const fixture::Rows& rows) { rooms_->standOn(rows); }
    // What the instruction label shows; empty while it is hidden.
    QString note() const { return label_->isHidden() ? QString() : label_->text(); }
    // Something other than a drag holds the board (a panel), or nothing does.
    void boardTaken(bool taken) { rooms_->window.holding.set(Fact::Panel, taken); }

    // The glides of the hinted drags and the pauses of the solution, run at
    // once, until nothing is under way.
    void runHints()
    {
        for (int guard = 0; guard < 100000 && (player().playing() || h().pausing()); ++guard) {
            if (player().playing())
                animator().Timer4_Timer();
            else
                h().pauseEnded();
        }
    }

private slots:
    // One controller for every test: its solver's table is built once.
    void initTestCase()
    {
        rooms_ = std::make_unique<MoveRooms>();
        rooms_->gameHost.onPoints = [this] { game().board.boardEnabled = false; };  // as the window's win does
        top_ = std::make_unique<QWidget>();
        board_ = new QWidget(top_.get());
        block_ = new QWidget(board_);
        elsewhere_ = new QWidget(top_.get());
        label_ = new AutoSizeLabel(top_.get());
        note_ = std::make_unique<InstructionNote>(label_);
        top_->show();
        hints_ = std::make_unique<HintController>(game(), player(), rooms_->gate, *note_, boxes_, board_);
    }

    void init()
    {
        game() = board::Game(&rooms_->gameHost);
        rooms_->gameHost.log.clear();
        boardTaken(false);
        boxes_.shown.clear();
        label_->hide();
        h().gameReplaced(false);
    }

    void cleanup()
    {
        h().stop();
        animator().stop();
    }

    void cleanupTestCase()
    {
        hints_.reset();
        note_.reset();
        rooms_.reset();
        top_.reset();
    }

    // Ratkaise, stopped while its first drag glides: a key or a press on
    // the board lets that drag end and count, a command finishes it at once,
    // the game's replacement drops it; a press elsewhere stops nothing.  A
    // board the player could not drag on at the pause ends it there.
    void solutionStops_data()
    {
        QTest::addColumn<QString>("by");
        QTest::addColumn<int>("moves");
        QTest::newRow("key") << "key" << 1;
        QTest::newRow("press on a block of the board") << "press on the board" << 1;
        QTest::newRow("command") << "settle" << 1;
        QTest::newRow("game replaced") << "stop" << 0;
        QTest::newRow("board taken at the pause") << "board taken" << 1;
        QTest::newRow("press elsewhere") << "press elsewhere" << 5;
    }

    void solutionStops()
    {
        QFETCH(QString, by);
        QFETCH(int, moves);
        standOn(fixture::kStart);
        h().solve();
        QVERIFY(h().solving());
        QVERIFY(player().playing());
        QVERIFY(h().helped());
        animator().Timer4_Timer();

        if (by == "key") {
            QTest::keyClick(elsewhere_, Qt::Key_Space);
        } else if (by == "press on the board") {
            QTest::mousePress(block_, Qt::LeftButton);
        } else if (by == "press elsewhere") {
            QTest::mousePress(elsewhere_, Qt::LeftButton);
        } else if (by == "settle") {
            h().settle();
            QVERIFY(!player().playing());
            QCOMPARE(game().hist.moveCount, 1);
        } else if (by == "stop") {
            h().stop();
            QVERIFY(!player().playing());
            QCOMPARE(board::layoutOf(game().board), board::Layout::design());
        } else {
            for (int guard = 0; guard < 1000 && player().playing(); ++guard)
                animator().Timer4_Timer();
            QVERIFY(h().pausing());
            boardTaken(true);
        }
        if (by == "press elsewhere") {
            // It plays on: four more drags, then stopped by a key.
            for (int k = 0; k < 4; ++k) {
                for (int guard = 0; guard < 1000 && player().playing(); ++guard)
                    animator().Timer4_Timer();
                h().pauseEnded();
            }
            QTest::keyClick(elsewhere_, Qt::Key_Escape);
        }
        runHints();

        QVERIFY(!h().solving());
        QVERIFY(!h().pausing());
        QVERIFY(!player().playing());
        QVERIFY(!animator().running());
        QCOMPARE(game().hist.moveCount, moves);
        QVERIFY(rooms_->atRest());
        // Stopped for good: keys and presses now ask nothing of it.
        boardTaken(false);
        QTest::keyClick(elsewhere_, Qt::Key_Space);
        h().hint();
        runHints();
        QCOMPARE(game().hist.moveCount, moves + 1);
    }

    // The solution ends by itself at the win, and when a move cannot be
    // recorded (the history is full): no pause follows.
    void solutionEnds_data()
    {
        QTest::addColumn<bool>("historyFull");
        QTest::newRow("won") << false;
        QTest::newRow("history full") << true;
    }

    void solutionEnds()
    {
        QFETCH(bool, historyFull);
        standOn(kOneDragFromTheGoal);
        if (historyFull) {
            game().hist.entries.fill(board::encode(game().board));
            game().hist.moveCount = board::kMaxMoves;
            game().hist.historyPos = board::kMaxMoves;
        }
        h().solve();
        runHints();
        QVERIFY(!h().solving());
        QVERIFY(!h().pausing());
        QCOMPARE(rooms_->gameHost.has("points"), !historyFull);
        QCOMPARE(game().hist.moveCount, historyFull ? board::kMaxMoves : 1);
        QVERIFY(note().isEmpty());
    }

    void noWayToWin()
    {
        standOn(kNoWayOut);
        h().hint();
        h().solve();
        QCOMPARE(boxes_.texts(), QStringList(2, QStringLiteral("Tästä asetelmasta ei voi enää voittaa.")));
        QVERIFY(!player().playing());
        QVERIFY(!h().solving());
        QVERIFY(!h().helped());
        QVERIFY(!game().dragging());
        QCOMPARE(board::layoutOf(game().board), board::layoutOf(fixture::boardFrom(kNoWayOut)));
    }

    // Neither command plays while the gate says a player could not drag,
    // nor while a hinted drag is under way.
    void nothingWhileNotAllowed()
    {
        standOn(fixture::kStart);
        boardTaken(true);
        h().hint();
        h().solve();
        QVERIFY(!player().playing());
        QVERIFY(!h().solving());
        QVERIFY(!h().helped());

        boardTaken(false);
        h().hint();
        QVERIFY(player().playing());
        QCOMPARE(rooms_->gate.answer(BoardInput::Hint), Verdict::Refuse);
        h().solve();
        QVERIFY(!h().solving());
        runHints();
        QCOMPARE(game().hist.moveCount, 1);
    }

    // The note tells the drags left after a hinted drag; the player's own
    // grab takes it away, unless the label says something else by then.
    // A new game is unhelped; one given back keeps its mark and its note.
    void noteAndHelpMark()
    {
        standOn(fixture::kStart);
        h().hint();
        runHints();
        QCOMPARE(note(), QStringLiteral("Vielä vähintään\n58 siirtoa"));
        h().gameReplaced(true);
        QVERIFY(h().helped());
        QCOMPARE(note(), QStringLiteral("Vielä vähintään\n58 siirtoa"));
        h().hideCount();
        QVERIFY(note().isEmpty());

        h().hint();
        runHints();
        note_->show(InstructionNote::Owner::Login, QStringLiteral("Salasana"));
        h().hideCount();
        QCOMPARE(note(), QStringLiteral("Salasana"));

        h().hint();
        runHints();
        h().gameReplaced(false);
        QVERIFY(!h().helped());
        QVERIFY(note().isEmpty());
    }
};

QTEST_MAIN(tst_hintcontroller)
#include "tst_hintcontroller.moc"
