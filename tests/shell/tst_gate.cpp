// The board's referee.  First its rule: for what is under way, in order of
// precedence, the answer to each input.  Then the same answers asked of a
// real window brought into each state by real events, the commands run or
// ignored there, and the faults that came from answering in many places.
#include <QtTest>

#include <QListWidget>

#include "board/boardfixture.h"
#include "shell/play/boardgate.h"
#include "shell/play/keyboardplay.h"
#include "shell/play/moveplayer.h"
#include "shell/puzzles/puzzlechooser.h"
#include "windowfixture.h"

using namespace shell;

namespace {

// The verdicts for Press, Step, Take, Choose, Hint and Solve, one letter each.
QString letters(const BoardFacts& facts)
{
    QString s;
    for (int k = 0; k < kBoardInputs; ++k) {
        switch (BoardGate::rule(facts, BoardInput(k))) {
        case Verdict::Take: s += u'T'; break;
        case Verdict::Swallow: s += u'S'; break;
        case Verdict::Refuse: s += u'R'; break;
        }
    }
    return s;
}

BoardFacts factsOf(const QList<int>& facts)
{
    BoardFacts f;
    for (int fact : facts)
        f.set(Fact(fact));
    return f;
}

// The states a window is brought into, by the events a player makes.
enum class State { Idle, MouseDrag, KeyHold, HintedDrag, Demo, DemoPending, ExitGlide, Pause, Panel, Box, SavedList };

// A game in its middle, block 1 free to go down.
const char* const kMiddle[board::kRows] = {"5996", "5996", "4887", "4127", "0..3"};

}  // namespace

Q_DECLARE_METATYPE(State)

class tst_gate : public QObject, WindowFixture {
    Q_OBJECT

    int moves() { return w().game.hist.moveCount; }

    void runGlides()
    {
        for (int guard = 0; guard < 10000 && animator().Timer4->isActive(); ++guard)
            animator().Timer4_Timer();
    }

    // The window brought into `state`; `inside` runs there (for a box,
    // while it is up).
    void enter(State state, const std::function<void()>& inside)
    {
        switch (state) {
        case State::Idle:
            openBoard();
            break;
        case State::MouseDrag: {
            openBoard();
            shell::BlockWidget* block = w().Pala[1];
            QTest::mousePress(block, Qt::LeftButton, {}, block->rect().center());
            QTest::mouseMove(block, block->rect().center() + QPoint(0, 10));
            break;
        }
        case State::KeyHold:
            openBoard(Wait::Active);
            w().Pala[1]->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(w().windowHandle(), Qt::Key_Space);
            break;
        case State::HintedDrag:
            openBoard();
            w().mnuVihje->trigger();
            break;
        case State::Demo:
            openBoard();
            w().mnuSA->trigger();
            break;
        case State::DemoPending:
            dismissIntro();
            break;
        case State::ExitGlide:
            openBoard();
            standOn(kOneMoveFromTheGoal, 20, 30.0f);
            drag(9, QPoint(0, 60));
            break;
        case State::Pause:
            openBoard();
            standOn(kMiddle, 3, 10.0f);
            w().cmdTauko->click();
            break;
        case State::Panel:
            closeSplash();  // the intro is on the panel
            break;
        case State::Box:
            openBoard();
            standOn(kMiddle, 3, 10.0f);
            sp_->dialogs.answers = {Answer::Cancel};
            sp_->dialogs.whileUp = [&] {
                sp_->dialogs.whileUp = nullptr;
                inside();
            };
            w().mnuAvaa->trigger();  // "Tallennatko siirrot?"
            QCOMPARE(sp_->dialogs.shown.size(), 1);
            return;
        case State::SavedList:
            openBoard();
            writeSaved(QStringLiteral("Anna"), "abc", 6, 20.0f);
            login(QStringLiteral("Anna"), QStringLiteral("abc"));
            w().mnuAvaa->trigger();
            QVERIFY(!w().List1->isHidden());
            break;
        }
        inside();
    }

