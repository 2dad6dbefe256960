// The solver behind the hints: the drags it finds from a position, played
// as pointer drags through the game; a search over every pointer path on a
// fine grid that finds no other; the plainest gesture kept for each drag,
// and the room the search has; the shortest way from the start layout;
// positions from which nothing wins; and the glides that show a drag.

#include <QtTest>

#include <random>
#include <set>
#include <unordered_set>

#include "board/boardfixture.h"
#include "board/glides.h"
#include "board/solver.h"

using namespace board;
using fixture::Rows;

Q_DECLARE_METATYPE(Rows)

namespace {

QString show(const Layout& p)
{
    return QString::fromStdString(fixture::str(fixture::rowsOf(p)));
}

// Drives one block as the window does: the press on the middle of the
// block, then one pointer event per point of the path, each handed over in
// the block's own pixels as it stands at that moment.
class Hand {
public:
    Hand(Game& g, const Gesture& m)
        : g_(g), piece_(m.piece), atX_(g.board.left[m.piece] + m.pressX()), atY_(g.board.top[m.piece] + m.pressY())
    {
        g.mouseMove(piece_, 0, m.pressX(), m.pressY());
        g.mouseDown(m.pressX(), m.pressY());
    }
    void to(PointerAt at)
    {
        g_.mouseMove(piece_, 1, atX_ + at.x - g_.board.left[piece_], atY_ + at.y - g_.board.top[piece_]);
    }

private:
    Game& g_;
    int piece_;
    float atX_;
    float atY_;
};

// Random positions: from games of random drags from the start layout, or
// any position the board can hold (each block dropped on a free place).
std::vector<Layout> positions(const QString& source, int count)
{
    std::mt19937 rng(2024);
    std::vector<Layout> found;
    DragMoves moves;
    while (int(found.size()) < count) {
        Layout p = Layout::design();
        if (source == QLatin1String("reachable")) {
            found.push_back(afterRandomDrags(moves, p, int(rng() % 100), rng));
            continue;
        }
        Board b;
        readStartLayout(b);
        bool free[kRows][kCols];
        std::fill(&free[0][0], &free[0][0] + kRows * kCols, true);
        bool placed = true;
        for (const int i : {9, 8, 4, 5, 6, 7, 0, 1, 2, 3}) {
            std::vector<std::pair<int, int>> places;
            for (int r = 0; r + heightCells(i) <= kRows; ++r)
                for (int c = 0; c + widthCells(i) <= kCols; ++c) {
                    bool fits = true;
                    for (int dr = 0; dr < heightCells(i); ++dr)
                        for (int dc = 0; dc < widthCells(i); ++dc)
                            fits = fits && free[r + dr][c + dc];
                    if (fits)
                        places.push_back({c, r});
                }
            if (places.empty()) {
                placed = false;
                break;
            }
            const auto [c, r] = places[rng() % places.size()];
            p.col[i] = std::uint8_t(c);
            p.row[i] = std::uint8_t(r);
            for (int dr = 0; dr < heightCells(i); ++dr)
                for (int dc = 0; dc < widthCells(i); ++dc)
                    free[r + dr][c + dc] = false;
        }
        if (placed)
            found.push_back(p);
    }
    return found;
}

// Every position that a committed drag of any block reaches, found by
// trying every pointer path whose events lie on a grid of `step` units
// around the press point, each event one grid step from the last (in any
// of eight directions), within `reach` units of the press point.
std::set<QString> everyDrag(const Layout& from, int step, int reach)
{
    struct State {
        std::array<int, kPieces> left;
        std::array<int, kPieces> top;
        DragState drag;
        int x;
        int y;
    };
    // A 64-bit hash of everything that decides what the next event does.
    auto keyOf = [](const State& s) {
        std::uint64_t h = 14695981039346656037ull;
        auto add = [&h](int v) {
            h ^= std::uint32_t(v);
            h *= 1099511628211ull;
        };
        for (int i = 0; i < kPieces; ++i) {
            add(s.left[i]);
            add(s.top[i]);
        }
        const DragState& d = s.drag;
        for (int v : {int(d.dragDir), int(d.cornerTurned), int(d.gapCount), int(d.dragMin), int(d.dragMax),
                      int(d.chainLen), s.x, s.y})
            add(v);
        for (int c = 0; c < d.chainLen; ++c) {
            add(d.chainPiece[c]);
            add(d.chainOffset[c]);
        }
        return h;
    };

    std::set<QString> reached;
    Game g;
    g.load();
    for (int piece = 0; piece < kPieces; ++piece) {
        setPosition(g, from);
        const Board start = g.board;
        Gesture press;
        press.piece = std::uint8_t(piece);
        Hand hand(g, press);
        std::vector<State> states{{g.board.left, g.board.top, g.drag, 0, 0}};
        std::unordered_set<std::uint64_t> seen{keyOf(states[0])};
        std::set<std::pair<std::array<int, kPieces>, std::array<int, kPieces>>> released;
        for (std::size_t k = 0; k < states.size(); ++k) {
            const State s = states[k];
            if (released.insert({s.left, s.top}).second) {
                // Released on a copy: the drag goes on on the other.
                Game copy = g;
                copy.board = start;
                copy.board.left = s.left;
                copy.board.top = s.top;
                copy.drag = s.drag;
                copy.hist.moveCount = 0;
                copy.hist.historyPos = 0;
                copy.mouseUp();
                if (copy.hist.moveCount == 1)
                    reached.insert(show(layoutOf(copy.board)));
            }
            for (int dx = -step; dx <= step; dx += step)
                for (int dy = -step; dy <= step; dy += step) {
                    const int x = s.x + dx;
                    const int y = s.y + dy;
                    if ((dx == 0 && dy == 0) || std::abs(x) > reach || std::abs(y) > reach)
                        continue;
                    g.board = start;
                    g.board.left = s.left;
                    g.board.top = s.top;
                    g.drag = s.drag;
                    hand.to({std::int16_t(x), std::int16_t(y)});
                    const State next{g.board.left, g.board.top, g.drag, x, y};
                    if (seen.insert(keyOf(next)).second)
                        states.push_back(next);
                }
        }
    }
    return reached;
}

// Where the blocks stand when the glides of a drag have run, tick by tick;
// `through` tells whether a tick ever put a block onto another.
std::pair<std::array<int, kPieces>, std::array<int, kPieces>> afterGlides(const Layout& from,
                                                                            const std::vector<Glide>& glides,
                                                                            bool& through)
{
    Board b;
    readStartLayout(b, from);
    auto overlap = [&b](int i, int j) {
        return b.left[i] < b.left[j] + widthUnits(j) && b.left[j] < b.left[i] + widthUnits(i) &&
               b.top[i] < b.top[j] + heightUnits(j) && b.top[j] < b.top[i] + heightUnits(i);
    };
    through = false;
    for (const Glide& gl : glides)
        for (int t = 0; t < gl.ticks; ++t) {
            for (const char c : gl.pieces) {
                b.left[c - '0'] += gl.dx;
                b.top[c - '0'] += gl.dy;
            }
            for (int i = 0; i < kPieces; ++i)
                for (int j = i + 1; j < kPieces; ++j)
                    through = through || overlap(i, j);
        }
    return {b.left, b.top};
}

QString pathOf(const Gesture& g)
{
    QStringList points;
    for (int e = 0; e < g.length; ++e)
        points << QStringLiteral("%1,%2").arg(g.path[e].x).arg(g.path[e].y);
    return points.join(QLatin1Char(' '));
}

// Positions from the drag tests, where the push chains do their oddest.
void addPositionRows()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("count");
    QTest::addColumn<Rows>("rows");
    QTest::newRow("start layout") << "fixed" << 1 << fixture::kStart;
    QTest::newRow("refused forward, room behind")
        << "fixed" << 1 << Rows{".14.", "5647", "5607", "9923", "9988"};
    QTest::newRow("distance-0 entry") << "fixed" << 1 << Rows{".996", "0996", "1883", "2457", ".457"};
    QTest::newRow("one drag pushes two blocks, one below")
        << "fixed" << 1 << Rows{"9946", "9946", "5210", "5.37", ".887"};
    QTest::newRow("big block pushed, side scan refuses")
        << "fixed" << 1 << Rows{"56.1", "5688", "4.27", "4997", "0993"};
    QTest::newRow("reachable positions") << "reachable" << 30 << Rows{};
    QTest::newRow("positions the board can hold") << "holdable" << 30 << Rows{};
}

