#include "board/layouttable.h"

namespace board {

// Written by tools/maketable.cpp when the game is built.
namespace generated {
extern const std::uint32_t kLayoutTableSize;
extern const unsigned char kLayoutTable[];
}  // namespace generated

LayoutEntry layoutEntry(std::uint32_t index)
{
    if (index >= generated::kLayoutTableSize)
        return {};
    const std::uint8_t byte = generated::kLayoutTable[index];
    return {byte & tableentry::kMostDrags, (byte & tableentry::kSummit) != 0};
}

LayoutEntry layoutEntry(const Layout& p)
{
    // A block off the board would pass for one on a cell of the next row.
    for (int i = 0; i < kPieces; ++i)
        if (p.col[i] + widthCells(i) > kCols || p.row[i] + heightCells(i) > kRows)
            return {};
    const std::uint32_t index = layoutIndex(classKey(p));
    return index == kNotALayout ? LayoutEntry{} : layoutEntry(index);
}

std::size_t layoutTableBytes()
{
    return generated::kLayoutTableSize;
}

}  // namespace board
