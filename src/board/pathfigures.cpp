#include "board/pathfigures.h"

#include <algorithm>
#include <limits>

#include "board/layouttable.h"

namespace board {

int dragsToWin(const Layout& p)
{
    // The table counts the drags of a game still to be won; a layout won
    // already needs none.
    if (isWon(p))
        return 0;
    const LayoutEntry e = layoutEntry(p);
    return e.winnable() ? e.leastDrags : kUnwinnable;
}

void PathFigures::follow(std::span<const PositionCode> positions)
{
    const std::size_t n = positions.size();
    const std::size_t kept = std::min(n, codes_.size());
    bool changed = n != codes_.size();
    codes_.resize(n);
    drags_.resize(n);
    for (std::size_t k = 0; k < n; ++k) {
        if (k < kept && codes_[k] == positions[k])
            continue;
        codes_[k] = positions[k];
        Board b;
        decode(positions[k], b);
        drags_[k] = positionPossible(positions[k]) ? dragsToWin(layoutOf(b)) : kUnwinnable;
        changed = true;
    }
    if (changed)
        workOut();
}

DragTrend trendAt(std::span<const int> drags, int k)
{
    const int now = drags[std::size_t(k)];
    if (now == kUnwinnable)
        return DragTrend::NoWin;
    if (k == 0)
        return DragTrend::Start;
    // Where a position before could not be won, no drag led from it to
    // one that can (no drag sequence from it wins); a history read from a
    // damaged save may still show one: the win came nearer.
    const int before = drags[std::size_t(k) - 1];
    if (before == kUnwinnable || now < before)
        return DragTrend::Nearer;
    return now == before ? DragTrend::Kept : DragTrend::Away;
}

Detour longestDetour(std::span<const int> drags)
{
    // The first later position as near the win, for every position at
    // once: positions still waiting for theirs stand on a stack, nearest to
    // the win at its bottom; each new position settles those it is as near
    // as.  A position that cannot be won is as far as any.
    constexpr int kFar = std::numeric_limits<int>::max();
    auto far = [](int d) { return d == kUnwinnable ? kFar : d; };
    Detour longest;
    std::vector<int> waiting;
    waiting.reserve(drags.size());
    for (int j = 0; j < int(drags.size()); ++j) {
        while (!waiting.empty() && far(drags[std::size_t(j)]) <= far(drags[std::size_t(waiting.back())])) {
            const Detour d{waiting.back(), j};
            waiting.pop_back();
            if (d.drags() > longest.drags() || (d.drags() == longest.drags() && d.from < longest.from))
                longest = d;
        }
        waiting.push_back(j);
    }
    return longest;
}

void PathFigures::workOut()
{
    mostLeft_ = 0;
    for (int d : drags_)
        mostLeft_ = std::max(mostLeft_, d);
    detour_ = board::longestDetour(drags_);
}

}  // namespace board
