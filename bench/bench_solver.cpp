// The solver behind Vihje and Ratkaise, and the table of every layout it
// reads: the table worked out as the build does it; the first hint of a
// process, which finds the table's index ready to be set up; a hint on any
// layout; and the memory the table and its index take.
//
// Times are medians of wall time; beside the table's time stands the CPU
// time of the generator (it shares the work between the processors).  The
// first hint is timed in a fresh process each time: this program started
// again with --first-hint.
// Lines starting with TABLE are rows for scripts/bench.  It never fails.

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "board/layouttable.h"
#include "board/solver.h"

using namespace board;

namespace {

constexpr int kTableRuns = 3;
constexpr int kFirstHints = 9;
constexpr int kHints = 3000;
constexpr double kTableBoundS = 5.0;
constexpr double kHintBoundMs = 1.0;
constexpr double kMemoryBoundMb = 1.0;

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

double childrenCpuS()
{
    rusage u{};
    getrusage(RUSAGE_CHILDREN, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double median(std::vector<double> v)
{
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

void row(const char* figure, const char* game, const char* reference, const char* ratio, const char* bound, bool holds)
{
    std::printf("TABLE\t%s\t%s\t%s\t%s\t%s\t%s\n", figure, game, reference, ratio, bound, holds ? "yes" : "no");
}

// Runs a command of ours; what it prints, or nothing when it fails.
std::string run(const std::string& command)
{
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return out;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe))
        out += buffer;
    return pclose(pipe) == 0 ? out : std::string();
}

std::string quoted(const std::string& path)
{
    return path.find('\'') == std::string::npos ? "'" + path + "'" : std::string();
}

// Layouts drawn from the whole index: any layout the board can hold.
std::vector<Layout> randomLayouts(int count, unsigned seed)
{
    std::mt19937 rng(seed);
    std::vector<Layout> found;
    for (int k = 0; k < count; ++k)
        found.push_back(fromClassKey(layoutAt(rng() % layoutCount())));
    return found;
}

// In a fresh process: the first hint, and a second one for reference.
int firstHint(std::uint32_t index)
{
    const Layout at = fromClassKey(layoutAt(index));
    const auto t0 = Clock::now();
    Solver solver;
    solver.hint(at);
    const double first = msSince(t0);
    const auto t1 = Clock::now();
    solver.hint(at);
    std::printf("%.4f %.4f\n", first, msSince(t1));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--first-hint")
        return firstHint(static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10)));

    // The table as the build works it out.
    const std::filesystem::path table =
        std::filesystem::temp_directory_path() / ("tolva_bench_table_" + std::to_string(getpid()) + ".cpp");
    std::vector<double> tableS;
    double tableCpuS = 0;
    for (int k = 0; k < kTableRuns; ++k) {
        const double c0 = childrenCpuS();
        const auto t0 = Clock::now();
        const std::string out = run(quoted(TOLVA_MAKETABLE) + " " + quoted(table.string()));
        tableS.push_back(msSince(t0) / 1000.0);
        tableCpuS = childrenCpuS() - c0;
        if (out.empty())
            std::printf("the table's generator failed\n");
    }
    std::filesystem::remove(table);

    // The first hint of a process, from random layouts.
    std::vector<double> firstMs;
    std::vector<double> secondMs;
    char self[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    std::mt19937 rng(31);
    for (int k = 0; k < kFirstHints && length > 0; ++k) {
        double first = 0;
        double second = 0;
        const std::string out = run(quoted(self) + " --first-hint " + std::to_string(rng() % layoutCount()));
        if (std::sscanf(out.c_str(), "%lf %lf", &first, &second) == 2) {
            firstMs.push_back(first);
            secondMs.push_back(second);
        }
    }

    // A hint on any layout; the reference: the drags of the layout alone.
    const std::vector<Layout> layouts = randomLayouts(kHints, 77);
    Solver solver;
    std::vector<double> hintMs;
    int winnable = 0;
    for (const Layout& at : layouts) {
        const auto t0 = Clock::now();
        winnable += solver.hint(at).drags != Solver::kNoWin ? 1 : 0;
        hintMs.push_back(msSince(t0));
    }
    DragMoves moves;
    std::vector<double> dragsMs;
    for (const Layout& at : layouts) {
        const auto t0 = Clock::now();
        int n = 0;
        moves.forEach(at, [&n](const DragMove&) { ++n; });
        dragsMs.push_back(msSince(t0));
    }

    const double tableTime = median(tableS);
    const double first = firstMs.empty() ? 0.0 : median(firstMs);
    const double second = secondMs.empty() ? 0.0 : median(secondMs);
    const double hint = median(hintMs);
    const double drags = median(dragsMs);
    const std::size_t bytes = layoutTableBytes() + layoutIndexBytes();
    const double mb = double(bytes) / (1024.0 * 1024.0);
    std::printf("table worked out: median %.2f s wall, %.2f s CPU\n", tableTime, tableCpuS);
    std::printf("%zu first hints, each in a fresh process: median %.3f ms; the second hint there %.3f ms\n",
                firstMs.size(), first, second);
    std::vector<double> sorted = hintMs;
    std::sort(sorted.begin(), sorted.end());
    std::printf("%d hints on random layouts (%d can be won): median %.3f ms, 99th percentile %.3f ms; the drags of "
                "the layout alone %.3f ms\n",
                kHints, winnable, hint, sorted[sorted.size() * 99 / 100], drags);
    std::printf("table %zu bytes in the program, its index %zu bytes at run time\n", layoutTableBytes(),
                layoutIndexBytes());

    char game[64];
    char reference[64];
    char ratio[32];
    char bound[32];
    std::snprintf(game, sizeof game, "%.2f s", tableTime);
    std::snprintf(reference, sizeof reference, "%.2f s CPU", tableCpuS);
    std::snprintf(ratio, sizeof ratio, "%.2f", tableCpuS > 0 ? tableTime / tableCpuS : 0.0);
    std::snprintf(bound, sizeof bound, "< %.0f s", kTableBoundS);
    row("solver: table worked out (build)", game, reference, ratio, bound, tableTime < kTableBoundS);

    std::snprintf(game, sizeof game, "%.3f ms", first);
    std::snprintf(reference, sizeof reference, "%.3f ms", second);
    std::snprintf(ratio, sizeof ratio, "%.2f", second > 0 ? first / second : 0.0);
    std::snprintf(bound, sizeof bound, "< %.0f ms", kHintBoundMs);
    row("solver: first hint of a process", game, reference, ratio, bound, !firstMs.empty() && first < kHintBoundMs);

    std::snprintf(game, sizeof game, "%.3f ms", hint);
    std::snprintf(reference, sizeof reference, "%.3f ms", drags);
    std::snprintf(ratio, sizeof ratio, "%.2f", drags > 0 ? hint / drags : 0.0);
    std::snprintf(bound, sizeof bound, "< %.0f ms", kHintBoundMs);
    row("solver: hint on any layout", game, reference, ratio, bound, hint < kHintBoundMs);

    std::snprintf(game, sizeof game, "%.0f kB", double(bytes) / 1024.0);
    std::snprintf(reference, sizeof reference, "%u layouts", layoutCount());
    std::snprintf(bound, sizeof bound, "< %.0f MB", kMemoryBoundMb);
    row("solver: table and index", game, reference, "-", bound, mb < kMemoryBoundMb);
    return 0;
}
