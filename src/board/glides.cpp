#include "board/glides.h"

#include <algorithm>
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
    std::vector<Glide> take() { return std::move(glides_); }

private:
    std::vector<Glide> glides_;
};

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

    GlideList glides;
    for (int e = 0; e < g.length; ++e) {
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
    }
    return glides.take();
}

}  // namespace board
