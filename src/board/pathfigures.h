#pragma once
// The game's path in figures: for every position of a game, how many drags
// it still needed at least to win (from the table of every layout), what
// each drag did to that number, and the longest detour, where the game went
// the long way round before it was as near the win again.
//
// Pelin kulku draws these; they are worked out here, without a window, so
// a game's figures can be checked on their own.

#include <cstdint>
#include <span>
#include <vector>

#include "board/history.h"
#include "board/layout.h"

namespace board {

// The least drags from a layout to a win: 0 for a layout already won (the
// big block in front of the gate), kUnwinnable when no drags lead there
// (as for a position the board cannot hold).
inline constexpr int kUnwinnable = -1;
int dragsToWin(const Layout& p);

// What a drag did to the least number of drags left, told by the position
// it led to.
enum class DragTrend : std::uint8_t {
    Start,   // position 0: no drag led there
    Nearer,  // fewer drags left than before: the win came nearer
    Kept,    // as many as before
    Away,    // more than before
    NoWin,   // the position can no longer be won
};

// What the drag into position k did, from the least drags left at each
// position of a game (kUnwinnable where none lead to a win).
DragTrend trendAt(std::span<const int> drags, int k);

// A stretch of the game from position `from` to `to`, the first later
// position as near the win as `from`.  Told by its drags: from + 1 to `to`.
struct Detour {
    int from = 0;
    int to = 0;

    int drags() const { return to - from; }
    // One drag straight on is no detour; two or more are.
    bool any() const { return drags() >= 2; }
    friend bool operator==(const Detour&, const Detour&) = default;
};

// The longest stretch from a position to the first later position as near
// the win, from the least drags left at each position; the earliest of
// equal ones.  A stretch still open at the last position does not count:
// the game has not come back yet.
Detour longestDetour(std::span<const int> drags);

class PathFigures {
public:
    // The positions of a game, entries 0 .. last of its history.  Only the
    // entries that differ from those followed before are looked up again,
    // so following a game drag by drag costs one look-up a drag.
    void follow(std::span<const PositionCode> positions);

    // The number of positions (the last is positions() - 1).
    int positions() const { return int(drags_.size()); }
    // The least drags from position k to a win: 0 won, kUnwinnable lost.
    int dragsLeft(int k) const { return drags_[std::size_t(k)]; }
    DragTrend trend(int k) const { return trendAt(drags_, k); }
    // All of them, position by position.
    const std::vector<int>& allDrags() const { return drags_; }
    // The least drags from the start, as the straight fall of a shortest
    // way would take them.
    int leastFromStart() const { return drags_.empty() ? kUnwinnable : drags_.front(); }
    // The most drags left at any position that can be won (0 for none).
    int mostLeft() const { return mostLeft_; }
    // The longest detour of the game (longestDetour above).
    Detour longestDetour() const { return detour_; }

private:
    void workOut();

    std::vector<PositionCode> codes_;
    std::vector<int> drags_;
    int mostLeft_ = 0;
    Detour detour_;
};

}  // namespace board
