// The board model: the start layout, tila's check of a position and its step
// back to the last recorded move.

#include <QtTest>

#include "board/boardfixture.h"
#include "board/layout.h"

using namespace board;
using fixture::Rows;

// Lets Rows be stored in a QVariant, which QTest data columns and QFETCH require.
Q_DECLARE_METATYPE(Rows)

namespace {

// Three recorded positions: the start, block 0 one cell right, then block 3
// one cell left.
const Rows kP1{"5996", "5996", "4887", "4127", ".0.3"};
// Block 3 one cell left of its place in kP1; its bottom row ".03." leaves columns 0 and 3 empty.
const Rows kP2{"5996", "5996", "4887", "4127", ".03."};

}  // namespace

// QTest runs each private slot as a test, and feeds each slot ending in _data its rows first.
class TestBoard : public QObject {
    Q_OBJECT

private slots:
    void startLayoutAfterLoad();
    void impossiblePositionStepsBack_data();
    void impossiblePositionStepsBack();
    void impossiblePositionAtMoveZeroResets();
    void damagedEarlierEntryStepsBackFurther();
    void alkuKeepsMoveCount();
    void alkuReturnsToTheGivenStart();
};

// After load and the first reset, the blocks' positions and the grid both show kStart, history
// holds the start at move 0, and the host has been told to hide the pause button.
void TestBoard::startLayoutAfterLoad()
{
    fixture::RecordingHost host;
    Game g(&host);
    fixture::startGame(g);

    QCOMPARE(fixture::str(fixture::rowsOfGrid(g.board)), fixture::str(fixture::kStart));
    QCOMPARE(fixture::str(fixture::rowsOf(g.board)), fixture::str(fixture::kStart));
    // cells is grid read row by row, four to a row: k = 13 is grid[3][1].
    for (int k = 0; k < kRows * kCols; ++k)
        QCOMPARE(int(g.board.cells[k]), int(g.board.grid[k / 4][k % 4]));
    // Both empty cells of "0..3" lie in row 4, listed left to right: column 1, then column 2.
    QCOMPARE(g.board.emptyCol[0], 1);
    QCOMPARE(g.board.emptyRow[0], 4);
    QCOMPARE(g.board.emptyCol[1], 2);
    QCOMPARE(g.board.emptyRow[1], 4);
    for (int i = 0; i < kPieces; ++i) {
        QCOMPARE(int(g.board.homeLeft[i]), Layout::design().left(i));
        QCOMPARE(int(g.board.homeTop[i]), Layout::design().top(i));
        QVERIFY(g.board.pieceEnabled[i]);
    }
    QVERIFY(g.board.boardEnabled);
    // The start's position code; the same code is expected wherever a reset returns to the start
    // below.
    QCOMPARE(g.hist.entries[0], (PositionCode{156, 213, 56, 8, 179, 3}));
    QCOMPARE(g.hist.moveCount, 0);
    QCOMPARE(g.hist.historyPos, 0);
    QVERIFY(host.has("pause hidden"));
}

// Positions are in board units, 50 to a cell as the row names read: left 150 is column 3, top 200
// is row 4.
void TestBoard::impossiblePositionStepsBack_data()
{
    QTest::addColumn<int>("piece");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<bool>("possible");

    // Block moves applied to position 2, as a drag could leave them.
    QTest::newRow("lying block at column 3") << 8 << 150 << 100 << false;
    QTest::newRow("big block top cell in row 4") << 9 << 50 << 200 << false;
    QTest::newRow("upright top cell in row 4") << 5 << 0 << 200 << false;
    QTest::newRow("small square off the right") << 2 << 200 << 200 << false;
    QTest::newRow("small square above the board") << 2 << 50 << -50 << false;
    QTest::newRow("two blocks overlap") << 0 << 100 << 150 << false;
    QTest::newRow("upright over an empty cell") << 7 << 150 << 150 << true;
    QTest::newRow("small square into the gap") << 0 << 0 << 200 << true;
}

// A possible position leaves history and the log untouched and rebuilds the grid from it. An
// impossible one steps back one move to kP1, shows the counter at 1 and restores both the blocks
// and the grid.
void TestBoard::impossiblePositionStepsBack()
{
    QFETCH(int, piece);
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(bool, possible);

    fixture::Session s({fixture::kStart, kP1, kP2});
    // Binds the session's two members, the recording host and the game, by reference.
    auto& [host, g] = s;
    g.board.left[piece] = left;
    g.board.top[piece] = top;
    // Taken before tila, so the possible case can check the grid against what the blocks showed.
    const Rows moved = fixture::rowsOf(g.board);

    g.tila();

    if (possible) {
        QCOMPARE(g.hist.moveCount, 2);
        QCOMPARE(g.hist.historyPos, 2);
        QCOMPARE(fixture::str(fixture::rowsOfGrid(g.board)), fixture::str(moved));
        QVERIFY(host.log.empty());
        return;
    }
    QCOMPARE(g.hist.moveCount, 1);
    QCOMPARE(g.hist.historyPos, 1);
    QCOMPARE(host.joined(), std::string("count 1"));
    QCOMPARE(fixture::str(fixture::rowsOf(g.board)), fixture::str(kP1));
    // The grid is rebuilt at once for the restored position.
    QCOMPARE(fixture::str(fixture::rowsOfGrid(g.board)), fixture::str(kP1));
    // kP1's bottom row ".0.3" leaves columns 0 and 2 empty.
    QCOMPARE(g.board.emptyCol[0], 0);
    QCOMPARE(g.board.emptyCol[1], 2);
}

