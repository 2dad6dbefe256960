#include "board/dragmoves.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace board {

namespace {

// The short pull that shows a direction: too little to carry a block onto
// another cell.
constexpr int kPull = 10;
// How far past the end of its range, and how far across, a small square is
// pulled to turn the corner.
constexpr int kBeyond = kCell / 2;

// Right, down, left, up.
constexpr PointerAt kTowards[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};

// A pull or a corner turn that goes on otherwise is no longer plain.
Gesture::Kind atLeastOther(Gesture::Kind k)
{
    return std::max(k, Gesture::Kind::Other);
}

bool onCell(int coordinate)
{
    return coordinate % kCell == 0;
}

// A block's cell as a number 0..19, for a block standing on the board.
int cellIndexAt(int left, int top)
{
    return left / kCell + kCols * (top / kCell);
}

// The key of a position on the board: every block's cell as one digit of
// a number in base 20, block 0 first.
constexpr std::array<std::uint64_t, kPieces> kWherePlace = [] {
    std::array<std::uint64_t, kPieces> place{};
    std::uint64_t p = 1;
    for (int i = kPieces - 1; i >= 0; --i) {
        place[i] = p;
        p *= kCols * kRows;
    }
    return place;
}();

// FNV-1a over a few small numbers.
class Hash {
public:
    void mix(int v)
    {
        h_ ^= static_cast<std::uint32_t>(v);
        h_ *= 1099511628211ull;
    }
    std::uint64_t value() const { return h_; }

private:
    std::uint64_t h_ = 14695981039346656037ull;
};

}  // namespace

void setPosition(Game& g, const Layout& p)
{
    g.restore(p, {}, 0);
    rebuildGrid(g.board);
    g.drag = DragState{};
}

DragMoves::DragMoves(Limits limits)
    : limits_(limits)
{
    limits_.states = std::max(limits_.states, 1);
    limits_.moves = std::max(limits_.moves, 1);
    limits_.events = std::clamp(limits_.events, 1, static_cast<int>(Gesture::kMaxEvents));
    found_.resize(static_cast<std::size_t>(limits_.moves));
    reached_.resize(static_cast<std::size_t>(limits_.states));
    seen_.resize(static_cast<std::size_t>(limits_.states));
    scratch_.load();
}

DragMoves::Snapshot DragMoves::save() const
{
    return {scratch_.board.left, scratch_.board.top, scratch_.drag};
}

void DragMoves::restore(const Snapshot& s)
{
    scratch_.board.left = s.left;
    scratch_.board.top = s.top;
    scratch_.drag = s.drag;
}

void DragMoves::press(int piece)
{
    pressAtX_ = scratch_.board.left[piece] + widthUnits(piece) / 2.0f;
    pressAtY_ = scratch_.board.top[piece] + heightUnits(piece) / 2.0f;
    // The pointer comes onto the block before it presses it.
    scratch_.mouseMove(piece, 0, widthUnits(piece) / 2.0f, heightUnits(piece) / 2.0f);
    scratch_.mouseDown(widthUnits(piece) / 2.0f, heightUnits(piece) / 2.0f);
}

void DragMoves::event(int piece, PointerAt at)
{
    // The window hands the pointer over in the block's own pixels, measured
    // from where the block stands at that moment.
    scratch_.mouseMove(piece, 1, pressAtX_ + at.x - scratch_.board.left[piece],
                       pressAtY_ + at.y - scratch_.board.top[piece]);
}

void DragMoves::showDirection(Gesture& g, PointerAt toward, int along)
{
    auto point = [&](int a, int across) {
        // `across` is measured a quarter turn clockwise from `toward`.
        return PointerAt{static_cast<std::int16_t>(toward.x * a - toward.y * across),
                         static_cast<std::int16_t>(toward.y * a + toward.x * across)};
    };
    if (along > kPull) {
        // Exactly diagonally, where no direction can be told, then a step
        // that tells it with the pointer already far out.
        g.path[g.length++] = point(along - 1, along - 1);
    }
    g.path[g.length++] = point(along, along > kPull ? along - 1 : 0);
}

std::uint64_t DragMoves::stateKey(int piece) const
{
    const Board& b = scratch_.board;
    Hash h;
    h.mix(b.left[piece]);
    h.mix(b.top[piece]);
    for (int k = 0; k < analysed_.chainLen; ++k) {
        h.mix(b.left[analysed_.chainPiece[k]]);
        h.mix(b.top[analysed_.chainPiece[k]]);
    }
    h.mix(scratch_.drag.dragDir);
    h.mix(scratch_.drag.cornerTurned);
    return h.value();
}

