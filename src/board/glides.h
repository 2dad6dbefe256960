#pragma once
// How the block animator shows a drag: a few glides, each moving some blocks
// together by one unit per tick.  The drag is played on a scratch game, and
// each pointer event's change becomes glides: the grabbed block glides, and
// a block it pushes joins it when the grabbed block reaches it, so pushed
// blocks glide along.  A corner turn makes a second glide across.  Where the
// game makes a block jump (it lands beyond a block it does not push), a
// glide would carry it through that block: the jump is shown as a jump, one
// tick that moves the blocks the whole way.

#include <string>
#include <vector>

#include "board/dragmoves.h"

namespace board {

struct Glide {
    std::string pieces;  // block indices as digits, "9813"
    int dx = 0;          // step per tick: -1, 0 or 1; a jump's whole distance
    int dy = 0;
    int ticks = 0;       // at least 1; a jump takes 1
};

// The glides that take the blocks from `from` to where the drag `g` leaves
// them at its release.
std::vector<Glide> glidesOf(const Layout& from, const Gesture& g);

}  // namespace board