std::vector<Layout> positionsOfRow(const QString& source, int count, const Rows& rows)
{
    return source == QLatin1String("fixed") ? std::vector<Layout>{fixture::layoutFrom(rows)} : positions(source, count);
}

}  // namespace

class TestSolver : public QObject {
    Q_OBJECT

private slots:
    void dragsLandWherePredicted_data() { addPositionRows(); }
    void dragsLandWherePredicted();
    void noPointerPathFindsMore_data() { addPositionRows(); }
    void noPointerPathFindsMore();
    void plainestGestureKept_data();
    void plainestGestureKept();
    void searchRoom_data();
    void searchRoom();
    void solutionFromTheStart();
    void noWayToWin();
    void glides_data();
    void glides();
};

void TestSolver::dragsLandWherePredicted()
{
    QFETCH(QString, source);
    QFETCH(int, count);
    QFETCH(Rows, rows);

    DragMoves moves;
    for (const Layout& from : positionsOfRow(source, count, rows)) {
        std::vector<DragMove> found;
        moves.forEach(from, [&](const DragMove& m) { found.push_back(m); });
        QVERIFY(!found.empty());
        std::set<QString> distinct;
        for (const DragMove& m : found) {
            const QString where = show(from) + QStringLiteral(", block ") + QString::number(m.gesture.piece);
            QVERIFY2(distinct.insert(show(m.after)).second, qPrintable(where));
            QVERIFY2(!(m.after == from), qPrintable(where));

            fixture::Session s({fixture::rowsOf(from)});
            Hand hand(s.g, m.gesture);
            for (int e = 0; e < m.gesture.length; ++e)
                hand.to(m.gesture.path[e]);
            // The glides of the hint show exactly what the drag did, and
            // never carry a block through another.
            bool through = false;
            QCOMPARE(afterGlides(from, glidesOf(from, m.gesture), through),
                     std::make_pair(s.g.board.left, s.g.board.top));
            QVERIFY2(!through, qPrintable(where));
            s.g.mouseUp();

            QVERIFY2(s.g.hist.moveCount == 1, qPrintable(where));
            QCOMPARE(show(layoutOf(s.g.board)), show(m.after));
            QCOMPARE(QString::fromStdString(fixture::str(fixture::rowsOf(s.g.board))), show(m.after));
        }
    }
}

