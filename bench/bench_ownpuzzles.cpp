// Own puzzles: the editor's figures after a move (a block stepped one cell,
// then the table's least drags, summit and ladder rung of what stands), and
// a puzzle code's round trip (a layout's code written and read back).
//
// The editor's reference is the table's lookup alone; the code's is the
// layout index's number of the class alone.  Times are medians of wall time.
// Lines starting with TABLE are rows for scripts/bench.  It never fails.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "board/layouteditor.h"
#include "board/layoutindex.h"
#include "board/layouttable.h"
#include "board/puzzlecode.h"
#include "board/puzzles.h"

using namespace board;

namespace {

constexpr int kMoves = 5000;
constexpr double kFigureBoundMs = 1.0;
constexpr double kCodeBoundMs = 0.1;

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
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

}  // namespace

int main()
{
    const Puzzles puzzles;   // the ladder, worked out once as the window does
    std::mt19937 rng(27);
    volatile int sink = 0;

    // The editor: a random block stepped a random way from random layouts.
    std::vector<double> figureMs;
    std::vector<double> lookupMs;
    LayoutEditor editor;
    for (int k = 0; k < kMoves; ++k) {
        editor.setLayout(fromClassKey(layoutAt(rng() % layoutCount())));
        const int block = int(rng() % kPieces);
        const int dir = int(rng() % 4);
        const auto t0 = Clock::now();
        editor.step(block, dir == 0 ? 1 : dir == 1 ? -1 : 0, dir == 2 ? 1 : dir == 3 ? -1 : 0);
        const EditorFigures f = editor.figures(&puzzles);
        figureMs.push_back(msSince(t0));
        sink = sink + f.leastDrags;
        const auto t1 = Clock::now();
        sink = sink + layoutEntry(editor.layout()).leastDrags;
        lookupMs.push_back(msSince(t1));
    }

    // The codes: every class written and read back.
    std::vector<double> codeMs;
    std::vector<double> indexMs;
    const std::uint32_t n = layoutCount();
    int roundTrips = 0;
    for (std::uint32_t i = 0; i < n; i += 7) {
        const Layout p = fromClassKey(layoutAt(i));
        const auto t0 = Clock::now();
        const CodeRead back = readPuzzleCode(puzzleCode(p));
        codeMs.push_back(msSince(t0));
        roundTrips += back.ok() && back.key == classKey(p) ? 1 : 0;
        const auto t1 = Clock::now();
        sink = sink + int(layoutIndex(classKey(p)));
        indexMs.push_back(msSince(t1));
    }

    const double figure = median(figureMs);
    const double lookup = median(lookupMs);
    const double code = median(codeMs);
    const double index = median(indexMs);
    std::printf("%d editor moves: figures after a move median %.4f ms; the table's lookup alone %.4f ms\n", kMoves,
                figure, lookup);
    std::printf("%zu codes written and read back (%d right): median %.4f ms; the class's number alone %.4f ms\n",
                codeMs.size(), roundTrips, code, index);

    char game[64];
    char reference[64];
    char ratio[32];
    char bound[32];
    std::snprintf(game, sizeof game, "%.4f ms", figure);
    std::snprintf(reference, sizeof reference, "%.4f ms", lookup);
    std::snprintf(ratio, sizeof ratio, "%.2f", lookup > 0 ? figure / lookup : 0.0);
    std::snprintf(bound, sizeof bound, "< %.0f ms", kFigureBoundMs);
    row("editor: figures after a move", game, reference, ratio, bound, figure < kFigureBoundMs);

    std::snprintf(game, sizeof game, "%.4f ms", code);
    std::snprintf(reference, sizeof reference, "%.4f ms", index);
    std::snprintf(ratio, sizeof ratio, "%.2f", index > 0 ? code / index : 0.0);
    std::snprintf(bound, sizeof bound, "< %.1f ms", kCodeBoundMs);
    row("codes: a layout's code round trip", game, reference, ratio, bound,
        code < kCodeBoundMs && roundTrips == int(codeMs.size()));
    return 0;
}
