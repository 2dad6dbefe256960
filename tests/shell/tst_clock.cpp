// The game clock, the pause, the panel's OK in each mode and the start
// delay, on the scripted clock: the timer handlers are called directly, so
// midnight, a pause or a wait take no real time.
#include <QtTest>

#include <QLineEdit>
#include <cmath>

#include "windowfixture.h"

using namespace shell;

class tst_clock : public QObject, WindowFixture {
    Q_OBJECT

    // A press and release on block 1 without moving it: a grab.
    void grab()
    {
        w().Pala_MouseDown(1, 1, 0, 25, 25);
        w().Pala_MouseUp(1, 1, 0, 25, 25);
    }

    float elapsed() { return clock().seconds - w().game.startTime; }

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void firstGrabStartsTheClock()
    {
        dismissIntro();
        QVERIFY(!w().Timer1->isActive());
        grab();
        QVERIFY(w().Timer1->isActive());
        QCOMPARE(w().game.startTime, clock().seconds);
        QVERIFY(!w().cmdTauko->isHidden());
        QVERIFY(w().lblOhje->isHidden());

        // Later grabs leave the start alone.
        clock().advance(7.25f);
        grab();
        w().Timer1_Timer();
        QCOMPARE(w().lblAsek->text(), QStringLiteral("7"));
        clock().advance(117.9f);
        w().Timer1_Timer();
        QCOMPARE(w().lblAsek->text(), QStringLiteral("125"));
    }

    void gameOverMidnight()
    {
        dismissIntro();
        clock().seconds = 86390.0f;  // 23:59:50
        grab();
        clock().seconds = 5.0f;      // 00:00:05
        w().Timer1_Timer();
        QCOMPARE(w().lblAsek->text(), QStringLiteral("15"));
        QCOMPARE(w().game.startTime, -10.0f);
        clock().advance(1.0f);
        w().Timer1_Timer();
        QCOMPARE(w().lblAsek->text(), QStringLiteral("16"));
    }

    // A pause in the second after midnight, before the display's tick has
    // moved the start back a day, still freezes the game's time.
    void pauseJustAfterMidnight()
    {
        dismissIntro();
        clock().seconds = 86390.0f;
        grab();
        clock().seconds = 0.5f;
        w().cmdTauko_Click();
        QCOMPARE(w().game.pauseTime, 10.5f);
        clock().advance(30.0f);
        w().cmdOK_Click();
        QCOMPARE(elapsed(), 10.5f);
        w().Timer1_Timer();
        QCOMPARE(w().lblAsek->text(), QStringLiteral("10"));
    }

    // A continued game saved at 100.4 s: the counter holds the saved whole
    // seconds until the game's time reaches them, and the first grab lifts
    // the time to the saved time + 2.
    void continuedGameHoldsItsSavedTime()
    {
        dismissIntro();
        const float saved = 100.4f;
        w().game.baseTime = saved + 2;
        w().game.startTime = clock().seconds - saved + 2;
        w().lblAsek->setText(QStringLiteral("100"));
        w().Timer1->start();

        for (int tick = 0; tick < 3; ++tick) {
            clock().advance(1.0f);
            w().Timer1_Timer();
            QCOMPARE(w().lblAsek->text(), QStringLiteral("100"));
        }
        grab();
        QVERIFY(qAbs(elapsed() - (saved + 2)) < 0.01f);
        w().Timer1_Timer();
        QCOMPARE(w().lblAsek->text(), QStringLiteral("102"));
        QVERIFY(w().Timer1->isActive());
    }

    // Each tick comes just after a whole second of the game and shows that
    // second, however the game's time began: the scripted clock moves on by
    // the interval armed at the tick before.  A late tick puts the next one
    // back just after its second.
    void ticksFollowTheGamesSeconds_data()
    {
        QTest::addColumn<QString>("start");
        QTest::newRow("first grab") << "grab";
        QTest::newRow("after a pause") << "pause";
        QTest::newRow("continued game") << "continued";
    }

