/*
 * Packs a board's recorded cells (pieceCol/pieceRow) into six bytes and back, and stores such
 * codes in the history. decode must undo encode's mixed-radix layout byte for byte, so a change to
 * one needs the same change to the other. positionPossible relies on decode, then takas, then
 * rebuildGrid, on a scratch board.
 */
#include "board/history.h"

#include "board/words.h"

namespace board {

PositionCode encode(const Board& b)
{
    const auto& col = b.pieceCol;
    const auto& row = b.pieceRow;
    // Mixed radix: a cell index 0..19 for blocks 0 and 1, then the column of
    // block 8 or 9 (radix 3), then the column of block 2 or 3 (radix 4).
    // Each upright block takes a nibble, column + 4 * row.
    const int v[6] = {
        col[0] + 4 * row[0] + 20 * col[8] + 60 * col[2],
        col[1] + 4 * row[1] + 20 * col[9] + 60 * col[3],
        row[9] + 4 * row[3] + 20 * row[8],
        col[4] + 4 * row[4] + 16 * col[5] + 64 * row[5],
        col[6] + 4 * row[6] + 16 * col[7] + 64 * row[7],
        row[2],
    };
    PositionCode code{};
    for (int n = 0; n < 6; ++n)
        code[n] = static_cast<std::uint8_t>(v[n]);
    return code;
}

void decode(const PositionCode& code, Board& b)
{
    auto& col = b.pieceCol;
    auto& row = b.pieceRow;
    auto byte = [](int v) { return static_cast<std::uint8_t>(v); };
    for (int i = 0; i <= 1; ++i) {
        // Worked example: col0=1, row0=3, col8=2, col2=1 encodes as 1+12+40+60=113; here 113/60
        // gives 1, the remaining 53/20 gives 2, the remaining 13/4 gives row 3, and 1 is left for
        // col0.
        int x = code[i];
        col[i + 2] = byte(x / 60);
        x -= 60 * col[i + 2];
        col[i + 8] = byte(x / 20);
        x -= 20 * col[i + 8];
        row[i] = byte(x / 4);
        col[i] = byte(x - 4 * row[i]);

        x = code[3 + i];
        row[5 + 2 * i] = byte(x / 64);
        x -= 64 * row[5 + 2 * i];
        col[5 + 2 * i] = byte(x / 16);
        x -= 16 * col[5 + 2 * i];
        row[4 + 2 * i] = byte(x / 4);
        col[4 + 2 * i] = byte(x - 4 * row[4 + 2 * i]);
    }
    int x = code[2];
    row[8] = byte(x / 20);
    x -= 20 * row[8];
    row[3] = byte(x / 4);
    row[9] = byte(x - 4 * row[3]);
    row[2] = code[5];
}

bool positionPossible(const PositionCode& code)
{
    Board b;
    decode(code, b);
    // rebuildGrid checks the placed blocks, so the decoded cells must first be placed by takas.
    takas(b);
    return rebuildGrid(b);
}

HistoryFull::HistoryFull()
    : std::runtime_error(
          BOARD_TRANSLATE_NOOP("board", "Peli on saavuttanut 1000 siirtoa. Siirtoa ei voi enää tallentaa."))
{
}

void History::store(int index, const PositionCode& code)
{
    // entries holds kMaxMoves+1 codes, so 1000 is the last index that fits.
    if (index > kMaxMoves)
        throw HistoryFull();
    if (index < 0)
        throw std::out_of_range("history index below 0");
    entries[index] = code;
}

}  // namespace board