Gesture DragMoves::gestureTo(const std::array<Gesture, kMaxStarts>& starts, int reached) const
{
    int k = reached;
    while (reached_[k].from >= 0)
        k = reached_[k].from;
    const Gesture& start = starts[reached_[k].start];
    Gesture g = start;
    g.length = static_cast<std::uint8_t>(start.length + reached_[reached].events);
    g.kind = reached_[reached].kind;
    for (k = reached; reached_[k].from >= 0; k = reached_[k].from)
        g.path[start.length + reached_[k].events - 1] = reached_[k].at;
    return g;
}

void DragMoves::release(const std::array<Gesture, kMaxStarts>& starts, int reached)
{
    const Board& b = scratch_.board;
    // Only the grabbed block and its chain have moved.
    bool moved = false;
    bool inside = true;
    std::uint64_t where = baseWhere_;
    for (unsigned movers = movers_; movers != 0; movers &= movers - 1) {
        const int i = std::countr_zero(movers);
        // Between cells, a state snaps back to one met on the cells.
        if (!onCell(b.left[i]) || !onCell(b.top[i]))
            return;
        if (b.left[i] == base_.left[i] && b.top[i] == base_.top[i])
            continue;
        moved = true;
        inside = inside && b.left[i] >= 0 && b.left[i] + widthUnits(i) <= kCols * kCell && b.top[i] >= 0 &&
                 b.top[i] + heightUnits(i) <= kRows * kCell;
        where += kWherePlace[i] * static_cast<std::uint64_t>(cellIndexAt(b.left[i], b.top[i]) -
                                                             cellIndexAt(base_.left[i], base_.top[i]));
    }
    if (!moved)
        return;  // nothing to commit
    // Where the blocks stand, as a key: exactly, while all are on the board.
    if (!inside) {
        Hash h;
        for (int i = 0; i < kPieces; ++i) {
            h.mix(b.left[i]);
            h.mix(b.top[i]);
        }
        where = h.value() | (std::uint64_t{1} << 63);
    }
    int start = reached;
    while (reached_[start].from >= 0)
        start = reached_[start].from;
    Gesture made;
    made.length = static_cast<std::uint8_t>(starts[reached_[start].start].length + reached_[reached].events);
    made.kind = reached_[reached].kind;
    for (int k = 0; k < releasedCount_; ++k) {
        if (released_[k].where != where)
            continue;
        // Released like this before: only a plainer gesture is news.
        const int f = released_[k].found;
        if (f >= 0 && made.plainerThan(found_[f].gesture))
            found_[f].gesture = gestureTo(starts, reached);
        return;
    }

    bool kept;
    Layout after;
    if (inside) {
        // Every block stands on a cell within the board, where the commit's
        // snap leaves it: the commit keeps the move exactly when tila's
        // rebuild of the grid takes the position.
        probe_.left = b.left;
        probe_.top = b.top;
        kept = rebuildGrid(probe_);
        for (int i = 0; i < kPieces; ++i) {
            after.col[i] = static_cast<std::uint8_t>(b.left[i] / kCell);
            after.row[i] = static_cast<std::uint8_t>(b.top[i] / kCell);
        }
    } else {
        // A block pushed past the edge: the commit itself, whose snap puts
        // it back on the board, decides.  It runs on a copy of the game, so
        // that the drag under way goes on.
        committed_ = scratch_;
        committed_.hist.moveCount = 0;
        committed_.hist.historyPos = 0;
        const Release released = committed_.mouseUp();
        kept = released == Release::Move || released == Release::Win;
        after = layoutOf(committed_.board);
    }
    // The move stands, or the commit takes an impossible position back.
    int f = -1;
    if (kept) {
        f = 0;
        while (f < foundCount_ && !(found_[f].after == after))
            ++f;
        if (f == foundCount_ && foundCount_ < limits_.moves) {
            found_[foundCount_++] = {gestureTo(starts, reached), after};
            usage_.moves = std::max(usage_.moves, foundCount_);
        } else if (f < foundCount_ && made.plainerThan(found_[f].gesture)) {
            found_[f].gesture = gestureTo(starts, reached);
        } else if (f == foundCount_) {
            usage_.cut = true;
            f = -1;
        }
    }
    if (releasedCount_ < kMaxReleased)
        released_[releasedCount_++] = {where, f};
}

