/*
 * Plays lists of glides on Timer4: each tick steps the listed blocks of the board model, the tick
 * past animLimit begins the next glide, and after the last the saved interval returns and the end
 * callback runs once; stop drops the list without running it.
 */
#include "shell/play/blockanimator.h"

#include <algorithm>
#include <utility>

namespace shell {

BlockAnimator::BlockAnimator(board::Board& board, std::function<void()> moved, QObject* parent)
    : QObject(parent), Timer4(new QTimer(this)), board_(board), moved_(std::move(moved))
{
    Timer4->setInterval(20);
    Timer4->setTimerType(Qt::PreciseTimer);
    connect(Timer4, &QTimer::timeout, this, &BlockAnimator::fired);
}

void BlockAnimator::start(std::vector<board::Glide> glides, std::function<void()> ended)
{
    stop();
    run(std::move(glides), std::move(ended));
}

void BlockAnimator::start(std::vector<board::Glide> glides, std::function<void()> ended, int paceMs)
{
    stop();
    // Read after stop(), so a pace still held from an earlier list has been given back and is not
    // kept as the normal interval.
    intervalBefore_ = Timer4->interval();
    Timer4->setInterval(paceMs);
    run(std::move(glides), std::move(ended));
}

void BlockAnimator::stop()
{
    Timer4->stop();
    glides_.clear();
    next_ = 0;
    ended_ = nullptr;
    givePaceBack();
}

void BlockAnimator::run(std::vector<board::Glide> glides, std::function<void()> ended)
{
    glides_ = std::move(glides);
    ended_ = std::move(ended);
    if (glides_.empty()) {
        finish();
        return;
    }
    next_ = 1;
    begin(glides_.front());
}

void BlockAnimator::finish()
{
    glides_.clear();
    next_ = 0;
    // The end may start the next glide at once, at its own pace.
    givePaceBack();
    // Taken out before it runs, so an end that starts new glides keeps its own callback instead of
    // having it cleared afterwards.
    if (auto done = std::exchange(ended_, nullptr))
        done();
}

void BlockAnimator::givePaceBack()
{
    if (intervalBefore_)
        Timer4->setInterval(*std::exchange(intervalBefore_, std::nullopt));
}

void BlockAnimator::begin(const board::Glide& glide)
{
    animPieces = QString::fromStdString(glide.pieces);
    animDx = static_cast<std::int16_t>(glide.dx);
    animDy = static_cast<std::int16_t>(glide.dy);
    // The ticks are numbered from 0: a glide of 5 ticks gets limit 4 and ends when animTick
    // reaches 5.
    animLimit = static_cast<std::uint8_t>(glide.ticks - 1);
    animTick = 0;
    Timer4->start();
}

void BlockAnimator::Timer4_Timer()
{
    for (const QChar c : animPieces) {
        const int i = c.digitValue();
        if (i < 0 || i >= board::kPieces)
            continue;
        board_.left[i] += animDx;
        board_.top[i] += animDy;
    }
    ++animTick;
    moved_();
    if (animTick <= animLimit)
        return;
    Timer4->stop();
    if (next_ < glides_.size()) {
        begin(glides_[next_++]);
        return;
    }
    finish();
}

int BlockAnimator::glideTicksDue(qint64 elapsedNs, int intervalMs, int done, int remaining)
{
    // By the clock, the first tick and one more for every full interval since.
    const qint64 interval = std::max(intervalMs, 1) * qint64(1000000);
    // At 20 ms, a timeout 65 ms after the first tick with 1 tick done gives 1 + 3 - 1 = 3 ticks
    // due, clamped to at least 1 and to those remaining.
    const qint64 due = 1 + std::max<qint64>(elapsedNs, 0) / interval - done;
    return int(std::clamp<qint64>(due, 1, std::max(remaining, 1)));
}

void BlockAnimator::fired()
{
    // Each glide begun inside a tick has animTick back at 0, so its clock starts afresh at its own
    // first timeout.
    if (animTick == 0)
        glideClock.start();
    const int remaining = animLimit + 1 - animTick;
    const int ticks = glideTicksDue(glideClock.nsecsElapsed(), Timer4->interval(), animTick, remaining);
    // The last of them ends the glide and may start the next one.
    for (int k = 0; k < ticks; ++k)
        Timer4_Timer();
}

}  // namespace shell
