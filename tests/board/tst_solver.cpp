// The solver behind the hints: the drags it finds from a position, played
// as pointer drags through the game; a search over every pointer path on a
// fine grid that finds no other; the shortest way from the start layout;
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

Layout placementFrom(const Rows& rows)
{
    return layoutOf(fixture::boardFrom(rows));
}

Rows rowsFrom(const Layout& p)
{
    Board b;
    readStartLayout(b);
    b.pieceCol = p.col;
    b.pieceRow = p.row;
    takas(b);
    return fixture::rowsOf(b);
}

QString show(const Layout& p)
{
    return QString::fromStdString(fixture::str(rowsFrom(p)));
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

// Where the blocks stand when the glides of a drag have run.
std::pair<std::array<int, kPieces>, std::array<int, kPieces>> afterGlides(const Layout& from,
                                                                            const std::vector<Glide>& glides)
{
    Board b;
    readStartLayout(b);
    b.pieceCol = from.col;
    b.pieceRow = from.row;
    takas(b);
    for (const Glide& gl : glides)
        for (const char c : gl.pieces) {
            b.left[c - '0'] += gl.dx * gl.ticks;
            b.top[c - '0'] += gl.dy * gl.ticks;
        }
    return {b.left, b.top};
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
    return source == QLatin1String("fixed") ? std::vector<Layout>{placementFrom(rows)} : positions(source, count);
}

}  // namespace

class TestSolver : public QObject {
    Q_OBJECT

private slots:
    void dragsLandWherePredicted_data() { addPositionRows(); }
    void dragsLandWherePredicted();
    void noPointerPathFindsMore_data() { addPositionRows(); }
    void noPointerPathFindsMore();
    void solutionFromTheStart();
    void noWayToWin();
    void blocksOfOneShapeAreAlike();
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

            fixture::Session s({rowsFrom(from)});
            Hand hand(s.g, m.gesture);
            for (int e = 0; e < m.gesture.length; ++e)
                hand.to(m.gesture.path[e]);
            // The glides of the hint show exactly what the drag did.
            QCOMPARE(afterGlides(from, glidesOf(from, m.gesture)), std::make_pair(s.g.board.left, s.g.board.top));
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
    const Layout stuck = placementFrom({"8831", "9904", "99.4", ".567", "2567"});
    QCOMPARE(solver.distance(stuck), Solver::kNoWin);
    QCOMPARE(solver.hint(stuck).drags, Solver::kNoWin);
    // The table learnt the new position and still knows the old ones.
    QCOMPARE(solver.distance(Layout::design()), 59);

    // One drag from the gate (block 0 pushes the big block down), and the
    // drag named wins.
    const Layout near = placementFrom({"5886", "5016", "4997", "4997", "2..3"});
    const Solver::Hint h = solver.hint(near);
    QCOMPARE(h.drags, 1);
    QVERIFY(isWon(h.next.after));
}

void TestSolver::blocksOfOneShapeAreAlike()
{
    const Layout p = placementFrom({"5996", "5996", "4887", "4127", "0..3"});
    // Small squares 1 and 2 change places, and uprights 4 and 5.
    const Layout swapped = placementFrom({"4996", "4996", "5887", "5217", "0..3"});
    QCOMPARE(classKey(swapped), classKey(p));
    QCOMPARE(classKey(fromClassKey(classKey(p))), classKey(p));
    QVERIFY(classKey(placementFrom({"5996", "5996", "4887", "4.27", "01.3"})) != classKey(p));

    Solver solver;
    QCOMPARE(solver.distance(swapped), solver.distance(p));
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
    for (const Glide& gl : glidesOf(placementFrom(rows), g))
        shown << QStringLiteral("%1 %2 %3 %4").arg(QString::fromStdString(gl.pieces)).arg(gl.dx).arg(gl.dy).arg(gl.ticks);
    QCOMPARE(shown, glides);
}

QTEST_GUILESS_MAIN(TestSolver)
#include "tst_solver.moc"
