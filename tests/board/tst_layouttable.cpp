// The table of every layout built into the game: its index, which numbers
// every class of layouts once; its least drags and local summits, against
// the search the solver made before the table, kept here; what the classes
// rest on.

#include <QtTest>

#include <algorithm>
#include <functional>
#include <random>
#include <set>
#include <unordered_map>

#include "board/boardfixture.h"
#include "board/layouttable.h"
#include "board/solver.h"

using namespace board;
using fixture::Rows;

Q_DECLARE_METATYPE(Rows)

namespace {

QString show(const Layout& p)
{
    return QString::fromStdString(fixture::str(fixture::rowsOf(p)));
}

// Every way to put the ten blocks on the board, blocks of one shape alike:
// cell by cell in reading order, the first cell not yet covered stays empty
// or takes the top-left corner of a block that fits there.  Like blocks are
// numbered in the order they are put down.
struct Filling {
    std::uint32_t covered = 0;
    Layout p;
    int small = 0;
    int upright = 0;
    int lying = 0;
    int big = 0;
    int empty = 0;
};

void fill(const Filling& f, int cell, const std::function<void(const Layout&)>& each)
{
    while (cell < kCols * kRows && (f.covered >> cell & 1u))
        ++cell;
    if (cell == kCols * kRows) {
        each(f.p);  // the cells add up only when every block is down
        return;
    }
    const int c = cell % kCols;
    const int r = cell / kCols;
    auto put = [&](int i, int width, int height) {
        if (c + width > kCols || r + height > kRows)
            return;
        std::uint32_t cells = 0;
        for (int dr = 0; dr < height; ++dr)
            for (int dc = 0; dc < width; ++dc)
                cells |= 1u << (c + dc + kCols * (r + dr));
        if (cells & f.covered)
            return;
        Filling g = f;
        g.covered |= cells;
        g.p.col[i] = std::uint8_t(c);
        g.p.row[i] = std::uint8_t(r);
        ++(isSmall(i) ? g.small : isUpright(i) ? g.upright : i == 8 ? g.lying : g.big);
        fill(g, cell + 1, each);
    };
    if (f.empty < 2) {
        Filling g = f;
        g.covered |= 1u << cell;
        ++g.empty;
        fill(g, cell + 1, each);
    }
    if (f.small < 4)
        put(f.small, 1, 1);
    if (f.upright < 4)
        put(4 + f.upright, 1, 2);
    if (f.lying < 1)
        put(8, 2, 1);
    if (f.big < 1)
        put(9, 2, 2);
}

// The search the solver made before the table: breadth first over the drags
// of DragMoves from a layout (a drag that brings the big block to the gate
// ends the game there), then back from the drags that win.  For every class
// it reached (the big block not at the gate): the least drags, 0 for none,
// and whether it is a local summit.
struct Searched {
    ClassKey key;
    int least;
    bool summit;
};

std::vector<Searched> searchFrom(const Layout& root)
{
    DragMoves moves;
    std::unordered_map<ClassKey, std::uint32_t> number;
    std::vector<ClassKey> keys;
    std::vector<std::vector<std::uint32_t>> next;
    auto enter = [&](ClassKey key) {
        const auto [at, added] = number.try_emplace(key, std::uint32_t(keys.size()));
        if (added)
            keys.push_back(key);
        return at->second;
    };
    enter(classKey(root));
    for (std::size_t e = 0; e < keys.size(); ++e) {
        next.emplace_back();
        const Layout p = fromClassKey(keys[e]);
        if (!isWon(p))
            moves.forEach(p, [&](const DragMove& m) { next[e].push_back(enter(classKey(m.after))); });
    }
    const std::size_t n = keys.size();
    std::vector<std::vector<std::uint32_t>> into(n);
    for (std::size_t from = 0; from < n; ++from)
        for (const std::uint32_t to : next[from])
            into[to].push_back(std::uint32_t(from));

    std::vector<int> toEnd(n, -1);
    std::vector<std::uint32_t> queue;
    for (std::size_t e = 0; e < n; ++e) {
        if (isWon(fromClassKey(keys[e]))) {
            toEnd[e] = 0;
            queue.push_back(std::uint32_t(e));
        }
    }
    for (std::size_t head = 0; head < queue.size(); ++head)
        for (const std::uint32_t from : into[queue[head]])
            if (toEnd[from] < 0) {
                toEnd[from] = toEnd[queue[head]] + 1;
                queue.push_back(from);
            }

    std::vector<Searched> found;
    for (std::size_t e = 0; e < n; ++e) {
        if (isWon(fromClassKey(keys[e])))
            continue;
        const int least = std::max(toEnd[e], 0);
        bool summit = least > 0;
        for (const std::uint32_t to : next[e])
            summit = summit && toEnd[to] <= least;
        found.push_back({keys[e], least, summit});
    }
    return found;
}

std::set<ClassKey> classesOneDragFrom(DragMoves& moves, const Layout& p)
{
    std::set<ClassKey> classes;
    moves.forEach(p, [&](const DragMove& m) { classes.insert(classKey(m.after)); });
    return classes;
}

// Like blocks given other numbers: small square k becomes small[k], upright
// block 4 + k becomes 4 + upright[k].
Layout renumbered(const Layout& p, const std::array<int, 4>& small, const std::array<int, 4>& upright)
{
    Layout q = p;
    for (int k = 0; k < 4; ++k) {
        q.col[small[k]] = p.col[k];
        q.row[small[k]] = p.row[k];
        q.col[4 + upright[k]] = p.col[4 + k];
        q.row[4 + upright[k]] = p.row[4 + k];
    }
    return q;
}

}  // namespace

