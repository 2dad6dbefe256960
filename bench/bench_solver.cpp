// The solver behind Vihje and Ratkaise, from random positions of random
// games: the first hint, which builds the table of the least drags to a win
// from nothing; a later hint, which looks it up; and the table's size.
//
// Times are medians of wall time.  Beside the first hint stands the CPU time
// of the whole process: the work done, which a busy machine does not
// stretch as it stretches the wall time (the search shares each depth with a
// helper thread where a second processor is there).
// Lines starting with TABLE are rows for scripts/bench.  It never fails.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <random>
#include <vector>

#include "board/solver.h"

using namespace board;

namespace {

constexpr int kFirstHints = 9;
constexpr int kLaterHints = 3000;
constexpr double kFirstBoundMs = 100.0;
constexpr double kLaterBoundMs = 1.0;
constexpr double kTableBoundMb = 8.0;

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double median(std::vector<double> v)
{
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

// Positions of games of random drags from the start layout (none a win).
std::vector<Layout> randomPositions(int count)
{
    std::mt19937 rng(77);
    DragMoves moves;
    std::vector<Layout> found;
    while (int(found.size()) < count)
        found.push_back(afterRandomDrags(moves, Layout::design(), int(rng() % 120), rng));
    return found;
}

void row(const char* figure, const char* game, const char* reference, const char* ratio, const char* bound, bool holds)
{
    std::printf("TABLE\t%s\t%s\t%s\t%s\t%s\t%s\n", figure, game, reference, ratio, bound, holds ? "yes" : "no");
}

}  // namespace

int main()
{
    const std::vector<Layout> positions = randomPositions(kFirstHints + kLaterHints);

    // The first hint of a run of the program: the table from nothing.
    std::vector<double> firstMs;
    std::vector<double> firstCpuMs;
    std::size_t bytes = 0;
    std::size_t classes = 0;
    for (int k = 0; k < kFirstHints; ++k) {
        const auto t0 = Clock::now();
        const double c0 = processCpuMs();
        Solver solver;
        const Solver::Hint h = solver.hint(positions[k]);
        firstCpuMs.push_back(processCpuMs() - c0);
        firstMs.push_back(msSince(t0));
        bytes = std::max(bytes, solver.tableBytes());
        classes = std::max(classes, solver.classes());
        if (h.drags == Solver::kNoWin)
            std::printf("no win from a reachable position: the solver is wrong\n");
    }

    // Later hints: the table is there.
    Solver solver;
    solver.hint(Layout::design());
    std::vector<double> laterMs;
    for (int k = kFirstHints; k < kFirstHints + kLaterHints; ++k) {
        const auto t0 = Clock::now();
        solver.hint(positions[k]);
        laterMs.push_back(msSince(t0));
    }
    // The reference: the drags of the same positions alone, without the table.
    DragMoves moves;
    std::vector<double> dragsMs;
    for (int k = kFirstHints; k < kFirstHints + kLaterHints; ++k) {
        const auto t0 = Clock::now();
        int n = 0;
        moves.forEach(positions[k], [&n](const DragMove&) { ++n; });
        dragsMs.push_back(msSince(t0));
    }

    const double first = median(firstMs);
    const double firstCpu = median(firstCpuMs);
    const double later = median(laterMs);
    const double drags = median(dragsMs);
    const double mb = double(bytes) / (1024.0 * 1024.0);
    std::printf("%d first hints from random positions: median %.1f ms wall, %.1f ms CPU (%zu classes)\n", kFirstHints,
                first, firstCpu, classes);
    std::printf("%d later hints: median %.3f ms; the drags of the position alone %.3f ms\n", kLaterHints, later,
                drags);
    std::printf("table kept between hints: %.2f MB\n", mb);

    char game[64];
    char reference[64];
    char ratio[32];
    char bound[32];
    std::snprintf(game, sizeof game, "%.1f ms", first);
    std::snprintf(reference, sizeof reference, "%.1f ms CPU", firstCpu);
    std::snprintf(ratio, sizeof ratio, "%.2f", firstCpu > 0 ? first / firstCpu : 0.0);
    std::snprintf(bound, sizeof bound, "< %.0f ms", kFirstBoundMs);
    row("solver: first hint (table built)", game, reference, ratio, bound, first < kFirstBoundMs);

    std::snprintf(game, sizeof game, "%.3f ms", later);
    std::snprintf(reference, sizeof reference, "%.3f ms", drags);
    std::snprintf(ratio, sizeof ratio, "%.2f", drags > 0 ? later / drags : 0.0);
    std::snprintf(bound, sizeof bound, "< %.0f ms", kLaterBoundMs);
    row("solver: later hint", game, reference, ratio, bound, later < kLaterBoundMs);

    std::snprintf(game, sizeof game, "%.2f MB", mb);
    std::snprintf(reference, sizeof reference, "%zu classes", classes);
    std::snprintf(bound, sizeof bound, "< %.0f MB", kTableBoundMb);
    row("solver: table kept", game, reference, "-", bound, mb < kTableBoundMb);
    return 0;
}
