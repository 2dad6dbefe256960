// Works out the table of every layout when the game is built, and writes it
// as a C++ source file that the game is built with:
//
//   tolva_maketable OUTPUT.cpp [--report]
//
// Every class of the layout index is put on a scratch board, and every drag
// a player can make from it is found by the game's own drag code
// (DragMoves).  Back from the drags that bring the big block to the gate,
// breadth first, each class gets its least number of drags to a win.
//
// Before anything is written it checks what the table rests on, for every
// class, and fails the build if anything does not hold: with the like
// blocks numbered in other orders, the same classes lie one drag away; no move
// search needed more room than it has; every drag lands on a layout of the
// index; no class needs more drags than a table entry holds.  --report
// prints the table's figures.

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "board/dragmoves.h"
#include "board/layoutindex.h"
#include "board/layouttable.h"

using namespace board;

namespace {

// Each class is also put on the board with its like blocks numbered in
// three other orders.  Class i takes the orders numbered 3i + 1 .. 3i + 3
// (modulo all of them, the reading order left out), so over the table every
// order of the small squares with every order of the upright blocks is met,
// many times over.
constexpr int kOtherOrders = 3;
using Order = std::array<int, 4>;
constexpr int kOrders = 24 * 24;

std::array<Order, 24> ordersOfFour()
{
    std::array<Order, 24> all{};
    Order o{0, 1, 2, 3};
    for (Order& each : all) {
        each = o;
        std::next_permutation(o.begin(), o.end());
    }
    return all;
}

// The layout under the order numbered `order`.
Layout inOrder(const Layout& p, int order)
{
    static const std::array<Order, 24> orders = ordersOfFour();
    return board::renumbered(p, orders[order % 24], orders[order / 24]);
}

std::string shown(const Layout& p)
{
    std::string rows(kRows * (kCols + 1), '.');
    for (int r = 0; r < kRows; ++r)
        rows[r * (kCols + 1) + kCols] = r + 1 < kRows ? '/' : ' ';
    for (int i = 0; i < kPieces; ++i)
        for (int dr = 0; dr < heightCells(i); ++dr)
            for (int dc = 0; dc < widthCells(i); ++dc)
                if (p.row[i] + dr < kRows && p.col[i] + dc < kCols)
                    rows[(p.row[i] + dr) * (kCols + 1) + p.col[i] + dc] = static_cast<char>('0' + i);
    return rows;
}

// One drag from a class: the class it leads to, and the plainest gesture
// that makes it.
struct Drag {
    std::uint32_t to;
    Gesture::Kind kind;
};

// What one thread found besides the drags: the most room a move search
// needed, and what does not hold.
struct Findings {
    DragMoves::Usage peak;
    std::vector<std::string> failures;

