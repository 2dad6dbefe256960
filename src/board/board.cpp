#include "board/board.h"

#include "board/layout.h"

#include <algorithm>
#include <iterator>

namespace board {

void readStartLayout(Board& b, const Layout& start)
{
    for (int i = 0; i < kPieces; ++i) {
        b.left[i] = start.left(i);
        b.top[i] = start.top(i);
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

// Marks the cells of block i; fails when any of them lies off the board (a
// failed rebuild is never read: the caller steps back and rebuilds).  Later
// blocks overwrite earlier ones; an overlap therefore leaves a third empty
// cell, which the empty-cell scan catches.
bool enter(Board& b, int i)
{
    const int c = cellOf(b.left[i]);
    const int r = cellOf(b.top[i]);
    const int w = widthCells(i);
    const int h = heightCells(i);
    if (c < 0 || r < 0 || c + w > kCols || r + h > kRows)
        return false;
    const auto piece = static_cast<std::uint8_t>(i);
    for (int dr = 0; dr < h; ++dr) {
        for (int dc = 0; dc < w; ++dc) {
            b.cells[c + dc + kCols * (r + dr)] = piece;
            b.grid[r + dr][c + dc] = piece;
        }
    }
    return true;
}

}  // namespace

bool rebuildGrid(Board& b)
{
    std::fill(std::begin(b.cells), std::end(b.cells), std::int16_t{kEmpty});
    std::fill(&b.grid[0][0], &b.grid[0][0] + kRows * kCols, std::uint8_t{kEmpty});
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
