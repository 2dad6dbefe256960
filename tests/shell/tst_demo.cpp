// The demonstration and the block animator: the script step by step, the
// after-win reset, starting and stopping it, and how it gives way to the
// player.  The timer handlers are called directly; a glide is run by calling
// the animator's Timer4_Timer until it switches itself off.
#include <QtTest>

#include <QLabel>

#include "board/layout.h"
#include "windowfixture.h"

using namespace shell;

namespace {

const QString kFirstText = QStringLiteral("Voit siirtää palik- kaa ");
const QString kAfterStep5 = QStringLiteral(
    "Voit siirtää palik- kaa askeleen ...   tai kaksi.\r\n"
    "Siirron jälkeen pa- likka kohdistuu lä- himpään ruutuun.");

}  // namespace

class tst_demo : public QObject, WindowFixture {
    Q_OBJECT

    // One step as the step timer runs it; every step first hides the panel.
    void step()
    {
        w().Tulos->show();
        w().Timer3_Timer();
        QVERIFY(w().Tulos->isHidden());
    }

    struct Glide {
        int ticks = 0;
        QPoint beforeLastTick[board::kPieces];  // the blocks one tick before the end
    };

    // Runs the glide under way to its end, which runs the next step (and
    // that may start the next glide at once).
    Glide runGlide()
    {
        Glide g;
        while (animator().Timer4->isActive() && g.ticks < 1000) {
            if (animator().animTick == animator().animLimit)
                for (int i = 0; i < board::kPieces; ++i)
                    g.beforeLastTick[i] = at(i);
            animator().Timer4_Timer();
            ++g.ticks;
            if (animator().animTick == 0)
                break;  // the next glide has begun
        }
        return g;
    }

    QPoint at(int i) { return QPoint(w().game.board.left[i], w().game.board.top[i]); }

    bool inStartLayout()
    {
        for (int i = 0; i < board::kPieces; ++i)
            if (at(i) != QPoint(board::Layout::design().left(i), board::Layout::design().top(i)))
                return false;
        return true;
    }

    // Which pointer images are shown, as their indices: "03".
    QString pointers()
    {
        QString shown;
        for (int k = 0; k < 5; ++k)
            if (!w().imgC[k]->isHidden())
                shown += QString::number(k);
        return shown;
    }

    // The widgets stand where the model has the blocks.
    void expectWidgetsPlaced()
    {
        for (int i = 0; i < board::kPieces; ++i)
            QCOMPARE(w().Pala[i]->pos(), at(i) + QPoint(kFrame, kFrame));
    }

    void expectStepTimer(bool on, int interval)
    {
        QCOMPARE(w().Timer3->isActive(), on);
        QCOMPARE(w().Timer3->interval(), interval);
    }

