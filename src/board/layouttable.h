#pragma once
// The table of every layout: for each class of the layout index, the least
// number of drags to a win, and whether the layout is a local summit (no
// drag from it leads to a layout that can be won but needs more drags).
// It is worked out when the game is built, by tools/maketable.cpp over the
// game's own drags, and built into the program: one byte per class.

#include <cstddef>
#include <cstdint>

#include "board/layoutindex.h"

namespace board {

// One byte of the table: the least drags in the low bits, 0 when no drag
// sequence leads to a win (every other layout needs at least one drag:
// the drag that brings the big block to the gate), and the summit bit.
namespace tableentry {
constexpr std::uint8_t kNoWin = 0;
constexpr std::uint8_t kSummit = 0x80;
constexpr int kMostDrags = 0x7F;
}  // namespace tableentry

struct LayoutEntry {
    int leastDrags = 0;  // 0: cannot be won
    bool summit = false;

    bool winnable() const { return leastDrags > 0; }
};

// The entry of the class numbered `index` (below layoutCount()).
LayoutEntry layoutEntry(std::uint32_t index);

// The entry of a layout's class; one that cannot be won for a position the
// board cannot hold.
LayoutEntry layoutEntry(const Layout& p);

// The table's size in the program, in bytes.
std::size_t layoutTableBytes();

}  // namespace board
