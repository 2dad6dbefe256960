// The drag gesture on the model: pointer scripts as the window sends them,
// in the dragged block's own pixels, and the move commit at the release.

#include <QtTest>

#include <stdexcept>

#include "board/boardfixture.h"

using namespace board;
using fixture::Rows;

Q_DECLARE_METATYPE(Rows)

namespace {

// Drives one block as the mouse would.  Positions are in board units; each
// event hands the block the pointer in its own pixels, measured from where
// the block stands at that moment.
class Pointer {
public:
    Pointer(Game& g, int piece)
        : g_(g), piece_(piece)
    {
        // Press on the middle of the block, after the move that names it.
        x_ = g.board.left[piece] + widthUnits(piece) / 2.0f;
        y_ = g.board.top[piece] + heightUnits(piece) / 2.0f;
        g.mouseMove(piece, 0, ownX(), ownY());
        g.mouseDown(ownX(), ownY());
    }
    // Moves the pointer by (dx, dy) from the press point.
    Pointer& to(float dx, float dy)
    {
        g_.mouseMove(piece_, 1, x0() + dx - g_.board.left[piece_], y0() + dy - g_.board.top[piece_]);
        return *this;
    }
    void release() { g_.mouseUp(); }

private:
    float ownX() const { return x_ - g_.board.left[piece_]; }
    float ownY() const { return y_ - g_.board.top[piece_]; }
    float x0() const { return x_; }
    float y0() const { return y_; }

    Game& g_;
    int piece_;
    float x_;
    float y_;
};

// A game on one position, saved: a committed move shows in savedFlag.
struct Setup : fixture::Session {
    explicit Setup(const Rows& rows)
        : Session({rows})
    {
        g.savedFlag = 1;
    }
    Rows rows() const { return fixture::rowsOf(g.board); }
    // The counter values shown, in order: "1", "1 0", ...
    QString counts() const
    {
        QStringList shown;
        for (const auto& line : host.log)
            if (line.rfind("count ", 0) == 0)
                shown << QString::fromStdString(line.substr(6));
        return shown.join(' ');
    }
};

QString show(const Rows& rows)
{
    return QString::fromStdString(fixture::str(rows));
}

}  // namespace

class TestDrag : public QObject {
    Q_OBJECT

private slots:
    void gestures_data();
    void gestures();
    void blockStopsAtEndOfRange();
    void cornerTurnsOnce();
    void moveAfterSteppingBack();
    void winComesAfterTheGridAcceptsIt();
    void impossibleReleaseIsTakenBackNotWon();
    void failedCommitTakesMoveBack_data();
    void failedCommitTakesMoveBack();
    void pressStartsAndLiftsClock();
    void oneButtonOneDrag_data();
    void oneButtonOneDrag();
};

void TestDrag::gestures_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<int>("piece");
    QTest::addColumn<QList<QPointF>>("path");  // pointer offsets from the press point
    QTest::addColumn<Rows>("after");
    QTest::addColumn<QString>("counts");       // move counter values shown

    using P = QList<QPointF>;
    const Rows& start = fixture::kStart;

    QTest::newRow("press and release") << start << 0 << P{} << start << "";
    QTest::newRow("diagonal first moves nothing") << start << 1 << P{{10, 10}, {20, 20}} << start << "";
    QTest::newRow("out and back commits nothing") << start << 0 << P{{30, 0}, {60, 0}, {0, 0}} << start << "";
    QTest::newRow("no empty cell below block 5") << start << 5 << P{{0, 40}, {0, 80}} << start << "";
    QTest::newRow("block 0 right 80 snaps to column 2")
        << start << 0 << P{{40, 0}, {80, 0}} << Rows{"5996", "5996", "4887", "4127", "..03"} << "1";
    QTest::newRow("Left 124 snaps to 100") << start << 3 << P{{-26, 0}}
                                           << Rows{"5996", "5996", "4887", "4127", "0.3."} << "1";
    QTest::newRow("Left 125 snaps back to 150") << start << 3 << P{{-25, 0}} << start << "";
    QTest::newRow("big block pushes three down")
        << start << 9 << P{{0, 30}, {0, 50}} << Rows{"5..6", "5996", "4997", "4887", "0123"} << "1";
    // Blocks pushed ahead stay where they are when the drag goes back.
    QTest::newRow("push then drag back moves only the pushed")
        << start << 8 << P{{0, 50}, {0, 20}, {0, 0}} << Rows{"5996", "5996", "4887", "4..7", "0123"} << "1";
    QTest::newRow("lying block never turns")
        << start << 8 << P{{0, 50}, {0, 80}, {60, 90}, {-60, 90}, {-60, 40}}
        << Rows{"5996", "5996", "4..7", "4887", "0123"} << "1";
    QTest::newRow("upright never turns")
        << Rows{"5996", "5996", "4887", "4127", "0.3."} << 7 << P{{0, 50}, {0, 70}, {-60, 80}}
        << Rows{"5996", "5996", "488.", "4127", "0.37"} << "1";
    QTest::newRow("small square turns down into an empty cell")
        << Rows{"5996", "5996", "4887", "41.7", "02.3"} << 1 << P{{50, 0}, {70, 10}, {70, 60}}
        << Rows{"5996", "5996", "4887", "4..7", "0213"} << "1";
    // The cell below held the upright that the square has just pushed away.
    QTest::newRow("small square turns into a pushed block's cell")
        << Rows{"5996", "5996", "0887", ".417", ".423"} << 1 << P{{-50, 0}, {-70, 10}, {-70, 60}}
        << Rows{"5996", "5996", "0887", "4..7", "4123"} << "1";
    // Refused to the right, room to the left: the next event takes the left.
    QTest::newRow("refused forward, dragged into the room behind")
        << Rows{".14.", "5647", "5607", "9923", "9988"} << 1 << P{{5, 0}, {-60, 0}}
        << Rows{"1.4.", "5647", "5607", "9923", "9988"} << "1";
    // Block 0 sits at distance 0 in the chain and is never pushed: dragging
    // block 1 up over it leaves an overlap, which the commit takes back.
    QTest::newRow("overlap from a distance-0 entry taken back")
        << Rows{".996", "0996", "1883", "2457", ".457"} << 1 << P{{0, 20}, {0, -50}}
        << Rows{".996", "0996", "1883", "2457", ".457"} << "1 0";
}

