#include "board/pushchain.h"

namespace board {

namespace {

// One-line and two-line blocks across the axis of travel.
constexpr bool oneRow(int c) { return (c >= 0 && c <= 3) || c == 8; }       // horizontal drags
constexpr bool twoRow(int c) { return (c >= 4 && c <= 7) || c == 9; }
constexpr bool oneColumn(int c) { return c >= 0 && c <= 7; }                // vertical drags
constexpr bool twoColumn(int c) { return c == 8 || c == 9; }

// Size of a block along the axis of travel, in cells.  Any direction that is
// not horizontal counts as vertical: a scan that goes on after its direction
// was refused measures heights.
int extent(int dragDir, int piece)
{
    return isHorizontal(dragDir) ? widthCells(piece) : heightCells(piece);
}

// The last chain entry and the one before it; kEmpty when there is none.
int last(const DragState& d)
{
    return d.chainLen >= 1 ? d.chainPiece[d.chainLen - 1] : kEmpty;
}

int beforeLast(const DragState& d)
{
    return d.chainLen >= 2 ? d.chainPiece[d.chainLen - 2] : kEmpty;
}

// Each empty cell reached lengthens the travel by one cell on the scanned side.
void extend(DragState& d)
{
    if (d.dragSign == 1)
        d.dragMax = static_cast<std::uint8_t>(d.dragMax + kCell);
    else
        d.dragMin = static_cast<std::uint8_t>(d.dragMin - kCell);
}

void refuse(DragState& d)
{
    d.dragDir = DirNone;
}

// An empty cell reached across two lines.  A two-line block needs an empty
// cell on each of its lines per cell of travel, so only the second one
// lengthens the travel; with it the budget is spent (true).
bool budgetSpent(DragState& d)
{
    ++d.gapCount;
    if (d.gapCount != 2)
        return false;
    extend(d);
    d.scanDone = -1;
    return true;
}

// A two-line block met on the side line of a side scan (`onDragLine` is the
// cell beside it on the drag line).  It is pushed only when it spans both
// lines and no empty cell lies before it; false when the direction is refused.
bool pushSpanning(DragState& d, int c, int onDragLine)
{
    if (d.gapCount != 0 || onDragLine != c) {
        refuse(d);
        return false;
    }
    muka(d, c, 0);
    if (c == 9)
        d.scanPos += d.dragSign;   // past the big block's second line
    return true;
}

// The loop test of every scan: the cursor has not passed the board edge in
// the direction of the scan.  Made before every step, on the cursor as the
// previous step (and any scan it called) left it.
bool beforeEdge(int pos, int sign, int edge)
{
    return sign > 0 ? pos <= edge : pos >= edge;
}

int edgeOf(int sign, int last)
{
    return sign > 0 ? last : 0;
}

}  // namespace

void muka(DragState& d, int I, int Q)
{
    const int n = d.chainLen;
    const int s = d.dragSign;
    if (n >= kChainSize) {
        // No room for a sixth block: this direction cannot be analysed.
        refuse(d);
        return;
    }
    if (n == 0)
        Q = 0;
    d.chainPiece[n] = static_cast<std::int16_t>(I);
    int offset;
    if (n - Q == 0) {
        // Touching the grabbed block: ahead of it by its own extent, behind it
        // by the extent of the block pushed.
        offset = s == 1 ? kCell * extent(d.dragDir, d.dragPiece) : -kCell * extent(d.dragDir, I);
    } else {
        const int r = n - 1 - Q;
        int e;
        if (isHorizontal(d.dragDir))
            e = s == 1 ? widthCells(I) : widthCells(d.chainPiece[n - 1]);
        else
            e = s == 1 ? heightCells(d.chainPiece[r]) : heightCells(I);
        offset = d.chainOffset[r] + kCell * s * e;
    }
    d.chainOffset[n] = static_cast<std::int16_t>(offset);
    d.chainLen = static_cast<std::uint8_t>(n + 1);
}

bool startAnalysis(const Board& b, DragState& d)
{
    d.gapCount = 0;
    d.chainLen = 0;
    if (d.dragDir == DirNone)
        return false;
    const int p = d.dragPiece;
    const bool horizontal = isHorizontal(d.dragDir);
    const int down = horizontal ? d.downCol : d.downRow;
    const int forward = horizontal ? 2 - d.dragDir : 3 - d.dragDir;   // +1 right or down, -1 left or up
    if ((forward > 0 && down == (horizontal ? kCols : kRows) - 1) || (forward < 0 && down == 0))
        return false;
    d.dragMin = d.dragMax = horizontal ? d.downLeft : d.downTop;

    // A one-line block is scanned along its line; a two-line block across
    // both, its lower row or right column being the side line.  Each scan
    // starts on the first line beside the block.
    const bool oneLine = horizontal ? oneRow(p) : oneColumn(p);
    const int size = horizontal ? widthCells(p) : heightCells(p);
    auto scan = [&](int sign) {
        d.dragSign = static_cast<std::int16_t>(sign);
        d.scanStart = static_cast<std::int16_t>(down + (sign > 0 ? size : -1));
        if (horizontal && oneLine)
            tutkix(b, d);
        else if (horizontal)
            koex(b, d, d.scanStart, 1);
        else if (oneLine)
            tutkiy(b, d);
        else
            koey(b, d, d.scanStart, 1);
    };
    scan(forward);
    if (d.gapCount == 2)
        return true;
    scan(-forward);

    if (!horizontal && oneLine) {
        // Blocked: the direction stays, so the analysis runs again at every
        // further event of this drag and the block stays where it is.
        return d.gapCount != 0;
    }
    if (d.dragMax != d.dragMin)
        return true;
    // No travel either way: refused, and the next event chooses afresh.
    d.dragDir = DirNone;
    if (horizontal)
        d.scanDone = 0;
    else
        d.gapCount = 0;
    return false;
}

void tutkix(const Board& b, DragState& d)
{
    if (d.scanStart < 0 || d.scanStart > kCols - 1)
        return;
    d.scanDone = 0;
    const int s = d.dragSign;
    const int edge = edgeOf(s, kCols - 1);
    for (d.scanPos = d.scanStart; beforeEdge(d.scanPos, s, edge); d.scanPos += s) {
        const int c = b.grid[d.downRow][d.scanPos];
        if (c == kEmpty) {
            ++d.gapCount;
            extend(d);
            if (d.gapCount == 2) {
                d.scanDone = -1;
                return;
            }
        } else if (oneRow(c)) {
            muka(d, c, 0);
            if (c == 8)
                d.scanPos += s;  // past its second column
        } else {
            // A two-row block beyond an empty cell is not pushed.
            if (d.gapCount != 0)
                return;
            d.tp = static_cast<std::int16_t>(b.pieceRow[c] == d.downRow ? 1 : -1);
            muka(d, c, 0);
            koex(b, d, c == 9 ? d.scanPos + 2 * s : d.scanPos + s, d.tp);
            if (d.dragDir == DirNone || d.scanDone != 0)
                return;
        }
    }
    d.scanDone = -1;
}

void tutkiy(const Board& b, DragState& d)
{
    if (d.scanStart < 0 || d.scanStart > kRows - 1)
        return;
    d.scanDone = 0;
    const int s = d.dragSign;
    const int edge = edgeOf(s, kRows - 1);
    for (d.scanPos = d.scanStart; beforeEdge(d.scanPos, s, edge); d.scanPos += s) {
        const int c = b.grid[d.scanPos][d.downCol];
        if (c == kEmpty) {
            ++d.gapCount;
            extend(d);
            if (d.gapCount == 2) {
                d.scanDone = -1;
                return;
            }
        } else if (oneColumn(c)) {
            muka(d, c, 0);
            if (isUpright(c))
                d.scanPos += s;  // past its second row
        } else {
            if (d.gapCount != 0)
                return;
            d.tp = static_cast<std::int16_t>(b.pieceCol[c] == d.downCol ? 1 : -1);
            muka(d, c, 0);
            koey(b, d, c == 9 ? d.scanPos + 2 * s : d.scanPos + s, d.tp);
            if (d.dragDir == DirNone || d.scanDone != 0)
                return;
        }
    }
    d.scanDone = -1;
}

void koex(const Board& b, DragState& d, int I, int tp)
{
    if (I < 0 || I > kCols - 1)
        return;
    d.scanDone = 0;
    d.firstPass = 1;
    const int R = d.downRow;
    const int S = d.downRow + tp;
    const int s = d.dragSign;
    const int edge = edgeOf(s, kCols - 1);
    // Nothing moves across two rows unless the side row has room somewhere
    // ahead.  (A side row off the board, which only a grab while a stepping
    // key is still held can give, has none.)
    if (!emptyCellAhead(b, true, S, I, s)) {
        refuse(d);
        return;
    }

    for (d.scanPos = static_cast<std::int16_t>(I); beforeEdge(d.scanPos, s, edge); d.scanPos += s) {
        const int c = b.grid[S][d.scanPos];
        if (oneRow(c)) {
            bool pastLying = false;
            muka(d, c, 0);
            if (d.firstPass == 1) {
                const int dr = b.grid[R][d.scanPos];
                if (oneRow(dr)) {
                    muka(d, dr, 1);
                    if (last(d) == 8) {
                        // The drag row's lying block: look past it on the side row.
                        d.scanPos += s;
                        vierx(b, d, tp, 1);
                        if (d.gapCount == 1 && d.chainLen > 1 && beforeLast(d) < 4)
                            d.scanPos -= s;
                        if (d.gapCount == 2 || d.dragDir == DirNone)
                            return;
                    } else if (beforeLast(d) == 8) {
                        // The side row's lying block: its second column comes next.
                        d.scanPos += s;
                        pastLying = true;
                        vierx(b, d, 0, 1);
                        if (d.gapCount == 2 || d.dragDir == DirNone)
                            return;
                    }
                } else if (dr == kEmpty) {
                    d.firstPass = 0;
                    if (budgetSpent(d))
                        return;
                } else {
                    refuse(d);
                    return;
                }
            }
            if (c == 8 && !pastLying)
                d.scanPos += s;
        } else if (twoRow(c)) {
            if (!pushSpanning(d, c, b.grid[R][d.scanPos]))
                return;
        } else {
            if (budgetSpent(d))
                return;
            while (d.scanPos >= 0 && d.scanPos <= kCols - 1) {
                vierx(b, d, 0, 0);
                if (d.gapCount == 2 || d.dragDir == DirNone)
                    return;
                d.scanPos += s;
            }
        }
    }
}

void koey(const Board& b, DragState& d, int I, int tp)
{
    d.firstPass = 1;
    if (I < 0 || I > kRows - 1)
        return;
    const int C = d.downCol;
    const int D = d.downCol + tp;
    const int s = d.dragSign;
    const int edge = edgeOf(s, kRows - 1);
    if (!emptyCellAhead(b, false, D, I, s)) {
        refuse(d);
        return;
    }

    for (d.scanPos = static_cast<std::int16_t>(I); beforeEdge(d.scanPos, s, edge); d.scanPos += s) {
        const int c = b.grid[d.scanPos][D];
        if (oneColumn(c)) {
            muka(d, c, 0);
            if (d.firstPass == 1) {
                int k = isSmall(last(d)) ? 1 : 2;
                while (k > 0) {
                    if (d.scanPos > kRows - 1)
                        d.scanPos = kRows - 1;
                    if (d.scanPos < 0)
                        d.scanPos = 0;
                    const int dc = b.grid[d.scanPos][C];
                    if (oneColumn(dc)) {
                        muka(d, dc, 1);
                        if (last(d) > 3) {
                            d.scanPos += s;
                            if (d.chainLen > 1 && isUpright(beforeLast(d)))
                                d.scanPos += s;
                            viery(b, d, tp, d.firstPass);
                            if (d.gapCount == 2 || d.dragDir == DirNone)
                                return;
                            if (d.gapCount == 1) {
                                d.scanPos += s;
                                if (k < 2)
                                    ++k;
                            }
                        } else if (isUpright(beforeLast(d))) {
                            d.scanPos += s;
                            --k;
                            viery(b, d, 0, 0);
                            if (d.gapCount == 2 || d.dragDir == DirNone)
                                return;
                        }
                    } else if (dc == kEmpty) {
                        d.firstPass = 0;
                        if (budgetSpent(d))
                            return;
                    } else {
                        refuse(d);
                        return;
                    }
                    --k;
                }
            }
        } else if (twoColumn(c)) {
            if (!pushSpanning(d, c, b.grid[d.scanPos][C]))
                return;
        } else {
            d.firstPass = 0;
            if (budgetSpent(d))
                return;
            while (d.scanPos >= 0 && d.scanPos <= kRows - 1) {
                viery(b, d, 0, 0);
                if (d.gapCount == 2 || d.dragDir == DirNone)
                    return;
                d.scanPos += s;
                if (isUpright(last(d)))
                    d.scanPos += s;
            }
        }
    }
}

void vierx(const Board& b, DragState& d, int tp, int V)
{
    const int row = d.downRow + tp;
    if (d.scanPos < 0 || d.scanPos > kCols - 1 || row < 0 || row > kRows - 1) {
        refuse(d);  // off the board: nothing there can be pushed
        return;
    }
    const int c = b.grid[row][d.scanPos];
    if (oneRow(c)) {
        muka(d, c, V);
        if (last(d) == 8)
            d.scanPos += d.dragSign;
    } else if (c == kEmpty) {
        budgetSpent(d);
    } else {
        refuse(d);
    }
}

void viery(const Board& b, DragState& d, int tp, int V)
{
    const int col = d.downCol + tp;
    if (d.scanPos < 0 || d.scanPos > kRows - 1 || col < 0 || col > kCols - 1) {
        refuse(d);
        return;
    }
    const int c = b.grid[d.scanPos][col];
    if (oneColumn(c)) {
        muka(d, c, V);
    } else if (c == kEmpty) {
        budgetSpent(d);
    } else {
        refuse(d);
    }
}

}  // namespace board
