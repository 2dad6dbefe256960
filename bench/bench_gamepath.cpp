// Pelin kulku at scale 2 (offscreen, on a 1920 x 1080 screen, scripted
// dialogs, a game helped so that nothing asks):
//   - its first opening in a fresh window with a game of 1,000 positions on
//     the board: each position read in the table, the chart drawn, the
//     window shown and painted (reference: the 1,000 positions read in the
//     table alone);
//   - its update after a drag, with 800 to 1,000 positions: what the window
//     does after every drag (the room follows the board) and the chart
//     painted again (reference: the chart painted again with nothing
//     changed, the least any update that shows costs).
// The drags are real drags of the game (DragMoves), written into the model
// as their release writes them, so that only the chart's part is timed.
// Figures are medians.  Lines starting with TABLE are rows for
// scripts/bench.  It never fails.

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "board/dragmoves.h"
#include "board/pathfigures.h"
#include "shell/form/frmvipa1.h"
#include "shell/look/fonts.h"
#include "shell/look/formscale.h"
#include "shell/panels/frmsplash.h"
#include "shell/panels/messagepanel.h"
#include "shell/platform/scripted.h"
#include "shell/puzzles/gamepath.h"
#include "shell/puzzles/gamepathchart.h"
#include "shell/puzzles/gamepathwindow.h"

using namespace shell;

namespace {

using Stopwatch = std::chrono::steady_clock;
constexpr int kPositions = 1000;
constexpr int kUpdatesFrom = 800;   // positions on the board before the drags timed
constexpr int kRuns = 7;
constexpr double kScale = 2.0;
constexpr double kOpenBoundMs = 50.0;
constexpr double kUpdateBoundMs = 1.0;

double msSince(Stopwatch::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - t0).count();
}

double median(std::vector<double> v)
{
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

board::PositionCode codeOf(const board::Layout& p)
{
    board::Board b;
    b.pieceCol = p.col;
    b.pieceRow = p.row;
    return board::encode(b);
}

// A game of real drags from the design's start, wandering and never won.
std::vector<board::Layout> wanderingGame(int positions)
{
    std::mt19937 rng(33);
    board::DragMoves moves;
    std::vector<board::Layout> game{board::Layout::design()};
    while (int(game.size()) < positions) {
        std::vector<board::Layout> next;
        moves.forEach(game.back(), [&](const board::DragMove& m) {
            if (!board::isWon(m.after))
                next.push_back(m.after);
        });
        game.push_back(next[rng() % next.size()]);
    }
    return game;
}

std::vector<board::PositionCode> codesOf(const std::vector<board::Layout>& game, int positions)
{
    std::vector<board::PositionCode> codes;
    for (int k = 0; k < positions; ++k)
        codes.push_back(codeOf(game[std::size_t(k)]));
    return codes;
}

// A fresh window at the scale, past its splash and intro, with the game on
// its board.
void prepare(frmVipa1& w, const std::vector<board::PositionCode>& codes)
{
    w.splash->unload();
    w.Tulos->hide();
    w.resize(w.formScale().windowFor(w.formScale().clientAt(kScale)));
    w.replaceGame({.history = codes, .helped = true});
    QApplication::processEvents();
}

// Counts the chart's paints.
class PaintCount : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

void row(const char* figure, double game, double reference, const char* bound, bool holds)
{
    std::printf("TABLE\t%s\t%.3f ms\t%.3f ms\t%.2f\t%s\t%s\n", figure, game, reference,
                reference > 0 ? game / reference : 0.0, bound, holds ? "yes" : "no");
}

}  // namespace

int main(int argc, char** argv)
{
    // Room for scale 2 on the off-screen platform.
    QTemporaryDir folder;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        const QString config = folder.filePath(QStringLiteral("screen.json"));
        QFile f(config);
        if (f.open(QIODevice::WriteOnly))
            f.write(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1920, "height": 1080,
                        "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        f.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    }
    QApplication app(argc, argv);
    installFontSubstitutions();
    ScriptedPlatform sp;
    const std::vector<board::Layout> game = wanderingGame(kPositions);
    const std::vector<board::PositionCode> all = codesOf(game, kPositions);

    // The first opening, each in a fresh window.
    std::vector<double> opening, lookups;
    double scaleSeen = 0;
    int unpainted = 0;
    for (int run = 0; run <= kRuns; ++run) {
        frmVipa1 w(sp.platform());
        prepare(w, all);
        scaleSeen = w.formScale().scale();
        PaintCount count;
        auto t0 = Stopwatch::now();
        w.gamePath().action()->trigger();
        GamePathChart* chart = w.gamePath().window()->chart();
        chart->installEventFilter(&count);
        QApplication::processEvents();
        if (count.paints == 0) {
            chart->repaint();
            ++unpainted;
        }
        const double openMs = msSince(t0);

        t0 = Stopwatch::now();
        board::PathFigures figures;
        figures.follow(all);
        const double lookupMs = msSince(t0);
        if (run == 0)
            continue;  // warm-up: fonts, first allocations
        opening.push_back(openMs);
        lookups.push_back(lookupMs);
    }

    // The update after a drag.
    std::vector<double> updates, repaints;
    {
        frmVipa1 w(sp.platform());
        prepare(w, codesOf(game, kUpdatesFrom));
        w.gamePath().action()->trigger();
        QApplication::processEvents();
        GamePathChart* chart = w.gamePath().window()->chart();
        board::History& h = w.game.hist;
        for (int k = kUpdatesFrom; k < kPositions; ++k) {
            // The drag's release: the position recorded and shown.
            const board::Layout& after = game[std::size_t(k)];
            h.store(h.moveCount + 1, codeOf(after));
            h.historyPos = ++h.moveCount;
            w.game.board.pieceCol = after.col;
            w.game.board.pieceRow = after.row;
            board::takas(w.game.board);

            auto t0 = Stopwatch::now();
            w.gamePath().boardChanged();
            chart->repaint();
            updates.push_back(msSince(t0));
            t0 = Stopwatch::now();
            chart->repaint();
            repaints.push_back(msSince(t0));
        }
    }

    const double open = median(opening);
    const double lookup = median(lookups);
    const double update = median(updates);
    const double repaint = median(repaints);
    std::printf("game path at scale %.2f: first opening with %d positions %.2f ms (median of %d; table alone %.3f ms)%s\n",
                scaleSeen, kPositions, open, kRuns, lookup, unpainted ? ", painted by hand" : "");
    std::printf("game path: update after a drag (%d-%d positions) %.3f ms median, %.3f ms at most (the axes "
                "grown: drawn anew); the chart painted again unchanged %.3f ms\n",
                kUpdatesFrom + 1, kPositions, update, *std::max_element(updates.begin(), updates.end()), repaint);
    row("game path: first opening (1000 positions, scale 2)", open, lookup, "< 50 ms", open < kOpenBoundMs);
    row("game path: update after a drag (scale 2)", update, repaint, "< 1 ms", update < kUpdateBoundMs);
    return 0;
}
