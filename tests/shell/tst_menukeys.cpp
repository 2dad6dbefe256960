// What a new player finds by the keys and the menus: undo and redo in the
// File menu, Ctrl+Q and F10, the text boxes keeping their own keys, the
// boxes' title, and the windows beside the game placed wholly on the screen.
#include <QtTest>

#include <QMenuBar>

#include "board/boardfixture.h"
#include "shell/panels/helpwindow.h"
#include "shell/play/historysteps.h"
#include "shell/puzzles/puzzlechooser.h"
#include "shell/look/screenfit.h"
#include "windowfixture.h"

using namespace shell;

class tst_menukeys : public QObject, WindowFixture {
    Q_OBJECT

    QAction* undo() { return w().mnuTied->actions().at(2); }
    QAction* redo() { return w().mnuTied->actions().at(3); }
    int shown() { return w().game.hist.historyPos; }

    void key(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        QTest::keyClick(w().windowHandle(), Qt::Key(key), modifiers);
    }

    // The grid agrees with the blocks shown: the release's rebuild ran.
    bool gridFollows()
    {
        return fixture::rowsOfGrid(w().game.board) == fixture::rowsOf(w().game.board);
    }

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // Ctrl+Z and Ctrl+Y (or Ctrl+Shift+Z) step the position shown as the
    // arrows of a focused block do, press and release together; each is
    // greyed out with nothing to step to; a drag after a step back goes on
    // from there.
    void undoAndRedo()
    {
        openBoard(Wait::Active);
        QCOMPARE(undo()->text(), QStringLiteral("Peru siirto"));
        QCOMPARE(redo()->text(), QStringLiteral("Tee siirto uudelleen"));
        QVERIFY(!undo()->isEnabled());
        QVERIFY(!redo()->isEnabled());
        play(3);
        QVERIFY(undo()->isEnabled());
        QVERIFY(!redo()->isEnabled());

        w().cmdUusi->setFocus();  // away from the blocks: the menu's keys act anywhere
        key(Qt::Key_Z);
        QCOMPARE(shown(), 2);
        QCOMPARE(w().lblSkpl->text(), QStringLiteral("2"));
        QVERIFY(gridFollows());
        QVERIFY(redo()->isEnabled());
        key(Qt::Key_Z);
        key(Qt::Key_Z);
        QCOMPARE(shown(), 0);
        QVERIFY(!undo()->isEnabled());
        key(Qt::Key_Z);
        QCOMPARE(shown(), 0);

        key(Qt::Key_Y);
        QCOMPARE(shown(), 1);
        key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(shown(), 2);
        QVERIFY(gridFollows());
        QCOMPARE(w().game.hist.moveCount, 3);

        drag(1, QPoint(0, 60));  // block 1 down again, from the position shown
        QCOMPARE(w().game.hist.moveCount, 3);
        QCOMPARE(shown(), 3);
        QVERIFY(!redo()->isEnabled());
    }

    // Under a drag the step waits: the command puts the drag back first and
    // then steps; under the demonstration and the pause nothing steps.
    void stepsAskTheGate()
    {
        openBoard(Wait::Active);
        play(2);
        BlockWidget* block = w().Pala[1];
        const QPoint grip = block->rect().center();
        QTest::mousePress(block, Qt::LeftButton, {}, grip);
        QTest::mouseMove(block, grip + QPoint(0, -30));
        undo()->trigger();
        QVERIFY(!w().game.dragging());
        QCOMPARE(shown(), 1);
        QVERIFY(gridFollows());
        QTest::mouseRelease(block, Qt::LeftButton, {}, grip + QPoint(0, -30));
        QCOMPARE(w().game.hist.moveCount, 2);

        w().mnuSA->trigger();
        QVERIFY(holds(Fact::Demo));
        const board::PositionCode during = board::encode(w().game.board);
        redo()->trigger();
        QCOMPARE(board::encode(w().game.board), during);

        // Under the pause both are enabled, and neither steps.
        w().Frame1_Click();
        QCOMPARE(shown(), 1);
        w().cmdTauko->click();
        QVERIFY(holds(Fact::Pause));
        QVERIFY(undo()->isEnabled() && redo()->isEnabled());
        key(Qt::Key_Z);
        QCOMPARE(shown(), 1);
        key(Qt::Key_Y);
        QCOMPARE(shown(), 1);
    }