    void addStates()
    {
        QTest::addColumn<State>("state");
        QTest::addColumn<int>("fact");       // the fact that decides, -1 for none
        QTest::addColumn<QString>("answers");  // Press Step Take Choose Hint Solve
        QTest::newRow("idle") << State::Idle << -1 << "TTTTTT";
        QTest::newRow("mouse drag") << State::MouseDrag << int(Fact::MouseDrag) << "RRRRRR";
        QTest::newRow("key hold") << State::KeyHold << int(Fact::KeyHold) << "TRRTRR";
        QTest::newRow("hinted drag") << State::HintedDrag << int(Fact::HintedDrag) << "SRRRRR";
        QTest::newRow("demonstration") << State::Demo << int(Fact::Demo) << "SRSRRR";
        QTest::newRow("demonstration pending") << State::DemoPending << int(Fact::DemoPending) << "TTTTTT";
        QTest::newRow("exit glide") << State::ExitGlide << int(Fact::ExitGlide) << "RRRRRR";
        QTest::newRow("pause") << State::Pause << int(Fact::Pause) << "RRRRRR";
        QTest::newRow("panel") << State::Panel << int(Fact::Panel) << "RRRRRR";
        QTest::newRow("box") << State::Box << int(Fact::Box) << "RRRRRR";
        QTest::newRow("saved games") << State::SavedList << int(Fact::SavedList) << "TTRRRR";
    }

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // The rule alone: each fact on its own, then facts together, where the
    // first in the order of precedence decides.
    void rule_data()
    {
        QTest::addColumn<QList<int>>("facts");
        QTest::addColumn<QString>("answers");
        const auto f = [](Fact fact) { return int(fact); };
        QTest::newRow("nothing under way") << QList<int>{} << "TTTTTT";
        QTest::newRow("mouse drag") << QList<int>{f(Fact::MouseDrag)} << "RRRRRR";
        QTest::newRow("key hold") << QList<int>{f(Fact::KeyHold)} << "TRRTRR";
        QTest::newRow("hinted drag") << QList<int>{f(Fact::HintedDrag)} << "SRRRRR";
        QTest::newRow("demonstration") << QList<int>{f(Fact::Demo)} << "SRSRRR";
        QTest::newRow("demonstration pending") << QList<int>{f(Fact::DemoPending)} << "TTTTTT";
        QTest::newRow("exit glide") << QList<int>{f(Fact::ExitGlide)} << "RRRRRR";
        QTest::newRow("pause") << QList<int>{f(Fact::Pause)} << "RRRRRR";
        QTest::newRow("panel") << QList<int>{f(Fact::Panel)} << "RRRRRR";
        QTest::newRow("box") << QList<int>{f(Fact::Box)} << "RRRRRR";
        QTest::newRow("saved games") << QList<int>{f(Fact::SavedList)} << "TTRRRR";
        QTest::newRow("a drag over the saved games")
            << QList<int>{f(Fact::SavedList), f(Fact::MouseDrag)} << "RRRRRR";
        QTest::newRow("a box during the exit glide") << QList<int>{f(Fact::Box), f(Fact::ExitGlide)} << "RRRRRR";
        QTest::newRow("a pause is a panel") << QList<int>{f(Fact::Pause), f(Fact::Panel)} << "RRRRRR";
        QTest::newRow("a box over the saved games") << QList<int>{f(Fact::Box), f(Fact::SavedList)} << "RRRRRR";
        QTest::newRow("the demonstration pending under the panel")
            << QList<int>{f(Fact::DemoPending), f(Fact::Panel)} << "TTTTTT";
    }

    void rule()
    {
        QFETCH(QList<int>, facts);
        QFETCH(QString, answers);
        QCOMPARE(letters(factsOf(facts)), answers);
    }

    // A real window in each state: the gate sees the state the player made.
    void statesSeen_data() { addStates(); }

