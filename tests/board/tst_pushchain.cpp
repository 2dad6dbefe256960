// The push-chain analysis: range, chain and empty cells reached for a block
// grabbed on a given board and dragged in a given direction.

#include <QtTest>

#include "board/boardfixture.h"

using namespace board;
using fixture::Rows;

Q_DECLARE_METATYPE(Rows)

namespace {

// The grab data a press on the block would record, and the direction.
DragState grab(const Board& b, int piece, int dir)
{
    DragState d;
    d.dragPiece = static_cast<std::uint8_t>(piece);
    d.downLeft = static_cast<std::uint8_t>(b.left[piece]);
    d.downTop = static_cast<std::uint8_t>(b.top[piece]);
    d.downCol = static_cast<std::uint8_t>(d.downLeft / kCell);
    d.downRow = static_cast<std::uint8_t>(d.downTop / kCell);
    d.dragDir = static_cast<std::uint8_t>(dir);
    return d;
}

// "8:+100 2:+150"
QString chainOf(const DragState& d)
{
    QStringList parts;
    for (int i = 0; i < d.chainLen; ++i)
        parts << QStringLiteral("%1:%2%3").arg(d.chainPiece[i]).arg(d.chainOffset[i] >= 0 ? "+" : "").arg(d.chainOffset[i]);
    return parts.join(' ');
}

}  // namespace

class TestPushChain : public QObject {
    Q_OBJECT

private slots:
    void analysis_data();
    void analysis();
    void sixthEntryRefuses();
};

void TestPushChain::analysis_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<int>("piece");
    QTest::addColumn<int>("dir");
    QTest::addColumn<bool>("go");
    QTest::addColumn<int>("dirAfter");
    QTest::addColumn<int>("dragMin");
    QTest::addColumn<int>("dragMax");
    QTest::addColumn<QString>("chain");  // "*": not looked at
    QTest::addColumn<int>("gapCount");
    QTest::addColumn<int>("sign");       // 0: not looked at

    const Rows& start = fixture::kStart;
    QTest::newRow("start, block 0 right") << start << 0 << 1 << true << 1 << 0 << 100 << "" << 2 << 0;
    QTest::newRow("start, block 3 left") << start << 3 << 3 << true << 3 << 50 << 150 << "" << 2 << 0;
    // The reverse scan meets block 8 after the empty cell below and stops.
    QTest::newRow("start, block 1 down") << start << 1 << 2 << true << 2 << 150 << 200 << "" << 1 << -1;
    QTest::newRow("start, block 8 down") << start << 8 << 2 << true << 2 << 100 << 150 << "2:+50 1:+50" << 2 << 0;
    QTest::newRow("start, block 9 down pushes three")
        << start << 9 << 2 << true << 2 << 0 << 50 << "8:+100 2:+150 1:+150" << 2 << 0;
    // A vertical drag that reaches no empty cell keeps its direction: the
    // analysis runs again at every event and the block stays blocked.
    QTest::newRow("start, block 0 up stays blocked")
        << start << 0 << 4 << false << 4 << 200 << 200 << "4:-100 5:-200" << 0 << 0;

    QTest::newRow("block 7 left pushes 3 and 8")
        << Rows{"9946", "9946", "5210", "5.37", ".887"} << 7 << 3 << true << 3 << 100 << 150 << "8:-100 3:-50" << 2 << 0;
    QTest::newRow("block 7 right pushes 8")
        << Rows{"4599", "4599", "1326", "7.06", "788."} << 7 << 1 << true << 1 << 0 << 50 << "8:+50" << 2 << 0;
    // The side column meets block 8 after an empty cell; the reverse scan
    // starts below the board.
    QTest::newRow("big block up refused")
        << Rows{"56.1", "5688", "4.27", "4997", "0993"} << 9 << 4 << false << 0 << 150 << 150 << "*" << 0 << 0;
    // The reverse scan measures block 0 from block 2: distance 0, never pushed.
    QTest::newRow("block pushed at distance 0")
        << Rows{".996", "0996", "1883", "2457", ".457"} << 1 << 2 << true << 2 << 50 << 150 << "2:+50 0:+0" << 2 << 0;

    // A small square meeting an upright pushes it only when the upright's
    // other row has room beyond it.
    QTest::newRow("upright pushed, room in its other row")
        << Rows{"5996", "5996", "0887", ".417", ".423"} << 1 << 3 << true << 3 << 50 << 100 << "4:-50" << 2 << 0;
    QTest::newRow("upright not pushed, no room in its other row")
        << Rows{"5996", "5996", "0887", ".417", "24.3"} << 1 << 3 << false << 0 << 100 << 100 << "*" << 0 << 0;
    // Once the side scan has met an empty cell in the drag row it stops
    // looking at the drag row: block 1 beyond that cell is not appended.
    QTest::newRow("upright pushes across two rows")
        << Rows{"5996", "5996", "8827", "4.17", "403."} << 4 << 1 << true << 1 << 0 << 50 << "0:+50 3:+100" << 2 << 0;
    // A two-row block beyond an empty cell ends the scan; the block can still
    // move into the empty cell.
    QTest::newRow("two-row block after an empty cell")
        << Rows{"5996", "5996", "4883", "4172", "0.7."} << 0 << 1 << true << 1 << 0 << 50 << "" << 1 << 0;
    // The forward scan refuses, the reverse scan finds room: the range holds
    // and the next event chooses a direction afresh.
    QTest::newRow("forward refused, room behind")
        << Rows{".14.", "5647", "5607", "9923", "9988"} << 1 << 1 << true << 0 << 0 << 50 << "4:+50" << 1 << 0;
    // Uprights above both columns of block 8 take the cursor above row 0:
    // that cell cannot be pushed.
    QTest::newRow("cursor leaves the board")
        << Rows{"0199", "..99", "4567", "4567", "8823"} << 8 << 4 << false << 0 << 200 << 200 << "*" << 0 << 0;
}