void TestSolver::noPointerPathFindsMore()
{
    QFETCH(QString, source);
    QFETCH(int, count);
    QFETCH(Rows, rows);

    DragMoves moves;
    for (const Layout& from : positionsOfRow(source, count, rows)) {
        std::set<QString> listed;
        moves.forEach(from, [&](const DragMove& m) { listed.insert(show(m.after)); });
        const std::set<QString> any = everyDrag(from, 10, 170);
        QVERIFY2(listed == any, qPrintable(show(from)));
    }
}

void TestSolver::solutionFromTheStart()
{
    Solver solver;
    DragMoves moves;
    fixture::Session s;
    const int least = solver.distance(layoutOf(s.g.board));
    // Pushes and corner turns make it shorter than the 81 plain slides of
    // one block at a time.
    QCOMPARE(least, 59);

    int played = 0;
    while (!s.host.has("points")) {
        const Layout at = layoutOf(s.g.board);
        const Solver::Hint h = solver.hint(at);
        QCOMPARE(h.drags, least - played);
        QCOMPARE(solver.distance(at), h.drags);
        // The plainest of the drags that keep to a shortest way; on this
        // way none needs a jump.
        moves.forEach(at, [&](const DragMove& m) {
            const int left = isWon(m.after) ? 0 : solver.distance(m.after);
            if (left == h.drags - 1)
                QVERIFY(!m.gesture.plainerThan(h.next.gesture));
        });
        QVERIFY(h.next.gesture.kind != Gesture::Kind::Jump);
        Hand hand(s.g, h.next.gesture);
        for (int e = 0; e < h.next.gesture.length; ++e)
            hand.to(h.next.gesture.path[e]);
        s.g.mouseUp();
        ++played;
        QCOMPARE(int(s.g.hist.moveCount), played);
        QCOMPARE(show(layoutOf(s.g.board)), show(h.next.after));
        QVERIFY(played <= least);
    }
    QCOMPARE(played, least);
    QVERIFY(isWon(layoutOf(s.g.board)));
}

