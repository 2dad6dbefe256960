#include "shell/play/moveplayer.h"

#include <utility>

#include "board/glides.h"
#include "board/layout.h"
#include "shell/play/blockanimator.h"

namespace shell {

namespace {

constexpr int kButton = 1;             // the left button: the drags played here are made with it
constexpr int kTickOfPlayedGlide = 20;  // ms a unit: the demonstration's pace

// The way a direction heads along its axis: +1 right and down, -1 left and up.
int heading(int direction)
{
    return direction == board::DirRight || direction == board::DirDown ? 1 : -1;
}

}  // namespace

MovePlayer::MovePlayer(board::Game& game, BlockAnimator& animator, BoardGate& gate, MoveHost& host, QObject* parent)
    : QObject(parent), game_(game), animator_(animator), gate_(gate), host_(host)
{
}

Verdict MovePlayer::takeHold(int piece, BoardInput input)
{
    if (game_.dragging() || piece < 0 || piece >= board::kPieces)
        return Verdict::Refuse;
    const Verdict verdict = gate_.ask(input);
    if (verdict != Verdict::Take)
        return verdict;
    const float x = board::widthUnits(piece) / 2.0f;
    const float y = board::heightUnits(piece) / 2.0f;
    piece_ = piece;
    pressAtX_ = float(game_.board.left[piece]) + x;
    pressAtY_ = float(game_.board.top[piece]) + y;
    pointer_ = {};
    host_.grab(piece, kButton, x, y);
    return Verdict::Take;
}

void MovePlayer::pointTo(Pointer at)
{
    // In the block's own pixels, wherever it stands by now.
    const board::Board& b = game_.board;
    game_.mouseMove(piece_, kButton, pressAtX_ + float(at.x - b.left[piece_]), pressAtY_ + float(at.y - b.top[piece_]));
}

bool MovePlayer::moveOneCell(board::DragDirection direction)
{
    if (direction == board::DirNone || playing_ || !game_.dragging())
        return false;
    const board::Game before = game_;
    const Pointer from = pointer_;
    board::Board& b = game_.board;
    const bool alongX = board::isHorizontal(direction);
    const int step = heading(direction);
    const int startAlong = alongX ? b.left[piece_] : b.top[piece_];
    const int startAcross = alongX ? b.top[piece_] : b.left[piece_];

    const board::DragState& d = game_.drag;
    if (d.dragDir != board::DirNone && board::isHorizontal(d.dragDir) != alongX) {
        // Across the drag's way: pulled past the end of the range where the
        // block stands, the pointer makes a small square turn its corner.
        const bool dragX = board::isHorizontal(d.dragDir);
        const int at = dragX ? b.left[piece_] : b.top[piece_];
        int pull = 0;
        if (at == d.dragMax && (at != d.dragMin || heading(d.dragDir) > 0))
            pull = 1;
        else if (at == d.dragMin)
            pull = -1;
        if (pull != 0) {
            (dragX ? pointer_.x : pointer_.y) += pull;
            pointTo(pointer_);
        }
    }
    for (int k = 0; k < board::kCell; ++k) {
        (alongX ? pointer_.x : pointer_.y) += step;
        pointTo(pointer_);
    }

    const int along = alongX ? b.left[piece_] : b.top[piece_];
    const int across = alongX ? b.top[piece_] : b.left[piece_];
    if (along != startAlong + step * board::kCell || across != startAcross) {
        game_ = before;
        pointer_ = from;
        return false;
    }
    host_.blocksMoved();
    return true;
}

board::Release MovePlayer::putDown()
{
    if (!game_.dragging())
        return board::Release::Nothing;
    const board::Release released = game_.mouseUp(kButton);
    host_.blocksMoved();
    return released;
}

void MovePlayer::cancel()
{
    if (!playing_ && !game_.dragging())
        return;
    if (std::exchange(playing_, false))
        animator_.stop();
    game_.cancelDrag();
    host_.blocksMoved();
    if (auto done = std::exchange(done_, nullptr))
        done(board::Release::Nothing);
}

void MovePlayer::play(const board::DragMove& move, BoardInput input, std::function<void(board::Release)> done)
{
    const board::Layout at = board::layoutOf(game_.board);
    done_ = std::move(done);
    if (takeHold(move.gesture.piece, input) != Verdict::Take) {
        if (auto d = std::exchange(done_, nullptr))
            d(board::Release::Nothing);
        return;
    }
    playing_ = true;
    animator_.start(board::glidesOf(at, move.gesture), [this] { glidesEnded(); }, kTickOfPlayedGlide);
}

void MovePlayer::glidesEnded()
{
    // The release: the move is committed as a player's drag is.  A win
    // starts the big block's glide out, at its own pace: the animator has
    // its interval back by now.
    playing_ = false;
    const board::Release released = putDown();
    if (auto done = std::exchange(done_, nullptr))
        done(released);
}

void MovePlayer::finish()
{
    while (playing_ && animator_.running())
        animator_.Timer4_Timer();
    if (playing_)
        glidesEnded();  // its glides were stopped under it
}

}  // namespace shell