class TestLayoutTable : public QObject {
    Q_OBJECT

private slots:
    void everyLayoutHasOneNumber();
    void notALayout_data();
    void notALayout();
    void tableMatchesTheSearch_data();
    void tableMatchesTheSearch();
    void likeBlocksAreAlike();
};

void TestLayoutTable::everyLayoutHasOneNumber()
{
    const std::uint32_t n = layoutCount();
    QCOMPARE(std::size_t(n), layoutTableBytes());
    std::vector<bool> numbered(n, false);
    std::uint32_t layouts = 0;
    QStringList wrong;
    fill({}, 0, [&](const Layout& p) {
        ++layouts;
        const std::uint32_t i = layoutIndex(classKey(p));
        if (i >= n || numbered[i])
            wrong << show(p);
        else
            numbered[i] = true;
    });
    QCOMPARE(layouts, n);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 5).join(QLatin1String(", "))));

    // Every number names a layout the board holds, and back.
    for (std::uint32_t i = 0; i < n; ++i) {
        const ClassKey key = layoutAt(i);
        Board b;
        readStartLayout(b, fromClassKey(key));
        if (!rebuildGrid(b) || layoutIndex(key) != i || classKey(fromClassKey(key)) != key)
            QFAIL(qPrintable(QStringLiteral("number %1: %2").arg(i).arg(show(fromClassKey(key)))));
    }
}

void TestLayoutTable::notALayout_data()
{
    QTest::addColumn<quint64>("key");
    const Layout start = Layout::design();
    Layout onBig = start;
    onBig.col[0] = 1;
    onBig.row[0] = 0;
    Layout twoOnOne = start;
    twoOnOne.col[1] = start.col[0];
    twoOnOne.row[1] = start.row[0];
    Layout uprightsCrossed = start;
    uprightsCrossed.row[4] = 1;  // upright 4 reaches into upright 5
    const ClassKey key = classKey(start);
    // The two lowest small squares' cells (5 bits each from bit 24) swapped.
    const ClassKey smallLow = key >> 24 & 0x1F;
    const ClassKey smallNext = key >> 29 & 0x1F;
    const ClassKey outOfOrder = (key & ~(ClassKey{0x3FF} << 24)) | smallNext << 24 | smallLow << 29;

    QTest::newRow("a small square on the big block") << quint64(classKey(onBig));
    QTest::newRow("two small squares on one cell") << quint64(classKey(twoOnOne));
    QTest::newRow("upright blocks overlapping") << quint64(classKey(uprightsCrossed));
    QTest::newRow("big block's place off the board") << quint64((key & ~ClassKey{0xF}) | 12);
    QTest::newRow("cells out of order") << quint64(outOfOrder);
    QTest::newRow("bits beyond the key") << quint64(key | ClassKey{1} << 50);
}

void TestLayoutTable::notALayout()
{
    QFETCH(quint64, key);
    QCOMPARE(layoutIndex(key), kNotALayout);
}

void TestLayoutTable::tableMatchesTheSearch_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::newRow("the design's start") << fixture::kStart;
    QTest::newRow("held in the middle, never won") << Rows{"8831", "9904", "99.4", ".567", "2567"};
    QTest::newRow("one drag from the gate") << Rows{"5886", "5016", "4997", "4997", "2..3"};
    std::mt19937 rng(5);
    for (int k = 1; k <= 3; ++k)
        QTest::addRow("drawn at random %d", k) << fixture::rowsOf(fromClassKey(layoutAt(rng() % layoutCount())));
}

void TestLayoutTable::tableMatchesTheSearch()
{
    QFETCH(Rows, rows);
    const std::vector<Searched> searched = searchFrom(fixture::layoutFrom(rows));
    QVERIFY(!searched.empty());
    for (const Searched& s : searched) {
        const LayoutEntry e = layoutEntry(fromClassKey(s.key));
        const QString where = show(fromClassKey(s.key));
        QVERIFY2(e.leastDrags == s.least, qPrintable(where + QStringLiteral(": %1, not %2").arg(e.leastDrags).arg(s.least)));
        QVERIFY2(e.summit == s.summit, qPrintable(where));
    }
}

void TestLayoutTable::likeBlocksAreAlike()
{
    const Layout p = fixture::layoutFrom({"5996", "5996", "4887", "4127", "0..3"});
    // Small squares 1 and 2 change places, and uprights 4 and 5.
    const Layout swapped = fixture::layoutFrom({"4996", "4996", "5887", "5217", "0..3"});
    QCOMPARE(classKey(swapped), classKey(p));
    QVERIFY(classKey(fixture::layoutFrom({"5996", "5996", "4887", "4.27", "01.3"})) != classKey(p));

    // What a least number of drags per class rests on: from a position and
    // from the same with its like blocks numbered otherwise, one drag leads
    // to the same classes.  The build checks every class in a few orders;
    // here positions of random games and random layouts, in random orders.
    std::mt19937 rng(11);
    DragMoves moves;
    for (int k = 0; k < 120; ++k) {
        const Layout at = k % 2 == 0 ? afterRandomDrags(moves, Layout::design(), int(rng() % 80), rng)
                                     : fromClassKey(layoutAt(rng() % layoutCount()));
        std::array<int, 4> small{0, 1, 2, 3};
        std::array<int, 4> upright{0, 1, 2, 3};
        std::shuffle(small.begin(), small.end(), rng);
        std::shuffle(upright.begin(), upright.end(), rng);
        const Layout other = renumbered(at, small, upright);
        QCOMPARE(classKey(other), classKey(at));
        QVERIFY2(classesOneDragFrom(moves, other) == classesOneDragFrom(moves, at),
                 qPrintable(show(at) + QStringLiteral(" and ") + show(other)));
    }
}

QTEST_GUILESS_MAIN(TestLayoutTable)
#include "tst_layouttable.moc"