void TestDrag::gestures()
{
    QFETCH(Rows, rows);
    QFETCH(int, piece);
    QFETCH(QList<QPointF>, path);
    QFETCH(Rows, after);
    QFETCH(QString, counts);

    Setup s(rows);
    Pointer p(s.g, piece);
    for (const QPointF& at : path)
        p.to(float(at.x()), float(at.y()));
    p.release();

    QCOMPARE(show(s.rows()), show(after));
    QCOMPARE(show(fixture::rowsOfGrid(s.g.board)), show(after));
    QCOMPARE(s.counts(), counts);
    const int moves = counts.isEmpty() ? 0 : counts.split(' ').last().toInt();
    QCOMPARE(int(s.g.hist.moveCount), moves);
    QCOMPARE(int(s.g.hist.historyPos), moves);
    const bool committed = !counts.isEmpty();
    QCOMPARE(s.host.has("uusi shown"), committed);
    QCOMPARE(int(s.g.savedFlag), committed ? 0 : 1);
    QCOMPARE(int(s.g.drag.dragDir), 0);
    QCOMPARE(int(s.g.drag.gapCount), 0);
    QCOMPARE(int(s.g.drag.chainLen), 0);
    if (moves > 0)
        QCOMPARE(s.g.hist.entries[moves], fixture::codeOf(after));
}

void TestDrag::blockStopsAtEndOfRange()
{
    Setup s(fixture::kStart);
    Pointer p(s.g, 1);
    p.to(0, 30);
    QCOMPARE(s.g.board.top[1], 180);
    p.to(0, 60);
    QCOMPARE(s.g.board.top[1], 200);
    p.to(0, 100);
    QCOMPARE(s.g.board.top[1], 200);
    QCOMPARE(s.g.board.left[1], 50);
    // The grid keeps the grab-time position during the drag.
    QCOMPARE(int(s.g.board.grid[3][1]), 1);
    p.release();
    QCOMPARE(show(s.rows()), show(Rows{"5996", "5996", "4887", "4.27", "01.3"}));
    QCOMPARE(s.counts(), QStringLiteral("1"));
    QVERIFY(s.host.has("uusi shown"));
}

void TestDrag::cornerTurnsOnce()
{
    Setup s(Rows{"5996", "5996", "4887", "41.7", "02.3"});
    Pointer p(s.g, 1);
    p.to(50, 0);
    QCOMPARE(s.g.board.left[1], 100);
    // At the end of the range, pulling further right and down turns the
    // corner; the turn itself moves nothing.
    p.to(70, 10);
    QCOMPARE(int(s.g.drag.dragDir), int(DirDown));
    QCOMPARE(int(s.g.drag.cornerTurned), 1);
    QCOMPARE(s.g.board.top[1], 150);
    p.to(70, 60);
    QCOMPARE(s.g.board.top[1], 200);
    // At the end of the new range, no second turn, whatever the pointer does.
    p.to(20, 80);
    p.to(120, 90);
    QCOMPARE(int(s.g.drag.dragDir), int(DirDown));
    QCOMPARE(s.g.board.left[1], 100);
    QCOMPARE(s.g.board.top[1], 200);
    p.release();
    QCOMPARE(int(s.g.drag.cornerTurned), 0);
    QCOMPARE(show(s.rows()), show(Rows{"5996", "5996", "4887", "4..7", "0213"}));
}

