#pragma once
// The game model owned by the main window: board, history, clock fields,
// drag state and push-chain analysis.  No widgets: whatever the window must
// do in return (a timer, a label, a message box) it learns through GameHost.

#include <cstdint>
#include <span>
#include <string>

#include "board/board.h"
#include "board/history.h"
#include "board/layout.h"
#include "board/pushchain.h"

namespace board {

// What the game asks of the window around it.  Every hook has an empty
// default, so a test overrides only what it looks at.
class GameHost {
public:
    virtual ~GameHost() = default;
    // Time of day in seconds since midnight.
    virtual float now() { return 0.0f; }
    // First grab of a game: the clock display starts, TAUKO is shown and
    // the instruction label hidden.
    virtual void clockStarted() {}
    // alku hides the pause button.
    virtual void pauseButtonHidden() {}
    // The move counter shows n.
    virtual void moveCountShown(int n) { (void)n; }
    // A committed move shows the new-game button.
    virtual void newGameButtonShown() {}
    // The big block stands in front of the gate.  Throw std::runtime_error
    // with a Finnish (UTF-8) description, marked for the catalogue under
    // "board" (board/words.h), to take the winning move back.
    virtual void points() {}
    // A failed commit: show its description in a message box, in the
    // game's language.
    virtual void commitFailed(const std::string& messageUtf8) { (void)messageUtf8; }
    // F1 on a block.
    virtual void helpRequested() {}
};

// What a release did.
enum class Release {
    Nothing,    // no drag of that button, or every block back on its cell
    Move,       // a move counted and recorded
    Win,        // ... and the big block stands in front of the gate
    TakenBack,  // a move that could not stand: the position is the last recorded one again
};

// Key codes of the stepping keys and of F1, as the block handlers receive them.
enum KeyCode : int { KeyLeft = 37, KeyUp = 38, KeyRight = 39, KeyDown = 40, KeyF1 = 112 };

class Game {
public:
    explicit Game(GameHost* host = nullptr);
    // nullptr: every hook does nothing.
    void setHost(GameHost* host);

    Board board;
    History hist;

    // Clock fields, seconds as 4-byte floats.  startTime 0 = no clock runs.
    float startTime = 0.0f;
    float baseTime = 0.0f;
    float pauseTime = 0.0f;
    // The pause is pending: pauseTime holds the game's time it froze.  (That
    // time may be zero or below: a continued game starts its clock up to two
    // seconds back, so a flag tells the pause, not the time's sign.)
    bool paused = false;

    // The elapsed time of the game at `now`.  A game that began before
    // midnight has its start moved a day back first, so the time never goes
    // negative, whichever handler reads the clock first after midnight.
    float elapsedAt(float now);

    // 1 after a save from the menu, cleared by every committed move.
    std::uint8_t savedFlag = 0;

    // The drag and its push-chain analysis.
    DragState drag;

    // Load: read the start layout (homeLeft/homeTop).  Call once, then alku.
    void load();
    // The start layout that alku returns to: the design's, unless a game
    // was given another.
    Layout home() const;
    void setHome(const Layout& start);

    // Puts a game into the model as it is given and checks nothing: `start`
    // becomes the home layout, `history` entries 0..n-1 (the start alone
    // as entry 0 when it is empty; at most kMaxMoves + 1 are kept), and the
    // blocks stand on entry `shown` (clamped to the history; -1 for the
    // last), every block enabled and the board too.  grid is left as it was:
    // tila is the caller's, where a given history may be impossible.
    void restore(const Layout& start, std::span<const PositionCode> history, int shown);

    void alku();    // reset to the start layout
    void tila();    // rebuild the grid; steps back one move on an impossible position
    void takas();   // place every block on its recorded cell
    void jonoon();  // store the position as entry moveCount
    void purku();   // decode entry historyPos and place the blocks

    // Stepping keys on a focused block (37/40 back, 38/39 forward, 112 help).
    void keyDown(int keyCode);
    // Any key released on a focused block.
    void keyUp();

    // UUSI, the model part: reset, clock fields cleared, moveCount 0.
    // The window stops Timer1 and shows "0" in both counters itself.
    void newGame();

    // The mouse on a block: coordinates in the block's own pixels.  Buttons
    // are bits (1 left, 2 right, 4 middle).  One button makes one drag: the
    // press of a button begins a drag when none is under way, and only the
    // release of that same button ends it; presses and releases of other
    // buttons meanwhile do nothing.  Once a drag has ended, pointer moves
    // drag nothing until the next press.  The default kAnyButton stands for
    // whichever button the moves report.
    static constexpr int kAnyButton = ~0;
    void mouseDown(float x, float y, int button = kAnyButton);
    // `buttons`: the buttons held now (0 for none).  The block follows the
    // pointer only while the button that began the drag is held.
    void mouseMove(int index, int buttons, float x, float y);
    Release mouseUp(int button = kAnyButton);
    // Whether a press has begun a drag that its release has not yet ended.
    bool dragging() const { return dragButton_ != 0; }
    // Drops a drag under way without committing it: the blocks go back to
    // their recorded cells.
    void cancelDrag();

private:
    GameHost& host() { return host_ ? *host_ : nullHost_; }

    // Steps back one recorded move after a failed rebuild of the grid, then
    // rebuilds the grid for the restored position (again stepping back while
    // that fails), so grid always describes the board.
    void stepBackFromImpossible();
    // The direction of a new drag, from the pointer and the grab-time grid.
    void chooseDirection(float x, float y);
    // Moves the grabbed block along one axis within dragMin..dragMax and
    // pushes the chain; the corner test runs at the end of the range.
    void moveAlong(bool horizontal, float x, float y);
    void cornerTest(bool horizontal, int end, float x, float y);
    Release commitMove();
    // The release, or a drag dropped: no button, direction, turn or chain.
    void endDrag();

    GameHost* host_ = nullptr;
    GameHost nullHost_;
    int dragButton_ = 0;      // the button whose press began the drag; 0 none
    bool resetting_ = false;  // alku runs from the failure path of tila
};

}  // namespace board
