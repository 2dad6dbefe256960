#include "board/glides.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace board {

namespace {

// The animator counts a glide's ticks in a byte.
constexpr int kMostTicks = 250;

int sign(int v)
{
    return (v > 0) - (v < 0);
}

class GlideList {
public:
    void add(const std::string& pieces, int dx, int dy, int ticks)
    {
        while (ticks > 0) {
            Glide* last = glides_.empty() ? nullptr : &glides_.back();
            if (last && last->pieces == pieces && last->dx == dx && last->dy == dy && last->ticks < kMostTicks) {
                const int more = std::min(ticks, kMostTicks - last->ticks);
                last->ticks += more;
                ticks -= more;
            } else {
                const int n = std::min(ticks, kMostTicks);
                glides_.push_back({pieces, dx, dy, n});
                ticks -= n;
            }
        }
    }
    // One block on its own, across and then down.
    void alone(int piece, int dx, int dy)
    {
        const std::string name(1, static_cast<char>('0' + piece));
        add(name, sign(dx), 0, std::abs(dx));
        add(name, 0, sign(dy), std::abs(dy));
    }
    void append(const std::vector<Glide>& more)
    {
        for (const Glide& g : more)
            add(g.pieces, g.dx, g.dy, g.ticks);
    }
    std::vector<Glide> take() { return std::move(glides_); }

private:
    std::vector<Glide> glides_;
};

using Places = std::array<int, kPieces>;

bool overlap(const Places& left, const Places& top, int a, int b)
{
    return left[a] < left[b] + widthUnits(b) && left[b] < left[a] + widthUnits(a) && top[a] < top[b] + heightUnits(b) &&
           top[b] < top[a] + heightUnits(a);
}

// Moves the blocks of a glide one tick; whether that puts one of them onto
// another block.
bool tick(Places& left, Places& top, const Glide& g)
{
    for (const char c : g.pieces) {
        left[c - '0'] += g.dx;
        top[c - '0'] += g.dy;
    }
    for (const char c : g.pieces)
        for (int q = 0; q < kPieces; ++q)
            if (q != c - '0' && overlap(left, top, c - '0', q))
                return true;
    return false;
}

// Whether the glides, tick by tick from where the blocks stand, ever carry
// a block onto another.
bool slidesThrough(Places left, Places top, const std::vector<Glide>& glides)
{
    for (const Glide& g : glides)
        for (int t = 0; t < g.ticks; ++t)
            if (tick(left, top, g))
                return true;
    return false;
}

// The blocks that moved, each group that moved alike in one tick.  A group
// goes first when it lands clear of the blocks still to move (a block the
// chain shoves ahead before the blocks behind it), the grabbed block's
// group first where that does not matter.
std::vector<Glide> jumps(int grabbed, const Places& left, const Places& top, const Board& b)
{
    std::vector<Glide> groups;
    auto add = [&](int q) {
        const int dx = b.left[q] - left[q];
        const int dy = b.top[q] - top[q];
        if (dx == 0 && dy == 0)
            return;
        const auto same =
            std::find_if(groups.begin(), groups.end(), [&](const Glide& g) { return g.dx == dx && g.dy == dy; });
        if (same == groups.end())
            groups.push_back({std::string(1, static_cast<char>('0' + q)), dx, dy, 1});
        else
            same->pieces += static_cast<char>('0' + q);
    };
    add(grabbed);
    for (int q = 0; q < kPieces; ++q)
        if (q != grabbed)
            add(q);

    std::vector<Glide> ordered;
    Places l = left;
    Places t = top;
    while (!groups.empty()) {
        auto next = std::find_if(groups.begin(), groups.end(), [&](const Glide& g) {
            Places tryLeft = l;
            Places tryTop = t;
            return !tick(tryLeft, tryTop, g);
        });
        if (next == groups.end())
            next = groups.begin();
        tick(l, t, *next);
        ordered.push_back(*next);
        groups.erase(next);
    }
    return ordered;
}

}  // namespace

std::vector<Glide> glidesOf(const Layout& from, const Gesture& g)
{
    Game game;
    game.load();
    setPosition(game, from);
    Board& b = game.board;
    const int p = g.piece;
    const float pressAtX = b.left[p] + g.pressX();
    const float pressAtY = b.top[p] + g.pressY();
    game.mouseMove(p, 0, g.pressX(), g.pressY());
    game.mouseDown(g.pressX(), g.pressY());

    GlideList all;
    for (int e = 0; e < g.length; ++e) {
        GlideList glides;
        const auto left = b.left;
        const auto top = b.top;
        game.mouseMove(p, 1, pressAtX + g.path[e].x - b.left[p], pressAtY + g.path[e].y - b.top[p]);

        // The grabbed block moves along one axis in one event; a block that
        // moves the same way, no further, is pushed and joins it on the way.
        const int dx = b.left[p] - left[p];
        const int dy = b.top[p] - top[p];
        const int length = std::abs(dx) + std::abs(dy);
        struct Joiner {
            int piece;
            int at;  // how far the grabbed block has gone when it joins
        };
        std::vector<Joiner> joiners;
        std::vector<int> others;
        for (int q = 0; q < kPieces; ++q) {
            const int qx = b.left[q] - left[q];
            const int qy = b.top[q] - top[q];
            if (q == p || (qx == 0 && qy == 0))
                continue;
            const bool along = (dx != 0 && dy == 0 && qy == 0 && sign(qx) == sign(dx) && std::abs(qx) <= length) ||
                               (dy != 0 && dx == 0 && qx == 0 && sign(qy) == sign(dy) && std::abs(qy) <= length);
            if (along)
                joiners.push_back({q, length - std::abs(qx + qy)});
            else
                others.push_back(q);
        }
        if (dx != 0 && dy != 0) {
            // Never made by one event; shown as it comes.
            others.push_back(p);
            for (const Joiner& j : joiners)
                others.push_back(j.piece);
            joiners.clear();
        } else {
            std::stable_sort(joiners.begin(), joiners.end(),
                             [](const Joiner& a, const Joiner& c) { return a.at < c.at; });
            std::string moving(1, static_cast<char>('0' + p));
            std::size_t next = 0;
            for (int done = 0; done < length;) {
                while (next < joiners.size() && joiners[next].at <= done)
                    moving += static_cast<char>('0' + joiners[next++].piece);
                const int until = next < joiners.size() ? joiners[next].at : length;
                glides.add(moving, sign(dx), sign(dy), until - done);
                done = until;
            }
        }
        for (const int q : others)
            glides.alone(q, b.left[q] - left[q], b.top[q] - top[q]);
        const std::vector<Glide> event = glides.take();
        all.append(slidesThrough(left, top, event) ? jumps(p, left, top, b) : event);
    }
    return all.take();
}

}  // namespace board