void TestDrag::moveAfterSteppingBack()
{
    Setup s(fixture::kStart);
    fixture::setHistory(s.g, fixture::kFiveMoves);
    for (int n = 0; n < 3; ++n)
        s.g.keyDown(KeyLeft);
    s.g.keyUp();
    QCOMPARE(int(s.g.hist.historyPos), 2);

    Pointer p(s.g, 3);
    p.to(50, 0);
    p.release();

    QCOMPARE(int(s.g.hist.moveCount), 3);
    QCOMPARE(int(s.g.hist.historyPos), 3);
    const Rows after{"5996", "5996", "4887", "4127", ".0.3"};
    QCOMPARE(show(s.rows()), show(after));
    QCOMPARE(s.g.hist.entries[3], fixture::codeOf(after));
    s.g.keyDown(KeyRight);
    QCOMPARE(int(s.g.hist.historyPos), 3);
}

void TestDrag::winComesAfterTheGridAcceptsIt()
{
    Setup s(Rows{"5886", "5016", "4997", "4997", "2..3"});
    bool appended = false;
    bool gridRebuilt = false;
    s.host.onPoints = [&] {
        appended = s.g.hist.entries[s.g.hist.moveCount] == encode(s.g.board);
        gridRebuilt = s.g.board.grid[4][1] == 9 && s.g.board.grid[2][1] == kEmpty;
    };
    Pointer p(s.g, 9);
    p.to(0, 50);

    QCOMPARE(int(s.g.mouseUp()), int(Release::Win));
    QCOMPARE(QString::fromStdString(s.host.joined()), QStringLiteral("clock, uusi shown, count 1, points"));
    QVERIFY(appended);
    QVERIFY(gridRebuilt);
    QCOMPARE(int(s.g.hist.moveCount), 1);
}

// The history stepped back under a drag leaves the drag with the range and
// chain of its grab: its release lands blocks on one another.  The grid
// refuses that position, so it is taken back and never counted as a win.
void TestDrag::impossibleReleaseIsTakenBackNotWon()
{
    const Rows before{"5886", "50.6", "4997", "4997", "21.3"};
    const Rows last{"5886", "5016", "4997", "4997", "2..3"};
    fixture::Session s({before, last});
    s.g.savedFlag = 1;
    Pointer p(s.g, 9);
    p.to(0, 10);
    s.g.keyDown(KeyLeft);  // the position shown steps back under the drag
    s.g.keyUp();
    p.to(0, 50);

    QCOMPARE(int(s.g.mouseUp()), int(Release::TakenBack));
    QVERIFY(!s.host.has("points"));
    QCOMPARE(show(fixture::rowsOf(s.g.board)), show(before));
    QCOMPARE(show(fixture::rowsOfGrid(s.g.board)), show(before));
}

void TestDrag::failedCommitTakesMoveBack_data()
{
    QTest::addColumn<int>("moveCount");
    QTest::addColumn<bool>("winFails");
    QTest::addColumn<QString>("message");

    QTest::newRow("history full") << int(kMaxMoves) << false
                                  << "Peli on saavuttanut 1000 siirtoa. Siirtoa ei voi enää tallentaa.";
    QTest::newRow("win cannot be recorded") << 4 << true << "Tulostiedostoa ei voi avata.";
}

void TestDrag::failedCommitTakesMoveBack()
{
    QFETCH(int, moveCount);
    QFETCH(bool, winFails);
    QFETCH(QString, message);

    const Rows before{"5886", "5016", "4997", "4997", "2..3"};
    Setup s(before);
    for (int k = 0; k <= moveCount; ++k)
        s.g.hist.entries[k] = fixture::codeOf(before);
    s.g.hist.moveCount = s.g.hist.historyPos = static_cast<std::int16_t>(moveCount);
    if (winFails)
        s.host.onPoints = [&] { throw std::runtime_error(message.toStdString()); };

    Pointer p(s.g, 9);
    p.to(0, 50);
    p.release();

    QVERIFY(s.host.has("failed: " + message.toStdString()));
    QCOMPARE(s.counts(), QStringLiteral("%1 %2").arg(moveCount + 1).arg(moveCount));
    QCOMPARE(int(s.g.hist.moveCount), moveCount);
    QCOMPARE(int(s.g.hist.historyPos), moveCount);
    QCOMPARE(show(s.rows()), show(before));
    QCOMPARE(show(fixture::rowsOfGrid(s.g.board)), show(before));
    QCOMPARE(int(s.g.drag.dragDir), 0);
}