    void ticksFollowTheGamesSeconds()
    {
        QFETCH(QString, start);
        dismissIntro();
        clock().seconds = 36000.37f;
        if (start == "continued") {
            const records::TallResult written = writeSavedGame(QStringLiteral("Anna"), "abc", 6, 100.4f);
            QVERIFY(written.error.isEmpty());
            login(QStringLiteral("Anna"), QStringLiteral("abc"));
            w().savedRecord = written.record;
            w().jatko();
            QCOMPARE(w().game.hist.moveCount, 6);
        }
        grab();  // a continued game's time is lifted to 102.4 s
        if (start == "pause") {
            clock().advance(40.3f);
            w().cmdTauko_Click();
            clock().advance(30.0f);
            w().cmdOK_Click();
        }
        QVERIFY(w().Timer1->isActive());

        const int first = int(std::floor(elapsed()));
        for (int n = first + 1; n <= first + 6; ++n) {
            const float late = n == first + 3 ? 0.6f : 0.0f;
            clock().advance(w().Timer1->interval() / 1000.0f + late);
            w().Timer1_Timer();
            QVERIFY2(elapsed() >= float(n) + late && elapsed() < float(n) + late + 0.05f,
                     qPrintable(QString::number(elapsed())));
            QCOMPARE(w().lblAsek->text(), QString::number(n));
        }
    }

    void pauseFreezesTheTime()
    {
        dismissIntro();
        grab();
        clock().advance(40.3f);
        w().Tulos->setColor(QColor(128, 0, 0));  // left by an earlier user
        w().cmdTauko_Click();
        QCOMPARE(w().panelMode, 1);
        QVERIFY(!w().Tulos->isHidden());
        QVERIFY(qAbs(w().game.pauseTime - 40.3f) < 0.01f);

        // An empty line, then the word, at size 48 in the colour it found.
        MessagePanel expected;
        expected.setColor(QColor(128, 0, 0));
        expected.setFontSize(48);
        expected.clear();
        expected.endLine();
        expected.print(QStringLiteral("    TAUKO"));
        QCOMPARE(w().Tulos->canvas(), expected.canvas());
        QCOMPARE(w().Tulos->fontSize(), 48.0);

        // The counter goes on under the panel ...
        clock().advance(30.0f);
        w().Timer1_Timer();
        QCOMPARE(w().lblAsek->text(), QStringLiteral("70"));
        // TAUKO, which keeps the keys under the panel, takes nothing again ...
        w().cmdTauko->setFocus();
        QTest::keyClick(w().cmdTauko, Qt::Key_Space);
        QVERIFY(qAbs(w().game.pauseTime - 40.3f) < 0.01f);
        // ... and OK takes the time back to where the pause froze it.
        QTest::mouseClick(w().cmdOK, Qt::LeftButton);
        QVERIFY(w().Tulos->isHidden());
        QCOMPARE(w().panelMode, 1);
        QCOMPARE(w().game.pauseTime, 0.0f);
        QVERIFY(qAbs(elapsed() - 40.3f) < 0.01f);
        w().Timer1_Timer();
        QCOMPARE(w().lblAsek->text(), QStringLiteral("40"));

        // A second OK in the same mode has no pause to end.
        const float start = w().game.startTime;
        w().Tulos->show();
        w().cmdOK_Click();
        QCOMPARE(w().game.startTime, start);
    }

    // A list opened over the pause takes the pause's place: its OK ends the
    // pause too, so the pause is no game time and no stale frozen time is
    // left to be saved.
    void listOverThePauseEndsIt_data()
    {
        QTest::addColumn<bool>("topTen");
        QTest::newRow("Top Ten") << true;
        QTest::newRow("own results") << false;
    }
    void listOverThePauseEndsIt()
    {
        QFETCH(bool, topTen);
        dismissIntro();
        grab();
        clock().advance(40.3f);
        w().cmdTauko_Click();
        clock().advance(30.0f);
        topTen ? w().mnuTT_Click() : w().mnuOT_Click();
        QCOMPARE(w().panelMode, 3);
        w().cmdOK_Click();
        QVERIFY(w().Tulos->isHidden());
        QCOMPARE(w().game.pauseTime, 0.0f);
        QVERIFY(qAbs(elapsed() - 40.3f) < 0.01f);
    }

    // OK has the focus on the intro, so the keyboard takes it away as a
    // click does: Enter as well as the space bar.
    void okOnTheIntroAsksForTheName_data()
    {
        QTest::addColumn<int>("key");  // 0: a click
        QTest::newRow("click") << 0;
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("space") << int(Qt::Key_Space);
    }

