// The drag gesture on the blocks: press, pointer moves, release and the
// commit of a move.  Only the blocks' on-screen positions change during a
// drag; every decision reads grid as it stood at the grab.

#include <cmath>
#include <cstdlib>
#include <exception>

#include "board/game.h"
#include "board/layout.h"

namespace board {

namespace {

// Rounded to the nearest whole unit, an exact half to the even neighbour.
int rounded(float v)
{
    return static_cast<int>(std::nearbyint(v));
}

int sign(float v)
{
    return (v > 0.0f) - (v < 0.0f);
}

bool onBoard(int col, int row)
{
    return col >= 0 && col < kCols && row >= 0 && row < kRows;
}

// The cell a block's coordinate snaps to at the release: the nearer cell,
// kept on the board by one step at either edge.
int snapCell(int coordinate, int lastCell)
{
    int cell = (coordinate + kCell / 2) / kCell;
    if (cell < 0)
        ++cell;
    if (cell > lastCell)
        --cell;
    return cell;
}

}  // namespace

void Game::mouseDown(float x, float y, int button)
{
    // A second button pressed during a drag neither grabs anew nor resets
    // the grip.
    if (dragButton_ != 0)
        return;
    dragButton_ = button != 0 ? button : kAnyButton;
    const int p = drag.dragPiece;
    drag.gripX = static_cast<std::int16_t>(rounded(x));
    drag.gripY = static_cast<std::int16_t>(rounded(y));
    drag.downLeft = static_cast<std::uint8_t>(board.left[p]);
    drag.downTop = static_cast<std::uint8_t>(board.top[p]);
    drag.downCol = static_cast<std::uint8_t>(drag.downLeft / kCell);
    drag.downRow = static_cast<std::uint8_t>(drag.downTop / kCell);

    const float now = host().now();
    if (startTime == 0.0f) {
        startTime = now;
        host().clockStarted();
    }
    // A continued game never shows less than its saved time.
    if (elapsedAt(now) < baseTime)
        startTime = now - baseTime;
}

void Game::chooseDirection(float x, float y)
{
    const float dx = drag.gripX - x;
    const float dy = drag.gripY - y;
    // Only the grabbed block's top row (horizontal) or left column (vertical)
    // is looked at, from its cell to the edge it heads for.
    bool room;
    if (std::fabs(dx) > std::fabs(dy)) {
        drag.dragDir = x > drag.gripX ? DirRight : DirLeft;
        room = emptyCellAhead(board, true, drag.downRow, drag.downCol, drag.dragDir == DirRight ? 1 : -1);
    } else {
        drag.dragDir = y > drag.gripY ? DirDown : DirUp;
        room = emptyCellAhead(board, false, drag.downCol, drag.downRow, drag.dragDir == DirDown ? 1 : -1);
    }
    if (!room)
        drag.dragDir = DirNone;
}

void Game::mouseMove(int index, int buttons, float x, float y)
{
    drag.dragPiece = static_cast<std::uint8_t>(index);
    if ((buttons & dragButton_) == 0)
        return;  // no drag under way, or its button is no longer held
    const float dx = drag.gripX - x;
    const float dy = drag.gripY - y;
    if (drag.dragDir == DirNone && std::fabs(dx) == std::fabs(dy))
        return;  // no direction can be told yet
    if (drag.dragDir == DirNone)
        chooseDirection(x, y);
    // Once an empty cell has been reached the results hold for the whole drag.
    if (drag.gapCount == 0 && !startAnalysis(board, drag))
        return;
    if (isHorizontal(drag.dragDir))
        moveAlong(true, x, y);
    else if (isVertical(drag.dragDir))
        moveAlong(false, x, y);
}

void Game::moveAlong(bool horizontal, float x, float y)
{
    const int p = drag.dragPiece;
    auto& coord = horizontal ? board.left : board.top;
    const float pointer = horizontal ? x : y;
    const int grip = horizontal ? drag.gripX : drag.gripY;

    // Where the block must stand for the grip point to be under the pointer.
    int next = rounded(static_cast<float>(coord[p] - grip) + pointer);
    if (next > drag.dragMax) {
        next = drag.dragMax;
        if (coord[p] == drag.dragMax) {
            cornerTest(horizontal, drag.dragMax, x, y);
            return;
        }
    }
    if (next < drag.dragMin) {
        next = drag.dragMin;
        if (coord[p] == drag.dragMin) {
            cornerTest(horizontal, drag.dragMin, x, y);
            return;
        }
    }
    coord[p] = next;

    // A chained block moves only while the pointer heads towards its side and
    // the grabbed block comes closer than its distance; dragging back leaves
    // it where it was pushed.
    const int heading = sign(pointer - grip);
    for (int i = 0; i < drag.chainLen; ++i) {
        const int offset = drag.chainOffset[i];
        const int q = drag.chainPiece[i];
        if (heading == sign(static_cast<float>(offset)) && std::abs(coord[q] - next) < std::abs(offset))
            coord[q] = next + offset;
    }
}

void Game::cornerTest(bool horizontal, int end, float x, float y)
{
    // Only a small square turns, and only once per drag.
    if (drag.dragPiece > 3 || drag.cornerTurned != 0)
        return;
    const int c = end / kCell;  // where the square stands now, along the drag
    const int row = drag.downRow;
    const int col = drag.downCol;
    // A cell the square may turn into: empty at the grab, or the other half of
    // the two-line block it has just pushed out of the way.
    auto open = [&](int fromCol, int fromRow, int toCol, int toRow) {
        if (!onBoard(fromCol, fromRow) || !onBoard(toCol, toRow))
            return false;
        const int to = board.grid[toRow][toCol];
        return to == kEmpty || board.grid[fromRow][fromCol] == to;
    };
    auto turn = [&](int dir, int lo, int hi) {
        drag.dragDir = static_cast<std::uint8_t>(dir);
        drag.dragMin = static_cast<std::uint8_t>(lo * kCell);
        drag.dragMax = static_cast<std::uint8_t>(hi * kCell);
        drag.chainLen = 0;
        drag.cornerTurned = 1;
    };
    if (horizontal) {
        if (row < kRows - 1 && y > drag.gripY && open(c, row, c, row + 1)) {
            turn(DirDown, row, row + 1);
            return;
        }
        if (row == 0)
            return;
        if (y < drag.gripY && open(c, row, c, row - 1))
            turn(DirUp, row - 1, row);
    } else {
        if (col < kCols - 1 && x > drag.gripX && open(col, c, col + 1, c)) {
            turn(DirRight, col, col + 1);
            return;
        }
        if (col == 0)
            return;
        if (x < drag.gripX && open(col, c, col - 1, c))
            turn(DirLeft, col - 1, col);
    }
}

Release Game::mouseUp(int button)
{
    if ((button & dragButton_) == 0)
        return Release::Nothing;  // not the release of the button that began the drag
    endDrag();
    try {
        return commitMove();
    } catch (const std::exception& e) {
        host().commitFailed(e.what());
        // Take the move back to the last recorded position, and rebuild grid
        // for it at once, as tila's own step back does.
        hist.historyPos = static_cast<std::int16_t>(std::max(0, hist.moveCount - 1));
        hist.moveCount = hist.historyPos;
        host().moveCountShown(hist.historyPos);
        purku();
        tila();
        return Release::TakenBack;
    }
}

void Game::endDrag()
{
    dragButton_ = 0;
    drag.dragDir = DirNone;
    drag.cornerTurned = 0;
    drag.chainLen = 0;
    drag.gapCount = 0;
}

void Game::cancelDrag()
{
    endDrag();
    takas();
}

Release Game::commitMove()
{
    for (int i = 0; i < kPieces; ++i) {
        board.left[i] = kCell * snapCell(board.left[i], kCols - 1);
        board.top[i] = kCell * snapCell(board.top[i], kRows - 1);
    }
    bool moved = false;
    for (int i = 0; i < kPieces; ++i)
        moved = moved || board.pieceCol[i] != board.left[i] / kCell || board.pieceRow[i] != board.top[i] / kCell;
    if (!moved)
        return Release::Nothing;

    host().newGameButtonShown();
    savedFlag = 0;
    // A move made after stepping back drops the later entries.
    if (hist.historyPos < hist.moveCount)
        hist.moveCount = hist.historyPos;
    for (int i = 0; i < kPieces; ++i) {
        board.pieceCol[i] = static_cast<std::uint8_t>(board.left[i] / kCell);
        board.pieceRow[i] = static_cast<std::uint8_t>(board.top[i] / kCell);
    }
    ++hist.moveCount;
    hist.historyPos = hist.moveCount;
    host().moveCountShown(hist.moveCount);
    jonoon();
    // An impossible position (overlap, a block off the board) is taken back
    // here, before anything else reads it: only a position the board can
    // hold is a win.
    if (!rebuildGrid(board)) {
        stepBackFromImpossible();
        return Release::TakenBack;
    }
    if (!isWon(layoutOf(board)))
        return Release::Move;
    host().points();
    return Release::Win;
}

}  // namespace board
