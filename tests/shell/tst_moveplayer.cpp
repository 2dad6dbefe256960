// The move player on its own, on a game model without a window: a drag in
// steps of one cell goes where a mouse drag goes (pushes, a second cell, a
// small square's corner turn) and nowhere else, a step it cannot make
// changes nothing, the release commits as the player's does, a cancel puts
// the blocks back, and a solver's drag played with glides ends where the
// solver says it does.
#include <QtTest>

#include "movefixture.h"

using namespace shell;

namespace {

board::DragDirection directionOf(char c)
{
    switch (c) {
    case 'r': return board::DirRight;
    case 'd': return board::DirDown;
    case 'l': return board::DirLeft;
    default: return board::DirUp;
    }
}

}  // namespace

class tst_moveplayer : public QObject {
    Q_OBJECT

    std::unique_ptr<MoveRooms> rooms_;

    MovePlayer& p() { return rooms_->player; }
    board::Game& game() { return rooms_->game; }
    BlockAnimator& animator() { return rooms_->animator; }
    void standOn(const fixture::Rows& rows) { rooms_->standOn(rows); }
    std::string onTheBoard() { return fixture::str(fixture::rowsOf(game().board)); }

private slots:
    void init() { rooms_ = std::make_unique<MoveRooms>(); }
    void cleanup() { rooms_.reset(); }