    void fail(const std::string& what) { failures.push_back(what); }
    void merge(const Findings& other)
    {
        peak.states = std::max(peak.states, other.peak.states);
        peak.moves = std::max(peak.moves, other.peak.moves);
        peak.events = std::max(peak.events, other.peak.events);
        failures.insert(failures.end(), other.failures.begin(), other.failures.end());
    }
};

struct Found {
    std::vector<std::vector<Drag>> drags;  // per class
    Findings findings;
};

// The classes one drag from `p`, ascending; false when a move search ran
// out of room or a drag led off the index.
bool dragsFrom(DragMoves& moves, const Layout& p, std::vector<Drag>& out, Findings& found)
{
    out.clear();
    bool sound = true;
    moves.forEach(p, [&](const DragMove& m) {
        const std::uint32_t to = layoutIndex(classKey(m.after));
        if (to == kNotALayout) {
            found.fail("a drag from " + shown(p) + " leads to " + shown(m.after) + ", no layout of the index");
            sound = false;
            return;
        }
        out.push_back({to, m.gesture.kind});
    });
    if (moves.usage().cut) {
        found.fail("the move search from " + shown(p) + " needed more room than it has");
        sound = false;
    }
    // Two positions of one class: one drag to it, as plain as the plainer.
    std::sort(out.begin(), out.end(), [](const Drag& a, const Drag& b) { return a.to < b.to; });
    std::size_t kept = 0;
    for (std::size_t k = 0; k < out.size(); ++k) {
        if (kept > 0 && out[kept - 1].to == out[k].to)
            out[kept - 1].kind = std::min(out[kept - 1].kind, out[k].kind);
        else
            out[kept++] = out[k];
    }
    out.resize(kept);
    return sound;
}

// Takes runs of classes not yet taken until none are left.
void findDrags(std::atomic<std::uint32_t>& next, std::vector<std::vector<Drag>>& all, Findings& found)
{
    constexpr std::uint32_t kChunk = 512;
    const std::uint32_t n = layoutCount();
    DragMoves moves;
    std::vector<Drag> other;
    for (std::uint32_t begin = next.fetch_add(kChunk); begin < n; begin = next.fetch_add(kChunk)) {
        for (std::uint32_t i = begin; i < std::min(n, begin + kChunk); ++i) {
            const Layout p = fromClassKey(layoutAt(i));
            std::vector<Drag>& drags = all[i];
            if (!dragsFrom(moves, p, drags, found))
                continue;
            found.peak.states = std::max(found.peak.states, moves.usage().states);
            found.peak.moves = std::max(found.peak.moves, moves.usage().moves);
            found.peak.events = std::max(found.peak.events, moves.usage().events);
            for (int k = 0; k < kOtherOrders; ++k) {
                const Layout q = inOrder(p, 1 + static_cast<int>((kOtherOrders * i + k) % (kOrders - 1)));
                if (!dragsFrom(moves, q, other, found))
                    continue;
                const bool same = std::equal(drags.begin(), drags.end(), other.begin(), other.end(),
                                             [](const Drag& a, const Drag& b) { return a.to == b.to; });
                if (!same)
                    found.fail("the drags from " + shown(p) + " and from " + shown(q) + " lead to other classes");
            }
        }
    }
}

struct Table {
    std::vector<int> least;  // 0: no win
    std::vector<bool> won;
    std::vector<bool> summit;
};

// Least drags, back from the wins: a drag that brings the big block to the
// gate ends the game, so a layout with the big block there counts 0 as the
// end of a drag, and as a layout of its own it needs one drag more than
// its best drag's end, like any other.
Table leastDrags(const Found& found)
{
    const std::uint32_t n = layoutCount();
    Table t;
    t.least.assign(n, 0);
    t.won.assign(n, false);
    t.summit.assign(n, false);
    std::vector<std::uint32_t> intoFirst(n + 1, 0);
    for (std::uint32_t i = 0; i < n; ++i) {
        t.won[i] = isWon(fromClassKey(layoutAt(i)));
        for (const Drag& d : found.drags[i])
            ++intoFirst[d.to + 1];
    }
    for (std::uint32_t i = 0; i < n; ++i)
        intoFirst[i + 1] += intoFirst[i];
    std::vector<std::uint32_t> into(intoFirst[n]);
    {
        std::vector<std::uint32_t> fill(intoFirst.begin(), intoFirst.end() - 1);
        for (std::uint32_t i = 0; i < n; ++i)
            for (const Drag& d : found.drags[i])
                into[fill[d.to]++] = i;
    }

    constexpr int kUnknown = -1;
    std::vector<int> toEnd(n, kUnknown);  // drags left once a drag has ended here
    std::vector<std::uint32_t> queue;
    for (std::uint32_t i = 0; i < n; ++i) {
        if (t.won[i]) {
            toEnd[i] = 0;
            queue.push_back(i);
        }
    }
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const std::uint32_t to = queue[head];
        for (std::uint32_t k = intoFirst[to]; k < intoFirst[to + 1]; ++k) {
            const std::uint32_t from = into[k];
            if (toEnd[from] == kUnknown) {
                toEnd[from] = toEnd[to] + 1;
                queue.push_back(from);
            }
        }
    }
    for (std::uint32_t i = 0; i < n; ++i) {
        int best = kUnknown;
        for (const Drag& d : found.drags[i])
            if (toEnd[d.to] != kUnknown && (best == kUnknown || toEnd[d.to] + 1 < best))
                best = toEnd[d.to] + 1;
        t.least[i] = best == kUnknown ? 0 : best;
    }
    // A local summit: no drag leads to a layout that can be won and needs more.
    for (std::uint32_t i = 0; i < n; ++i) {
        bool summit = t.least[i] > 0;
        for (const Drag& d : found.drags[i])
            summit = summit && !(toEnd[d.to] > t.least[i]);
        t.summit[i] = summit;
    }
    return t;
}

// The layouts a game from the design's start can reach (none after a win).
std::vector<bool> reachableFromStart(const Found& found, const Table& t)
{
    std::vector<bool> seen(t.least.size(), false);
    std::vector<std::uint32_t> queue{layoutIndex(classKey(Layout::design()))};
    seen[queue[0]] = true;
    for (std::size_t head = 0; head < queue.size(); ++head)
        for (const Drag& d : found.drags[queue[head]])
            if (!seen[d.to] && !t.won[d.to]) {
                seen[d.to] = true;
                queue.push_back(d.to);
            }
    return seen;
}

// The plainest gesture of the drags that keep to a shortest way from class i.
Gesture::Kind plainestWay(const Found& found, const Table& t, std::uint32_t i)
{
    Gesture::Kind plainest = Gesture::Kind::Jump;
    for (const Drag& d : found.drags[i]) {
        const bool keeps = t.won[d.to] ? t.least[i] == 1 : t.least[d.to] > 0 && t.least[d.to] == t.least[i] - 1;
        if (keeps)
            plainest = std::min(plainest, d.kind);
    }
    return plainest;
}

