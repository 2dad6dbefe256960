#include "board/puzzles.h"

#include <algorithm>

#include "board/layouttable.h"

namespace board {

namespace {

// Every layout that can be won with a number of drags in the band, but for
// the game's own start and its mirror image.
std::vector<Puzzle> layoutsIn(DragBand band)
{
    const ClassKey own = classKey(Layout::design());
    const ClassKey ownMirrored = classKey(mirrored(Layout::design()));
    std::vector<Puzzle> found;
    const std::uint32_t n = layoutCount();
    for (std::uint32_t i = 0; i < n; ++i) {
        const LayoutEntry e = layoutEntry(i);
        if (!e.winnable() || !band.holds(e.leastDrags))
            continue;
        const ClassKey key = layoutAt(i);
        if (key != own && key != ownMirrored)
            found.push_back({key, e.leastDrags, e.summit});
    }
    return found;
}

// The puzzles among `layouts` (all of the band): the local summits where
// there are any, and of a layout and its mirror image the smaller class key.
std::vector<Puzzle> chosen(std::vector<Puzzle> layouts, DragBand band)
{
    const bool summits = std::any_of(layouts.begin(), layouts.end(), [](const Puzzle& p) { return p.summit; });
    auto fits = [&](const LayoutEntry& e) {
        return e.winnable() && band.holds(e.leastDrags) && (e.summit || !summits);
    };
    std::erase_if(layouts, [&](const Puzzle& p) {
        if (summits && !p.summit)
            return true;
        const ClassKey mirror = classKey(mirrored(p.layout()));
        return mirror < p.key && fits(layoutEntry(fromClassKey(mirror)));
    });
    std::sort(layouts.begin(), layouts.end(), [](const Puzzle& a, const Puzzle& b) { return a.key < b.key; });
    return layouts;
}

}  // namespace

DragBand dragBand(Difficulty d)
{
    switch (d) {
    case Difficulty::Helppo:
        return {Puzzles::kEasiest, 20};
    case Difficulty::Keskivaikea:
        return {21, 40};
    case Difficulty::Vaikea:
        return {41, 55};
    case Difficulty::Mestari:
        break;
    }
    return {56, tableentry::kMostDrags};
}

Puzzles::Puzzles()
{
    std::vector<std::vector<Puzzle>> byCount;
    for (const Puzzle& p : layoutsIn({kEasiest, tableentry::kMostDrags})) {
        if (static_cast<std::size_t>(p.leastDrags - kEasiest) >= byCount.size())
            byCount.resize(static_cast<std::size_t>(p.leastDrags - kEasiest) + 1);
        byCount[static_cast<std::size_t>(p.leastDrags - kEasiest)].push_back(p);
    }
    // Every count up to the largest has layouts: a shortest way from a
    // layout passes through one of each smaller count.
    for (std::size_t k = 0; k < byCount.size(); ++k) {
        const int count = kEasiest + static_cast<int>(k);
        const std::vector<Puzzle> puzzles = chosen(std::move(byCount[k]), {count, count});
        if (!puzzles.empty())
            ladder_.push_back(puzzles.front());
    }
}

std::optional<std::size_t> Puzzles::ladderIndexOf(const Layout& start) const
{
    const ClassKey key = classKey(start);
    for (std::size_t k = 0; k < ladder_.size(); ++k)
        if (ladder_[k].key == key)
            return k;
    return std::nullopt;
}

std::optional<std::size_t> Puzzles::ladderIndexOfMirror(const Layout& start) const
{
    const std::optional<std::size_t> k = ladderIndexOf(mirrored(start));
    if (!k || ladder_[*k].key == classKey(start) || layoutEntry(start).leastDrags != ladder_[*k].leastDrags)
        return std::nullopt;
    return k;
}

std::vector<Puzzle> Puzzles::candidates(DragBand band) const
{
    return chosen(layoutsIn(band), band);
}

std::optional<Puzzle> Puzzles::random(Difficulty d, const std::function<std::uint64_t(std::uint64_t)>& below) const
{
    const std::vector<Puzzle> pool = candidates(dragBand(d));
    if (pool.empty())
        return std::nullopt;
    return pool[static_cast<std::size_t>(std::min<std::uint64_t>(below(pool.size()), pool.size() - 1))];
}

}  // namespace board
