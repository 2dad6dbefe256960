#pragma once
// Checks on the board that hold whenever no drag is under way, and a plain
// reference for which positions the board can hold.

#include <array>

#include "board/game.h"
#include "harness.h"

namespace fuzz {

// The code of the start layout.
constexpr board::PositionCode kStartCode{156, 213, 56, 8, 179, 3};

// Whether blocks standing on these cells fit the board without overlapping:
// counted cell by cell, independently of how the game rebuilds its grid.
inline bool fitsTheBoard(const std::array<std::uint8_t, board::kPieces>& col,
                         const std::array<std::uint8_t, board::kPieces>& row)
{
    int covered[board::kRows][board::kCols]{};
    for (int i = 0; i < board::kPieces; ++i) {
        for (int dr = 0; dr < board::heightCells(i); ++dr)
            for (int dc = 0; dc < board::widthCells(i); ++dc) {
                const int c = col[i] + dc;
                const int r = row[i] + dr;
                if (c >= board::kCols || r >= board::kRows)
                    return false;
                if (++covered[r][c] > 1)
                    return false;
            }
    }
    return true;
}

// The position of a code as pieceCol/pieceRow, nothing placed.
inline board::Board decoded(const board::PositionCode& code)
{
    board::Board b;
    board::readStartLayout(b);
    board::decode(code, b);
    return b;
}

// At rest: every block on whole cells of the board, the recorded cells and
// grid describing the same position with exactly two empty cells, the
// position shown being the history entry shown, and the drag cleared.
inline void requireSettled(const board::Game& g)
{
    const board::Board& b = g.board;
    for (int i = 0; i < board::kPieces; ++i) {
        FUZZ_REQUIRE(b.left[i] % board::kCell == 0 && b.top[i] % board::kCell == 0);
        FUZZ_REQUIRE(b.left[i] >= 0 && b.left[i] + board::widthUnits(i) <= board::kCols * board::kCell);
        FUZZ_REQUIRE(b.top[i] >= 0 && b.top[i] + board::heightUnits(i) <= board::kRows * board::kCell);
        FUZZ_REQUIRE(b.pieceCol[i] == b.left[i] / board::kCell && b.pieceRow[i] == b.top[i] / board::kCell);
    }
    FUZZ_REQUIRE(fitsTheBoard(b.pieceCol, b.pieceRow));

    board::Board rebuilt = b;
    FUZZ_REQUIRE(board::rebuildGrid(rebuilt));
    int empty = 0;
    for (int r = 0; r < board::kRows; ++r)
        for (int c = 0; c < board::kCols; ++c) {
            FUZZ_REQUIRE(b.grid[r][c] == rebuilt.grid[r][c]);
            empty += b.grid[r][c] == board::kEmpty;
        }
    FUZZ_REQUIRE(empty == 2);

    FUZZ_REQUIRE(0 <= g.hist.historyPos && g.hist.historyPos <= g.hist.moveCount);
    FUZZ_REQUIRE(g.hist.moveCount <= board::kMaxMoves);
    FUZZ_REQUIRE(board::encode(b) == g.hist.entries[g.hist.historyPos]);
    FUZZ_REQUIRE(g.drag.dragDir == board::DirNone && g.drag.gapCount == 0 && g.drag.chainLen == 0);
}

// While a drag runs: the chain within its five entries, of real blocks at
// whole cells, and at most the two empty cells counted.
inline void requireDragSane(const board::Game& g)
{
    const board::DragState& d = g.drag;
    FUZZ_REQUIRE(d.chainLen <= board::kChainSize);
    FUZZ_REQUIRE(d.gapCount <= 2);
    FUZZ_REQUIRE(d.dragDir <= board::DirUp);
    for (int i = 0; i < d.chainLen; ++i) {
        FUZZ_REQUIRE(d.chainPiece[i] >= 0 && d.chainPiece[i] < board::kPieces);
        FUZZ_REQUIRE(d.chainOffset[i] % board::kCell == 0);
    }
}

}  // namespace fuzz
