#pragma once
// The board's referee.  Whether an input may act now is decided here and
// nowhere else: a press on a block, a stepping key, the space bar or Enter
// taking hold of a block, a digit or Tab choosing one, Vihje and Ratkaise.
// The gate looks at what is under way on the board (BoardFacts) in a fixed
// order of precedence, and the first that holds decides.  It answers take
// (the input does its work), swallow (the input is used up and does nothing
// more: a press that stops the demonstration, and the rest of that press
// until its release) or refuse (nothing happens; a key goes on to whatever
// else would take it).
//
// Every command (the menu items, UUSI and TAUKO, the chooser's buttons)
// runs through the gate too, always in the same order, whatever the order
// in which it was connected: a drag under way is dropped, the hints
// settle, and then a command that would start or load another game, draw
// on the panel or choose a saved game is ignored while the won game's big
// block glides out (also when the settle itself has just won the game), and
// one that shows the game elsewhere is ignored while the pause hides it.
// The gate keeps the list of the commands it connected, so that a test can
// give every one of them, also those added later.

#include <QObject>
#include <QPointer>
#include <array>
#include <functional>
#include <vector>

class QAbstractButton;
class QAction;

namespace shell {

// What may be under way on the board, in the order in which it decides.
enum class Fact {
    MouseDrag,    // the player's mouse drag, from its press to its release (a swallowed press too)
    KeyHold,      // a block held by keys
    HintedDrag,   // a drag of Vihje or Ratkaise glides
    Demo,         // the demonstration runs
    ExitGlide,    // the game is won: its big block leaves through the gate
    Pause,        // the pause's panel is up
    Panel,        // the message panel is up
    Box,          // a message box is up
    DemoPending,  // the demonstration's start is pending, the board still the player's
    SavedList,    // the list of saved games is open
};
inline constexpr int kFacts = 10;

// The inputs that ask.
enum class BoardInput { Press, Step, Take, Choose, Hint, Solve };
inline constexpr int kBoardInputs = 6;

enum class Verdict { Take, Swallow, Refuse };

class BoardFacts {
public:
    BoardFacts& set(Fact fact, bool holds = true);
    bool has(Fact fact) const { return bits_ & bit(fact); }
    // The fact that decides: the first that holds; none when nothing is under way.
    const Fact* deciding() const;

private:
    static unsigned bit(Fact fact) { return 1u << static_cast<unsigned>(fact); }
    unsigned bits_ = 0;
};

// What a command is.
enum class CommandKind {
    Plain,      // runs whenever it is given
    Replacing,  // starts or loads another game, draws on the panel or chooses a saved game
    Viewing,    // shows the game on the board in a window of its own: not while the pause hides it
};

// A command the gate connected: what the player gives it by (a menu item
// or a key's action, or a button), and its kind.
struct GateCommand {
    QPointer<QObject> trigger;  // a QAction or a QAbstractButton
    CommandKind kind;
};

// What the gate asks of the window around it.
class GateHost {
public:
    virtual ~GateHost() = default;
    // What is under way now (the swallowed press is the gate's own).
    virtual BoardFacts boardFacts() = 0;
    // A drag under way, mouse or keys, dropped as Game::cancelDrag drops
    // it, every block back on its recorded cell.  A drag the hints play is
    // theirs and is left to them.
    virtual void endDragUnderWay() = 0;
    // A hinted drag under way is played to its end at once, the solution stops.
    virtual void settleHints() = 0;
    // A grab meets the demonstration: a running one stops (the grab is
    // swallowed), a pending start is cancelled (the grab goes on).
    virtual void grabMeetsDemo(bool running) = 0;
};

class BoardGate : public QObject {
    Q_OBJECT
public:
    explicit BoardGate(GateHost& host, QObject* parent = nullptr);

    // The answer for `input` when `facts` hold: the rule of the game.
    static Verdict rule(const BoardFacts& facts, BoardInput input);
    // What is under way on the board now.
    BoardFacts facts();
    // The answer for `input` now, and nothing else.
    Verdict answer(BoardInput input);
    // The same, with what the answer brings: a swallowed press is
    // remembered until its release, a grab stops a running demonstration or
    // cancels its pending start.
    Verdict ask(BoardInput input);

    // The press of the pointer now down was swallowed: its moves and its
    // release do nothing.
    bool pressSwallowed() const { return pressSwallowed_; }
    // Its release has come, or will not come (the drag under way ended).
    void pressEnded() { pressSwallowed_ = false; }

    // What every command and every box finds first: a drag under way
    // dropped, then the hints settled.
    void settle();
    // Runs `body` as a command of `kind`, settled first; true when it ran.
    bool run(CommandKind kind, const std::function<void()>& body);
    // `body` runs as a command of `kind` whenever the action is triggered,
    // or the button clicked.
    void connect(QAction* action, CommandKind kind, std::function<void()> body);
    void connect(QAbstractButton* button, CommandKind kind, std::function<void()> body);
    // Every command connected so far, in the order of connecting.
    const std::vector<GateCommand>& commands() const { return commands_; }

signals:
    // A command of `kind` has run (run() returned true).
    void ran(CommandKind kind);

private:
    GateHost& host_;
    bool pressSwallowed_ = false;
    std::vector<GateCommand> commands_;
};

}  // namespace shell