void TestPushChain::analysis()
{
    QFETCH(Rows, rows);
    QFETCH(int, piece);
    QFETCH(int, dir);
    QFETCH(bool, go);
    QFETCH(int, dirAfter);
    QFETCH(int, dragMin);
    QFETCH(int, dragMax);
    QFETCH(QString, chain);
    QFETCH(int, gapCount);
    QFETCH(int, sign);

    const Board b = fixture::boardFrom(rows);
    QCOMPARE(QString::fromStdString(fixture::str(fixture::rowsOfGrid(b))),
             QString::fromStdString(fixture::str(rows)));
    DragState d = grab(b, piece, dir);

    QCOMPARE(startAnalysis(b, d), go);
    QCOMPARE(int(d.dragDir), dirAfter);
    QCOMPARE(int(d.dragMin), dragMin);
    QCOMPARE(int(d.dragMax), dragMax);
    if (chain != "*")
        QCOMPARE(chainOf(d), chain);
    QCOMPARE(int(d.gapCount), gapCount);
    if (sign != 0)
        QCOMPARE(int(d.dragSign), sign);
}

void TestPushChain::sixthEntryRefuses()
{
    DragState d;
    d.dragPiece = 9;
    d.dragDir = DirDown;
    d.dragSign = 1;
    d.chainLen = kChainSize;
    for (int i = 0; i < kChainSize; ++i) {
        d.chainPiece[i] = static_cast<std::int16_t>(i);
        d.chainOffset[i] = static_cast<std::int16_t>(50 * (i + 1));
    }
    const DragState before = d;

    muka(d, 7, 0);

    QCOMPARE(int(d.dragDir), 0);
    QCOMPARE(int(d.chainLen), kChainSize);
    for (int i = 0; i < kChainSize; ++i) {
        QCOMPARE(d.chainPiece[i], before.chainPiece[i]);
        QCOMPARE(d.chainOffset[i], before.chainOffset[i]);
    }
}

QTEST_GUILESS_MAIN(TestPushChain)
#include "tst_pushchain.moc"
