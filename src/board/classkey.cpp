#include "board/classkey.h"

#include <array>
#include <utility>

namespace board {

namespace {

int cellIndex(const Layout& p, int i)
{
    return p.col[i] + kCols * p.row[i];
}

// Four numbers in ascending order (a sorting network).
void sortFour(std::array<int, 4>& v)
{
    auto order = [&v](int a, int b) {
        if (v[b] < v[a])
            std::swap(v[a], v[b]);
    };
    order(0, 1);
    order(2, 3);
    order(0, 2);
    order(1, 3);
    order(1, 2);
}

// Key layout, from the low bits: the big block's and the lying block's
// top-left cells as column + 3 * row (4 bits each), the upright blocks'
// cells in ascending order (4 bits each: none stands in row 4), then the
// small squares' cells in ascending order (5 bits each).
constexpr int kUprightShift = 8;
constexpr int kSmallShift = 24;

}  // namespace

ClassKey classKey(const Layout& p)
{
    std::array<int, 4> small{};
    std::array<int, 4> upright{};
    for (int k = 0; k < 4; ++k) {
        small[k] = cellIndex(p, k);
        upright[k] = cellIndex(p, 4 + k);
    }
    sortFour(small);
    sortFour(upright);
    ClassKey key = static_cast<ClassKey>(p.col[9] + 3 * p.row[9]);
    key |= static_cast<ClassKey>(p.col[8] + 3 * p.row[8]) << 4;
    for (int k = 0; k < 4; ++k) {
        key |= static_cast<ClassKey>(upright[k]) << (kUprightShift + 4 * k);
        key |= static_cast<ClassKey>(small[k]) << (kSmallShift + 5 * k);
    }
    return key;
}

Layout fromClassKey(ClassKey key)
{
    Layout p;
    auto put = [&p](int i, int col, int row) {
        p.col[i] = static_cast<std::uint8_t>(col);
        p.row[i] = static_cast<std::uint8_t>(row);
    };
    put(9, static_cast<int>(key & 0xF) % 3, static_cast<int>(key & 0xF) / 3);
    put(8, static_cast<int>((key >> 4) & 0xF) % 3, static_cast<int>((key >> 4) & 0xF) / 3);
    for (int k = 0; k < 4; ++k) {
        const int upright = static_cast<int>((key >> (kUprightShift + 4 * k)) & 0xF);
        const int small = static_cast<int>((key >> (kSmallShift + 5 * k)) & 0x1F);
        put(4 + k, upright % kCols, upright / kCols);
        put(k, small % kCols, small / kCols);
    }
    return p;
}

Layout renumbered(const Layout& p, const std::array<int, 4>& small, const std::array<int, 4>& upright)
{
    Layout q = p;
    for (int k = 0; k < 4; ++k) {
        q.col[small[k]] = p.col[k];
        q.row[small[k]] = p.row[k];
        q.col[4 + upright[k]] = p.col[4 + k];
        q.row[4 + upright[k]] = p.row[4 + k];
    }
    return q;
}

}  // namespace board
