// The cost of one pointer-move event on the game model alone: a long
// scripted sequence of drags (many blocks, many positions, forward, back and
// round corners), replayed on a fresh game with the clock running only
// around the move events.  The reference is a hover event (no button held),
// the cheapest call into the same handler.
//
// Lines starting with TABLE are rows for scripts/bench.  It never fails.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "board/game.h"

using namespace board;

namespace {

constexpr int kDrags = 20000;
constexpr int kRuns = 7;
constexpr double kBoundNs = 5000.0;

struct Event {
    enum Kind : std::uint8_t { Press, Move, Release, NewGame } kind;
    std::uint8_t piece;
    std::uint8_t button;
    float x;
    float y;
};

// Pointer offsets from the press point along the drag, in board units: out
// past the end of the range, back past the start, out again, then a pull
// across the drag at the far end (the corner test).
constexpr float kAlong[] = {4, 10, 20, 30, 40, 50, 60, 75, 90, 110, 80, 50, 20, -10, -40, -70,
                            -100, -120, -90, -50, -20, 10, 40, 70, 100, 120, 125, 130, 135, 140};
constexpr float kAcross[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                             0, -10, 0, 0, 0, 0, 0, 0, 0, 10, 30, 60, 80, 100};

// Plays the drags once and writes down every event as the window would send
// it: coordinates in the dragged block's own pixels at that moment.
std::vector<Event> script()
{
    std::vector<Event> events;
    std::mt19937 rng(1234);
    Game g;
    g.load();
    g.alku();
    for (int n = 0; n < kDrags; ++n) {
        if (g.hist.moveCount >= kMaxMoves - 1 || (g.board.left[9] == kGoalLeft && g.board.top[9] == kGoalTop)) {
            events.push_back({Event::NewGame, 0, 0, 0, 0});
            g.newGame();
        }
        const int piece = static_cast<int>(rng() % kPieces);
        const int dir = 1 + static_cast<int>(rng() % 4);
        const float px = g.board.left[piece] + widthUnits(piece) / 2.0f;
        const float py = g.board.top[piece] + heightUnits(piece) / 2.0f;
        const float ux = dir == DirRight ? 1.0f : dir == DirLeft ? -1.0f : 0.0f;
        const float uy = dir == DirDown ? 1.0f : dir == DirUp ? -1.0f : 0.0f;

        auto send = [&](Event::Kind kind, int button, float bx, float by) {
            const Event e{kind, static_cast<std::uint8_t>(piece), static_cast<std::uint8_t>(button),
                          bx - g.board.left[piece], by - g.board.top[piece]};
            events.push_back(e);
            if (kind == Event::Press)
                g.mouseDown(e.x, e.y);
            else
                g.mouseMove(piece, button, e.x, e.y);
        };
        send(Event::Move, 0, px, py);
        send(Event::Press, 0, px, py);
        for (size_t k = 0; k < std::size(kAlong); ++k)
            send(Event::Move, 1, px + ux * kAlong[k] + uy * kAcross[k], py + uy * kAlong[k] + ux * kAcross[k]);
        events.push_back({Event::Release, static_cast<std::uint8_t>(piece), 0, 0, 0});
        g.mouseUp();
    }
    return events;
}

struct Replay {
    double moveNs = 0;  // per move event with a button held
    long moves = 0;
    long commits = 0;   // moves committed by the releases
};

using Clock = std::chrono::steady_clock;

// Replays the script; only the runs of move events with a button held (one
// per drag) are inside the timed stretches.
Replay replay(const std::vector<Event>& events)
{
    Replay r;
    Game g;
    g.load();
    g.alku();
    size_t i = 0;
    while (i < events.size()) {
        const Event& e = events[i];
        if (e.kind == Event::Move && e.button != 0) {
            size_t j = i;
            const auto t0 = Clock::now();
            for (; j < events.size() && events[j].kind == Event::Move && events[j].button != 0; ++j)
                g.mouseMove(events[j].piece, events[j].button, events[j].x, events[j].y);
            const auto t1 = Clock::now();
            r.moveNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
            r.moves += static_cast<long>(j - i);
            i = j;
            continue;
        }
        if (e.kind == Event::Move) {
            g.mouseMove(e.piece, e.button, e.x, e.y);
        } else if (e.kind == Event::Press) {
            g.mouseDown(e.x, e.y);
        } else if (e.kind == Event::Release) {
            const int before = g.hist.moveCount;
            g.mouseUp();
            r.commits += g.hist.moveCount != before;
        } else {
            g.newGame();
        }
        ++i;
    }
    r.moveNs /= static_cast<double>(std::max(1L, r.moves));
    return r;
}

// The reference: the same number of hover events (no button held), in one
// timed stretch.
double hoverNs(const std::vector<Event>& events, long count)
{
    Game g;
    g.load();
    g.alku();
    const auto t0 = Clock::now();
    long n = 0;
    while (n < count) {
        for (const Event& e : events) {
            if (n == count)
                break;
            if (e.kind == Event::Move) {
                g.mouseMove(e.piece, 0, e.x, e.y);
                ++n;
            }
        }
    }
    const auto t1 = Clock::now();
    return std::chrono::duration<double, std::nano>(t1 - t0).count() / static_cast<double>(count);
}

double median(std::vector<double> v)
{
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

}  // namespace

int main()
{
    const std::vector<Event> events = script();
    std::vector<double> moveNs;
    std::vector<double> hovers;
    Replay last = replay(events);  // warm-up
    for (int run = 0; run < kRuns; ++run) {
        last = replay(events);
        moveNs.push_back(last.moveNs);
        hovers.push_back(hoverNs(events, last.moves));
    }
    const double game = median(moveNs);
    const double reference = median(hovers);
    const bool holds = game < kBoundNs;
    std::printf("%d drags committing %ld moves, %ld pointer-move events with a button held per run, median of %d runs\n",
                kDrags, last.commits, last.moves, kRuns);
    std::printf("%-36s %8.1f ns/event   hover %6.1f ns/event   ratio %5.2f   bound < %.0f ns: %s\n",
                "drag: one pointer-move event", game, reference, reference > 0 ? game / reference : 0.0, kBoundNs,
                holds ? "holds" : "does NOT hold");
    std::printf("TABLE\t%s\t%.1f ns/event\t%.1f ns/event\t%.2f\t< %.0f ns\t%s\n", "drag: one pointer-move event", game,
                reference, reference > 0 ? game / reference : 0.0, kBoundNs, holds ? "yes" : "no");
    return 0;
}
