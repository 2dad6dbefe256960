#pragma once
// The board: ten blocks on four columns and five rows, and the cell arrays
// that say which block covers which cell.
//
// Board units: one unit is one pixel, the origin is the top-left corner of
// the top-left cell, a cell is 50 x 50.  A block at rest has a left and top
// that are multiples of 50; while it is dragged or glides they can be anything.

#include <array>
#include <cstdint>

namespace board {

constexpr int kPieces = 10;
constexpr int kCols = 4;
constexpr int kRows = 5;
constexpr int kCell = 50;
constexpr int kEmpty = 10;   // cell value of an empty cell in grid and cells

// Kinds follow from the index: 0-3 small squares, 4-7 upright, 8 lying, 9 big.
constexpr bool isSmall(int i) { return i >= 0 && i <= 3; }
constexpr bool isUpright(int i) { return i >= 4 && i <= 7; }
constexpr int widthCells(int i) { return i >= 8 ? 2 : 1; }
constexpr int heightCells(int i) { return (i >= 4 && i <= 7) || i == 9 ? 2 : 1; }
constexpr int widthUnits(int i) { return widthCells(i) * kCell; }
constexpr int heightUnits(int i) { return heightCells(i) * kCell; }

// The big block wins standing here, in front of the gate.
constexpr int kGoalLeft = 50;
constexpr int kGoalTop = 150;

struct Board {
    // On-screen positions in board units: the primary state of every block.
    std::array<int, kPieces> left{};
    std::array<int, kPieces> top{};

    // The start layout alku returns to, in board units (readStartLayout).
    std::array<std::uint8_t, kPieces> homeLeft{};
    std::array<std::uint8_t, kPieces> homeTop{};

    // Top-left cell of each block as last recorded (reset, decode, commit).
    std::array<std::uint8_t, kPieces> pieceCol{};
    std::array<std::uint8_t, kPieces> pieceRow{};

    // Rebuilt only by tila: grid[row][col] and cells[col + 4*row].
    std::uint8_t grid[kRows][kCols]{};
    std::int16_t cells[kRows * kCols]{};
    std::int16_t emptyCol[2]{};
    std::int16_t emptyRow[2]{};

    // Input state: a disabled block takes no mouse or key input,
    // a disabled board (after a win) none at all.
    std::array<bool, kPieces> pieceEnabled{};
    bool boardEnabled = true;
};

// Puts every block on the cell that pieceCol/pieceRow record.
void takas(Board& b);

// Rebuilds grid, cells and the empty-cell list from left/top.
// Returns false for a position the board cannot hold (a block outside the
// board, overlapping blocks); the arrays are then incomplete.
bool rebuildGrid(Board& b);

// Whether grid has an empty cell on one line, from a cell to the edge of the
// board: along row `line` from column `from` (alongRow), or along column
// `line` from row `from`, stepping by `step` (+1 or -1).  A line off the
// board has none.
bool emptyCellAhead(const Board& b, bool alongRow, int line, int from, int step);

// The cell of a block's top-left corner as tila sees it: the coordinate
// rounded, then divided by 50 with the quotient truncated toward zero.
constexpr int cellOf(int coordinate) { return coordinate / kCell; }

}  // namespace board
