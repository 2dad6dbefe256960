#include "board/layoutindex.h"

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

namespace board {

namespace {

// Cells as bits of a 20-bit mask, bit col + 4 * row.
constexpr std::uint32_t kAllCells = (1u << (kCols * kRows)) - 1;
// The places of the big block and of the lying block, as column + 3 * row.
constexpr int kBigPlaces = 3 * (kRows - 1);
constexpr int kLyingPlaces = 3 * kRows;
// An upright block's top cell lies in rows 0-3: 16 places.
constexpr int kUprightPlaces = kCols * (kRows - 1);
// Four small squares on six free cells: the two left empty, as a pair.
constexpr int kSmallChoices = 15;

constexpr std::uint32_t block(int col, int row, int width, int height)
{
    std::uint32_t cells = 0;
    for (int r = row; r < row + height; ++r)
        for (int c = col; c < col + width; ++c)
            cells |= 1u << (c + kCols * r);
    return cells;
}

constexpr std::uint32_t bigCells(int place)
{
    return block(place % 3, place / 3, 2, 2);
}

constexpr std::uint32_t lyingCells(int place)
{
    return block(place % 3, place / 3, 2, 1);
}

constexpr std::uint32_t uprightCells(int top)
{
    return block(top % kCols, top / kCols, 1, 2);
}

// The pair of empty cells (their places a < b among the six free cells).
int emptyPairRank(int a, int b)
{
    return a * (11 - a) / 2 + (b - a - 1);
}

struct Tables {
    // For the big block at place b and the lying block at place l, the
    // sets of upright places numbered first[15 * b + l] up to the next
    // entry's first; none where the two overlap.
    std::array<std::uint32_t, kBigPlaces * kLyingPlaces + 1> first{};
    // Each set as bits of the upright places, ascending within a pair.
    std::vector<std::uint16_t> uprights;
};

void addUprightSets(std::vector<std::uint16_t>& out, std::uint32_t taken, int from, int left, std::uint16_t set)
{
    if (left == 0) {
        out.push_back(set);
        return;
    }
    for (int top = from; top <= kUprightPlaces - left; ++top) {
        if ((uprightCells(top) & taken) == 0)
            addUprightSets(out, taken | uprightCells(top), top + 1, left - 1,
                           static_cast<std::uint16_t>(set | (1u << top)));
    }
}

const Tables& tables()
{
    static const Tables t = [] {
        Tables made;
        for (int b = 0; b < kBigPlaces; ++b) {
            for (int l = 0; l < kLyingPlaces; ++l) {
                const std::size_t pair = static_cast<std::size_t>(kLyingPlaces * b + l);
                made.first[pair] = static_cast<std::uint32_t>(made.uprights.size());
                if ((bigCells(b) & lyingCells(l)) != 0)
                    continue;
                const auto begin = made.uprights.size();
                addUprightSets(made.uprights, bigCells(b) | lyingCells(l), 0, 4, 0);
                std::sort(made.uprights.begin() + static_cast<std::ptrdiff_t>(begin), made.uprights.end());
            }
        }
        made.first.back() = static_cast<std::uint32_t>(made.uprights.size());
        made.uprights.shrink_to_fit();
        return made;
    }();
    return t;
}

}  // namespace

std::uint32_t layoutCount()
{
    return static_cast<std::uint32_t>(tables().uprights.size() * kSmallChoices);
}

std::uint32_t layoutIndex(ClassKey key)
{
    const Tables& t = tables();
    const Layout p = fromClassKey(key);
    const int b = p.col[9] + 3 * p.row[9];
    const int l = p.col[8] + 3 * p.row[8];
    if (b >= kBigPlaces || l >= kLyingPlaces)
        return kNotALayout;
    std::uint32_t taken = bigCells(b) | lyingCells(l);
    std::uint16_t set = 0;
    for (int i = 4; i < 8; ++i) {
        const int top = p.col[i] + kCols * p.row[i];
        if (top >= kUprightPlaces)
            return kNotALayout;
        set = static_cast<std::uint16_t>(set | (1u << top));
    }
    const std::size_t pair = static_cast<std::size_t>(kLyingPlaces * b + l);
    const auto begin = t.uprights.begin() + t.first[pair];
    const auto end = t.uprights.begin() + t.first[pair + 1];
    const auto found = std::lower_bound(begin, end, set);
    if (found == end || *found != set)
        return kNotALayout;
    for (int top = 0; top < kUprightPlaces; ++top)
        if (set >> top & 1u)
            taken |= uprightCells(top);

    // The two free cells no small square stands on.
    std::uint32_t empty = ~taken & kAllCells;
    for (int i = 0; i < 4; ++i)
        empty &= ~(1u << (p.col[i] + kCols * p.row[i]));
    if (std::popcount(empty) != 2)
        return kNotALayout;
    const std::uint32_t free = ~taken & kAllCells;
    const int a = std::popcount(free & ((1u << std::countr_zero(empty)) - 1));
    const int c = std::popcount(free & ((1u << (31 - std::countl_zero(empty))) - 1));
    const auto ordinal = static_cast<std::uint32_t>(found - t.uprights.begin());
    const std::uint32_t index = ordinal * kSmallChoices + static_cast<std::uint32_t>(emptyPairRank(a, c));
    // Only the key classKey makes names the class (cells in ascending order).
    return layoutAt(index) == key ? index : kNotALayout;
}

ClassKey layoutAt(std::uint32_t index)
{
    const Tables& t = tables();
    const std::uint32_t set = index / kSmallChoices;
    const int rank = static_cast<int>(index % kSmallChoices);
    const auto pairEnd = std::upper_bound(t.first.begin(), t.first.end(), set);
    const int pair = static_cast<int>(pairEnd - t.first.begin()) - 1;
    const int b = pair / kLyingPlaces;
    const int l = pair % kLyingPlaces;

    Layout p;
    auto put = [&p](int i, int cell) {
        p.col[i] = static_cast<std::uint8_t>(cell % kCols);
        p.row[i] = static_cast<std::uint8_t>(cell / kCols);
    };
    p.col[9] = static_cast<std::uint8_t>(b % 3);
    p.row[9] = static_cast<std::uint8_t>(b / 3);
    p.col[8] = static_cast<std::uint8_t>(l % 3);
    p.row[8] = static_cast<std::uint8_t>(l / 3);
    std::uint32_t taken = bigCells(b) | lyingCells(l);
    int upright = 4;
    for (int top = 0; top < kUprightPlaces; ++top) {
        if (t.uprights[set] >> top & 1u) {
            put(upright++, top);
            taken |= uprightCells(top);
        }
    }
    // The free cells in reading order; the pair of rank `rank` stays empty.
    int small = 0;
    int place = 0;
    int emptyA = 0;
    while (emptyA < 4 && emptyPairRank(emptyA + 1, emptyA + 2) <= rank)
        ++emptyA;
    const int emptyB = emptyA + 1 + (rank - emptyPairRank(emptyA, emptyA + 1));
    for (int cell = 0; cell < kCols * kRows; ++cell) {
        if (taken >> cell & 1u)
            continue;
        if (place != emptyA && place != emptyB)
            put(small++, cell);
        ++place;
    }
    return classKey(p);
}

std::size_t layoutIndexBytes()
{
    const Tables& t = tables();
    return sizeof t.first + t.uprights.capacity() * sizeof(std::uint16_t);
}

}  // namespace board
