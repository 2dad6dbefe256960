#pragma once
// Every layout class of the ten blocks numbered 0 .. layoutCount() - 1: a
// perfect index, worked out from the shapes of the blocks and not stored.
// The table of every layout keeps one entry per number.
//
// The order: the big block's and the lying block's cells, then the set of
// the upright blocks' cells, then which four of the six cells left over
// hold the small squares (the other two are the empty cells).

#include <cstdint>

#include "board/classkey.h"

namespace board {

constexpr std::uint32_t kNotALayout = 0xFFFFFFFFu;

// How many classes of layouts the board can hold.
std::uint32_t layoutCount();

// The number of a class; kNotALayout for a key that no layout the board can
// hold has (blocks overlapping or off the board, a key not made by classKey).
std::uint32_t layoutIndex(ClassKey key);

// The class with a number below layoutCount().
ClassKey layoutAt(std::uint32_t index);

// The memory the index keeps for its work, in bytes.
std::size_t layoutIndexBytes();

}  // namespace board
