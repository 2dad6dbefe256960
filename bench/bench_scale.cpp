// The cost of a larger window.  Two figures, on the real main window
// (offscreen, on a 1920 x 1080 screen, scripted dialogs, a temporary data
// folder):
//   - a resize from the design's size to twice it, until the window has
//     painted: every control placed again, the faces, the frame and the
//     pointers drawn for the scale, the panel's text drawn again;
//   - one pointer-move event with a button held at scale 2, against the
//     same drags at scale 1: the pointer goes back to board units through
//     the scale, and the blocks are placed through it.
//
// Lines starting with TABLE are rows for scripts/bench.  It never fails.

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "shell/look/drawing.h"
#include "shell/look/fonts.h"
#include "shell/form/frmvipa1.h"
#include "shell/look/formscale.h"
#include "shell/panels/frmsplash.h"
#include "shell/panels/messagepanel.h"
#include "shell/platform/scripted.h"
#include "shell/look/widgets.h"

using namespace shell;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kResizes = 20;
constexpr int kDrags = 1500;
constexpr int kRuns = 5;
constexpr double kResizeBoundMs = 50.0;
constexpr double kMoveBoundRatio = 1.10;

constexpr float kAlong[] = {4, 10, 20, 30, 40, 50, 60, 75, 90, 110, 80, 50, 20, -10, -40, -70,
                            -100, -120, -90, -50, -20, 10, 40, 70, 100, 120, 125, 130, 135, 140};

double ms(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

double median(std::vector<double> v)
{
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

// Sets the client area to the design's times `scale` and lets the window
// lay itself out and paint.
void showAt(frmVipa1& w, double scale)
{
    w.resize(w.formScale().windowFor(w.formScale().clientAt(scale)));
    QCoreApplication::processEvents();
}

// Milliseconds for each resize from 1x to 2x, the intro on the panel.
std::vector<double> resizes()
{
    ScriptedPlatform sp;
    frmVipa1 w(sp.platform());
    w.splash->unload();
    QCoreApplication::processEvents();
    std::vector<double> times;
    for (int k = 0; k < kResizes; ++k) {
        showAt(w, 1.0);
        const auto t0 = Clock::now();
        showAt(w, 2.0);
        w.repaint();  // the whole window painted at the new scale
        times.push_back(ms(t0, Clock::now()));
    }
    return times;
}

void send(BlockWidget* block, QEvent::Type type, QPointF local, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, local, block->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(block, &e);
}

// Microseconds per pointer-move event with a button held, the same drags at
// either scale: the pointer is where it would be on the window at that scale.
double moves(double scale)
{
    ScriptedPlatform sp;
    frmVipa1 w(sp.platform());
    w.splash->unload();
    w.cmdOK_Click();
    showAt(w, scale);

    std::mt19937 rng(1234);
    double total = 0;
    long events = 0;
    for (int n = 0; n < kDrags; ++n) {
        if (w.game.hist.moveCount > 900)
            w.cmdUusi_Click();
        const int piece = static_cast<int>(rng() % board::kPieces);
        const int dir = 1 + static_cast<int>(rng() % 4);
        BlockWidget* block = w.Pala[piece];
        auto& b = w.game.board;
        const QPointF p0(b.left[piece] + board::widthUnits(piece) / 2.0, b.top[piece] + board::heightUnits(piece) / 2.0);
        const QPointF along = dir == 1 ? QPointF(1, 0) : dir == 2 ? QPointF(0, 1) : dir == 3 ? QPointF(-1, 0) : QPointF(0, -1);
        // Board units to the block's own pixels at the scale, wherever it stands.
        auto local = [&](QPointF p) { return (p + QPointF(kFrame, kFrame)) * scale - QPointF(block->pos()); };

        send(block, QEvent::MouseButtonPress, local(p0), Qt::LeftButton, Qt::LeftButton);
        for (float a : kAlong) {
            const auto t0 = Clock::now();
            send(block, QEvent::MouseMove, local(p0 + along * a), Qt::NoButton, Qt::LeftButton);
            total += ms(t0, Clock::now());
            ++events;
        }
        send(block, QEvent::MouseButtonRelease, local(p0 + along * kAlong[std::size(kAlong) - 1]), Qt::LeftButton,
             Qt::NoButton);
        while (w.animator().running())
            w.animator().Timer4_Timer();
        w.Tulos->hide();
        QCoreApplication::processEvents();
    }
    return total * 1000.0 / double(std::max(1L, events));
}

}  // namespace

int main(int argc, char** argv)
{
    // Room for scale 2 and more on the off-screen platform.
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

    const double resize = median(resizes());
    const bool resizeHolds = resize < kResizeBoundMs;
    std::printf("window: resize from 1x to 2x until painted   %7.2f ms (median of %d)   bound < %.0f ms: %s\n", resize,
                kResizes, kResizeBoundMs, resizeHolds ? "holds" : "does NOT hold");
    std::printf("TABLE\twindow: resize 1x to 2x, redrawn\t%.2f ms\t-\t-\t< %.0f ms\t%s\n", resize, kResizeBoundMs,
                resizeHolds ? "yes" : "NO");

    moves(1.0);  // warm-up
    std::vector<double> at1, at2;
    for (int run = 0; run < kRuns; ++run) {
        at1.push_back(moves(1.0));
        at2.push_back(moves(2.0));
    }
    const double m1 = median(at1);
    const double m2 = median(at2);
    const double ratio = m2 / m1;
    const bool moveHolds = ratio <= kMoveBoundRatio;
    std::printf("window: pointer move at scale 2 %.2f us/event, at scale 1 %.2f us/event, ratio %.2f   bound <= %.2f: %s\n",
                m2, m1, ratio, kMoveBoundRatio, moveHolds ? "holds" : "does NOT hold");
    std::printf("TABLE\twindow: pointer move at scale 2 against 1\t%.2f us/event\t%.2f us/event\t%.2f\t<= %.2f x\t%s\n", m2,
                m1, ratio, kMoveBoundRatio, moveHolds ? "yes" : "NO");
    return 0;
}
