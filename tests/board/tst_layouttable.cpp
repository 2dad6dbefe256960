// The table of every layout built into the game: its index, which numbers
// every class of layouts once; its least drags and local summits, against
// the search the solver made before the table, kept here; what the classes
// rest on; and the puzzles chosen from it.

#include <QtTest>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <unordered_map>

#include "board/boardfixture.h"
#include "board/layouttable.h"
#include "board/puzzles.h"
#include "board/solver.h"

using namespace board;
using fixture::Rows;

Q_DECLARE_METATYPE(Rows)

namespace {

QString show(const Layout& p)
{
    return QString::fromStdString(fixture::str(fixture::rowsOf(p)));
}

int cellOfBlock(const Layout& p, int i)
{
    return p.col[i] + kCols * p.row[i];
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

// The ladder, from 5 drags up: the layout of each puzzle as it is put on
// the board.  Its numbers are a player's puzzle numbers: a change of the
// drag code that changes any of them renumbers the results players keep.
const std::vector<std::pair<int, Rows>> kLadder{
        {5, {"014.", "2345", "6885", "6799", ".799"}},
        {6, {"0123", "8845", "6745", "6799", "..99"}},
        {7, {"0124", "3.54", "885.", "6799", "6799"}},
        {8, {"0142", "534.", "5688", "7699", "7.99"}},
        {9, {"0142", "354.", "6588", "6799", ".799"}},
        {10, {"0415", "24.5", "3886", "9976", "997."}},
        {11, {"0142", "..45", "3885", "9967", "9967"}},
        {12, {"0124", "8854", "365.", "7699", "7.99"}},
        {13, {"0142", "3.45", "8865", "9967", "99.7"}},
        {14, {"8801", "2994", "3994", "56.7", "56.7"}},
        {15, {"0123", "4588", "4599", "6799", "67.."}},
        {16, {"0145", "2345", "8867", "9967", "99.."}},
        {17, {"0881", "2993", "4995", "4675", ".67."}},
        {18, {"0145", "2345", "9988", "9967", "..67"}},
        {19, {"0145", "2.45", "3886", "9976", "997."}},
        {20, {"0.45", "1245", "3.67", "9967", "9988"}},
        {21, {"0145", "2345", "..67", "9967", "9988"}},
        {22, {"0991", "2993", "8845", "6745", "67.."}},
        {23, {"0124", "5364", "5.67", "99.7", "9988"}},
        {24, {"0123", "..45", "6745", "6799", "8899"}},
        {25, {"0123", "4567", "4567", "8899", "..99"}},
        {26, {"0124", "3.54", "995.", "9967", "8867"}},
        {27, {"0123", "4599", "4599", "6788", "67.."}},
        {28, {"0142", "3.45", "9965", "9967", ".887"}},
        {29, {"0124", "35.4", ".599", "6799", "6788"}},
        {30, {".401", "5462", "5367", "99.7", "9988"}},
        {31, {"0123", "9945", "9945", "6788", "67.."}},
        {32, {"012.", "3499", "5499", "5.67", "8867"}},
        {33, {"0199", "2399", "4567", "4567", "..88"}},
        {34, {"0199", "2399", ".456", "7456", "788."}},
        {35, {"9901", "9945", "2345", "6788", "67.."}},
        {36, {"401.", "4299", "3599", ".567", "8867"}},
        {37, {"4012", "4599", "3599", "8867", "..67"}},
        {38, {"0994", "1994", "235.", "6.57", "6887"}},
        {39, {"0991", "2993", "4567", "4567", ".88."}},
        {40, {"0991", "2993", ".45.", "6457", "6887"}},
        {41, {"0199", "4299", "435.", "675.", "6788"}},
        {42, {"0412", "5499", "5399", "6887", "6..7"}},
        {43, {"0991", "299.", "345.", "6457", "6887"}},
        {44, {"0499", "1499", "235.", "675.", "6788"}},
        {45, {"0499", "1499", "2536", ".576", "887."}},
        {46, {"9901", "99.4", "2354", "6.57", "6887"}},
        {47, {"0991", "2994", "35.4", "65.7", "6887"}},
        {48, {"4012", "4995", "3995", "8867", "..67"}},
        {49, {"9901", "9942", "3546", ".576", "887."}},
        {50, {"0994", "5994", "5126", "37.6", ".788"}},
        {51, {"4990", "4991", "2536", ".576", "887."}},
        {52, {"0199", "2399", "4588", "4567", "..67"}},
        {53, {"0199", "2399", "8845", "6745", "67.."}},
        {54, {"0199", "2499", "3488", "567.", "567."}},
        {55, {"012.", "3.99", "8899", "4567", "4567"}},
        {56, {"0123", "9988", "9945", "6745", "67.."}},
        {57, {"4015", "4995", "2996", "3.76", "887."}},
        {58, {"4599", "4599", "6012", "6788", "37.."}},
        {59, {"4995", "4995", "6887", "6..7", "0123"}},
        {60, {"0994", "5994", "5688", ".617", "23.7"}},
        {61, {"4990", "499.", "8856", "7156", "723."}},
        {62, {"4.99", "4.99", "8850", "6157", "6237"}},
        {63, {"099.", "4995", "4885", ".617", "2637"}},
        {64, {"4990", "4995", "6885", "6.71", "237."}},
        {65, {"4990", "4995", "6885", "6.7.", "1273"}},
};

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
    void ladderIsPinned();
    void ladderTakesTheSmallestSummit();
    void ladderPuzzleOfAStart();
    void randomPuzzles_data();
    void randomPuzzles();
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
    // The layouts fall apart into families no drag leads out of: two great
    // ones that can be won (from the design's start the hardest needs 65
    // drags, in the other 48) and thousands of small ones.
    QTest::addColumn<Rows>("rows");
    QTest::newRow("the design's start") << fixture::kStart;
    QTest::newRow("the other great family") << Rows{"9940", "9945", "8865", ".76.", "1723"};
    QTest::newRow("held in the middle, never won") << Rows{"8831", "9904", "99.4", ".567", "2567"};
    std::mt19937 rng(5);
    QTest::newRow("drawn at random") << fixture::rowsOf(fromClassKey(layoutAt(rng() % layoutCount())));
}

void TestLayoutTable::tableMatchesTheSearch()
{
    QFETCH(Rows, rows);
    const std::vector<Searched> searched = searchFrom(fixture::layoutFrom(rows));
    QVERIFY(!searched.empty());
    for (const Searched& s : searched) {
        const LayoutEntry e = layoutEntry(fromClassKey(s.key));
        const QString where = show(fromClassKey(s.key));
        QVERIFY2(e.leastDrags == s.least,
                 qPrintable(where + QStringLiteral(": %1, not %2").arg(e.leastDrags).arg(s.least)));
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

void TestLayoutTable::ladderIsPinned()
{
    const Puzzles puzzles;
    QCOMPARE(puzzles.ladder().size(), kLadder.size());
    for (std::size_t k = 0; k < kLadder.size(); ++k) {
        QCOMPARE(puzzles.ladder()[k].leastDrags, kLadder[k].first);
        QCOMPARE(show(puzzles.ladder()[k].layout()), QString::fromStdString(fixture::str(kLadder[k].second)));
    }
}

void TestLayoutTable::ladderTakesTheSmallestSummit()
{
    // For each count, independently of the choice: the smallest class key
    // of its local summits and of all its layouts, the game's own left out.
    const ClassKey own = classKey(Layout::design());
    int most = 0;
    std::map<int, ClassKey> smallestSummit;
    std::map<int, ClassKey> smallest;
    for (std::uint32_t i = 0; i < layoutCount(); ++i) {
        const LayoutEntry e = layoutEntry(i);
        const ClassKey key = layoutAt(i);
        most = std::max(most, e.leastDrags);
        if (!e.winnable() || key == own)
            continue;
        if (e.summit && (!smallestSummit.count(e.leastDrags) || key < smallestSummit[e.leastDrags]))
            smallestSummit[e.leastDrags] = key;
        if (!smallest.count(e.leastDrags) || key < smallest[e.leastDrags])
            smallest[e.leastDrags] = key;
    }

    const Puzzles puzzles;
    const std::vector<Puzzle>& ladder = puzzles.ladder();
    QCOMPARE(int(ladder.size()), most - Puzzles::kEasiest + 1);
    Solver solver;
    DragMoves moves;
    int withoutSummit = 0;
    for (std::size_t k = 0; k < ladder.size(); ++k) {
        const Puzzle& p = ladder[k];
        const int count = Puzzles::kEasiest + int(k);
        QCOMPARE(p.leastDrags, count);
        QCOMPARE(solver.distance(p.layout()), count);
        const bool anySummit = smallestSummit.count(count) != 0;
        withoutSummit += anySummit ? 0 : 1;
        QCOMPARE(p.key, anySummit ? smallestSummit[count] : smallest[count]);

        // A summit by its drags: none leads to a layout that needs more.
        bool summit = true;
        moves.forEach(p.layout(), [&](const DragMove& m) {
            summit = summit && (isWon(m.after) || solver.distance(m.after) <= count);
        });
        QCOMPARE(summit, anySummit);

        // Put on the board with like blocks in reading order.
        const Layout at = p.layout();
        QCOMPARE(classKey(at), p.key);
        for (const int first : {0, 4})
            for (int i = first; i < first + 3; ++i)
                QVERIFY(cellOfBlock(at, i) < cellOfBlock(at, i + 1));
    }
    // Some count has no summit, and its puzzle is the smallest of them all.
    QVERIFY(withoutSummit > 0);
}

void TestLayoutTable::ladderPuzzleOfAStart()
{
    const Puzzles puzzles;
    const Puzzle& p = puzzles.ladder()[12];
    QVERIFY(puzzles.ladderIndexOf(p.layout()) == 12u);
    // A saved game may keep the like blocks under other numbers.
    QVERIFY(puzzles.ladderIndexOf(renumbered(p.layout(), {2, 0, 3, 1}, {3, 1, 0, 2})) == 12u);
    // The game's own start is the game, not a puzzle of the ladder.
    QVERIFY(!puzzles.ladderIndexOf(Layout::design()));
    QVERIFY(!puzzles.ladderIndexOf(fixture::layoutFrom({"5996", "5996", "4887", "4127", "0.3."})));
}

void TestLayoutTable::randomPuzzles_data()
{
    QTest::addColumn<int>("difficulty");
    QTest::addColumn<int>("least");
    QTest::addColumn<int>("most");
    QTest::newRow("Helppo") << int(Difficulty::Helppo) << 5 << 20;
    QTest::newRow("Keskivaikea") << int(Difficulty::Keskivaikea) << 21 << 40;
    QTest::newRow("Vaikea") << int(Difficulty::Vaikea) << 41 << 55;
    QTest::newRow("Mestari") << int(Difficulty::Mestari) << 56 << int(tableentry::kMostDrags);
}

void TestLayoutTable::randomPuzzles()
{
    QFETCH(int, difficulty);
    QFETCH(int, least);
    QFETCH(int, most);
    const auto d = Difficulty(difficulty);
    QCOMPARE(dragBand(d).least, least);
    QCOMPARE(dragBand(d).most, most);

    // The band's local summits (every band has some), the game's own start
    // left out; of a layout and its mirror image, the smaller class key.
    const ClassKey own = classKey(Layout::design());
    std::set<ClassKey> summits;
    for (std::uint32_t i = 0; i < layoutCount(); ++i) {
        const LayoutEntry e = layoutEntry(i);
        if (e.summit && e.leastDrags >= least && e.leastDrags <= most && layoutAt(i) != own)
            summits.insert(layoutAt(i));
    }
    std::vector<ClassKey> expected;
    for (const ClassKey key : summits) {
        const ClassKey mirror = classKey(mirrored(fromClassKey(key)));
        if (!(mirror < key && summits.count(mirror)))
            expected.push_back(key);
    }
    QVERIFY(expected.size() < summits.size());  // the band has mirror pairs

    const Puzzles puzzles;
    const std::vector<Puzzle> pool = puzzles.candidates(dragBand(d));
    std::vector<ClassKey> keys;
    for (const Puzzle& p : pool) {
        keys.push_back(p.key);
        QVERIFY(p.summit);
        QCOMPARE(layoutEntry(p.layout()).leastDrags, p.leastDrags);
    }
    QCOMPARE(keys, expected);

    std::uint64_t offered = 0;
    const std::optional<Puzzle> first = puzzles.random(d, [&](std::uint64_t n) {
        offered = n;
        return std::uint64_t{0};
    });
    QCOMPARE(offered, std::uint64_t(pool.size()));
    QVERIFY(first && first->key == pool.front().key);
    const std::optional<Puzzle> last = puzzles.random(d, [](std::uint64_t n) { return n - 1; });
    QVERIFY(last && last->key == pool.back().key);
}

QTEST_GUILESS_MAIN(TestLayoutTable)
#include "tst_layouttable.moc"
