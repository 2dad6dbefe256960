// Position codes, the history table, the stepping keys and UUSI.

#include <QtTest>

#include "board/boardfixture.h"

using namespace board;
using fixture::kFiveMoves;
using fixture::Rows;

// Registering Rows and PositionCode as Qt metatypes lets QTest::addColumn and QFETCH carry them as
// data-driven columns.
Q_DECLARE_METATYPE(Rows)
Q_DECLARE_METATYPE(board::PositionCode)

class TestHistory : public QObject {
    Q_OBJECT

private slots:
    void codeRoundTrip_data();
    void codeRoundTrip();
    void storePastLastEntryFails();
    void steppingKeys();
    void steppingStopsAtBothEnds();
    void otherKeysDoNotStep();
    void newGame();
};

void TestHistory::codeRoundTrip_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<PositionCode>("expected");  // all zero: only the round trip is checked

    // These are the same six bytes that newGame must store as the first history entry.
    QTest::newRow("start") << fixture::kStart << PositionCode{156, 213, 56, 8, 179, 3};
    // Block 4 at column 3 row 1 and block 5 at column 3 row 3 fill byte 3.
    QTest::newRow("byte 3 = 247") << Rows{"9960", "9964", "8874", "1275", "3..5"}
                                  << PositionCode{0, 0, 0, 247, 0, 0};
    QTest::newRow("big block at the gate") << Rows{"5126", "5036", "4887", "4997", ".99."}
                                           << PositionCode{};
    QTest::newRow("highest columns") << Rows{"4562", "4563", "7088", "7.99", "1.99"}
                                     << PositionCode{229, 236, 0, 0, 0, 0};
    QTest::newRow("empty cells at the top") << Rows{"..01", "5996", "5996", "4887", "4237"}
                                            << PositionCode{};
}

void TestHistory::codeRoundTrip()
{
    QFETCH(Rows, rows);
    QFETCH(PositionCode, expected);

    // The possibility check runs on a copy, so whatever rebuildGrid does to its argument cannot
    // reach the board that is encoded.
    const Board b = fixture::boardFrom(rows);
    Board check = b;
    QVERIFY2(rebuildGrid(check), "test position must be possible");
    const PositionCode code = encode(b);
    // A byte is compared only where the expected value is nonzero. For example, the "byte 3 = 247"
    // row checks byte 3 alone.
    for (int n = 0; n < 6; ++n)
        if (expected[n] != 0)
            QCOMPARE(int(code[n]), int(expected[n]));

    // Decoding into a board already holding kStart shows that decode sets every block's place
    // rather than relying on an empty board.
    Board back = fixture::boardFrom(fixture::kStart);
    decode(code, back);
    takas(back);
    QCOMPARE(back.pieceCol, b.pieceCol);
    QCOMPARE(back.pieceRow, b.pieceRow);
    QCOMPARE(fixture::str(fixture::rowsOf(back)), fixture::str(rows));
}

// Storing at index kMaxMoves must succeed, and the next index must throw HistoryFull with the
// exact user-facing message.
void TestHistory::storePastLastEntryFails()
{
    History h;
    h.store(kMaxMoves, PositionCode{1, 2, 3, 4, 5, 6});
    QCOMPARE(h.entries[kMaxMoves], (PositionCode{1, 2, 3, 4, 5, 6}));
    try {
        h.store(kMaxMoves + 1, PositionCode{});
        QFAIL("entry 1001 was stored");
    } catch (const HistoryFull& e) {
        QCOMPARE(QString::fromUtf8(e.what()),
                 QStringLiteral("Peli on saavuttanut 1000 siirtoa. Siirtoa ei voi enää tallentaa."));
    }
}