    void statesSeen()
    {
        QFETCH(State, state);
        QFETCH(int, fact);
        QFETCH(QString, answers);
        bool reached = false;
        enter(state, [&] {
            reached = true;
            const BoardFacts facts = w().gate().facts();
            const Fact* decides = facts.deciding();
            QCOMPARE(decides ? int(*decides) : -1, fact);
            QCOMPARE(letters(facts), answers);
        });
        QVERIFY(reached);
    }

    // Every command settles first: a drag under way is dropped, the hints
    // play their drag to its end.  Then a command that would replace the
    // game or draw on the panel runs, except while the exit glide runs.
    void commands_data()
    {
        addStates();  // a replacing command runs unless the fact is the exit glide
    }

    void commands()
    {
        QFETCH(State, state);
        QFETCH(int, fact);
        const bool replacingRuns = fact != int(Fact::ExitGlide);
        enter(state, [&] {
            bool plain = false;
            bool replacing = false;
            QVERIFY(w().gate().run(CommandKind::Plain, [&] {
                plain = true;
                const BoardFacts facts = w().gate().facts();
                QVERIFY(!facts.has(Fact::MouseDrag));
                QVERIFY(!facts.has(Fact::KeyHold));
                QVERIFY(!facts.has(Fact::HintedDrag));
                QVERIFY(!w().game.dragging());
            }));
            QCOMPARE(w().gate().run(CommandKind::Replacing, [&] { replacing = true; }), replacingRuns);
            QVERIFY(plain);
            QCOMPARE(replacing, replacingRuns);
        });
    }

    // A Top Ten asked for during the exit glide leaves the win whole: the
    // panel shows the game's result when the block is out, not the list.
    void topTenWaitsForTheWin()
    {
        openBoard();
        standOn(kOneMoveFromTheGoal, 20, 30.0f);
        drag(9, QPoint(0, 60));
        QVERIFY(holds(Fact::ExitGlide));
        w().mnuTT->trigger();
        QVERIFY(w().Tulos->isHidden());
        runGlides();
        QVERIFY(!w().Tulos->isHidden());
        QCOMPARE(w().panelMode, 2);
    }

    // The history keys under a mouse drag step nothing: the drag goes on
    // with the position it grabbed, and the win counts every move.
    void historyKeysWaitForTheRelease()
    {
        openBoard(Wait::Active);
        standOn(kOneMoveFromTheGoal, 58, 80.0f);
        shell::BlockWidget* big = w().Pala[9];
        const QPoint from = big->rect().center();
        QTest::mousePress(big, Qt::LeftButton, {}, from);
        QTest::mouseMove(big, from + QPoint(0, 10));
        QTest::keyClick(big, Qt::Key_Left);
        QTest::keyClick(big, Qt::Key_Left);
        QCOMPARE(w().game.hist.historyPos, 58);
        for (int step = 2; step <= 6; ++step)
            QTest::mouseMove(big, from + QPoint(0, 10 * step));
        QTest::mouseRelease(big, Qt::LeftButton, {}, from + QPoint(0, 60));
        QCOMPARE(w().lblSkpl->text(), QStringLiteral("59"));
        QVERIFY(holds(Fact::ExitGlide));
        runGlides();
        QVERIFY(w().Tulos->isHidden() == false);
    }

    // TAUKO while the mouse holds a block: the block goes back, the release
    // under the pause counts nothing.
    void pauseDropsTheMouseDrag()
    {
        openBoard(Wait::Active);
        standOn(kOneMoveFromTheGoal, 20, 30.0f);
        shell::BlockWidget* big = w().Pala[9];
        const QPoint from = big->rect().center();
        QTest::mousePress(big, Qt::LeftButton, {}, from);
        QTest::mouseMove(big, from + QPoint(0, 30));
        QTest::mouseMove(big, from + QPoint(0, 60));
        w().cmdTauko->setFocus();
        QTest::keyClick(w().cmdTauko, Qt::Key_Space);
        QVERIFY(holds(Fact::Pause));
        QTest::mouseRelease(big, Qt::LeftButton, {}, from + QPoint(0, 60));
        QCOMPARE(moves(), 20);
        QCOMPARE(board::layoutOf(w().game.board), board::layoutOf(fixture::boardFrom(fixture::Rows{
                                                       "5886", "5016", "4997", "4997", "2..3"})));
        QVERIFY(!holds(Fact::ExitGlide));
    }

