#pragma once
// Hints and the solution: the least number of drags from a position to a
// win, and a drag that keeps to it.
//
// Both come from the table of every layout (layouttable.h), so any position
// is answered at once, the first question too.  The drag is found among the
// drags from the position on the board (DragMoves), which name its real
// blocks: of those that lead to a layout one drag nearer the win, the one a
// player copies most easily.

#include "board/classkey.h"
#include "board/dragmoves.h"

namespace board {

class Solver {
public:
    static constexpr int kNoWin = -1;

    // The least number of drags from `at` to a win; kNoWin when no drag
    // sequence leads there.
    int distance(const Layout& at) const;

    struct Hint {
        int drags = kNoWin;  // least drags to a win from the position asked about
        DragMove next;       // the first of them (when drags > 0)
    };
    // The next drag of a shortest way to a win: of the drags that keep to
    // one, a straight pull, else a corner turn, else any other, and of those
    // the one with the fewest pointer points.
    Hint hint(const Layout& at);

private:
    DragMoves moves_;
};

}  // namespace board
