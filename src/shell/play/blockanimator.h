#pragma once
// The block animator: glides blocks across the board by a fixed step per
// tick of its timer Timer4, for a fixed number of ticks, and then hands
// control back to whoever started the glide.
//
// It owns Timer4, the fields of the glide under way (animPieces, animDx,
// animDy, animTick, animLimit) and the clock that keeps a late timer from
// stretching a glide.  It moves the blocks of the board model and nothing
// else: it tests for no other block and no edge, and it leaves the grid
// alone.  The demonstration, the win's exit glide and the drags played for
// the player start their glides here; a list of glides runs one after
// another, and the end of the last runs the callback of its starter.

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "board/board.h"
#include "board/glides.h"

namespace shell {

class BlockAnimator : public QObject {
    Q_OBJECT
public:
    // `moved` runs after every tick, to show the blocks where the model has them.
    BlockAnimator(board::Board& board, std::function<void()> moved, QObject* parent = nullptr);

    // The animator's timer, 20 ms in the window design; its interval is the
    // last one set.
    QTimer* Timer4;

    // The glide under way, as the start of each glide of a list sets it.
    QString animPieces;          // block indices as digits, "9813"
    std::int16_t animDx = 0;     // step per tick, in board units
    std::int16_t animDy = 0;
    std::int16_t animTick = 0;   // ticks done
    std::uint8_t animLimit = 0;  // the glide ends when animTick passes it

    // Glides the blocks through `glides`, one after another, at Timer4's
    // interval; `ended` runs once when the last has ended.  Whatever glided
    // before stops without its end.
    void start(std::vector<board::Glide> glides, std::function<void()> ended);
    // The same at `paceMs` a tick, for these glides only: Timer4 has its
    // interval back before `ended` runs, or when they are stopped.
    void start(std::vector<board::Glide> glides, std::function<void()> ended, int paceMs);
    // Ends the glides under way where they stand, without running their end.
    void stop();
    bool running() const { return Timer4->isActive(); }

    // One tick: every listed block moves one step; the tick that ends a
    // glide begins the next of the list, or runs the end.
    void Timer4_Timer();

    // Glide ticks due when a timer tick comes elapsedNs after the glide's
    // first tick, with `done` ticks done and `remaining` still to do.
    static int glideTicksDue(qint64 elapsedNs, int intervalMs, int done, int remaining);

private:
    // Timer4's own tick: runs as many glide ticks as are due by the time
    // since the glide's first tick (at least one, at most the rest of the
    // glide), so a late timer does not stretch the glide.
    void fired();
    void run(std::vector<board::Glide> glides, std::function<void()> ended);
    void begin(const board::Glide& glide);
    // The list has ended: the pace goes, and the end runs.
    void finish();
    void givePaceBack();

    board::Board& board_;
    std::function<void()> moved_;
    std::vector<board::Glide> glides_;
    std::size_t next_ = 0;            // the glide of the list that comes next
    std::function<void()> ended_;
    std::optional<int> intervalBefore_;  // Timer4's interval while glides have a pace of their own
    QElapsedTimer glideClock;         // runs from the first tick of a glide
};

}  // namespace shell