    void expectStopped()
    {
        QCOMPARE(pointers(), QString());
        QVERIFY(w().Frame1->isHidden());
        QVERIFY(inStartLayout());
        expectWidgetsPlaced();
        expectStepTimer(false, 15000);
        QVERIFY(!animator().Timer4->isActive());
        QCOMPARE(w().demoStep, 0);
        QVERIFY(!holds(Fact::Demo));
    }

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void wholeCycle()
    {
        dismissIntro();
        expectStepTimer(true, 15000);

        step();  // 0, 15 s after the name prompt came up
        QVERIFY(!w().Frame1->isHidden());
        QCOMPARE(w().lblEs->text(), kFirstText);
        QCOMPARE(pointers(), QStringLiteral("0"));
        expectStepTimer(true, 3000);
        QCOMPARE(w().demoStep, 1);
        QVERIFY(holds(Fact::Demo));

        step();  // 1: block 0 a little over one cell, then it settles
        QCOMPARE(w().lblEs->text(), kFirstText + QStringLiteral("askeleen ...   "));
        expectStepTimer(false, 500);
        QVERIFY(animator().Timer4->isActive());
        Glide g = runGlide();
        QCOMPARE(g.ticks, 71);
        QCOMPARE(g.beforeLastTick[0], QPoint(70, 200));  // the last tick takes it to 71
        QCOMPARE(at(0), QPoint(50, 200));                // step 2
        QCOMPARE(pointers(), QString());
        expectStepTimer(true, 2000);

        step();  // 3: back
        QCOMPARE(at(0), QPoint(0, 200));
        expectStepTimer(true, 2000);

        step();  // 4: a little under two cells
        QCOMPARE(pointers(), QStringLiteral("0"));
        expectStepTimer(false, 500);
        g = runGlide();
        QCOMPARE(g.ticks, 81);
        QCOMPARE(g.beforeLastTick[0], QPoint(80, 200));
        QCOMPARE(at(0), QPoint(100, 200));  // step 5
        QCOMPARE(w().lblEs->text(), kAfterStep5);
        QCOMPARE(pointers(), QString());
        expectStepTimer(true, 5000);
        expectWidgetsPlaced();

        step();  // 6
        QCOMPARE(w().lblEs->text(), QStringLiteral("Voit työntää toista palikkaa edellä ... "));
        QCOMPARE(pointers(), QStringLiteral("3"));
        expectStepTimer(true, 3000);

        step();  // 7: block 3 pushes block 0 two cells left
        QCOMPARE(pointers(), QStringLiteral("3"));
        expectStepTimer(false, 2000);
        g = runGlide();
        QCOMPARE(g.ticks, 100);
        QCOMPARE(at(3), QPoint(50, 200));
        QCOMPARE(at(0), QPoint(0, 200));
        QCOMPARE(w().lblEs->text(), QStringLiteral("Voit työntää toista palikkaa edellä ... "
                                                   "tai siirtää palikan kulman taa."));  // step 8
        QCOMPARE(pointers(), QString());
        expectStepTimer(true, 3000);

        step();  // 9: block 2 down ...
        QCOMPARE(pointers(), QStringLiteral("2"));
        expectStepTimer(false, 20);
        g = runGlide();
        QCOMPARE(g.ticks, 50);
        QCOMPARE(at(2), QPoint(100, 200));
        QVERIFY(animator().Timer4->isActive());  // step 10 glides on at once
        expectStepTimer(false, 2000);
        g = runGlide();  // ... and right, around the corner
        QCOMPARE(g.ticks, 50);
        QCOMPARE(at(2), QPoint(150, 200));
        QCOMPARE(pointers(), QString());  // step 11
        expectStepTimer(true, 2000);

        step();  // 12: block 3 right ...
        QCOMPARE(pointers(), QStringLiteral("3"));
        expectStepTimer(false, 20);
        runGlide();
        QCOMPARE(at(3), QPoint(100, 200));
        expectStepTimer(false, 3000);  // step 13
        runGlide();  // ... and up
        QCOMPARE(at(3), QPoint(100, 150));
        QCOMPARE(pointers(), QStringLiteral("4"));  // step 14
        QCOMPARE(w().lblEs->text(), QStringLiteral("Tai voit tehdä tyhmän siirron, josta ei voi jatkaa."));
        expectStepTimer(true, 3000);

        step();  // 15: four blocks down together
        expectStepTimer(false, 3000);
        g = runGlide();
        QCOMPARE(g.ticks, 50);
        QCOMPARE(at(9), QPoint(50, 50));
        QCOMPARE(at(8), QPoint(50, 150));
        QCOMPARE(at(1), QPoint(50, 200));
        QCOMPARE(at(3), QPoint(100, 200));
        QCOMPARE(pointers(), QString());  // step 16
        expectStepTimer(true, 3000);
        expectWidgetsPlaced();

        step();  // 17: the end of the cycle; the next begins after the usual wait
        QCOMPARE(w().demoStep, 0);
        QVERIFY(inStartLayout());
        expectWidgetsPlaced();
        QVERIFY(w().Frame1->isHidden());
        QVERIFY(!w().cboNimi->isHidden());
        expectStepTimer(true, 15000);
        QCOMPARE(animator().Timer4->interval(), 10);
        QVERIFY(!holds(Fact::Demo));

        step();  // 0 again
        QCOMPARE(w().lblEs->text(), kFirstText);
        QVERIFY(!w().Frame1->isHidden());
    }