// The session starts at historyPos 5. Left, Down, Left each step back one: 5 to 4, 4 to 3, 3 to 2.
// Each step logs the new count.
void TestHistory::steppingKeys()
{
    fixture::Session s(kFiveMoves);
    auto& [host, g] = s;

    const int back[] = {KeyLeft, KeyDown, KeyLeft};
    for (int n = 0; n < 3; ++n) {
        g.keyDown(back[n]);
        QCOMPARE(int(g.hist.historyPos), 4 - n);
        QCOMPARE(fixture::str(fixture::rowsOf(g.board)), fixture::str(kFiveMoves[4 - n]));
    }
    QCOMPARE(host.joined(), std::string("count 4, count 3, count 2"));
    // grid follows at the key's release, not before.
    QCOMPARE(fixture::str(fixture::rowsOfGrid(g.board)), fixture::str(kFiveMoves[5]));
    // Until the key is released the grid still shows the last move; keyUp brings it in line with
    // the position shown.
    g.keyUp();
    QCOMPARE(fixture::str(fixture::rowsOfGrid(g.board)), fixture::str(kFiveMoves[2]));

    g.keyDown(KeyRight);
    QCOMPARE(int(g.hist.historyPos), 3);
    g.keyDown(KeyUp);
    QCOMPARE(int(g.hist.historyPos), 4);
    QCOMPARE(fixture::str(fixture::rowsOf(g.board)), fixture::str(kFiveMoves[4]));
    // Stepping back and forward leaves moveCount at 5, so later moves are not dropped by viewing
    // earlier ones.
    QCOMPARE(g.hist.moveCount, 5);
}

void TestHistory::steppingStopsAtBothEnds()
{
    fixture::Session s(kFiveMoves);
    auto& [host, g] = s;

    // At the last entry the forward keys do nothing and log nothing.
    g.keyDown(KeyUp);
    g.keyDown(KeyRight);
    QCOMPARE(int(g.hist.historyPos), 5);
    QVERIFY(host.log.empty());

    // historyPos is set to 0 and purku is called directly, so the board shows the start before the
    // backward keys are tried.
    g.hist.historyPos = 0;
    g.purku();
    g.keyDown(KeyLeft);
    g.keyDown(KeyDown);
    QCOMPARE(int(g.hist.historyPos), 0);
    QVERIFY(host.log.empty());
    QCOMPARE(fixture::str(fixture::rowsOf(g.board)), fixture::str(fixture::kStart));
}

void TestHistory::otherKeysDoNotStep()
{
    fixture::Session s(kFiveMoves);
    auto& [host, g] = s;

    // F1 logs "help" and 'A' logs nothing. Neither moves historyPos, and keyUp leaves the grid at
    // the last move.
    g.keyDown(KeyF1);
    g.keyDown('A');
    g.keyUp();
    QCOMPARE(host.joined(), std::string("help"));
    QCOMPARE(int(g.hist.historyPos), 5);
    QCOMPARE(fixture::str(fixture::rowsOfGrid(g.board)), fixture::str(kFiveMoves[5]));
}

void TestHistory::newGame()
{
    fixture::Session s(kFiveMoves);
    Game& g = s.g;
    // Each field set here differs from its fresh value, so every comparison after newGame proves a
    // reset.
    g.hist.historyPos = 3;
    g.startTime = 500.0f;
    g.pauseTime = 12.0f;
    g.paused = true;
    g.baseTime = 30.0f;
    g.drag.dragDir = DirDown;
    g.board.boardEnabled = false;
    g.board.pieceEnabled[9] = false;

    g.newGame();

    QCOMPARE(fixture::str(fixture::rowsOf(g.board)), fixture::str(fixture::kStart));
    QCOMPARE(fixture::str(fixture::rowsOfGrid(g.board)), fixture::str(fixture::kStart));
    QCOMPARE(g.hist.moveCount, 0);
    QCOMPARE(g.hist.historyPos, 0);
    QCOMPARE(g.hist.entries[0], (PositionCode{156, 213, 56, 8, 179, 3}));
    QCOMPARE(g.startTime, 0.0f);
    QCOMPARE(g.pauseTime, 0.0f);
    QVERIFY(!g.paused);
    QCOMPARE(g.baseTime, 0.0f);
    QCOMPARE(int(g.drag.dragDir), 0);
    QVERIFY(g.board.boardEnabled);
    QVERIFY(g.board.pieceEnabled[9]);
    QVERIFY(s.host.has("pause hidden"));

    // Nothing of the old game can be stepped to.
    g.keyDown(KeyRight);
    // historyPos stays 0, so the forward key has no later entry to step to.
    QCOMPARE(g.hist.historyPos, 0);
}

// QTEST_GUILESS_MAIN builds main around a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestHistory)
#include "tst_history.moc"