void TestSolver::noWayToWin()
{
    Solver solver;
    QCOMPARE(solver.distance(Layout::design()), 59);
    // The big block held in the middle by the lying block and the uprights:
    // the board can hold this, but nothing from the start leads here, and
    // nothing from here leads to the gate.
    const Layout stuck = fixture::layoutFrom({"8831", "9904", "99.4", ".567", "2567"});
    QCOMPARE(solver.distance(stuck), Solver::kNoWin);
    QCOMPARE(solver.hint(stuck).drags, Solver::kNoWin);
    // A block off the board names no layout (its cells would pass for
    // cells of the next row).
    Layout off = Layout::design();
    off.col[0] = kCols;
    QCOMPARE(solver.distance(off), Solver::kNoWin);

    // One drag from the gate (block 0 pushes the big block down), and the
    // drag named wins.
    const Layout near = fixture::layoutFrom({"5886", "5016", "4997", "4997", "2..3"});
    const Solver::Hint h = solver.hint(near);
    QCOMPARE(h.drags, 1);
    QVERIFY(isWon(h.next.after));
}

void TestSolver::plainestGestureKept_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<Rows>("after");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("path");

    const Rows bottom{"5996", "5996", "4887", "4127", "03.."};
    // Block 0 pushing block 3: a jump of one cell ahead lands there too, in
    // as few points, but a player pulls.
    QTest::newRow("one cell, pushing") << bottom << Rows{"5996", "5996", "4887", "4127", ".03."}
                                       << int(Gesture::Kind::Pull) << "10,0 50,0";
    QTest::newRow("two cells, pushing") << bottom << Rows{"5996", "5996", "4887", "4127", "..03"}
                                        << int(Gesture::Kind::Pull) << "10,0 50,0 100,0";
    // Only the jump past block 3 lands block 0 beyond it.
    QTest::newRow("leap over the chain") << bottom << Rows{"5996", "5996", "4887", "4127", ".30."}
                                         << int(Gesture::Kind::Jump) << "99,99 100,99";
    QTest::newRow("pushed, then back") << bottom << Rows{"5996", "5996", "4887", "4127", ".0.3"}
                                       << int(Gesture::Kind::Other) << "10,0 50,0 100,0 50,0";
    QTest::newRow("round the corner") << bottom << Rows{"5996", "5996", "4887", "41.7", "03.2"}
                                      << int(Gesture::Kind::CornerTurn) << "0,10 0,50 25,75 50,75";
}

void TestSolver::plainestGestureKept()
{
    QFETCH(Rows, rows);
    QFETCH(Rows, after);
    QFETCH(int, kind);
    QFETCH(QString, path);

    DragMoves moves;
    int found = 0;
    moves.forEach(fixture::layoutFrom(rows), [&](const DragMove& m) {
        if (fixture::rowsOf(m.after) != after)
            return;
        ++found;
        QCOMPARE(int(m.gesture.kind), kind);
        QCOMPARE(pathOf(m.gesture), path);
    });
    QCOMPARE(found, 1);
}