    // After a win the big block glides out through the gate and the game
    // is reset with the result on the panel.
    void exitGlideAndTheResetAfterAWin()
    {
        dismissIntro();
        w().Timer3->stop();
        // The winning move, the 57th, of a game continued with a least time
        // of 12 s: the score goes to pauseTime and the clock stops.
        standOn(kOneMoveFromTheGoal, 56, 83.4f);
        w().game.baseTime = 12.0f;
        drag(9, QPoint(0, 60));
        QCOMPARE(w().lblSkpl->text(), QStringLiteral("57"));
        QCOMPARE(w().game.pauseTime, 5065.0f);
        QCOMPARE(w().game.startTime, 0.0f);

        QCOMPARE(w().demoStep, 18);
        QCOMPARE(animator().Timer4->interval(), 10);
        QVERIFY(animator().Timer4->isActive());
        QVERIFY(!w().game.board.boardEnabled);
        QVERIFY(!holds(Fact::Demo));

        // Nothing takes the leaving block: no press, no demonstration, no
        // key in the name box.
        w().Pala_MouseDown(9, 1, 0, 50, 50);
        w().Pala_MouseMove(9, 1, 0, 50, 20);
        w().mnuSA->trigger();
        int key = 'a';
        w().cboNimi_KeyPress(key);
        QVERIFY(animator().Timer4->isActive());
        QVERIFY(w().Frame1->isHidden());

        const Glide g = runGlide();
        QCOMPARE(g.ticks, 121);
        QCOMPARE(g.beforeLastTick[9], QPoint(50, 270));  // out at 271

        QVERIFY(!w().Tulos->isHidden());
        QCOMPARE(w().panelMode, 2);
        QCOMPARE(w().demoStep, 0);
        QVERIFY(!w().Timer3->isActive());
        QCOMPARE(w().game.startTime, 0.0f);
        QCOMPARE(w().game.pauseTime, 0.0f);
        QCOMPARE(w().game.baseTime, 0.0f);
        QCOMPARE(w().game.hist.moveCount, 0);
        QCOMPARE(w().game.hist.historyPos, 0);
        QCOMPARE(w().lblSkpl->text(), QStringLiteral("0"));
        QCOMPARE(w().lblAsek->text(), QStringLiteral("0"));
        QCOMPARE(w().lblOhje->text(), QStringLiteral("Voit aloittaa"));
        QVERIFY(!w().lblOhje->isHidden());
        QVERIFY(inStartLayout());
        expectWidgetsPlaced();
        QVERIFY(w().game.board.boardEnabled);
        QVERIFY(w().Pohja->isEnabled());
    }

    // A click on the frame or on its text stops the demonstration wherever
    // it is; the menu starts it again from the beginning.
    void stopByClickThenStartFromTheMenu_data()
    {
        QTest::addColumn<bool>("onText");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("ticks");
        QTest::newRow("frame, waiting for step 1") << false << 1 << 0;
        QTest::newRow("text, block 0 gliding") << true << 1 << 30;
        QTest::newRow("frame, after the push") << false << 8 << 0;
    }

    void stopByClickThenStartFromTheMenu()
    {
        QFETCH(bool, onText);
        QFETCH(int, steps);
        QFETCH(int, ticks);
        dismissIntro();
        while (w().demoStep < steps || animator().Timer4->isActive()) {
            if (animator().Timer4->isActive())
                runGlide();
            else
                step();
        }
        if (ticks > 0) {
            step();
            for (int k = 0; k < ticks; ++k)
                animator().Timer4_Timer();
            QVERIFY(animator().Timer4->isActive());
        }
        QVERIFY(holds(Fact::Demo));

        if (onText)
            QTest::mouseClick(w().lblEs, Qt::LeftButton);
        else
            QTest::mouseClick(w().Frame1, Qt::LeftButton, {}, QPoint(140, 100));
        expectStopped();

        w().mnuSA->trigger();
        QCOMPARE(w().panelMode, 0);
        QVERIFY(!w().Frame1->isHidden());
        QCOMPARE(w().lblEs->text(), kFirstText);
        QCOMPARE(pointers(), QStringLiteral("0"));
        QCOMPARE(w().demoStep, 1);
        expectStepTimer(true, 3000);
        QVERIFY(!animator().Timer4->isActive());
        QCOMPARE(animator().Timer4->interval(), 20);
    }

