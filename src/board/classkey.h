#pragma once
// The class of a layout: blocks of one shape are alike, so a layout is known
// by the cells of the big block and of the lying block, the set of cells of
// the upright blocks and that of the small squares.  Every drag from a
// layout leads to the same classes whichever of two like blocks is which;
// the table of every layout is built on that.

#include <array>
#include <cstdint>

#include "board/layout.h"

namespace board {

using ClassKey = std::uint64_t;

ClassKey classKey(const Layout& p);

// The layout of a class as it is put on the board: like blocks numbered in
// reading order (top to bottom, left to right), the small squares 0-3 and
// the upright blocks 4-7.
Layout fromClassKey(ClassKey key);

// The same layout with its like blocks under other numbers: small square k
// becomes number small[k], upright block 4 + k number 4 + upright[k] (each
// an order of 0-3).
Layout renumbered(const Layout& p, const std::array<int, 4>& small, const std::array<int, 4>& upright);

}  // namespace board