void DragMoves::walk(int piece, const Snapshot& pressed, const std::array<Gesture, kMaxStarts>& starts,
                     int startCount, int first)
{
    // Breadth first, so that each state is reached by the fewest points.  A
    // state met again is news only when the gesture to it is plainer.
    int count = 0;
    auto reach = [&](int from, int start, PointerAt at, Gesture::Kind kind) {
        const std::uint64_t key = stateKey(piece);
        for (int k = 0; k < count; ++k)
            if (seen_[k] == key && reached_[k].kind <= kind)
                return;
        const int events = from < 0 ? 0 : reached_[from].events + 1;
        const int length = starts[start].length + events;
        if (count == limits_.states || length > limits_.events) {
            usage_.cut = true;
            return;
        }
        usage_.states = std::max(usage_.states, count + 1);
        usage_.events = std::max(usage_.events, length);
        seen_[count] = key;
        reached_[count++] = {save(), at, static_cast<std::int16_t>(from), static_cast<std::uint8_t>(start),
                             static_cast<std::uint8_t>(events), kind};
    };
    for (int k = 0; k < startCount; ++k) {
        // The first start has just been played.
        if (k > 0) {
            restore(pressed);
            for (int e = 0; e < starts[k].length; ++e)
                event(piece, starts[k].path[e]);
        } else {
            for (int e = first; e < starts[k].length; ++e)
                event(piece, starts[k].path[e]);
            analysed_ = scratch_.drag;
            movers_ = 1u << piece;
            for (int c = 0; c < analysed_.chainLen; ++c)
                movers_ |= 1u << analysed_.chainPiece[c];
        }
        if (scratch_.drag.dragDir != DirNone)
            reach(-1, k, starts[k].path[starts[k].length - 1], starts[k].kind);
    }
    // A turn refused at one end of the range is refused there for good: the
    // corner test reads the grid of the grab and where the square stands.
    // Bit 4 * (direction - 1) + 2 * end + side.
    std::uint32_t refusedTurns = 0;

    for (int here = 0; here < count; ++here) {
        restore(reached_[here].state);
        release(starts, here);

        const DragState d = reached_[here].state.drag;
        const Gesture::Kind was = reached_[here].kind;
        const bool horizontal = isHorizontal(d.dragDir);
        // Towards higher columns or rows, or lower: the way the drag goes
        // (after a corner turn, the way across).
        const int forward = d.dragDir == DirRight || d.dragDir == DirDown ? 1 : -1;
        const int coord = horizontal ? scratch_.board.left[piece] : scratch_.board.top[piece];
        // The block's coordinate follows the pointer's offset on the drag's axis.
        const int atPress = horizontal ? d.downLeft : d.downTop;
        const PointerAt last = reached_[here].at;
        auto along = [&](int target) {
            PointerAt at = last;
            (horizontal ? at.x : at.y) = static_cast<std::int16_t>(target - atPress);
            return at;
        };
        auto step = [&](PointerAt at) {
            restore(reached_[here].state);
            event(piece, at);
        };

        // One cell either way (from between cells, to the cells on either side).
        const int below = coord - ((coord % kCell) + kCell) % kCell;
        const int targets[2] = {onCell(coord) ? coord - kCell : below, below + kCell};
        const int lo = d.dragMin;
        const int hi = d.dragMax;
        for (const int target : targets) {
            if (target >= lo && target <= hi && target != coord) {
                const PointerAt at = along(target);
                step(at);
                // Only on the way the drag goes does a pull stay plain.
                reach(here, reached_[here].start, at, (target - coord) * forward > 0 ? was : atLeastOther(was));
            }
        }

        // A small square at an end of its range: pulled on past the end and
        // to either side, it turns the corner if the cell there allows.
        if (!isSmall(piece) || d.cornerTurned != 0)
            continue;
        for (int e = 0; e < 2; ++e) {
            const int end = e == 0 ? hi : lo;
            if (coord != end || (e == 1 && lo == hi))
                continue;
            for (int side = 0; side < 2; ++side) {
                const std::uint32_t bit = 1u << (4 * (d.dragDir - 1) + 2 * e + side);
                if (refusedTurns & bit)
                    continue;
                PointerAt at = along(e == 0 ? end + kBeyond : end - kBeyond);
                (horizontal ? at.y : at.x) = static_cast<std::int16_t>(side == 0 ? kBeyond : -kBeyond);
                step(at);
                // Plain at the end a straight pull brings the square to.
                const bool plain = was == Gesture::Kind::Pull && end == (forward > 0 ? hi : lo);
                if (scratch_.drag.cornerTurned != 0)
                    reach(here, reached_[here].start, at, plain ? Gesture::Kind::CornerTurn : atLeastOther(was));
                else
                    refusedTurns |= bit;
            }
        }
    }
}

