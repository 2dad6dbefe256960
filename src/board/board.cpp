#include "board/board.h"

namespace board {

void readStartLayout(Board& b)
{
    for (int i = 0; i < kPieces; ++i) {
        b.left[i] = kDesignLeft[i];
        b.top[i] = kDesignTop[i];
        b.homeLeft[i] = static_cast<std::uint8_t>(b.left[i]);
        b.homeTop[i] = static_cast<std::uint8_t>(b.top[i]);
    }
}

void takas(Board& b)
{
    for (int i = 0; i < kPieces; ++i) {
        b.left[i] = kCell * b.pieceCol[i];
        b.top[i] = kCell * b.pieceRow[i];
    }
}

bool emptyCellAhead(const Board& b, bool alongRow, int line, int from, int step)
{
    const int lines = alongRow ? kRows : kCols;
    const int length = alongRow ? kCols : kRows;
    if (line < 0 || line >= lines)
        return false;
    for (int k = from; k >= 0 && k < length; k += step)
        if ((alongRow ? b.grid[line][k] : b.grid[k][line]) == kEmpty)
            return true;
    return false;
}

namespace {

bool onBoard(int col, int row)
{
    return col >= 0 && col < kCols && row >= 0 && row < kRows;
}

// Marks the cells of block i, failing as soon as one of them lies off the
// board.  Later blocks overwrite earlier ones; an overlap therefore leaves
// a third empty cell, which the empty-cell scan catches.
bool enter(Board& b, int i)
{
    const int c = cellOf(b.left[i]);
    const int r = cellOf(b.top[i]);
    for (int dr = 0; dr < heightCells(i); ++dr) {
        for (int dc = 0; dc < widthCells(i); ++dc) {
            if (!onBoard(c + dc, r + dr))
                return false;
            b.cells[c + dc + kCols * (r + dr)] = static_cast<std::int16_t>(i);
        }
    }
    for (int dr = 0; dr < heightCells(i); ++dr)
        for (int dc = 0; dc < widthCells(i); ++dc)
            b.grid[r + dr][c + dc] = static_cast<std::uint8_t>(i);
    return true;
}

}  // namespace

bool rebuildGrid(Board& b)
{
    for (int k = 0; k < kRows * kCols; ++k) {
        b.cells[k] = kEmpty;
        b.grid[k / kCols][k % kCols] = kEmpty;
    }
    // Small squares, uprights, the lying block, the big block: in index order.
    for (int i = 0; i < kPieces; ++i)
        if (!enter(b, i))
            return false;

    int j = 0;
    for (int k = 0; k < kRows * kCols; ++k) {
        if (b.cells[k] != kEmpty)
            continue;
        if (j == 2)
            return false;
        b.emptyRow[j] = static_cast<std::int16_t>(k / kCols);
        b.emptyCol[j] = static_cast<std::int16_t>(k - kCols * (k / kCols));
        ++j;
    }
    return true;
}

}  // namespace board