    void okOnTheIntroAsksForTheName()
    {
        QFETCH(int, key);
        closeSplash(Wait::Exposed);
        QVERIFY(w().Timer2->isActive());
        QCOMPARE(w().focusWidget(), w().cmdOK);
        if (key == 0)
            QTest::mouseClick(w().cmdOK, Qt::LeftButton);
        else
            QTest::keyClick(w().cmdOK, Qt::Key(key));
        QVERIFY(w().Tulos->isHidden());
        QVERIFY(!w().cboNimi->isHidden());
        QVERIFY(w().focusWidget() == w().cboNimi || w().focusWidget() == w().cboNimi->lineEdit());
        QVERIFY(w().Timer3->isActive());
        QCOMPARE(w().Timer3->interval(), 15000);
        QVERIFY(!w().Timer2->isActive());  // the delay has nothing left to do
        QCOMPARE(w().panelMode, 0);
    }

    // OK on a won game's result shows the player's own results; OK there
    // hides the panel and brings the intro's mode back.
    void okAfterAWinThenOnTheList()
    {
        dismissIntro();
        w().panelMode = 2;
        w().Tulos->show();
        w().cmdOK_Click();
        QVERIFY(!w().Tulos->isHidden());
        QCOMPARE(w().panelMode, 3);

        w().cmdOK_Click();
        QVERIFY(w().Tulos->isHidden());
        QCOMPARE(w().panelMode, 0);
    }

    // The start delay takes the intro away like OK does.
    void startDelayDismissesTheIntro()
    {
        closeSplash();
        QVERIFY(w().Timer2->isActive());
        w().Timer2_Timer();
        QVERIFY(!w().Timer2->isActive());
        QVERIFY(w().Tulos->isHidden());
        QVERIFY(!w().cboNimi->isHidden());
        QVERIFY(w().Timer3->isActive());
    }

    // Once the player has put the intro away, the start delay changes
    // nothing, whatever is up when it comes.
    void startDelayAfterTheIntro_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::newRow("pause") << "pause";
        QTest::newRow("list") << "list";
        QTest::newRow("password") << "password";
    }

    void startDelayAfterTheIntro()
    {
        QFETCH(QString, situation);
        dismissIntro();
        w().Timer3->stop();  // a key in the name box
        if (situation == "pause") {
            grab();
            clock().advance(12.0f);
            w().cmdTauko_Click();
        } else if (situation == "list") {
            w().panelMode = 3;
            w().Tulos->show();
        } else {
            w().cboNimi->hide();
            w().txtNimi->show();
        }
        const float pauseTime = w().game.pauseTime;
        const float startTime = w().game.startTime;
        const bool panelShown = !w().Tulos->isHidden();
        const int mode = w().panelMode;

        // Not stopped by the OK above (as if it had been pressed elsewhere).
        w().Timer2->start();
        w().Timer2_Timer();
        QVERIFY(!w().Timer2->isActive());
        QCOMPARE(!w().Tulos->isHidden(), panelShown);
        QCOMPARE(int(w().panelMode), mode);
        QCOMPARE(w().game.pauseTime, pauseTime);
        QCOMPARE(w().game.startTime, startTime);
        QVERIFY(!w().Timer3->isActive());
        if (situation == "password") {
            QVERIFY(w().cboNimi->isHidden());
            QVERIFY(!w().txtNimi->isHidden());
        }
    }

    // F1 opens the help wherever the focus is in the window, the name and
    // password boxes and the panel's OK included, and types nothing.
    void f1OpensTheHelpFromAnyControl_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("name box") << "name";
        QTest::newRow("password box") << "password";
        QTest::newRow("OK on the intro") << "ok";
        QTest::newRow("a block") << "block";
    }

    void f1OpensTheHelpFromAnyControl()
    {
        QFETCH(QString, where);
        sp_->help.outcomes = {HelpViewer::Outcome::Opened};
        closeSplash(Wait::Active);
        QWidget* focus = w().cmdOK;
        if (where != "ok")
            w().cmdOK_Click();
        if (where == "name") {
            focus = w().cboNimi;
        } else if (where == "password") {
            QTest::keyClicks(w().cboNimi, QStringLiteral("Anna"));
            QTest::keyClick(w().cboNimi, Qt::Key_Return);
            focus = w().txtNimi;
        } else if (where == "block") {
            focus = w().Pala[3];
        }
        focus->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), focus);
        QTest::keyClick(w().windowHandle(), Qt::Key_F1);
        QCOMPARE(sp_->help.opened, 1);
        QCOMPARE(QApplication::focusWidget(), focus);
        QCOMPARE(w().cboNimi->currentText(), where == "password" ? QStringLiteral("Anna") : QString());
        QCOMPARE(w().txtNimi->text(), QString());
    }
};

QTEST_MAIN(tst_clock)
#include "tst_clock.moc"