void TestSolver::searchRoom_data()
{
    QTest::addColumn<int>("states");
    QTest::addColumn<int>("moves");
    QTest::addColumn<int>("events");
    QTest::addColumn<bool>("cut");

    const DragMoves::Limits room;
    QTest::newRow("the game's own room") << room.states << room.moves << room.events << false;
    QTest::newRow("too few states") << 2 << room.moves << room.events << true;
    QTest::newRow("too few moves") << room.states << 3 << room.events << true;
    QTest::newRow("too few points") << room.states << room.moves << 2 << true;
}

void TestSolver::searchRoom()
{
    QFETCH(int, states);
    QFETCH(int, moves);
    QFETCH(int, events);
    QFETCH(bool, cut);

    // A search short of room says so, whatever it drops.
    const Layout from = fixture::layoutFrom({"5996", "5996", "4887", "4127", "03.."});
    DragMoves full;
    DragMoves search({states, moves, events});
    std::set<QString> all;
    std::set<QString> listed;
    full.forEach(from, [&](const DragMove& m) { all.insert(show(m.after)); });
    search.forEach(from, [&](const DragMove& m) { listed.insert(show(m.after)); });
    QVERIFY(!full.usage().cut);
    QCOMPARE(search.usage().cut, cut);
    QCOMPARE(listed == all, !cut);
    QVERIFY(search.usage().states <= states && search.usage().moves <= moves && search.usage().events <= events);
}

void TestSolver::glides_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<int>("piece");
    QTest::addColumn<QList<QPoint>>("path");
    QTest::addColumn<QStringList>("glides");  // blocks dx dy ticks

    using P = QList<QPoint>;
    QTest::newRow("one cell") << fixture::kStart << 1 << P{{0, 10}, {0, 50}} << QStringList{"1 0 1 50"};
    QTest::newRow("pushed blocks glide along")
        << fixture::kStart << 9 << P{{0, 10}, {0, 50}} << QStringList{"9128 0 1 50"};
    // Block 3 lies a cell away: block 0 glides alone until it reaches it.
    QTest::newRow("a pushed block joins on the way")
        << Rows{"5996", "5996", "4887", "4127", "0.3."} << 0 << P{{100, 0}} << QStringList{"0 1 0 50", "03 1 0 50"};
    QTest::newRow("round the corner")
        << Rows{"5996", "5996", "4887", "41.7", "02.3"} << 1 << P{{10, 0}, {50, 0}, {75, 25}, {75, 50}}
        << QStringList{"1 1 0 50", "1 0 1 50"};
    QTest::newRow("pushed, then back")
        << fixture::kStart << 8 << P{{0, 10}, {0, 50}, {0, 0}} << QStringList{"812 0 1 50", "8 0 -1 50"};
    // Block 0 jumps past block 3, which it does not push: one tick the
    // whole way, not a glide through block 3.
    QTest::newRow("a jump") << Rows{"5996", "5996", "4887", "4127", "03.."} << 0 << P{{99, 99}, {100, 99}}
                            << QStringList{"0 100 0 1"};
}

void TestSolver::glides()
{
    QFETCH(Rows, rows);
    QFETCH(int, piece);
    QFETCH(QList<QPoint>, path);
    QFETCH(QStringList, glides);

    Gesture g;
    g.piece = std::uint8_t(piece);
    for (const QPoint& at : path)
        g.path[g.length++] = {std::int16_t(at.x()), std::int16_t(at.y())};
    QStringList shown;
    for (const Glide& gl : glidesOf(fixture::layoutFrom(rows), g))
        shown << QStringLiteral("%1 %2 %3 %4").arg(QString::fromStdString(gl.pieces)).arg(gl.dx).arg(gl.dy).arg(gl.ticks);
    QCOMPARE(shown, glides);
}

QTEST_GUILESS_MAIN(TestSolver)
#include "tst_solver.moc"
