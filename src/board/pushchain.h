#pragma once
// The drag state and the push-chain analysis.
//
// When a drag has its direction, the analysis reads the board as it stood at
// the grab (grid, pieceCol, pieceRow) and decides how far the grabbed block
// may travel (dragMin..dragMax of its Left or Top), which blocks travel with
// it and at which signed distance each one is pushed (the chain), or that the
// direction is refused (dragDir set back to 0).
//
// The idea is a budget of empty cells: the board has exactly two.  A scan
// walks outwards from the grabbed block, appends every block it meets to the
// chain and counts the empty cells it reaches in gapCount.  Once both are
// reached nothing further can move.  The direction of the pointer is scanned
// first, then, with what is left of the budget, the opposite side, so one drag
// can also go back past its starting place.

#include <cstdint>

#include "board/board.h"

namespace board {

constexpr int kChainSize = 5;

// Direction codes of a drag.
enum DragDirection : std::uint8_t { DirNone = 0, DirRight = 1, DirDown = 2, DirLeft = 3, DirUp = 4 };

struct DragState {
    // The grab (set by the press) and the gesture.
    std::uint8_t dragPiece = 0;     // block named by the latest pointer-move event
    std::int16_t gripX = 0;         // pointer inside the block at the press
    std::int16_t gripY = 0;
    std::uint8_t downLeft = 0;      // the block's Left and Top at the press
    std::uint8_t downTop = 0;
    std::uint8_t downCol = 0;       // the cell of its top-left corner then
    std::uint8_t downRow = 0;
    std::uint8_t dragDir = DirNone;
    std::uint8_t cornerTurned = 0;  // 1 once a small square has turned its corner

    // The analysis.
    std::int16_t dragSign = 0;      // +1 scanning towards higher columns/rows, -1 lower
    std::uint8_t dragMin = 0;       // allowed Left (horizontal) or Top (vertical)
    std::uint8_t dragMax = 0;
    std::uint8_t gapCount = 0;      // empty cells reached so far, 0..2
    std::uint8_t chainLen = 0;
    std::int16_t chainPiece[kChainSize]{};
    std::int16_t chainOffset[kChainSize]{};  // grabbed block's coordinate to this block's
    std::int16_t scanDone = 0;      // -1 once a scan has used up the budget or hit the edge
    std::int16_t tp = 0;            // side of the scanned line where a two-line block's other half lies
    std::uint8_t firstPass = 0;     // while 1, a side scan looks at the drag line too
    std::int16_t scanStart = 0;
    std::int16_t scanPos = 0;       // one cursor shared by every scan
};

constexpr bool isHorizontal(int dir) { return dir == DirRight || dir == DirLeft; }
constexpr bool isVertical(int dir) { return dir == DirDown || dir == DirUp; }

// Starts the analysis for the direction in d.dragDir.  Returns true (go) when
// the pointer-move handler may move blocks in this event, false (stop) when it
// must return at once.
bool startAnalysis(const Board& b, DragState& d);

// Main scans along the grabbed block's top row / left column from scanStart.
void tutkix(const Board& b, DragState& d);
void tutkiy(const Board& b, DragState& d);

// Side scans across two rows / two columns, from column / row I, with the
// other line on side tp of the drag line.
void koex(const Board& b, DragState& d, int I, int tp);
void koey(const Board& b, DragState& d, int I, int tp);

// Single-cell steps at the shared cursor, on the line tp away from the drag line.
void vierx(const Board& b, DragState& d, int tp, int V);
void viery(const Board& b, DragState& d, int tp, int V);

// Appends block I to the chain.  Q = 1 measures its distance from the entry
// before the last one instead of the last one.
void muka(DragState& d, int I, int Q);

}  // namespace board
