#pragma once
// Setting up a layout of one's own ("Oma tehtävä"): the ten blocks stand on
// the board or lie in the tray beside it.  This is setting up, not playing:
// a block goes onto any free cells where it fits, whatever stands between,
// and nothing is counted.  A place that is taken or off the board is
// refused and nothing changes.  Once all ten blocks stand on the board, the
// table of every layout tells at once how far the layout is from a win.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "board/layout.h"

namespace board {

class Puzzles;

// What the table says of the layout set up.
struct EditorFigures {
    bool complete = false;   // all ten blocks stand on the board
    bool won = false;        // the big block already stands in front of the gate
    int leastDrags = 0;      // 0: cannot be won
    bool summit = false;     // a local summit: no drag makes it harder
    std::optional<std::size_t> ladder;  // the ladder's puzzle it is
    std::optional<std::size_t> ladderMirror;  // the ladder's puzzle it is the mirror image of
    bool design = false;     // the game's own start (blocks of one shape alike)

    // It can be played: complete, not won yet, and a win can be reached.
    bool playable() const { return complete && !won && leastDrags > 0; }
};

class LayoutEditor {
public:
    explicit LayoutEditor(const Layout& start = Layout::design());

    bool onBoard(int i) const { return onBoard_[static_cast<std::size_t>(i)]; }
    int col(int i) const { return at_.col[static_cast<std::size_t>(i)]; }
    int row(int i) const { return at_.row[static_cast<std::size_t>(i)]; }
    // The block standing on a cell; -1 for a free cell or one off the board.
    int blockAt(int col, int row) const;

    // Block i could stand with its top-left cell at (col, row): every cell
    // on the board and free of the other blocks.
    bool fits(int i, int col, int row) const;
    // Puts block i there, from the tray or from elsewhere on the board;
    // false, and nothing changes, where it does not fit.
    bool place(int i, int col, int row);
    // Moves a block on the board one cell (dc, dr) where it fits there; a
    // block in the tray is put on the first free place where it fits.
    bool step(int i, int dc, int dr);
    // Puts block i on the first place in reading order where it fits.
    bool putFirstFree(int i);
    void toTray(int i);
    // "Tyhjennä": every block in the tray.
    void clear();
    // Every block on its cell of `p`.
    void setLayout(const Layout& p);

    bool complete() const;
    // The blocks where they stand (meaningful once complete).
    const Layout& layout() const { return at_; }

    // The table's figures; the ladder is looked up when `puzzles` is given.
    EditorFigures figures(const Puzzles* puzzles = nullptr) const;

private:
    std::uint32_t cellsOf(int i, int col, int row) const;
    std::uint32_t takenBut(int i) const;

    Layout at_;
    std::array<bool, kPieces> onBoard_{};
};

}  // namespace board
