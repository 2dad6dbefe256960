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
// end; the game model and the animator are the window's, and the window's
// grab is reached through MoveHost.

#include <QObject>
#include <functional>

#include "board/dragmoves.h"
#include "board/game.h"
#include "board/pushchain.h"

namespace shell {

class BlockAnimator;

// What the move player asks of the window around it.
class MoveHost {
public:
    virtual ~MoveHost() = default;
    // The press of a drag on block `piece` with `button`, at (x, y) in the
    // block's own pixels, through the window's grab: a pending start of the
    // demonstration is cancelled, the clock starts at a game's first grab
    // and the notes that wait for play go.  False when the press grabbed
    // nothing: the block takes no input now, or a running demonstration
    // took the press, to stop.
    virtual bool grabBlock(int piece, int button, float x, float y) = 0;
    // The blocks have moved in the model: show them there.
    virtual void blocksMoved() = 0;
};

class MovePlayer : public QObject {
    Q_OBJECT
public:
    MovePlayer(board::Game& game, BlockAnimator& animator, MoveHost& host, QObject* parent = nullptr);

    // ---- A drag in steps ---------------------------------------------------
    // Takes hold of block `piece` as a press of the left button on its
    // middle does.  False when no drag began: one is under way already, the
    // block takes no input now, or the press went to something else.
    bool takeHold(int piece);
    // Moves the pointer of the drag one cell (50 units) towards `direction`,
    // a unit at a time, as a mouse moves.  Across the drag's way, the pointer
    // first pulls a unit past the end of the range where the block stands,
    // as a mouse does to take a small square round a corner.  True when the
    // grabbed block went one cell that way; otherwise nothing has changed.
    bool moveOneCell(board::DragDirection direction);
    // Releases the drag as the player's release does; true when a move was
    // committed (a win among them).
    bool putDown();
    // Drops a drag under way without a move: its blocks go back to their
    // cells.  A drag being played stops too, and reports no move.
    void cancel();
    // No drag is under way and every block stands enabled on its recorded cell.
    bool atRest() const;

    // ---- A whole drag, gliding ---------------------------------------------
    // Plays `move` from the position on the board as the player's drag: it
    // takes hold, the blocks glide as the drag moves them, and it puts down.
    // `done` hears whether a move was committed.
    void play(const board::DragMove& move, std::function<void(bool committed)> done);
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
    MoveHost& host_;
    int piece_ = 0;          // the block held
    float pressAtX_ = 0;     // the press point on the board
    float pressAtY_ = 0;
    Pointer pointer_;
    bool playing_ = false;
    std::function<void(bool)> done_;
};

}  // namespace shell
