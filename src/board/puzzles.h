#pragma once
// The puzzles beside the game's own start: the ladder, one layout for each
// least number of drags from 5 up to the hardest there is, and layouts
// drawn at random by difficulty.  All are chosen from the table of every
// layout.
//
// A good puzzle start is a local summit: no drag from it leads to a layout
// that can be won but needs more drags (otherwise it is only a shortcut
// into a harder puzzle).  Layouts are chosen among the local summits where
// there are any, else among all layouts that fit.  A layout and its mirror
// image are one puzzle: where both fit, the one with the smaller class key
// stays (the drags are not quite the same left and right, so the mirror
// image may need another number of drags, and then it does not fit).  The
// ladder takes the smallest class key of each count, so the ladder and its
// numbering are the same on every machine.  The game's own start layout
// (and its mirror image) is none of them: it is the game itself, and the
// puzzles come beside it.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "board/classkey.h"

namespace board {

struct Puzzle {
    ClassKey key = 0;
    int leastDrags = 0;
    bool summit = false;  // a local summit

    // The layout put on the board: like blocks numbered in reading order.
    Layout layout() const { return fromClassKey(key); }
};

// The least numbers of drags of a difficulty, both ends included.
enum class Difficulty { Helppo, Keskivaikea, Vaikea, Mestari };
// Every difficulty, from the easiest.
inline constexpr Difficulty kDifficulties[] = {Difficulty::Helppo, Difficulty::Keskivaikea, Difficulty::Vaikea,
                                               Difficulty::Mestari};
struct DragBand {
    int least = 0;
    int most = 0;
    bool holds(int drags) const { return drags >= least && drags <= most; }
};
DragBand dragBand(Difficulty d);

class Puzzles {
public:
    static constexpr int kEasiest = 5;

    Puzzles();

    // From the easiest to the hardest: ladder()[k] needs kEasiest + k drags.
    const std::vector<Puzzle>& ladder() const { return ladder_; }

    // The puzzle of the ladder whose layout this is (blocks of one shape
    // alike), if any: a saved game's first position tells which it was.
    std::optional<std::size_t> ladderIndexOf(const Layout& start) const;

    // The puzzle of the ladder whose mirror image this layout is, when it
    // needs as many drags as that puzzle: the same puzzle seen the other
    // way round.  None for the puzzle's own layout (a layout that is its
    // own mirror image is simply that puzzle).
    std::optional<std::size_t> ladderIndexOfMirror(const Layout& start) const;

    // What a random puzzle of the band is drawn from, in class key order.
    std::vector<Puzzle> candidates(DragBand band) const;

    // One of them; `below(n)` answers a random number from 0 to n - 1.
    std::optional<Puzzle> random(Difficulty d, const std::function<std::uint64_t(std::uint64_t)>& below) const;

private:
    std::vector<Puzzle> ladder_;
};

}  // namespace board