    // Started from the menu during a glide, it stops the glide and begins
    // again from the start layout.
    void menuStartStopsAGlide()
    {
        dismissIntro();
        step();
        step();
        for (int k = 0; k < 20; ++k)
            animator().Timer4_Timer();
        w().Tulos->show();
        w().mnuSA_Click();
        QVERIFY(!animator().Timer4->isActive());
        QVERIFY(w().Tulos->isHidden());
        QCOMPARE(w().demoStep, 1);
        QVERIFY(inStartLayout());
        QCOMPARE(w().lblEs->text(), kFirstText);
    }

    // A pending automatic start never runs over a game: a grab cancels it,
    // also when it waits after a whole cycle.
    void grabCancelsThePendingStart_data()
    {
        QTest::addColumn<bool>("afterACycle");
        QTest::newRow("after the intro") << false;
        QTest::newRow("after a cycle") << true;
    }

    void grabCancelsThePendingStart()
    {
        QFETCH(bool, afterACycle);
        dismissIntro();
        if (afterACycle) {
            w().mnuSA_Click();
            while (!w().Frame1->isHidden())
                animator().Timer4->isActive() ? void(runGlide()) : step();
        }
        expectStepTimer(true, 15000);
        QVERIFY(!holds(Fact::Demo));

        drag(1, QPoint(0, 60));
        QVERIFY(!w().Timer3->isActive());
        QCOMPARE(w().game.board.top[1], 200);  // the grab itself goes on
        QVERIFY(w().Timer1->isActive());
    }

    // A press on a block while the demonstration runs stops it, and the
    // drag that follows moves nothing; the next drag is an ordinary one.
    void pressDuringTheDemonstration_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::newRow("between steps") << 0;
        QTest::newRow("during a glide") << 12;
    }

    void pressDuringTheDemonstration()
    {
        QFETCH(int, ticks);
        dismissIntro();
        step();
        if (ticks > 0) {
            step();
            for (int k = 0; k < ticks; ++k)
                animator().Timer4_Timer();
        }

        drag(1, QPoint(0, 60));
        expectStopped();
        QCOMPARE(w().game.hist.moveCount, 0);
        QCOMPARE(w().lblSkpl->text(), QStringLiteral("0"));
        QVERIFY(w().cmdUusi->isHidden());
        QCOMPARE(w().game.startTime, 0.0f);
        QVERIFY(!w().Timer1->isActive());

        drag(1, QPoint(0, 60));
        QCOMPARE(w().game.board.top[1], 200);
        QCOMPARE(w().lblSkpl->text(), QStringLiteral("1"));
    }

    // The outside stops (name and password keys, the name list, change
    // player, the Top Ten) end a running demonstration for good; a pending
    // start is only cancelled, and the win's glide goes on.
    void outsideStop_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::newRow("pending start") << "pending";
        QTest::newRow("waiting for a step") << "waiting";
        QTest::newRow("during a glide") << "glide";
    }

    void outsideStop()
    {
        QFETCH(QString, situation);
        dismissIntro();
        int key = 'a';  // a key in the name box
        if (situation == "pending") {
            w().game.board.top[1] = 200;  // the player's board, not to be touched
            w().cboNimi_KeyPress(key);
            QVERIFY(!w().Timer3->isActive());
            QCOMPARE(w().game.board.top[1], 200);
            QVERIFY(w().Frame1->isHidden());
            return;
        }
        step();
        step();
        if (situation == "waiting")
            runGlide();  // to step 2, block 0 settled at 50
        else
            for (int k = 0; k < 40; ++k)
                animator().Timer4_Timer();
        QVERIFY(holds(Fact::Demo));

        w().cboNimi_KeyPress(key);
        expectStopped();
        // Nothing is left to run the next step.
        QCoreApplication::processEvents();
        QCOMPARE(w().demoStep, 0);
        QVERIFY(inStartLayout());
    }
};

QTEST_MAIN(tst_demo)
#include "tst_demo.moc"
