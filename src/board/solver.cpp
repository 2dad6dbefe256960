#include "board/solver.h"

#include <algorithm>
#include <thread>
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

bool wonKey(ClassKey key)
{
    return static_cast<int>(key & 0xF) == kGoalLeft / kCell + 3 * (kGoalTop / kCell);
}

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

std::size_t Solver::tableBytes() const
{
    return keys_.capacity() * sizeof(ClassKey) + drags_.capacity() * sizeof(std::uint16_t) +
           root_.capacity() + slots_.capacity() * sizeof(std::uint32_t) + roots_.capacity() * sizeof(Layout);
}

std::int64_t Solver::find(ClassKey key) const
{
    if (slots_.empty())
        return -1;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t s = (key * 0x9E3779B97F4A7C15ull) >> 20 & mask;; s = (s + 1) & mask) {
        const std::uint32_t entry = slots_[s];
        if (entry == 0)
            return -1;
        if (keys_[entry - 1] == key)
            return entry - 1;
    }
}

std::uint32_t Solver::findOrAdd(ClassKey key)
{
    if ((keys_.size() + 1) * 2 > slots_.size())
        grow();
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t s = (key * 0x9E3779B97F4A7C15ull) >> 20 & mask;; s = (s + 1) & mask) {
        const std::uint32_t entry = slots_[s];
        if (entry == 0) {
            keys_.push_back(key);
            slots_[s] = static_cast<std::uint32_t>(keys_.size());
            return static_cast<std::uint32_t>(keys_.size() - 1);
        }
        if (keys_[entry - 1] == key)
            return entry - 1;
    }
}

void Solver::grow()
{
    slots_.assign(std::max<std::size_t>(slots_.size() * 2, 1 << 16), 0);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t e = 0; e < keys_.size(); ++e) {
        std::size_t s = (keys_[e] * 0x9E3779B97F4A7C15ull) >> 20 & mask;
        while (slots_[s] != 0)
            s = (s + 1) & mask;
        slots_[s] = static_cast<std::uint32_t>(e + 1);
    }
}

void Solver::build()
{
    keys_.clear();
    slots_.clear();
    for (const Layout& r : roots_)
        findOrAdd(classKey(r));
    root_.assign(keys_.size(), 1);

    // Forward: every class reachable from the roots, and its drags, breadth
    // first, one depth at a time.  Finding the drags is nearly all the work:
    // where the machine has a second processor, a helper thread takes half
    // of each depth, and what both found is entered in order afterwards.
    std::vector<std::uint32_t> first{0};
    std::vector<std::uint32_t> next;
    const bool helped = std::thread::hardware_concurrency() > 1;
    Found mine;
    Found theirs;
    for (std::size_t done = 0; done < keys_.size();) {
        const std::size_t end = keys_.size();
        const std::size_t half = helped && end - done >= kShared ? done + (end - done) / 2 : end;
        std::thread helper;
        if (half < end)
            helper = std::thread([&] { findDrags(helperMoves_, half, end, theirs); });
        findDrags(moves_, done, half, mine);
        if (helper.joinable())
            helper.join();
        for (const Found* f : {&mine, &theirs}) {
            if (f == &theirs && half == end)
                break;
            std::size_t k = 0;
            for (const std::uint32_t count : f->counts) {
                for (std::uint32_t c = 0; c < count; ++c)
                    next.push_back(findOrAdd(f->keys[k++]));
                first.push_back(static_cast<std::uint32_t>(next.size()));
            }
        }
        done = end;
    }
    const std::size_t n = keys_.size();
    root_.resize(n, 0);

    // Backward: the drags into each class.
    std::vector<std::uint32_t> intoFirst(n + 1, 0);
    for (const std::uint32_t to : next)
        ++intoFirst[to + 1];
    for (std::size_t e = 0; e < n; ++e)
        intoFirst[e + 1] += intoFirst[e];
    std::vector<std::uint32_t> into(next.size());
    {
        std::vector<std::uint32_t> fill(intoFirst.begin(), intoFirst.end() - 1);
        for (std::size_t from = 0; from < n; ++from)
            for (std::uint32_t k = first[from]; k < first[from + 1]; ++k)
                into[fill[next[k]]++] = static_cast<std::uint32_t>(from);
    }

    // One drag from a win where a drag ends at the gate; then breadth first
    // back along the drags.
    drags_.assign(n, kUnknown);
    std::vector<std::uint32_t> queue;
    queue.reserve(n);
    for (std::size_t e = 0; e < n; ++e) {
        for (std::uint32_t k = first[e]; k < first[e + 1]; ++k) {
            if (wonKey(keys_[next[k]])) {
                drags_[e] = 1;
                queue.push_back(static_cast<std::uint32_t>(e));
                break;
            }
        }
    }
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const std::uint32_t to = queue[head];
        for (std::uint32_t k = intoFirst[to]; k < intoFirst[to + 1]; ++k) {
            const std::uint32_t from = into[k];
            if (drags_[from] == kUnknown) {
                drags_[from] = static_cast<std::uint16_t>(drags_[to] + 1);
                queue.push_back(from);
            }
        }
    }
    keys_.shrink_to_fit();
    drags_.shrink_to_fit();
    root_.shrink_to_fit();
}

void Solver::findDrags(DragMoves& moves, std::size_t from, std::size_t to, Found& found) const
{
    found.keys.clear();
    found.counts.clear();
    for (std::size_t e = from; e < to; ++e) {
        const std::size_t before = found.keys.size();
        // A drag that brings the big block to the gate ends the game, so
        // nothing goes on from there (unless the question is asked there).
        const bool asked = e < root_.size() && root_[e] != 0;
        if (!wonKey(keys_[e]) || asked)
            moves.forEach(fromClassKey(keys_[e]), [&](const DragMove& m) { found.keys.push_back(classKey(m.after)); });
        found.counts.push_back(static_cast<std::uint32_t>(found.keys.size() - before));
    }
}

std::uint32_t Solver::entryFor(const Layout& at)
{
    const ClassKey key = classKey(at);
    std::int64_t e = find(key);
    // A win asked about was not searched on from (the game would be over).
    if (e < 0 || (wonKey(key) && root_[static_cast<std::size_t>(e)] == 0)) {
        if (roots_.empty())
            roots_.push_back(Layout::design());
        roots_.push_back(at);
        build();
        e = find(key);
    }
    return static_cast<std::uint32_t>(e);
}

int Solver::distance(const Layout& at)
{
    const std::uint16_t d = drags_[entryFor(at)];
    return d == kUnknown ? kNoWin : d;
}

Solver::Hint Solver::hint(const Layout& at)
{
    Hint h;
    h.drags = distance(at);
    if (h.drags == kNoWin)
        return h;
    bool chosen = false;
    moves_.forEach(at, [&](const DragMove& m) {
        int left = 0;
        if (!isWon(m.after)) {
            const std::int64_t e = find(classKey(m.after));
            left = e < 0 || drags_[static_cast<std::size_t>(e)] == kUnknown ? kNoWin : drags_[static_cast<std::size_t>(e)];
        }
        if (left != h.drags - 1)
            return;
        if (!chosen || m.gesture.plainerThan(h.next.gesture)) {
            h.next = m;
            chosen = true;
        }
    });
    if (!chosen)
        h.drags = kNoWin;  // cannot happen: the table was built from these very drags
    return h;
}

}  // namespace board