    // Steps of one cell: each says whether the block went; the release
    // commits what they did.
    void steps_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("piece");
        QTest::addColumn<QString>("directions");
        QTest::addColumn<QString>("went");
        QTest::addColumn<QString>("after");
        const QString start = QString::fromStdString(fixture::str(fixture::kStart));
        QTest::newRow("one cell down") << start << 1 << "d" << "1" << "5996/5996/4887/4.27/01.3";
        QTest::newRow("no second cell where the range ends") << start << 1 << "dd" << "10"
                                                             << "5996/5996/4887/4.27/01.3";
        QTest::newRow("back after a step past the end") << start << 1 << "ddu" << "101" << start;
        QTest::newRow("two cells, then back one") << start << 0 << "rrl" << "111"
                                                  << "5996/5996/4887/4127/.0.3";
        QTest::newRow("a push, two cells") << "5996/5996/4887/4127/..03" << 3 << "ll" << "11"
                                           << "5996/5996/4887/4127/03..";
        QTest::newRow("round the corner at the end of the range") << start << 2 << "dl" << "11"
                                                                  << "5996/5996/4887/41.7/02.3";
        QTest::newRow("no corner short of the end") << start << 0 << "ru" << "10"
                                                    << "5996/5996/4887/4127/.0.3";
        QTest::newRow("no corner into a filled cell") << start << 0 << "rru" << "110"
                                                      << "5996/5996/4887/4127/..03";
        QTest::newRow("one corner only") << start << 2 << "dlu" << "110"
                                         << "5996/5996/4887/41.7/02.3";
        QTest::newRow("no way at all") << start << 5 << "drlu" << "0000" << start;
        QTest::newRow("no corner for a big block") << "5..6/5996/4997/4887/0123" << 9 << "ur" << "10"
                                                   << "5996/5996/4..7/4887/0123";
    }

    void steps()
    {
        QFETCH(QString, from);
        QFETCH(int, piece);
        QFETCH(QString, directions);
        QFETCH(QString, went);
        QFETCH(QString, after);
        fixture::Rows rows;
        const QStringList lines = from.split(u'/');
        for (int r = 0; r < board::kRows; ++r)
            rows[r] = lines[r].toStdString();
        standOn(rows);

        QCOMPARE(p().takeHold(piece), Verdict::Take);
        QVERIFY(game().dragging());
        QVERIFY(rooms_->gameHost.has("clock"));  // the first grab of a game
        QString result;
        for (const QChar c : directions) {
            const std::string before = onTheBoard();
            const bool moved = p().moveOneCell(directionOf(c.toLatin1()));
            result += moved ? u'1' : u'0';
            if (!moved)
                QCOMPARE(onTheBoard(), before);
        }
        QCOMPARE(result, went);

        const bool committed = p().putDown() == board::Release::Move;
        QVERIFY(!game().dragging());
        QCOMPARE(QString::fromStdString(onTheBoard()), after);
        QCOMPARE(committed, after != QString::fromStdString(fixture::str(rows)));
        QCOMPARE(game().hist.moveCount, committed ? 1 : 0);
        QCOMPARE(fixture::rowsOfGrid(game().board), fixture::rowsOf(game().board));
    }

    // A cancel drops the drag: the blocks go back, nothing is recorded,
    // and the next press begins a drag of its own.
    void cancelPutsTheBlocksBack()
    {
        standOn(fixture::kStart);
        QCOMPARE(p().takeHold(0), Verdict::Take);
        QVERIFY(p().moveOneCell(board::DirRight));
        QVERIFY(!rooms_->atRest());
        p().cancel();
        QVERIFY(!game().dragging());
        QVERIFY(rooms_->atRest());
        QCOMPARE(onTheBoard(), fixture::str(fixture::kStart));
        QVERIFY(!p().moveOneCell(board::DirRight));
        QCOMPARE(p().putDown(), board::Release::Nothing);
        QCOMPARE(game().hist.moveCount, 0);

        QCOMPARE(p().takeHold(1), Verdict::Take);
        QVERIFY(p().moveOneCell(board::DirDown));
        QCOMPARE(p().putDown(), board::Release::Move);
        QCOMPARE(game().hist.moveCount, 1);
    }

    // No second hold during a drag, and none where the gate does not let
    // the input take: the running demonstration uses it up, and stops.
    void holdRefused()
    {
        standOn(fixture::kStart);
        rooms_->window.holding.set(Fact::Demo);
        QCOMPARE(p().takeHold(1), Verdict::Swallow);
        QCOMPARE(rooms_->window.demosMet, 1);
        QVERIFY(!game().dragging());
        QVERIFY(!p().moveOneCell(board::DirDown));
        rooms_->window.holding = {};
        QCOMPARE(p().takeHold(1), Verdict::Take);
        QCOMPARE(p().takeHold(0), Verdict::Refuse);
        QCOMPARE(rooms_->window.grabs, 1);
    }

    // Every drag from a few positions, played with glides: the blocks end
    // where the solver's own search says, the release commits it, and the
    // animator's pace is its own while it plays.
    void playedDragsEndWhereTheyLead()
    {
        board::DragMoves moves;
        std::mt19937 random(7);
                int played = 0;
        for (int k = 0; k < 4; ++k) {
            const board::Layout from =
                k == 0 ? board::Layout::design() : board::afterRandomDrags(moves, board::Layout::design(), 10 * k, random);
            std::vector<board::DragMove> all;
            moves.forEach(from, [&](const board::DragMove& m) { all.push_back(m); });
            for (const board::DragMove& m : all) {
                fixture::startGame(game());
                board::setPosition(game(), from);
                animator().Timer4->setInterval(10);
                int done = 0;
                bool committed = false;
                p().play(m, BoardInput::Hint, [&](board::Release r) {
                    ++done;
                    committed = r == board::Release::Move;
                });
                QVERIFY(p().playing());
                QCOMPARE(animator().Timer4->interval(), 20);
                for (int tick = 0; tick < 2000 && p().playing(); ++tick)
                    animator().Timer4_Timer();
                QCOMPARE(done, 1);
                QVERIFY(committed);
                QCOMPARE(board::layoutOf(game().board), m.after);
                QCOMPARE(game().hist.moveCount, 1);
                QCOMPARE(animator().Timer4->interval(), 10);
                ++played;
            }
        }
        QVERIFY(played > 10);
    }

    // A played drag finished at once is released at once; one cancelled
    // goes back and reports no move.
    void playedDragFinishedOrCancelled_data()
    {
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("finished") << false;
        QTest::newRow("cancelled") << true;
    }

    void playedDragFinishedOrCancelled()
    {
        QFETCH(bool, cancelled);
        board::DragMoves moves;
        std::vector<board::DragMove> all;
        moves.forEach(board::Layout::design(), [&](const board::DragMove& m) { all.push_back(m); });
        standOn(fixture::kStart);
        int done = 0;
        bool committed = false;
        p().play(all.front(), BoardInput::Hint, [&](board::Release r) {
            ++done;
            committed = r == board::Release::Move;
        });
        animator().Timer4_Timer();
        if (cancelled)
            p().cancel();
        else
            p().finish();
        QVERIFY(!p().playing());
        QVERIFY(!animator().running());
        QCOMPARE(done, 1);
        QCOMPARE(committed, !cancelled);
        QCOMPARE(board::layoutOf(game().board), cancelled ? board::Layout::design() : all.front().after);
        QVERIFY(rooms_->atRest());
    }
};

QTEST_MAIN(tst_moveplayer)
#include "tst_moveplayer.moc"
