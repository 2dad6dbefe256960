#pragma once
// Every drag a player can commit from a position, found by playing pointer
// gestures through the game's own drag code (press, pointer moves, release
// of Game) on a scratch game: whatever the push chains and corner turns do
// to a player's drag, they do here too.
//
// A drag begins when a pointer event shows a direction.  The pointer may
// show it at once, a little way from the press point, or only after it has
// gone some way exactly diagonally (no direction can be told there): the
// block then jumps to the pointer at once, and a block of its chain that it
// jumps past is not pushed.  From there the pointer walks the block cell by
// cell, back and forth within the range the analysis gave it, and pulls a
// small square at either end of its range round the corner, to either side.
// A direction refused after the analysis has found room leaves that room to
// the next direction the pointer shows, in any of the four, at once or by
// a jump.  Every state of the blocks met is released on a copy, and each
// position that the commit keeps is one move.  That these gestures reach
// every position that any pointer path reaches is checked against a search
// over all pointer paths on a fine grid.
//
// Of the gestures that make one move, the one kept is the one a player
// copies most easily: a straight pull, else a corner turn, else any other;
// and of those the one with the fewest pointer points.

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "board/board.h"
#include "board/game.h"
#include "board/layout.h"

namespace board {

// Puts a game on a position, as continuing a saved game of one move would:
// every block on its cell, the grid rebuilt, no drag under way, the
// position as history entry 0 and no move made.
void setPosition(Game& g, const Layout& p);

// A pointer position during a drag, relative to the press point, in board units.
struct PointerAt {
    std::int16_t x = 0;
    std::int16_t y = 0;
    friend bool operator==(const PointerAt&, const PointerAt&) = default;
};

// One drag: press on the middle of block `piece`, move the pointer through
// the points of `path`, release.  Between two points the pointer may move
// in steps of one unit along the straight line: the drag does the same.
struct Gesture {
    static constexpr int kMaxEvents = 16;
    // How plainly a player can copy the drag, plainest first: a straight
    // pull of one or two cells (pushing what is ahead); a small square
    // pulled to the end of its range and round the corner; any other
    // gesture along and across the board (a way back, a turn elsewhere, a
    // direction refused before the one that moves); a gesture that begins
    // exactly diagonally, so that the block jumps to the pointer at once.
    enum class Kind : std::uint8_t { Pull, CornerTurn, Other, Jump };

    std::uint8_t piece = 0;
    std::uint8_t length = 0;
    std::array<PointerAt, kMaxEvents> path{};
    Kind kind = Kind::Other;

    // Easier to copy: a plainer kind, or as plain with fewer points.
    bool plainerThan(const Gesture& other) const
    {
        return kind != other.kind ? kind < other.kind : length < other.length;
    }

    // The press point in the block's own pixels.
    float pressX() const { return widthUnits(piece) / 2.0f; }
    float pressY() const { return heightUnits(piece) / 2.0f; }
};

// A committed drag and the position it leaves.
struct DragMove {
    Gesture gesture;
    Layout after;
};

// How much one search for moves may hold: the states of one block's drag,
// the moves found, the pointer points of one gesture.  A search that would
// need more drops what does not fit and says so in its usage.  The table of
// every layout is built only when no layout needs more than the defaults,
// so the game's own searches never drop anything.
struct MoveSearchLimits {
    int states = 96;
    int moves = 64;
    int events = Gesture::kMaxEvents;
};
struct MoveSearchUsage {
    int states = 0;    // the most states of one block's drag
    int moves = 0;
    int events = 0;    // the longest gesture reached
    bool cut = false;  // something did not fit
};

// Finds the moves; keeps a scratch game between calls, so one finder serves
// a whole search.
class DragMoves {
public:
    using Limits = MoveSearchLimits;
    using Usage = MoveSearchUsage;

    explicit DragMoves(Limits limits = {});
    // Calls `found` once for every distinct position that a committed drag
    // from `from` leads to, with the plainest gesture found for it.  `from`
    // must be a position the board can hold.
    void forEach(const Layout& from, const std::function<void(const DragMove&)>& found);
    // What the last forEach needed.
    const Usage& usage() const { return usage_; }

private:
    // What a drag changes before its release: where the blocks stand, and
    // the drag state.
    struct Snapshot {
        std::array<int, kPieces> left;
        std::array<int, kPieces> top;
        DragState drag;
    };
    // A state of the drag under way, and how the pointer got there: the
    // point that led to it from an earlier state of the same walk, or the
    // start gesture that led to it from the press.
    struct Reached {
        Snapshot state;
        PointerAt at;
        std::int16_t from;    // index of the earlier state; -1 for a start
        std::uint8_t start;   // index of the start gesture
        std::uint8_t events;  // pointer points after the start gesture
        Gesture::Kind kind;   // of the gesture so far
    };
    static constexpr int kMaxStarts = 12;

    Snapshot save() const;
    void restore(const Snapshot& s);
    void press(int piece);
    // One pointer event at `at` (relative to the press point) on block `piece`.
    void event(int piece, PointerAt at);
    // Adds to g the points that show the direction `toward` (a unit step)
    // with the pointer `along` units that way: at once for a short pull, else
    // exactly diagonally first.
    static void showDirection(Gesture& g, PointerAt toward, int along);
    // Every drag of `piece` from the press (`pressed`), the direction shown
    // by one of the start gestures.  The first `first` points of the first
    // start gesture have been played already.
    void walk(int piece, const Snapshot& pressed, const std::array<Gesture, kMaxStarts>& starts, int startCount,
              int first);
    // Releases a copy of the state reached; keeps the position if committed.
    void release(const std::array<Gesture, kMaxStarts>& starts, int reached);
    // The gesture that reached a state of the walk.
    Gesture gestureTo(const std::array<Gesture, kMaxStarts>& starts, int reached) const;
    // What tells one state of the drag of `piece` from another.
    std::uint64_t stateKey(int piece) const;

    Game scratch_;
    Game committed_;  // a copy of it, released
    Board base_;   // the position the moves start from
    Board probe_;  // where a release's position is tried
    float pressAtX_ = 0;  // the press point on the board
    float pressAtY_ = 0;
    // The drag state as the analysis left it, with the whole chain: only the
    // grabbed block and these blocks move during the drag (a corner turn
    // empties the chain, and the blocks it pushed stay where they are).
    DragState analysed_{};
    unsigned movers_ = 0;             // those blocks, as bits
    std::uint64_t baseWhere_ = 0;     // the key of where the blocks stand at the press

    // Positions already released from, by a hash of where the blocks stand,
    // with the move they made (-1: none).
    struct Released {
        std::uint64_t where;
        int found;
    };
    // Only a cache: a release not remembered is worked out again.
    static constexpr int kMaxReleased = 128;
    std::array<Released, kMaxReleased> released_{};
    int releasedCount_ = 0;
    Limits limits_;
    Usage usage_;
    std::vector<DragMove> found_;
    int foundCount_ = 0;
    // The states of one walk, in the order reached, each with its key.
    std::vector<Reached> reached_;
    std::vector<std::uint64_t> seen_;
};

// Where `drags` drags chosen at random lead from `from`, never into a win:
// how tests and benchmarks pick positions a game can reach.
Layout afterRandomDrags(DragMoves& moves, Layout from, int drags, std::mt19937& random);

}  // namespace board