void DragMoves::forEach(const Layout& from, const std::function<void(const DragMove&)>& found)
{
    // Entry 0 is where a commit that is refused steps back to.
    setPosition(scratch_, from);
    base_ = scratch_.board;
    probe_ = base_;
    baseWhere_ = 0;
    for (int i = 0; i < kPieces; ++i)
        baseWhere_ += kWherePlace[i] * static_cast<std::uint64_t>(cellIndexAt(base_.left[i], base_.top[i]));
    foundCount_ = 0;
    releasedCount_ = 0;
    usage_ = Usage{};

    // The rows and columns that hold an empty cell.
    unsigned emptyRows = 0;
    unsigned emptyCols = 0;
    for (int k = 0; k < 2; ++k) {
        emptyRows |= 1u << base_.emptyRow[k];
        emptyCols |= 1u << base_.emptyCol[k];
    }

    std::array<Gesture, kMaxStarts> starts{};
    for (int piece = 0; piece < kPieces; ++piece) {
        for (const PointerAt toward : kTowards) {
            // The first direction looks for an empty cell along the block's
            // top row or left column, towards the edge it heads for: without
            // one it is refused before anything is analysed, and nothing
            // happens until another direction shows.
            const bool horizontal = toward.x != 0;
            const int line = horizontal ? from.row[piece] : from.col[piece];
            if (!((horizontal ? emptyRows : emptyCols) >> line & 1u))
                continue;
            if (!emptyCellAhead(base_, horizontal, line, horizontal ? from.col[piece] : from.row[piece],
                                toward.x + toward.y))
                continue;
            // Only where the blocks stand changes before a release.
            scratch_.cancelDrag();
            scratch_.board.left = base_.left;
            scratch_.board.top = base_.top;
            scratch_.drag = DragState{};
            press(piece);
            const Snapshot pressed = save();
            Gesture pull;
            pull.piece = static_cast<std::uint8_t>(piece);
            showDirection(pull, toward, kPull);
            event(piece, pull.path[0]);
            const DragState d = scratch_.drag;
            if (d.dragDir != DirNone) {
                // Room found (or a blocked upright or square, which stays
                // blocked for the whole drag).
                if (d.gapCount == 0)
                    continue;
                // The direction shown at once, or when the block can jump
                // to a cell ahead of it.  A jump differs from a walk only
                // where the chain has a block ahead to jump past.
                int n = 0;
                starts[n] = pull;
                starts[n++].kind = Gesture::Kind::Pull;
                const int ahead = toward.x + toward.y;
                bool chainAhead = false;
                for (int k = 0; k < d.chainLen; ++k)
                    chainAhead = chainAhead || d.chainOffset[k] * ahead > 0;
                const int room = !chainAhead ? 0
                                 : ahead > 0 ? d.dragMax - (horizontal ? d.downLeft : d.downTop)
                                             : (horizontal ? d.downLeft : d.downTop) - d.dragMin;
                for (int jump = kCell; jump <= room; jump += kCell) {
                    starts[n] = Gesture{};
                    starts[n].piece = static_cast<std::uint8_t>(piece);
                    starts[n].kind = Gesture::Kind::Jump;
                    showDirection(starts[n++], toward, jump);
                }
                walk(piece, pressed, starts, n, 1);
                continue;
            }
            // Refused with nothing found: nothing has moved, and the next
            // direction starts afresh, as a drag that way would.
            if (d.gapCount == 0)
                continue;
            // Refused after the analysis found room: the range stays for
            // whichever direction the pointer shows next.
            int n = 0;
            for (const PointerAt next : kTowards) {
                for (const int along : {kPull, kCell, 2 * kCell}) {
                    starts[n] = pull;
                    starts[n].kind = along == kPull ? Gesture::Kind::Other : Gesture::Kind::Jump;
                    showDirection(starts[n++], next, along);
                }
            }
            walk(piece, pressed, starts, n, 1);
        }
    }
    for (int k = 0; k < foundCount_; ++k)
        found(found_[k]);
}

Layout afterRandomDrags(DragMoves& moves, Layout from, int drags, std::mt19937& random)
{
    std::vector<Layout> next;
    for (int k = 0; k < drags; ++k) {
        next.clear();
        moves.forEach(from, [&next](const DragMove& m) {
            if (!isWon(m.after))
                next.push_back(m.after);
        });
        if (next.empty())
            break;
        from = next[random() % next.size()];
    }
    return from;
}

}  // namespace board