    // In the name and password boxes the keys edit the text; Ctrl+V still
    // changes the player and F1 still helps.
    void textBoxesKeepTheirKeys()
    {
        openBoard(Wait::Active);
        play(2);
        w().cboNimi->show();
        w().cboNimi->setFocus();
        QTest::keyClicks(w().cboNimi, QStringLiteral("Anna"));
        QTest::keyClick(w().cboNimi, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(w().cboNimi, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(shown(), 2);
        QCOMPARE(w().game.hist.moveCount, 2);
    }

    // Ctrl+Q ends the game by the close box's path: unsaved moves are asked about.
    void ctrlQAsksAsTheCloseBoxDoes()
    {
        openBoard(Wait::Active);
        login(QStringLiteral("Anna"), QStringLiteral("abc"));
        play(6);
        sp_->dialogs.answers = {Answer::Cancel};
        key(Qt::Key_Q);
        QCOMPARE(sp_->dialogs.texts(), QStringList{QStringLiteral("Tallennatko siirrot?")});
        QVERIFY(w().isVisible());
        sp_->dialogs.answers = {Answer::No};
        key(Qt::Key_Q);
        QVERIFY(!w().isVisible());
    }

    void f10OpensTheMenuBar()
    {
        openBoard(Wait::Active);
        key(Qt::Key_F10, Qt::NoModifier);
        QCOMPARE(w().menuBar()->activeAction(), w().mnuTied->menuAction());
    }

    void boxesAreTitled()
    {
        openBoard();
        w().mnuSave->trigger();  // "Ei tallennettavaa!"
        QCOMPARE(sp_->dialogs.shown.size(), 1);
        QCOMPARE(sp_->dialogs.shown[0].title, QStringLiteral("Vipa1"));
    }

    // The chooser gives the keys to its list at every opening, also when
    // the window manager hands the focus back to the button used last.
    void chooserListHasTheKeys()
    {
        openBoard(Wait::Active);
        w().mnuTehtavat->trigger();
        PuzzleChooser* chooser = w().puzzleChooser();
        QVERIFY(chooser);
        chooser->drawButton()->setFocus();
        chooser->hide();
        w().mnuTehtavat->trigger();
        chooser->drawButton()->setFocus();  // as the window manager restores it
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(chooser, &activate);
        QCOMPARE(chooser->focusWidget(), chooser->list());

        // Enter plays the selected row even where the focus was left on
        // "Arvo tehtävä": only Pelaa is ever the default.
        chooser->list()->setCurrentRow(PuzzleChooser::ladderRow(0));
        chooser->drawButton()->setFocus();
        QTest::keyClick(chooser->drawButton(), Qt::Key_Return);
        QCOMPARE(w().windowTitle(), QStringLiteral("Tolvakokeilu – Tehtävä 1"));
    }

    // The help: beside the game where the screen has room, else over it at
    // the edge that hides less of the counters and the buttons.
    void helpPlacement_data()
    {
        QTest::addColumn<QRect>("game");
        QTest::addColumn<QRect>("avoid");
        QTest::addColumn<QPoint>("at");
        QTest::newRow("room on the right") << QRect(100, 100, 401, 340) << QRect() << QPoint(501, 100);
        QTest::newRow("room on the left only") << QRect(900, 100, 401, 340) << QRect() << QPoint(340, 100);
        QTest::newRow("no room: counters on the right")
            << QRect(200, 0, 1000, 800) << QRect(900, 50, 200, 150) << QPoint(0, 0);
        QTest::newRow("no room: counters on the left")
            << QRect(200, 0, 1000, 800) << QRect(250, 50, 200, 150) << QPoint(880, 0);
        QTest::newRow("kept below the screen's top") << QRect(100, -50, 401, 340) << QRect() << QPoint(501, 0);
    }

    void helpPlacement()
    {
        QFETCH(QRect, game);
        QFETCH(QRect, avoid);
        QFETCH(QPoint, at);
        QCOMPARE(HelpWindow::placeBeside(game, avoid, QRect(0, 0, 1440, 900), QSize(560, 620)), at);
    }

    void fitsTheScreen_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("fitted");
        QTest::newRow("inside") << QRect(10, 10, 300, 300) << QRect(10, 10, 300, 300);
        QTest::newRow("off the bottom") << QRect(10, 700, 300, 300) << QRect(10, 600, 300, 300);
        QTest::newRow("taller than the screen") << QRect(10, 100, 300, 1200) << QRect(10, 0, 300, 900);
        QTest::newRow("off the left") << QRect(-50, 10, 300, 300) << QRect(0, 10, 300, 300);
    }

    void fitsTheScreen()
    {
        QFETCH(QRect, frame);
        QFETCH(QRect, fitted);
        QCOMPARE(fitWithin(frame, QRect(0, 0, 1440, 900)), fitted);
    }
};

QTEST_MAIN(tst_menukeys)
#include "tst_menukeys.moc"
