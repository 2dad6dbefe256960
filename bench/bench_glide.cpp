// How long the block animator's glides take on the real event loop: the
// win's exit glide (121 ticks at 10 ms, nominally 1.21 s) and a
// demonstration glide (50 ticks at 20 ms, nominally 1.0 s), in the real main
// window offscreen, with scripted dialogs and a temporary data folder.
//
// Beside each figure it prints the same glide driven one step per tick of a
// plain precise QTimer, which is what the animator would do without keeping
// to the clock.  The table compares the game with the nominal duration.
//
// Lines starting with TABLE are rows for scripts/bench.  It never fails.

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "shell/look/fonts.h"
#include "shell/panels/frmsplash.h"
#include "shell/form/frmvipa1.h"
#include "shell/platform/scripted.h"

using namespace shell;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRuns = 5;
constexpr double kBound = 1.15;

double median(std::vector<double> v)
{
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

// Seconds from starting the glide until the animator has switched itself off.
double timeGlide(frmVipa1& w, const std::function<void()>& start)
{
    const auto t0 = Clock::now();
    start();
    while (w.animator().running())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const auto t1 = Clock::now();
    w.Timer3->stop();
    QCoreApplication::processEvents();
    return std::chrono::duration<double>(t1 - t0).count();
}

// The same glide, one step for every tick of a plain precise timer.
double timePlainTicks(frmVipa1& w, int interval, const std::function<void()>& setUp)
{
    setUp();
    QTimer plain;
    plain.setTimerType(Qt::PreciseTimer);
    plain.setInterval(interval);
    BlockAnimator& a = w.animator();
    QObject::connect(&plain, &QTimer::timeout, [&] {
        a.Timer4_Timer();
        if (a.animTick > a.animLimit || a.animTick == 0)
            plain.stop();
    });
    const auto t0 = Clock::now();
    plain.start();
    while (plain.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const auto t1 = Clock::now();
    w.Timer3->stop();
    QCoreApplication::processEvents();
    return std::chrono::duration<double>(t1 - t0).count();
}

void report(const char* figure, double game, double plain, double nominal)
{
    const double ratio = game / nominal;
    const bool holds = ratio < kBound;
    std::printf("%-40s %6.3f s   one step per plain tick %6.3f s   nominal %5.2f s   ratio %5.3f   bound < %.2f: %s\n",
                figure, game, plain, nominal, ratio, kBound, holds ? "holds" : "does NOT hold");
    std::printf("TABLE\t%s\t%.3f s\t%.2f s\t%.3f\t< %.2f\t%s\n", figure, game, nominal, ratio, kBound,
                holds ? "yes" : "NO");
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    installFontSubstitutions();
    ScriptedPlatform sp;
    frmVipa1 w(sp.platform());
    w.splash->unload();
    w.cmdOK_Click();  // the intro away, the board in view
    w.Timer3->stop();
    QCoreApplication::processEvents();

    BlockAnimator& animator = w.animator();
    auto runStep = [&] { w.Timer3_Timer(); };
    // The win: the big block leaves through the gate, from in front of it,
    // with the board disabled; the reset after the win (step 18) follows.
    auto exitGlide = [&] {
        w.game.alku();
        w.game.board.left[9] = 50;
        w.game.board.top[9] = 150;
        w.game.board.boardEnabled = false;
        w.demoStep = 18;
        animator.Timer4->setInterval(10);
        animator.start({{"9", 0, 1, 121}}, runStep);
    };
    auto exitGlideFields = [&] {
        exitGlide();
        animator.Timer4->stop();
    };
    // Block 3 one cell right at 20 ms, as in the demonstration; its end
    // runs a step that only sets the step timer.
    auto demoGlide = [&] {
        w.game.alku();
        w.demoStep = 11;  // the step that follows: pointer away, step timer on
        animator.Timer4->setInterval(20);
        animator.start({{"3", 1, 0, 50}}, runStep);
    };
    auto demoGlideFields = [&] {
        demoGlide();
        animator.Timer4->stop();
    };

    std::vector<double> exitGame, exitPlain, demoGame, demoPlain;
    timeGlide(w, exitGlide);  // warm-up
    for (int run = 0; run < kRuns; ++run) {
        exitGame.push_back(timeGlide(w, exitGlide));
        exitPlain.push_back(timePlainTicks(w, 10, exitGlideFields));
        demoGame.push_back(timeGlide(w, demoGlide));
        demoPlain.push_back(timePlainTicks(w, 20, demoGlideFields));
    }
    std::printf("median of %d runs each\n", kRuns);
    report("glide: 121 ticks at 10 ms (win)", median(exitGame), median(exitPlain), 1.21);
    report("glide: 50 ticks at 20 ms (demonstration)", median(demoGame), median(demoPlain), 1.0);
    return 0;
}
