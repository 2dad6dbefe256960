#pragma once
// The move player: drives a drag of the game as the player's own, in steps.
// Take hold of a block (the press, through the window's own grab), move it
// one cell (the pointer events a mouse would send on its way), put it down
// (the release: the move is counted, recorded and tested for the win as a
// player's is) or cancel it (its blocks go back to their cells).  On these
// steps it also plays a whole drag of the solver, a board::DragMove, with
// the blocks gliding on the animator at the demonstration's pace.
//
// The game's own drag code decides what every step does: pushes, a second
// cell and a small square's corner turn happen here exactly where a mouse
// drag makes them, and nowhere else.
//
// It owns the pointer of the drag it drives and the drag it plays with its
// end; the game model and the animator are the window's, whether a drag may
// begin is the gate's, and the window's grab is reached through MoveHost.

#include <QObject>
#include <functional>

#include "board/dragmoves.h"
#include "board/game.h"
#include "board/pushchain.h"
#include "shell/play/boardgate.h"

namespace shell {

class BlockAnimator;

// What the move player asks of the window around it.
class MoveHost {
public:
    virtual ~MoveHost() = default;
    // The press of a drag on block `piece` with `button`, at (x, y) in the
    // block's own pixels, through the window's grab: the clock starts at a
    // game's first grab and the notes that wait for play go.  The gate has
    // let it through.
    virtual void grab(int piece, int button, float x, float y) = 0;
    // The blocks have moved in the model: show them there.
    virtual void blocksMoved() = 0;
};

class MovePlayer : public QObject {
    Q_OBJECT
public:
    MovePlayer(board::Game& game, BlockAnimator& animator, BoardGate& gate, MoveHost& host, QObject* parent = nullptr);

    // ---- A drag in steps ---------------------------------------------------
    // Takes hold of block `piece` as a press of the left button on its
    // middle does, when the gate lets `input` take (a keyboard's take-hold,
    // a hint).  Refused while a drag is under way already.
    Verdict takeHold(int piece, BoardInput input = BoardInput::Take);
    // Moves the pointer of the drag one cell (50 units) towards `direction`,
    // a unit at a time, as a mouse moves.  Across the drag's way, the pointer
    // first pulls a unit past the end of the range where the block stands,
    // as a mouse does to take a small square round a corner.  True when the
    // grabbed block went one cell that way; otherwise nothing has changed.
    bool moveOneCell(board::DragDirection direction);
    // Releases the drag as the player's release does.
    board::Release putDown();
    // Drops a drag under way without a move: its blocks go back to their
    // cells.  A drag being played stops too, and reports no move.
    void cancel();

    // ---- A whole drag, gliding ---------------------------------------------
    // Plays `move` from the position on the board as the player's drag,
    // when the gate lets `input` take: it takes hold, the blocks glide as the
    // drag moves them, and it puts down.  `done` hears what the release did
    // (Nothing when the drag did not begin).
    void play(const board::DragMove& move, BoardInput input, std::function<void(board::Release)> done);
    // A drag is being played: its glides are under way.
    bool playing() const { return playing_; }
    // Ends the drag being played at once: the rest of its glides, and its release.
    void finish();

private:
    // The pointer on the board, in board units from the press point.
    struct Pointer {
        int x = 0;
        int y = 0;
    };
    // One pointer event with the pointer at `at`.
    void pointTo(Pointer at);
    void glidesEnded();

    board::Game& game_;
    BlockAnimator& animator_;
    BoardGate& gate_;
    MoveHost& host_;
    int piece_ = 0;          // the block held
    float pressAtX_ = 0;     // the press point on the board
    float pressAtY_ = 0;
    Pointer pointer_;
    bool playing_ = false;
    std::function<void(board::Release)> done_;
};

}  // namespace shell
