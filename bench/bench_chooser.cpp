// The puzzle chooser's opening: "Tehtävät…" in a freshly started window
// (offscreen, scripted dialogs), with the whole ladder and a puzzle results
// file of 1,000 players with 30 layouts won each, and a results file of
// 1,000 games for the game's own row.  The first opening works out the
// ladder, draws the small pictures of its layouts and reads both files;
// the chooser is then shown and painted.  A later opening reads the files
// again and refills the rows.
//
// Each figure is the median of several fresh windows, beside a plain read of
// the puzzle results file.  Lines starting with TABLE are rows for
// scripts/bench.  It never fails.

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "board/puzzles.h"
#include "records/fileio.h"
#include "records/oledate.h"
#include "records/puzzleresultsfile.h"
#include "records/resultrecord.h"
#include "records/resultsfile.h"
#include "shell/look/fonts.h"
#include "shell/panels/frmsplash.h"
#include "shell/form/frmvipa1.h"
#include "shell/panels/messagepanel.h"
#include "shell/platform/scripted.h"
#include "shell/puzzles/puzzlechooser.h"
#include "benchdata.h"

using namespace shell;

namespace {

using Stopwatch = std::chrono::steady_clock;
constexpr int kRuns = 7;
constexpr int kPlayers = 1000;
constexpr int kLayouts = 30;
constexpr double kBoundMs = 100.0;

// Every player has won 30 layouts, half of them puzzles of the ladder.
void makeFiles(const QString& dataDir)
{
    const board::Puzzles puzzles;
    const std::vector<board::Puzzle>& ladder = puzzles.ladder();
    records::PuzzleResults results;
    const QDateTime day0(QDate(2023, 1, 1), QTime(12, 0));
    for (int p = 0; p < kPlayers; ++p)
        for (int l = 0; l < kLayouts; ++l) {
            const std::uint32_t n = noise(std::uint32_t(p * kLayouts + l));
            const records::LayoutKey layout =
                l % 2 ? ladder[n % ladder.size()].key : 0x10000000000ULL + (n % 400) * 0x9e3779b9ULL;
            results.addWin(playerName(p), {layout, 5 + int((n >> 9) % 120), float(n % 3000) / 10.0f,
                                           day0.addSecs(qint64(n % 500000))});
        }
    QFile f(records::dataPath(dataDir, records::kPuzzleResultsFile));
    if (!f.open(QIODevice::WriteOnly) || f.write(records::toJson(results)) < 0)
        std::fprintf(stderr, "cannot write the puzzle results\n");
    for (int i = 0; i < kPlayers; ++i)
        records::appendResult(dataDir, records::makeResult(playerName(i), 60 + i % 200, 50.0f + float(i % 900),
                                                           records::toOleDate(day0) + i * 0.01));
}

double median(std::vector<double> v)
{
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

double msSince(Stopwatch::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - t0).count();
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    installFontSubstitutions();
    ScriptedPlatform sp;
    makeFiles(sp.dataDir.path());
    const QString puzzles = records::dataPath(sp.dataDir.path(), records::kPuzzleResultsFile);
    std::printf("puzzle results of %d players with %d layouts each (%.1f MB), %d results in Tulos.dat\n", kPlayers,
                kLayouts, double(QFileInfo(puzzles).size()) / 1e6, kPlayers);

    std::vector<double> first, again, plain;
    int rows = 0;
    for (int run = 0; run <= kRuns; ++run) {
        frmVipa1 w(sp.platform());
        w.splash->unload();
        w.Tulos->hide();
        w.playerName = playerName(567);
        QApplication::processEvents();

        auto t0 = Stopwatch::now();
        w.mnuTehtavat->trigger();
        QApplication::processEvents();
        const double firstMs = msSince(t0);
        rows = w.puzzleChooser()->list()->count();

        w.puzzleChooser()->hide();
        t0 = Stopwatch::now();
        w.mnuTehtavat->trigger();
        QApplication::processEvents();
        const double againMs = msSince(t0);

        t0 = Stopwatch::now();
        QFile f(puzzles);
        if (f.open(QIODevice::ReadOnly))
            f.readAll();
        const double plainMs = msSince(t0);
        if (run == 0)
            continue;  // warm-up: page cache, fonts, first allocations
        first.push_back(firstMs);
        again.push_back(againMs);
        plain.push_back(plainMs);
    }

    const double game = median(first);
    const double reference = median(plain);
    const bool holds = game < kBoundMs;
    std::printf("chooser opening, first in a window (%d rows): %.2f ms   plain read %.2f ms   bound < %.0f ms: %s\n",
                rows, game, reference, kBoundMs, holds ? "holds" : "does NOT hold");
    std::printf("chooser opening again (pictures kept): %.2f ms\n", median(again));
    std::printf("TABLE\tpuzzle chooser: first opening (%d rows, 1000 players)\t%.2f ms\t%.2f ms\t%.2f\t< %.0f ms\t%s\n",
                rows, game, reference, reference > 0 ? game / reference : 0.0, kBoundMs, holds ? "yes" : "no");
    return 0;
}
