#pragma once
// Every position of the current game as a 6-byte code: entry 0 is the start,
// entry k the position after move k.

#include <array>
#include <cstdint>
#include <stdexcept>

#include "board/board.h"

namespace board {

using PositionCode = std::array<std::uint8_t, 6>;

constexpr int kMaxMoves = 1000;   // entries 0..1000

// Packs pieceCol/pieceRow (not the on-screen positions) into a code.
PositionCode encode(const Board& b);
// Unpacks a code into pieceCol/pieceRow; places nothing.
void decode(const PositionCode& code, Board& b);
// Whether a code describes a position the board can hold: every block on
// the board, none over another.  A code made by encode always does; one read
// from a damaged file may not.
bool positionPossible(const PositionCode& code);

// Thrown when a move would need entry 1001; the move commit catches it.
struct HistoryFull : std::runtime_error {
    HistoryFull();
};

struct History {
    std::array<PositionCode, kMaxMoves + 1> entries{};
    std::int16_t moveCount = 0;   // committed moves = index of the last valid entry
    std::int16_t historyPos = 0;  // entry shown on the board

    // Stores a code as entry index; throws HistoryFull past entry 1000.
    void store(int index, const PositionCode& code);
};

}  // namespace board
