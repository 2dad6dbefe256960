// The cost of one pointer-move event through the whole main window: real
// QMouseEvents sent with QApplication::sendEvent to the block widgets of the
// real window (offscreen, scripted dialogs, a temporary data folder), over a
// long scripted sequence of drags of many blocks in every direction.  Each
// event goes through the block widget, the window's handler, the game model
// and the placing of all ten block widgets.
//
// Two figures: the handler alone (repaints left to the next pass of the
// event loop, after the drag), and the handler followed by that pass, which
// paints the moved blocks.  The reference is a hover event (no button held)
// sent the same way, the cheapest pass through the same handler.
//
// Lines starting with TABLE are rows for scripts/bench.  It never fails.

#include <QApplication>
#include <QMouseEvent>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "shell/look/fonts.h"
#include "shell/panels/frmsplash.h"
#include "shell/form/frmvipa1.h"
#include "shell/panels/messagepanel.h"
#include "shell/platform/scripted.h"
#include "shell/look/widgets.h"

using namespace shell;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kDrags = 3000;
constexpr int kRuns = 5;
constexpr double kBoundUs = 100.0;

// Pointer offsets from the press point along the drag and across it, in
// pixels: out past the end of the range, back past the start, out again,
// then a pull across at the far end (a corner turn for a small square).
constexpr float kAlong[] = {4, 10, 20, 30, 40, 50, 60, 75, 90, 110, 80, 50, 20, -10, -40, -70,
                            -100, -120, -90, -50, -20, 10, 40, 70, 100, 120, 125, 130, 135, 140};
constexpr float kAcross[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                             0, -10, 0, 0, 0, 0, 0, 0, 0, 10, 30, 60, 80, 100};

// Counts the paint events the blocks get.
class PaintCounter : public QObject {
public:
    long paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        paints += e->type() == QEvent::Paint;
        return false;
    }
};

struct Figures {
    double handlerUs = 0;   // per move event with a button held, handler only
    double paintedUs = 0;   // the same, each followed by a pass of the event loop
    double hoverUs = 0;     // per hover event
    long moves = 0;
    long commits = 0;
    long paints = 0;        // paint events of the blocks during the drags
};

double seconds(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double>(b - a).count();
}

void send(BlockWidget* block, QEvent::Type type, QPointF local, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, local, block->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(block, &e);
}

// Plays the drags on a fresh window.  With `paint`, every move event is
// followed by a pass of the event loop inside the timed stretch.
Figures play(bool paint)
{
    ScriptedPlatform sp;
    frmVipa1 w(sp.platform());
    w.splash->unload();
    w.cmdOK_Click();  // the intro away, the name prompt up
    QCoreApplication::processEvents();
    PaintCounter counter;
    for (BlockWidget* block : w.Pala)
        block->installEventFilter(&counter);

    std::mt19937 rng(1234);
    Figures f;
    double movesSeconds = 0;
    double hoverSeconds = 0;
    long hovers = 0;
    for (int n = 0; n < kDrags; ++n) {
        if (w.game.hist.moveCount > 900)
            w.cmdUusi_Click();
        const int piece = static_cast<int>(rng() % board::kPieces);
        const int dir = 1 + static_cast<int>(rng() % 4);
        BlockWidget* block = w.Pala[piece];
        auto& b = w.game.board;
        // The pointer in board units; each event gives it in the block's own
        // pixels, wherever the block stands by then.
        const QPointF p0(b.left[piece] + board::widthUnits(piece) / 2.0,
                         b.top[piece] + board::heightUnits(piece) / 2.0);
        const QPointF along = dir == 1 ? QPointF(1, 0) : dir == 2 ? QPointF(0, 1) : dir == 3 ? QPointF(-1, 0) : QPointF(0, -1);
        const QPointF across(along.y(), along.x());
        auto local = [&](QPointF p) { return p - QPointF(b.left[piece], b.top[piece]); };

        // The pointer passes over the block without a button first.
        auto t0 = Clock::now();
        for (size_t k = 0; k < std::size(kAlong); ++k)
            send(block, QEvent::MouseMove, local(p0 + along * (kAlong[k] / 8)), Qt::NoButton, Qt::NoButton);
        hoverSeconds += seconds(t0, Clock::now());
        hovers += long(std::size(kAlong));

        send(block, QEvent::MouseButtonPress, local(p0), Qt::LeftButton, Qt::LeftButton);
        for (size_t k = 0; k < std::size(kAlong); ++k) {
            const QPointF p = p0 + along * kAlong[k] + across * kAcross[k];
            t0 = Clock::now();
            send(block, QEvent::MouseMove, local(p), Qt::NoButton, Qt::LeftButton);
            if (paint)
                QCoreApplication::processEvents();
            movesSeconds += seconds(t0, Clock::now());
            ++f.moves;
        }
        const QPointF end = p0 + along * kAlong[std::size(kAlong) - 1];
        const int before = w.game.hist.moveCount;
        send(block, QEvent::MouseButtonRelease, local(end), Qt::LeftButton, Qt::NoButton);
        f.commits += w.game.hist.moveCount != before;
        // A win glides the big block out; finish it and put the result away.
        while (w.animator().running())
            w.animator().Timer4_Timer();
        w.Tulos->hide();
        QCoreApplication::processEvents();
    }
    (paint ? f.paintedUs : f.handlerUs) = movesSeconds * 1e6 / double(std::max(1L, f.moves));
    f.hoverUs = hoverSeconds * 1e6 / double(std::max(1L, hovers));
    f.paints = counter.paints;
    return f;
}

double median(std::vector<double> v)
{
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

void report(const char* figure, double game, double reference)
{
    const bool holds = game < kBoundUs;
    const double ratio = reference > 0 ? game / reference : 0.0;
    std::printf("%-46s %7.2f us/event   hover %6.2f us/event   ratio %5.2f   bound < %.0f us: %s\n", figure, game,
                reference, ratio, kBoundUs, holds ? "holds" : "does NOT hold");
    std::printf("TABLE\t%s\t%.2f us/event\t%.2f us/event\t%.2f\t< %.0f us\t%s\n", figure, game, reference, ratio,
                kBoundUs, holds ? "yes" : "NO");
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    installFontSubstitutions();
    std::vector<double> handler, painted, hover;
    Figures last = play(false);  // warm-up
    Figures lastPainted;
    for (int run = 0; run < kRuns; ++run) {
        last = play(false);
        handler.push_back(last.handlerUs);
        hover.push_back(last.hoverUs);
        lastPainted = play(true);
        painted.push_back(lastPainted.paintedUs);
    }
    std::printf("%d drags committing %ld moves, %ld pointer-move events with a button held per run, "
                "%ld block repaints, median of %d runs\n",
                kDrags, last.commits, last.moves, lastPainted.paints, kRuns);
    const double reference = median(hover);
    report("window: one pointer-move event", median(handler), reference);
    report("window: one pointer-move event and its repaint", median(painted), reference);
    return 0;
}
