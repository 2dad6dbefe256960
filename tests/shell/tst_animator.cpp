// The block animator on its own: a list of glides runs one after another
// and its end runs once, a pace of its own gives Timer4's interval back
// before that end, a stop runs no end, and the catch-up of late ticks keeps
// a glide on the clock.  Ticks are run by calling Timer4_Timer directly.
#include <QtTest>

#include "board/layout.h"
#include "shell/play/blockanimator.h"

using namespace shell;

class tst_animator : public QObject {
    Q_OBJECT

    board::Board board_;
    int shown_ = 0;  // how often the blocks were shown
    std::unique_ptr<BlockAnimator> animator_;

    BlockAnimator& a() { return *animator_; }

    // Ticks until the animator switches itself off; how many it took.
    int runToTheEnd()
    {
        int ticks = 0;
        while (a().running() && ticks < 10000) {
            a().Timer4_Timer();
            ++ticks;
        }
        return ticks;
    }

    QPoint at(int i) { return QPoint(board_.left[i], board_.top[i]); }

private slots:
    void init()
    {
        board_ = board::Board{};
        board::readStartLayout(board_);
        shown_ = 0;
        animator_ = std::make_unique<BlockAnimator>(board_, [this] { ++shown_; });
    }

    void cleanup() { animator_.reset(); }

    void designTimer()
    {
        QCOMPARE(a().Timer4->interval(), 20);
        QCOMPARE(a().Timer4->timerType(), Qt::PreciseTimer);
        QVERIFY(!a().running());
    }

    // Block 3 right, then blocks 9, 8, 1 and 3 down together: each glide
    // with its own fields, the blocks shown after every tick, and the end
    // run once, after the last tick of the last glide.
    void listRunsInTurn()
    {
        int ended = 0;
        a().start({{"3", 1, 0, 50}, {"9813", 0, 1, 50}}, [&] { ++ended; });
        QVERIFY(a().running());
        QCOMPARE(a().animPieces, QStringLiteral("3"));
        QCOMPARE(a().animLimit, 49);
        QCOMPARE(a().animTick, 0);

        for (int k = 0; k < 50; ++k)
            a().Timer4_Timer();
        QCOMPARE(at(3), QPoint(200, 200));
        QCOMPARE(ended, 0);
        QVERIFY(a().running());
        QCOMPARE(a().animPieces, QStringLiteral("9813"));
        QCOMPARE(a().animDy, 1);
        QCOMPARE(a().animTick, 0);

        QCOMPARE(runToTheEnd(), 50);
        QCOMPARE(ended, 1);
        QCOMPARE(shown_, 100);
        QCOMPARE(at(9), QPoint(50, 50));
        QCOMPARE(at(8), QPoint(50, 150));
        QCOMPARE(at(1), QPoint(50, 200));
        QCOMPARE(at(3), QPoint(200, 250));
    }

    // A glide's end may start the next one at once, as the demonstration's
    // steps do; its ticks are then the new glide's.
    void endStartsTheNext()
    {
        int ended = 0;
        a().start({{"2", 0, 1, 3}}, [&] {
            ++ended;
            a().start({{"2", 1, 0, 2}}, [&] { ended += 10; });
        });
        QCOMPARE(runToTheEnd(), 5);
        QCOMPARE(ended, 11);
        QCOMPARE(at(2), QPoint(102, 153));
    }

    // Glides of their own pace give Timer4 its interval back before their
    // end runs (which may set another), and when they are stopped.
    void paceIsGivenBack_data()
    {
        QTest::addColumn<bool>("stopped");
        QTest::newRow("at the end") << false;
        QTest::newRow("stopped") << true;
    }

    void paceIsGivenBack()
    {
        QFETCH(bool, stopped);
        a().Timer4->setInterval(10);
        int intervalAtTheEnd = 0;
        a().start({{"0", 1, 0, 4}, {"0", 0, -1, 4}}, [&] { intervalAtTheEnd = a().Timer4->interval(); }, 20);
        QCOMPARE(a().Timer4->interval(), 20);
        a().Timer4_Timer();
        if (stopped) {
            a().stop();
            QVERIFY(!a().running());
            QCOMPARE(intervalAtTheEnd, 0);  // no end runs
        } else {
            runToTheEnd();
            QCOMPARE(intervalAtTheEnd, 10);
        }
        QCOMPARE(a().Timer4->interval(), 10);
    }

    // Stopped, or replaced by another start, a glide stays where it stood
    // and runs no end.
    void stopRunsNoEnd()
    {
        int ended = 0;
        a().start({{"0", 1, 0, 71}}, [&] { ++ended; });
        for (int k = 0; k < 30; ++k)
            a().Timer4_Timer();
        a().start({{"3", -1, 0, 10}}, [&] { ended += 10; });
        QCOMPARE(at(0), QPoint(30, 200));
        a().Timer4_Timer();
        a().stop();
        QVERIFY(!a().running());
        QCOMPARE(at(3), QPoint(149, 200));
        QCOMPARE(ended, 0);
    }

    void emptyListEndsAtOnce()
    {
        int ended = 0;
        a().Timer4->setInterval(10);
        a().start({}, [&] { ++ended; }, 20);
        QCOMPARE(ended, 1);
        QVERIFY(!a().running());
        QCOMPARE(a().Timer4->interval(), 10);
    }

    // How many glide ticks one tick of the animator's timer runs: it keeps
    // the glide on the clock when the timer comes late, never overshoots the
    // glide, and always moves at least one step.
    void ticksDueByTheClock_data()
    {
        QTest::addColumn<double>("elapsedMs");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("done");
        QTest::addColumn<int>("remaining");
        QTest::addColumn<int>("due");
        QTest::newRow("first tick") << 0.0 << 10 << 0 << 121 << 1;
        QTest::newRow("on time") << 10.0 << 10 << 1 << 120 << 1;
        QTest::newRow("a little early") << 9.9 << 10 << 1 << 120 << 1;
        QTest::newRow("two intervals late") << 30.5 << 10 << 1 << 120 << 3;
        QTest::newRow("20 ms ticks, late") << 95.0 << 20 << 2 << 48 << 3;
        QTest::newRow("not past the end") << 5000.0 << 10 << 100 << 21 << 21;
        QTest::newRow("ahead of the clock") << 20.0 << 10 << 10 << 111 << 1;
    }

    void ticksDueByTheClock()
    {
        QFETCH(double, elapsedMs);
        QFETCH(int, interval);
        QFETCH(int, done);
        QFETCH(int, remaining);
        QFETCH(int, due);
        QCOMPARE(BlockAnimator::glideTicksDue(qint64(elapsedMs * 1e6), interval, done, remaining), due);
    }
};

QTEST_MAIN(tst_animator)
#include "tst_animator.moc"
