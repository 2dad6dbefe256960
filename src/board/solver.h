#pragma once
// Hints and the solution: the least number of drags from a position to a
// win, and a drag that keeps to it.
//
// Blocks of one shape are alike here: a position is known by its class, the
// cells of the big block and of the lying block, the set of cells of the
// upright blocks and that of the small squares.  The first question builds a
// table of the least number of drags to a win for every class reachable
// from the start layout and from the position asked about: a breadth-first
// search over the drags of DragMoves, then back from the drags that win.
// Later questions look the table up and weigh the drags from the position
// on the board, which name its real blocks.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "board/dragmoves.h"

namespace board {

using ClassKey = std::uint64_t;

// The class of a position, and one position of a class (small squares and
// upright blocks given out in the order of their cells).
ClassKey classKey(const Layout& p);
Layout fromClassKey(ClassKey key);

class Solver {
public:
    static constexpr int kNoWin = -1;

    // The least number of drags from `at` to a win; kNoWin when no drag
    // sequence leads there.
    int distance(const Layout& at);

    struct Hint {
        int drags = kNoWin;  // least drags to a win from the position asked about
        DragMove next;       // the first of them (when drags > 0)
    };
    // The next drag of a shortest way to a win: of the drags that keep to
    // one, a straight pull, else a corner turn, else any other, and of those
    // the one with the fewest pointer points.
    Hint hint(const Layout& at);

    // The size of the table kept between questions.
    std::size_t classes() const { return keys_.size(); }
    std::size_t tableBytes() const;

private:
    static constexpr std::uint16_t kUnknown = 0xFFFF;
    // A depth of the search smaller than this is not shared with a helper.
    static constexpr std::size_t kShared = 64;
    // The drags found from a run of classes: the classes they lead to, and
    // how many of them each class has.
    struct Found {
        std::vector<ClassKey> keys;
        std::vector<std::uint32_t> counts;
    };
    void findDrags(DragMoves& moves, std::size_t from, std::size_t to, Found& found) const;
    // The table's entry for `at`, built or rebuilt first when the table
    // does not know it yet.
    std::uint32_t entryFor(const Layout& at);
    void build();
    std::int64_t find(ClassKey key) const;
    std::uint32_t findOrAdd(ClassKey key);
    void grow();

    DragMoves moves_;
    DragMoves helperMoves_;  // the helper thread's
    std::vector<Layout> roots_;
    std::vector<ClassKey> keys_;        // entry -> class
    std::vector<std::uint16_t> drags_;  // entry -> least drags to a win
    std::vector<std::uint8_t> root_;    // entry -> 1 for a position asked about
    std::vector<std::uint32_t> slots_;  // open addressing: entry + 1, 0 free
};

}  // namespace board
