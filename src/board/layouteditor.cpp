/*
 * Keeps where each block stands in a Layout and a flag per block for whether it is on the board.
 * Every placement is checked against the cells of the other blocks before either is changed. Cells
 * are bits col + kCols * row of a mask, built for each block from its width and height. figures
 * reads the layout table and the ladder only once every block is on the board.
 */
#include "board/layouteditor.h"

#include "board/classkey.h"
#include "board/layouttable.h"
#include "board/puzzles.h"

namespace board {

LayoutEditor::LayoutEditor(const Layout& start)
{
    // setLayout marks every block as on the board, so a new editor starts complete.
    setLayout(start);
}

std::uint32_t LayoutEditor::cellsOf(int i, int col, int row) const
{
    std::uint32_t cells = 0;
    for (int r = row; r < row + heightCells(i); ++r)
        for (int c = col; c < col + widthCells(i); ++c)
            cells |= 1u << (c + kCols * r);
    return cells;
}

std::uint32_t LayoutEditor::takenBut(int i) const
{
    std::uint32_t taken = 0;
    for (int k = 0; k < kPieces; ++k)
        if (k != i && onBoard(k))
            taken |= cellsOf(k, col(k), row(k));
    return taken;
}

int LayoutEditor::blockAt(int c, int r) const
{
    if (c < 0 || c >= kCols || r < 0 || r >= kRows)
        return -1;
    for (int k = 0; k < kPieces; ++k)
        if (onBoard(k) && (cellsOf(k, col(k), row(k)) >> (c + kCols * r) & 1u))
            return k;
    return -1;
}

bool LayoutEditor::fits(int i, int c, int r) const
{
    // The bounds are tested first, so cellsOf never sets bits past the board.
    if (i < 0 || i >= kPieces || c < 0 || r < 0 || c + widthCells(i) > kCols || r + heightCells(i) > kRows)
        return false;
    return (cellsOf(i, c, r) & takenBut(i)) == 0;
}

bool LayoutEditor::place(int i, int c, int r)
{
    if (!fits(i, c, r))
        return false;
    // at_ changes only after fits succeeds, so a refused place leaves everything as it was.
    at_.col[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(c);
    at_.row[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(r);
    onBoard_[static_cast<std::size_t>(i)] = true;
    return true;
}

bool LayoutEditor::step(int i, int dc, int dr)
{
    if (i < 0 || i >= kPieces)
        return false;
    if (!onBoard(i))
        return putFirstFree(i);
    return place(i, col(i) + dc, row(i) + dr);
}

bool LayoutEditor::putFirstFree(int i)
{
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c)
            if (place(i, c, r))
                return true;
    return false;
}

void LayoutEditor::toTray(int i)
{
    if (i >= 0 && i < kPieces)
        onBoard_[static_cast<std::size_t>(i)] = false;
}

void LayoutEditor::clear()
{
    onBoard_.fill(false);
}

void LayoutEditor::setLayout(const Layout& p)
{
    at_ = p;
    onBoard_.fill(true);
}

bool LayoutEditor::complete() const
{
    for (bool on : onBoard_)
        if (!on)
            return false;
    return true;
}

EditorFigures LayoutEditor::figures(const Puzzles* puzzles) const
{
    EditorFigures f;
    f.complete = complete();
    if (!f.complete)
        return f;
    f.won = isWon(at_);
    const LayoutEntry e = layoutEntry(at_);
    f.leastDrags = e.leastDrags;
    f.summit = e.summit;
    const ClassKey key = classKey(at_);
    // Class keys are compared, so blocks of one shape swapped among themselves still count as the
    // design.
    f.design = key == classKey(Layout::design());
    if (puzzles) {
        f.ladder = puzzles->ladderIndexOf(at_);
        f.ladderMirror = puzzles->ladderIndexOfMirror(at_);
    }
    return f;
}

}  // namespace board