void TestDrag::pressStartsAndLiftsClock()
{
    Setup s(fixture::kStart);
    s.host.clock = 5000.0f;
    Pointer(s.g, 0).release();
    QCOMPARE(s.g.startTime, 5000.0f);
    QCOMPARE(s.host.joined(), std::string("clock"));

    // A continued game never shows less than its saved time.
    s.g.baseTime = 30.0f;
    s.host.clock = 5010.0f;
    Pointer(s.g, 0).release();
    QCOMPARE(s.g.startTime, 4980.0f);
    s.host.clock = 5100.0f;
    Pointer(s.g, 0).release();
    QCOMPARE(s.g.startTime, 4980.0f);
    QCOMPARE(s.host.joined(), std::string("clock"));

    // UUSI: the next grab starts the clock from zero, without the lift.
    s.g.newGame();
    s.host.clock = 6000.0f;
    Pointer(s.g, 0).release();
    QCOMPARE(s.g.startTime, 6000.0f);

    // A grab just after midnight, before the clock display has ticked: the
    // game's start moves a day back and its time goes on, it is not reset.
    s.host.clock = 86395.0f;
    s.g.newGame();
    Pointer(s.g, 0).release();
    s.host.clock = 0.5f;
    Pointer(s.g, 0).release();
    QCOMPARE(s.g.startTime, 86395.0f - 86400.0f);
    QCOMPARE(s.g.elapsedAt(0.5f), 5.5f);

    // A game saved at 0.5 s and continued at once starts 1.5 s ahead of the
    // clock: that is no midnight, and the grab lifts its time to baseTime.
    s.g.newGame();
    s.g.baseTime = 2.5f;
    s.host.clock = 7000.0f;
    s.g.startTime = 7000.0f - 0.5f + 2.0f;
    QCOMPARE(s.g.elapsedAt(7000.0f), -1.5f);
    Pointer(s.g, 0).release();
    QCOMPARE(s.g.startTime, 7000.0f - 2.5f);
    QCOMPARE(s.g.elapsedAt(7000.0f), 2.5f);
}

void TestDrag::oneButtonOneDrag_data()
{
    // A gesture with more than one button, from the middle of the block:
    // "L+" presses the left button, "R-" releases the right one, "dx,dy"
    // moves the pointer to that offset with the buttons held at that time.
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<Rows>("after");
    QTest::addColumn<QString>("counts");

    const Rows down{"5996", "5996", "4887", "4.27", "01.3"};
    QTest::newRow("one button") << "L+ 0,60 L-" << down << "1";
    QTest::newRow("the right button drags as the left") << "R+ 0,60 R-" << down << "1";
    // The second button's release neither commits nor lets the drag go on
    // from a grip of its own: back at the start, nothing was moved.
    QTest::newRow("second button pressed and released") << "L+ 0,60 R+ R- 0,0 L-" << fixture::kStart << "";
    QTest::newRow("second button released last") << "L+ 0,60 R+ 0,0 L- R-" << fixture::kStart << "";
    // After the commit, the button still held drags nothing.
    QTest::newRow("moves after the commit") << "R+ L+ 0,60 R- 0,0 0,-60 L-" << down << "1";
}

void TestDrag::oneButtonOneDrag()
{
    QFETCH(QString, gesture);
    QFETCH(Rows, after);
    QFETCH(QString, counts);

    Setup s(fixture::kStart);
    const int piece = 1;
    const float x0 = s.g.board.left[piece] + widthUnits(piece) / 2.0f;
    const float y0 = s.g.board.top[piece] + heightUnits(piece) / 2.0f;
    float x = x0;
    float y = y0;
    int held = 0;
    auto own = [&](float& ox, float& oy) {
        ox = x - s.g.board.left[piece];
        oy = y - s.g.board.top[piece];
    };
    float ox, oy;
    own(ox, oy);
    s.g.mouseMove(piece, 0, ox, oy);
    for (const QString& step : gesture.split(' ')) {
        if (step.endsWith('+') || step.endsWith('-')) {
            const int button = step.startsWith('L') ? 1 : 2;
            own(ox, oy);
            if (step.endsWith('+')) {
                held |= button;
                s.g.mouseDown(ox, oy, button);
            } else {
                held &= ~button;
                s.g.mouseUp(button);
            }
            continue;
        }
        const QStringList d = step.split(',');
        x = x0 + d[0].toFloat();
        y = y0 + d[1].toFloat();
        own(ox, oy);
        s.g.mouseMove(piece, held, ox, oy);
    }

    QCOMPARE(show(s.rows()), show(after));
    QCOMPARE(show(fixture::rowsOfGrid(s.g.board)), show(after));
    QCOMPARE(s.counts(), counts);
    QVERIFY(!s.g.dragging());
}

QTEST_GUILESS_MAIN(TestDrag)
#include "tst_drag.moc"
