#include "board/solver.h"

#include "board/layouttable.h"

namespace board {

int Solver::distance(const Layout& at) const
{
    const LayoutEntry e = layoutEntry(at);
    return e.winnable() ? e.leastDrags : kNoWin;
}

Solver::Hint Solver::hint(const Layout& at)
{
    Hint h;
    h.drags = distance(at);
    if (h.drags == kNoWin)
        return h;
    bool chosen = false;
    moves_.forEach(at, [&](const DragMove& m) {
        // A drag that brings the big block to the gate ends the game.
        const int left = isWon(m.after) ? 0 : distance(m.after);
        if (left != h.drags - 1)
            return;
        if (!chosen || m.gesture.plainerThan(h.next.gesture)) {
            h.next = m;
            chosen = true;
        }
    });
    if (!chosen)
        h.drags = kNoWin;  // cannot happen: the table was built from these very drags
    return h;
}

}  // namespace board
