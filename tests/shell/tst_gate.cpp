// The board's referee.  First its rule: for what is under way, in order of
// precedence, the answer to each input.  Then the same answers asked of a
// real window brought into each state by real events, the commands run or
// ignored there, and the faults that came from answering in many places.
#include <QtTest>

#include <QAbstractButton>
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

// The states a window is brought into, by the events a player makes: each
// fact alone, and the facts together that a player can reach.
enum class State {
    Idle,
    MouseDrag,
    KeyHold,
    HintedDrag,
    Demo,
    DemoPending,
    ExitGlide,
    Pause,
    Panel,
    Box,
    SavedList,
    OwnResultsAtThePrompt,  // Omat tulokset while the name prompt waits for the demonstration
    DragOverSavedList,
    BoxOverSavedList,
    SavedListDuringDemo,
    BoxDuringExitGlide,
};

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
            standOn(kMiddle, 3, 10.0f);
            break;
        case State::MouseDrag:
            openBoard();
            standOn(kMiddle, 3, 10.0f);
            holdBlockOne();
            break;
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
            standOn(kMiddle, 3, 10.0f);
            w().Pala[0]->setFocus();  // off the name box, whose keys stop the demonstration's start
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
            return boxUp(inside, [this] { w().mnuAvaa->trigger(); });  // "Tiedosto on tyhjä!"
        case State::SavedList:
        case State::DragOverSavedList:
        case State::BoxOverSavedList:
        case State::SavedListDuringDemo:
            openBoard();
            writeSaved(QStringLiteral("Anna"), "abc", 6, 20.0f);
            login(QStringLiteral("Anna"), QStringLiteral("abc"));
            if (state == State::SavedListDuringDemo)
                w().mnuSA->trigger();
            else
                standOn(kMiddle, 3, 10.0f);
            w().mnuAvaa->trigger();
            QVERIFY(!w().List1->isHidden());
            if (state == State::DragOverSavedList)
                holdBlockOne();
            if (state == State::BoxOverSavedList)
                return boxUp(inside, [this] { w().mnuSave->trigger(); });  // "Liian vähän siirtoja!"
            break;
        case State::OwnResultsAtThePrompt:
            dismissIntro();
            standOn(kMiddle, 3, 10.0f);
            w().mnuOT->trigger();
            QVERIFY(!w().Tulos->isHidden());
            break;
        case State::BoxDuringExitGlide:
            openBoard();
            standOn(kOneMoveFromTheGoal, 20, 30.0f);
            drag(9, QPoint(0, 60));
            return boxUp(inside, [this] { w().mnuSave->trigger(); });  // "Ei tallennettavaa!"
        }
        inside();
    }

    // Block 1 taken with the left button and moved a little: a drag under way.
    void holdBlockOne()
    {
        shell::BlockWidget* block = w().Pala[1];
        QTest::mousePress(block, Qt::LeftButton, {}, block->rect().center());
        QTest::mouseMove(block, block->rect().center() + QPoint(0, 10));
    }

    // `inside` runs while the box that `open` brings up is up.
    void boxUp(const std::function<void()>& inside, const std::function<void()>& open)
    {
        sp_->dialogs.whileUp = [&] {
            sp_->dialogs.whileUp = nullptr;
            inside();
        };
        const qsizetype before = sp_->dialogs.shown.size();
        open();
        QCOMPARE(sp_->dialogs.shown.size(), before + 1);
    }

    // What an input may change.
    struct Seen {
        std::array<int, board::kPieces> left{};
        std::array<int, board::kPieces> top{};
        std::vector<board::PositionCode> history;
        int shown = 0;
        float startTime = 0;
        int held = -1;
        QWidget* focus = nullptr;
        bool dragging = false;
        bool operator==(const Seen&) const = default;
    };

    Seen seen()
    {
        Seen s;
        const board::Game& g = w().game;
        std::copy(std::begin(g.board.left), std::end(g.board.left), s.left.begin());
        std::copy(std::begin(g.board.top), std::end(g.board.top), s.top.begin());
        s.history.assign(g.hist.entries.begin(), g.hist.entries.begin() + g.hist.moveCount + 1);
        s.shown = g.hist.historyPos;
        s.startTime = g.startTime;
        s.held = w().keyboard().held();
        s.focus = w().focusWidget();
        s.dragging = g.dragging();
        return s;
    }

    // A block with the keyboard's focus: the one that has it, else block 1.
    shell::BlockWidget* focusedBlock()
    {
        if (auto* block = qobject_cast<shell::BlockWidget*>(w().focusWidget()))
            return block;
        w().Pala[1]->setFocus(Qt::OtherFocusReason);
        return w().Pala[1];
    }

    // `input` sent to the real window as a player sends it, and what it did
    // checked against `verdict`.  Vihje and Ratkaise are commands: they find
    // the board settled (a drag dropped, a hinted drag played to its end)
    // and are answered then.
    void sendInput(BoardInput input, Verdict verdict)
    {
        if (input == BoardInput::Hint || input == BoardInput::Solve) {
            BoardFacts settled = w().gate().facts();
            settled.set(Fact::MouseDrag, false).set(Fact::KeyHold, false).set(Fact::HintedDrag, false);
            verdict = BoardGate::rule(settled, input);
        }
        const bool demo = holds(Fact::Demo);
        const bool keyHold = holds(Fact::KeyHold);
        const qsizetype boxes = sp_->dialogs.shown.size();
        const Seen before = seen();
        switch (input) {
        case BoardInput::Press: {
            shell::BlockWidget* block = w().Pala[1];
            const QPoint from = block->rect().center();
            if (holds(Fact::MouseDrag)) {
                // Under a mouse drag a press is another button's.
                QTest::mousePress(block, Qt::RightButton, {}, from);
                QTest::mouseMove(block, from + QPoint(0, 40));
                QTest::mouseRelease(block, Qt::RightButton, {}, from + QPoint(0, 40));
                QVERIFY(w().game.dragging());
                QCOMPARE(seen().history, before.history);
                return;
            }
            QTest::mousePress(block, Qt::LeftButton, {}, from);
            const Seen pressed = seen();
            for (int step = 1; step <= 6; ++step)
                QTest::mouseMove(block, from + QPoint(0, 10 * step));
            QTest::mouseRelease(block, Qt::LeftButton, {}, from + QPoint(0, 60));
            // (A press gives the block the keyboard's focus, whatever the gate says.)
            Seen after = seen();
            after.focus = pressed.focus;
            if (verdict == Verdict::Take)
                QCOMPARE(int(after.history.size()), before.shown + 2);  // block 1 a cell down: a move
            else if (verdict == Verdict::Swallow)
                QCOMPARE(after, pressed);  // the press stopped what it met, and its drag moved nothing
            else {
                Seen unchanged = before;
                unchanged.focus = pressed.focus;
                QCOMPARE(after, unchanged);
            }
            if (verdict == Verdict::Swallow && demo)
                QVERIFY(!holds(Fact::Demo));
            return;
        }
        case BoardInput::Step: {
            shell::BlockWidget* block = focusedBlock();
            const Seen focused = seen();
            QTest::keyClick(block, Qt::Key_Left);
            if (verdict == Verdict::Take) {
                QCOMPARE(seen().shown, focused.shown - 1);
            } else if (keyHold) {
                // The arrows are the hold's own: the held block moves, the game does not step.
                QCOMPARE(seen().history, focused.history);
                QCOMPARE(seen().shown, focused.shown);
            } else {
                QCOMPARE(seen(), focused);
            }
            return;
        }
        case BoardInput::Take: {
            shell::BlockWidget* block = focusedBlock();
            const Seen focused = seen();
            QTest::keyClick(block, Qt::Key_Space);
            if (verdict == Verdict::Take) {
                QCOMPARE(w().keyboard().held(), block->index());
            } else if (keyHold) {
                // The space bar is the hold's own: it puts the block down, no move made.
                QCOMPARE(w().keyboard().held(), -1);
                QCOMPARE(seen().history, focused.history);
            } else {
                QCOMPARE(w().keyboard().held(), -1);
                QCOMPARE(seen().history, focused.history);
                QCOMPARE(seen().startTime, focused.startTime);
                if (verdict == Verdict::Swallow)
                    QVERIFY(!holds(Fact::Demo));
                else
                    QCOMPARE(seen(), focused);
            }
            return;
        }
        case BoardInput::Choose: {
            // On a block, or on the window where no block can have the focus.
            focusedBlock();
            QWidget* target = w().focusWidget() ? w().focusWidget() : &w();
            const Seen focused = seen();
            QTest::keyClick(target, Qt::Key_3);  // block 3, index 2
            if (verdict == Verdict::Take)
                QCOMPARE(w().focusWidget(), w().Pala[2]);
            else
                QCOMPARE(seen(), focused);
            return;
        }
        case BoardInput::Hint:
        case BoardInput::Solve: {
            (input == BoardInput::Hint ? w().mnuVihje : w().mnuRatkaise)->trigger();
            if (verdict == Verdict::Take) {
                // A hinted drag plays, or the position is told to have no win.
                QVERIFY(holds(Fact::HintedDrag) || sp_->dialogs.shown.size() > boxes);
                if (input == BoardInput::Solve && holds(Fact::HintedDrag))
                    QVERIFY(w().hints().solving());
            } else {
                QVERIFY(!holds(Fact::HintedDrag));
                QCOMPARE(seen().history, before.history);
                QCOMPARE(seen().left, before.left);
                QCOMPARE(seen().startTime, before.startTime);
            }
            return;
        }
        }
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
        // Omat tulokset stops the demonstration's pending start, as the Top
        // Ten does: the list is a panel over the board.
        QTest::newRow("own results at the name prompt") << State::OwnResultsAtThePrompt << int(Fact::Panel) << "RRRRRR";
        QTest::newRow("a drag over the saved games") << State::DragOverSavedList << int(Fact::MouseDrag) << "RRRRRR";
        QTest::newRow("a box over the saved games") << State::BoxOverSavedList << int(Fact::Box) << "RRRRRR";
        QTest::newRow("the saved games during the demonstration")
            << State::SavedListDuringDemo << int(Fact::Demo) << "SRSRRR";
        QTest::newRow("a box during the exit glide")
            << State::BoxDuringExitGlide << int(Fact::ExitGlide) << "RRRRRR";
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
        // The panel has the board, a pending demonstration or not.
        QTest::newRow("the demonstration pending under the panel")
            << QList<int>{f(Fact::DemoPending), f(Fact::Panel)} << "RRRRRR";
        QTest::newRow("the demonstration pending under the saved games")
            << QList<int>{f(Fact::DemoPending), f(Fact::SavedList)} << "TTTTTT";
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
    // game or draw on the panel runs, except while the exit glide runs, and
    // one that shows the game elsewhere, except while the pause hides it.
    void commands_data()
    {
        addStates();  // a replacing command runs unless the fact is the exit glide
    }

    void commands()
    {
        QFETCH(State, state);
        enter(state, [&] {
            const bool replacingRuns = !holds(Fact::ExitGlide);
            const bool viewingRuns = !holds(Fact::Pause);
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
            QCOMPARE(w().gate().run(CommandKind::Viewing, [] {}), viewingRuns);
            QVERIFY(plain);
            QCOMPARE(replacing, replacingRuns);
        });
    }

    // The table with real inputs: in each state a player can reach, each
    // input sent to the real window.  Take: the input does its work (a
    // press drags, an arrow steps, the space bar takes hold, a digit
    // chooses, a hint plays); swallow: the press stops what it met and its
    // moves do nothing; refuse: nothing changes.
    void inputsActAsAnswered_data()
    {
        addStates();
    }

    void inputsActAsAnswered()
    {
        QFETCH(State, state);
        QFETCH(QString, answers);
        const char* const kInputs[] = {"press", "step", "take", "choose", "hint", "solve"};
        for (int k = 0; k < kBoardInputs; ++k) {
            const Verdict verdict = answers[k] == u'T' ? Verdict::Take
                                    : answers[k] == u'S' ? Verdict::Swallow
                                                         : Verdict::Refuse;
            setUp();
            bool sent = false;
            enter(state, [&] {
                sendInput(BoardInput(k), verdict);
                sent = true;
            });
            tearDown();
            QVERIFY2(sent, kInputs[k]);
        }
    }

    // Every command the gate connected, given while the last hinted drag
    // glides: the settle wins the game, and when the big block is out the
    // panel shows the result, whatever the command.
    void everyCommandLeavesTheWinWhole_data()
    {
        QTest::addColumn<int>("command");
        setUp();
        const std::vector<GateCommand>& all = w().gate().commands();
        for (std::size_t k = 0; k < all.size(); ++k) {
            QString name;
            if (auto* action = qobject_cast<QAction*>(all[k].trigger.data()))
                name = action->text().isEmpty() ? action->shortcut().toString() : action->text();
            else if (auto* button = qobject_cast<QAbstractButton*>(all[k].trigger.data()))
                name = button->text();
            QTest::newRow(qPrintable(name)) << int(k);
        }
        tearDown();
    }

    void everyCommandLeavesTheWinWhole()
    {
        QFETCH(int, command);
        openBoard(Wait::Active);
        login(QStringLiteral("Anna"), QStringLiteral("abc"));
        standOn(kOneMoveFromTheGoal, 20, 30.0f);
        w().mnuVihje->trigger();
        QVERIFY(holds(Fact::HintedDrag));
        const GateCommand& c = w().gate().commands()[std::size_t(command)];
        if (auto* action = qobject_cast<QAction*>(c.trigger.data())) {
            if (!action->shortcut().isEmpty()) {
                const QKeyCombination key = action->shortcut()[0];
                QTest::keyClick(w().windowHandle(), key.key(), key.keyboardModifiers());
            } else {
                action->trigger();
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(c.trigger.data())) {
            QTest::mouseClick(button, Qt::LeftButton);
        }
        runGlides();
        QVERIFY(!w().Tulos->isHidden());
        QCOMPARE(w().panelMode, 2);
        QVERIFY2(w().Tulos->text().startsWith(QStringLiteral("Mahtavaa!!")), qPrintable(w().Tulos->text()));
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