void report(const Found& found, const Table& t, double seconds)
{
    const std::uint32_t n = layoutCount();
    std::vector<std::array<int, 2>> byCount(tableentry::kMostDrags + 1);  // least drags -> layouts, summits
    int winnable = 0;
    int won = 0;
    // By the plainest gesture of a shortest way: over every layout that can
    // be won (the big block not at the gate yet), and over those a game
    // from the start reaches.
    std::array<int, 4> plainest{};
    std::array<int, 4> plainestFromStart{};
    int fromStart = 0;
    const std::vector<bool> reached = reachableFromStart(found, t);
    for (std::uint32_t i = 0; i < n; ++i) {
        won += t.won[i] ? 1 : 0;
        if (t.least[i] == 0)
            continue;
        ++winnable;
        ++byCount[t.least[i]][0];
        byCount[t.least[i]][1] += t.summit[i] ? 1 : 0;
        if (t.won[i])
            continue;
        const auto kind = static_cast<std::size_t>(plainestWay(found, t, i));
        ++plainest[kind];
        if (reached[i]) {
            ++fromStart;
            ++plainestFromStart[kind];
        }
    }
    std::printf("layouts: %u, of which can be won: %d (%d with the big block at the gate already)\n", n, winnable,
                won);
    std::printf("largest least number of drags: %d; from the design's start: %d\n",
                *std::max_element(t.least.begin(), t.least.end()), t.least[layoutIndex(classKey(Layout::design()))]);
    std::printf("the plainest gesture of a shortest way (pull, corner turn, other, jump):\n");
    std::printf("  from the %d layouts a game from the start reaches: %d %d %d %d\n", fromStart,
                plainestFromStart[0], plainestFromStart[1], plainestFromStart[2], plainestFromStart[3]);
    std::printf("  from all layouts that can be won, the big block not at the gate: %d %d %d %d\n", plainest[0],
                plainest[1], plainest[2], plainest[3]);
    std::printf("move search at most: %d states (room %d), %d moves (room %d), %d pointer points (room %d)\n",
                found.findings.peak.states, DragMoves::Limits{}.states, found.findings.peak.moves,
                DragMoves::Limits{}.moves, found.findings.peak.events, DragMoves::Limits{}.events);
    std::printf("least drags: layouts, local summits\n");
    for (std::size_t count = 1; count < byCount.size(); ++count)
        if (byCount[count][0] > 0)
            std::printf("%3zu: %5d %5d\n", count, byCount[count][0], byCount[count][1]);
    std::printf("table: %u bytes; worked out in %.2f s\n", n, seconds);
}

bool write(const char* path, const Table& t)
{
    // Written aside and renamed, so that a failed run leaves no table behind.
    const std::string temporary = std::string(path) + ".part";
    FILE* out = std::fopen(temporary.c_str(), "wb");
    if (!out)
        return false;
    std::fprintf(out,
                 "// Written by tolva_maketable when the game is built: the table of every layout.\n"
                 "#include <cstdint>\n\n"
                 "namespace board::generated {\n"
                 "extern const std::uint32_t kLayoutTableSize = %zu;\n"
                 "extern const unsigned char kLayoutTable[] =\n\"",
                 t.least.size());
    // A string literal compiles far faster than an array of numbers.
    for (std::size_t i = 0; i < t.least.size(); ++i) {
        const unsigned byte = static_cast<unsigned>(t.least[i]) | (t.summit[i] ? tableentry::kSummit : 0u);
        std::fprintf(out, i % 32 == 31 ? "\\%03o\"\n\"" : "\\%03o", byte);
    }
    std::fprintf(out, "\";\n}  // namespace board::generated\n");
    const bool written = std::fclose(out) == 0;
    return written && std::rename(temporary.c_str(), path) == 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.cpp [--report]\n", argv[0]);
        return 2;
    }
    const auto t0 = std::chrono::steady_clock::now();
    const std::uint32_t n = layoutCount();
    Found found;
    found.drags.resize(n);
    std::atomic<std::uint32_t> next{0};
    std::vector<Findings> helped(std::clamp(std::thread::hardware_concurrency(), 1u, 8u) - 1);
    std::vector<std::thread> threads;
    for (Findings& f : helped)
        threads.emplace_back([&] { findDrags(next, found.drags, f); });
    findDrags(next, found.drags, found.findings);
    for (std::thread& thread : threads)
        thread.join();
    for (const Findings& f : helped)
        found.findings.merge(f);

    const Table t = leastDrags(found);
    const int most = *std::max_element(t.least.begin(), t.least.end());
    if (most > tableentry::kMostDrags)
        found.findings.fail("a layout needs " + std::to_string(most) + " drags, more than a table entry holds");
    const std::vector<std::string>& failures = found.findings.failures;
    if (!failures.empty()) {
        std::fprintf(stderr, "The table of every layout cannot be built:\n");
        for (std::size_t k = 0; k < failures.size() && k < 20; ++k)
            std::fprintf(stderr, "  %s\n", failures[k].c_str());
        if (failures.size() > 20)
            std::fprintf(stderr, "  ... and %zu more\n", failures.size() - 20);
        return 1;
    }
    if (!write(argv[1], t)) {
        std::fprintf(stderr, "Cannot write %s\n", argv[1]);
        return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (argc > 2 && std::string(argv[2]) == "--report")
        report(found, t, seconds);
    else
        std::printf("The table of every layout: %u layouts, at most %d drags, worked out in %.2f s\n", n, most,
                    seconds);
    return 0;
}