// At move 0 there is no earlier entry to step back to, so tila resets to the start without showing
// the counter.
void TestBoard::impossiblePositionAtMoveZeroResets()
{
    fixture::Session s;
    auto& [host, g] = s;
    // Lying block 8 at column 3 reaches past the right edge.
    g.board.left[8] = 150;

    g.tila();

    QCOMPARE(fixture::str(fixture::rowsOf(g.board)), fixture::str(fixture::kStart));
    QCOMPARE(fixture::str(fixture::rowsOfGrid(g.board)), fixture::str(fixture::kStart));
    QCOMPARE(g.hist.moveCount, 0);
    QCOMPARE(g.hist.historyPos, 0);
    QCOMPARE(g.hist.entries[0], (PositionCode{156, 213, 56, 8, 179, 3}));
    QVERIFY(!host.has("count 0"));
}

void TestBoard::damagedEarlierEntryStepsBackFurther()
{
    // A damaged entry can only come from a saved game: block 2 decodes onto
    // block 0's cell.  Restoring it fails too, so the step back goes on.
    fixture::Session s({fixture::kStart, kP1, kP2});
    auto& [host, g] = s;
    g.hist.entries[1][5] = 4;
    g.hist.entries[1][0] = static_cast<std::uint8_t>(g.hist.entries[1][0] - 60 * 2 + 60 * 1);
    // An impossible current position sets off the step back.
    g.board.left[8] = 150;

    g.tila();

    QCOMPARE(g.hist.moveCount, 0);
    QCOMPARE(g.hist.historyPos, 0);
    // One counter line is logged for each step back, entry 1 failing before entry 0 is restored.
    QCOMPARE(host.joined(), std::string("count 1, count 0"));
    QCOMPARE(fixture::str(fixture::rowsOf(g.board)), fixture::str(fixture::kStart));
    QCOMPARE(fixture::str(fixture::rowsOfGrid(g.board)), fixture::str(fixture::kStart));
}

// A reset keeps moveCount at 7 and moves historyPos to 0. It writes the start's code into entry 7
// and leaves entry 6 as it was.
void TestBoard::alkuKeepsMoveCount()
{
    fixture::Session s;
    Game& g = s.g;
    const Rows p7{"5996", "5996", "4887", "4127", ".0.3"};
    for (int k = 0; k <= 7; ++k)
        g.hist.entries[k] = fixture::codeOf(p7);
    g.hist.moveCount = 7;
    // historyPos below moveCount, as after stepping back two moves.
    g.hist.historyPos = 5;
    fixture::place(g.board, p7);

    g.alku();

    QCOMPARE(g.hist.moveCount, 7);
    QCOMPARE(g.hist.historyPos, 0);
    QCOMPARE(g.hist.entries[7], (PositionCode{156, 213, 56, 8, 179, 3}));
    QCOMPARE(g.hist.entries[6], fixture::codeOf(p7));
    QCOMPARE(fixture::str(fixture::rowsOfGrid(g.board)), fixture::str(fixture::kStart));
}

// A game given another start layout returns there at every reset; the win
// and the design's layout stay what they are.
void TestBoard::alkuReturnsToTheGivenStart()
{
    const Rows other{"5.17", "5.07", "4996", "4996", "8823"};
    const Layout start = layoutOf(fixture::boardFrom(other));
    fixture::Session s;
    Game& g = s.g;
    // setHome stores the layout, and home returns it unchanged.
    g.setHome(start);
    QCOMPARE(g.home(), start);

    g.alku();

    QCOMPARE(fixture::str(fixture::rowsOf(g.board)), fixture::str(other));
    QCOMPARE(fixture::str(fixture::rowsOfGrid(g.board)), fixture::str(other));
    // The reset board yields the very layout it was given.
    QCOMPARE(layoutOf(g.board), start);

    // With the design's layout restored, the next reset returns to kStart.
    g.setHome(Layout::design());
    g.alku();
    QCOMPARE(fixture::str(fixture::rowsOf(g.board)), fixture::str(fixture::kStart));
}

// Runs the slots under a QCoreApplication. The model is driven through RecordingHost alone, so no
// widgets are needed.
QTEST_GUILESS_MAIN(TestBoard)
#include "tst_board.moc"