    // Pelaa in the chooser while the last hinted drag glides: the settle
    // wins the game, and Pelaa leaves that win whole.  When the big block
    // is out the win panel comes, and Pelaa works again.
    void pelaaLeavesTheHintedWinWhole()
    {
        openBoard();
        standOn(kOneMoveFromTheGoal, 20, 30.0f);
        w().mnuTehtavat->trigger();
        PuzzleChooser* chooser = w().puzzleChooser();
        QVERIFY(chooser && chooser->isVisible());
        w().mnuVihje->trigger();
        QVERIFY(holds(Fact::HintedDrag));
        chooser->list()->setCurrentRow(PuzzleChooser::ladderRow(0));
        QTest::keyClick(chooser->list(), Qt::Key_Return);
        QVERIFY(holds(Fact::ExitGlide));
        runGlides();
        QVERIFY(!w().Tulos->isHidden());
        QCOMPARE(w().panelMode, 2);
        QCOMPARE(w().demoStep, 0);

        w().cmdOK_Click();
        w().mnuTehtavat->trigger();
        chooser->list()->setCurrentRow(PuzzleChooser::ladderRow(0));
        QTest::keyClick(chooser->list(), Qt::Key_Return);
        QCOMPARE(w().windowTitle(), QStringLiteral("Tolvakokeilu – Tehtävä 1"));
    }

    // The chooser opened at the name prompt shows the player's bests once
    // the player has logged in: it is put away, as a change of player puts it.
    void loginPutsAnOpenChooserAway()
    {
        dismissIntro();
        w().mnuTehtavat->trigger();
        QVERIFY(w().puzzleChooser() && w().puzzleChooser()->isVisible());
        login(QStringLiteral("Anna"), QStringLiteral("abc"));
        QVERIFY(!w().puzzleChooser()->isVisible());
    }

    // Ctrl+T with a block held by keys: the block is back on its cell
    // when the chooser comes, whatever order the window connected things in.
    void commandFindsTheHeldBlockPutBack()
    {
        openBoard(Wait::Active);
        standOn(kMiddle, 3, 10.0f);
        const board::Layout onTheCells = board::layoutOf(w().game.board);
        w().Pala[1]->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(w().windowHandle(), Qt::Key_Space);
        QTest::keyClick(w().windowHandle(), Qt::Key_Down);
        QCOMPARE(w().keyboard().held(), 1);
        const int top = w().game.board.top[1];
        QCOMPARE(top, 150 + board::kCell);  // the held block a cell down, its move not yet made

        struct ShowProbe : QObject {
            std::function<void()> seen;
            bool eventFilter(QObject* o, QEvent* e) override
            {
                if (e->type() == QEvent::Show && qobject_cast<PuzzleChooser*>(o) && seen)
                    std::exchange(seen, nullptr)();
                return false;
            }
        } probe;
        bool shown = false;
        probe.seen = [&] {
            shown = true;
            QCOMPARE(w().keyboard().held(), -1);
            QVERIFY(!w().game.dragging());
            QCOMPARE(board::layoutOf(w().game.board), onTheCells);
            QCOMPARE(w().game.board.top[1], 150);
        };
        qApp->installEventFilter(&probe);
        QTest::keyClick(w().windowHandle(), Qt::Key_T, Qt::ControlModifier);
        qApp->removeEventFilter(&probe);
        QVERIFY(shown);
        QCOMPARE(moves(), 3);
    }
};

QTEST_MAIN(tst_gate)
#include "tst_gate.moc"
