#pragma once
// A layout: where each of the ten blocks stands, as the column and row of
// its top-left cell.  The game's own start is Layout::design(); a game can
// be given another start layout, to which UUSI and every reset return.

#include <array>
#include <cstdint>

#include "board/board.h"

namespace board {

struct Layout {
    std::array<std::uint8_t, kPieces> col{};
    std::array<std::uint8_t, kPieces> row{};
    friend bool operator==(const Layout&, const Layout&) = default;

    // Block i's top-left corner in board units.
    constexpr int left(int i) const { return kCell * col[i]; }
    constexpr int top(int i) const { return kCell * row[i]; }

    // The start layout of the window design: the big block at the top in
    // the middle, the lying block under it, the gate's way blocked.
    static constexpr Layout design()
    {
        return {{0, 1, 2, 3, 0, 0, 3, 3, 1, 1}, {4, 3, 3, 4, 2, 0, 0, 2, 2, 0}};
    }
};

// The layout seen in a mirror held at the board's side: every block on the
// cells the other way round, left for right.
constexpr Layout mirrored(const Layout& p)
{
    Layout m = p;
    for (int i = 0; i < kPieces; ++i)
        m.col[i] = static_cast<std::uint8_t>(kCols - widthCells(i) - p.col[i]);
    return m;
}

// The recorded position of a board (pieceCol/pieceRow).
inline Layout layoutOf(const Board& b)
{
    return {b.pieceCol, b.pieceRow};
}

// The big block stands in front of the gate: the move that made it so wins.
constexpr bool isWon(const Layout& p)
{
    return p.col[9] * kCell == kGoalLeft && p.row[9] * kCell == kGoalTop;
}

// Places every block of `b` on its cell of `start` and records that as the
// home to which alku returns (homeLeft/homeTop, board units in a byte).
void readStartLayout(Board& b, const Layout& start = Layout::design());

}  // namespace board
