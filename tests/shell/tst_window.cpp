// The main window and the splash: the controls as designed, the start-up,
// the intro, and the blocks under real mouse and key events.
#include <QtTest>

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>

#include "board/layout.h"
#include "version.h"
#include "shell/panels/helpwindow.h"
#include "windowfixture.h"

using namespace shell;

// Each test function, and each data row, gets a fresh fixture from init and gives it back in
// cleanup, so every test starts with the splash still up and the main window not yet shown; tests
// that need the board or the intro first call closeSplash, openBoard or dismissIntro themselves.
class tst_window : public QObject, WindowFixture {
    Q_OBJECT

    QRect blockRectAt(int i, int left, int top)
    {
        // The rectangle a block's widget should have at the design's size: the model's left and
        // top shifted by kFrame on both axes, sized by the block's width and height units. Block 1
        // at Left 50, Top 200 gives a rectangle at (50 + kFrame, 200 + kFrame).
        return QRect(left + kFrame, top + kFrame, board::widthUnits(i), board::heightUnits(i));
    }

    // Maps the names used by controlsAsDesigned_data to widgets; a name not in the table gives
    // nullptr from QHash::value, which the test's QVERIFY turns into a plain failure instead of a
    // crash.
    QWidget* control(const QString& name)
    {
        frmVipa1& f = w();
        // Built again on each call, so the pointers are read as they stand at that moment; only
        // three of the imgC pictures are listed, by their index.
        const QHash<QString, QWidget*> controls{
            {"Tulos", f.Tulos},       {"cmdOK", f.cmdOK},         {"List2", f.List2},
            {"Pohja", f.Pohja},       {"List1", f.List1},         {"Frame1", f.Frame1},
            {"lblEs", f.lblEs},       {"cmdUusi", f.cmdUusi},     {"cmdTauko", f.cmdTauko},
            {"cboNimi", f.cboNimi},   {"txtNimi", f.txtNimi},     {"lblOhje", f.lblOhje},
            {"lblSiirrot", f.lblSiirrot}, {"lblSkpl", f.lblSkpl}, {"lblAika", f.lblAika},
            {"lblAsek", f.lblAsek},   {"imgC0", f.imgC[0]},       {"imgC3", f.imgC[3]},
            {"imgC4", f.imgC[4]},
        };
        return controls.value(name);
    }

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // The two comparisons together show that the model starts in the design layout and that the
    // widgets follow the model; nothing is moved, counted or paused yet.
    void blocksStartInTheStartLayout()
    {
        for (int i = 0; i < board::kPieces; ++i) {
            QCOMPARE(w().Pala[i]->geometry(),
                     blockRectAt(i, w().game.board.left[i], w().game.board.top[i]));
            QCOMPARE(w().Pala[i]->geometry(),
                     blockRectAt(i, board::Layout::design().left(i), board::Layout::design().top(i)));
            QVERIFY(w().Pala[i]->isEnabled());
        }
        QCOMPARE(w().game.hist.moveCount, 0);
        QVERIFY(w().cmdTauko->isHidden());
        QCOMPARE(w().lblSkpl->text(), QStringLiteral("0"));
    }

    // Rectangles are in the parent's pixels at the design's size; "shown" is whether the control
    // is not hidden at start-up.
    void controlsAsDesigned_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<bool>("shown");
        QTest::newRow("Tulos") << "Tulos" << QRect(8, 0, 385, 305) << true;
        QTest::newRow("cmdOK") << "cmdOK" << QRect(304, 256, 49, 25) << true;
        QTest::newRow("List2") << "List2" << QRect(24, 152, 177, 116) << false;
        QTest::newRow("Pohja") << "Pohja" << QRect(16, 0, 232, 313) << true;
        QTest::newRow("List1") << "List1" << QRect(72, 0, 321, 132) << false;
        QTest::newRow("Frame1") << "Frame1" << QRect(248, 112, 145, 193) << false;
        QTest::newRow("lblEs") << "lblEs" << QRect(8, 24, 129, 161) << true;
        QTest::newRow("cmdUusi") << "cmdUusi" << QRect(272, 72, 105, 25) << false;
        QTest::newRow("cmdTauko") << "cmdTauko" << QRect(272, 104, 105, 25) << false;
        QTest::newRow("cboNimi") << "cboNimi" << QRect(248, 216, 145, 24) << false;
        QTest::newRow("txtNimi") << "txtNimi" << QRect(296, 216, 49, 24) << false;
        QTest::newRow("lblSiirrot") << "lblSiirrot" << QRect(272, 24, 65, 19) << true;
        QTest::newRow("lblSkpl") << "lblSkpl" << QRect(336, 24, 41, 19) << true;
        QTest::newRow("lblAika") << "lblAika" << QRect(272, 48, 65, 19) << true;
        QTest::newRow("lblAsek") << "lblAsek" << QRect(336, 48, 41, 19) << true;
        // imgC0 and imgC3 share one rectangle; only the geometry and the hidden flag are checked,
        // not which picture is on top.
        QTest::newRow("imgC0") << "imgC0" << QRect(24, 16, 32, 32) << false;
        QTest::newRow("imgC3") << "imgC3" << QRect(24, 16, 32, 32) << false;
        QTest::newRow("imgC4") << "imgC4" << QRect(48, 40, 32, 32) << false;
    }

    void controlsAsDesigned()
    {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        QFETCH(bool, shown);
        QWidget* c = control(name);
        QVERIFY(c);
        // A copy, so the translation below leaves the widget itself alone.
        QRect geometry = c->geometry();
        // Children of the panel are placed inside its border.
        if (c->parentWidget() == w().Tulos)
            geometry.translate(-MessagePanel::kBorder, -MessagePanel::kBorder);
        QCOMPARE(geometry, rect);
        // isHidden rather than isVisible: while the splash is up the window itself is not shown,
        // so isVisible would be false for every control.
        QCOMPARE(!c->isHidden(), shown);
    }

    // Runs with the splash still up: titles, colours, texts and timer settings as the window is
    // built, before any of its timers has started.
    void windowAndLabels()
    {
        QCOMPARE(w().windowTitle(), QStringLiteral("Tolvakokeilu"));
        QVERIFY(!w().isVisible());  // until the splash goes
        QCOMPARE(w().centralWidget()->palette().color(QPalette::Window), QColor(192, 192, 192));
        QCOMPARE(w().lblSiirrot->text(), QStringLiteral("SIIRROT "));
        QCOMPARE(w().lblAika->text(), QStringLiteral("AIKA "));
        QCOMPARE(w().lblSkpl->palette().color(QPalette::Window), QColor(224, 224, 224));
        QVERIFY(w().lblSkpl->alignment() & Qt::AlignRight);
        QCOMPARE(w().lblOhje->text(), QStringLiteral(" Syötä nimesi "));
        QCOMPARE(w().lblOhje->y(), 248);
        QCOMPARE(w().Frame1->title(), QStringLiteral("--- ESITTELY"));
        QCOMPARE(w().lblEs->text(), QStringLiteral("Voit siirtää palik- kaa "));
        QCOMPARE(w().cmdOK->text(), QStringLiteral("OK"));
        QCOMPARE(w().cmdUusi->text(), QStringLiteral("UUSI"));
        QCOMPARE(w().cmdTauko->text(), QStringLiteral("TAUKO"));
        QCOMPARE(w().Tulos->toolTip(), QStringLiteral("Jatka painamalla OK"));
        QCOMPARE(w().txtNimi->echoMode(), QLineEdit::Password);
        // Intervals in milliseconds; Timer1 is the clock the first grab starts (see
        // dragWithTheMouse) and Timer3 the one a hold stops in stepsTakeHoldAsAClick.
        QCOMPARE(w().Timer1->interval(), 1000);
        QCOMPARE(w().Timer2->interval(), 10000);
        QCOMPARE(w().Timer3->interval(), 15000);
        QCOMPARE(animator().Timer4->interval(), 20);
        // A precise timer keeps the 20 ms step close to 20 ms; a coarse one may drift by a few
        // percent.
        QCOMPARE(animator().Timer4->timerType(), Qt::PreciseTimer);
        QCOMPARE(w().panelMode, 0);
        for (QTimer* t : {w().Timer1, w().Timer2, w().Timer3, animator().Timer4})
            QVERIFY(!t->isActive());
        QCOMPARE(w().icon.size(), QSize(32, 32));
    }

    // From the top: Frame1, List1, Tulos, cmdUusi, Pohja, cmdTauko, txtNimi,
    // cboNimi, and the window's labels under all of them.
    void stackingOrder()
    {
        // A widget's children list runs from the bottom of the stack to the top, so a widget
        // higher up must have the larger index.
        const QList<QWidget*> topDown{w().Frame1,   w().Tulos,   w().cmdUusi, w().Pohja,
                                      w().cmdTauko, w().txtNimi, w().cboNimi};
        QList<QWidget*> withList1 = topDown;
        // List1 goes in second place, between Frame1 and Tulos, as the comment above lists them.
        withList1.insert(1, w().List1);
        const QObjectList children = w().centralWidget()->children();
        // Compares each neighbouring pair; the message gives the pair's position so a failure can
        // be found in the list.
        for (int k = 1; k < withList1.size(); ++k)
            QVERIFY2(children.indexOf(withList1[k - 1]) > children.indexOf(withList1[k]),
                     qPrintable(QString::number(k)));
        // Below cboNimi, the lowest of the listed controls, and so below every one of them.
        for (QWidget* label : {static_cast<QWidget*>(w().lblSiirrot), static_cast<QWidget*>(w().lblSkpl),
                               static_cast<QWidget*>(w().lblAika), static_cast<QWidget*>(w().lblAsek),
                               static_cast<QWidget*>(w().lblOhje)})
            QVERIFY(children.indexOf(label) < children.indexOf(w().cboNimi));
    }

    void menus()
    {
        const QList<QAction*> bar = w().menuBar()->actions();
        // Exactly three top menus, in this order; the indexes into the menus further down rely on
        // the captions being in the order checked here.
        QCOMPARE(bar.size(), 3);
        QCOMPARE(bar[0]->text(), QStringLiteral("Tiedosto"));
        QCOMPARE(bar[1]->text(), QStringLiteral("Näytä"));
        QCOMPARE(bar[2]->text(), QStringLiteral("Ohje"));
        auto captions = [](QMenu* m) {
            QStringList list;
            for (QAction* a : m->actions())
                list << a->text();
            return list;
        };
        QCOMPARE(captions(w().mnuTied),
                 QStringList({"Avaa", "Tallenna siirrot", "Peru siirto", "Tee siirto uudelleen", "Vaihda pelaajaa",
                              "Lopeta", "Kopioi tehtävän koodi", "Pelaa koodista…"}));
        QCOMPARE(captions(w().mnuShow),
                 QStringList({"Top Ten", "Omat tulokset", "Tehtävät…", "Oma tehtävä…", "Pelin kulku"}));
        QCOMPARE(captions(w().mnuOhje), QStringList({"HTML-ohje", "Siirtoanimaatio", "Vihje", "Ratkaise"}));
        QCOMPARE(w().mnuSave->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        QCOMPARE(w().mnuVP->shortcut(), QKeySequence(QStringLiteral("Ctrl+V")));
        QCOMPARE(w().mnuVihje->shortcut(), QKeySequence(QStringLiteral("Ctrl+H")));
        QCOMPARE(w().mnuRatkaise->shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));
        QCOMPARE(w().mnuTehtavat->shortcut(), QKeySequence(QStringLiteral("Ctrl+T")));
        // Items with no member of their own are reached by index: actions 3 and 4 of mnuShow are
        // "Oma tehtävä…" and "Pelin kulku", actions 6 and 7 of mnuTied are "Kopioi tehtävän koodi"
        // and "Pelaa koodista…".
        QCOMPARE(w().mnuShow->actions()[3]->shortcut(), QKeySequence(QStringLiteral("Ctrl+E")));
        QCOMPARE(w().mnuShow->actions()[4]->shortcut(), QKeySequence(QStringLiteral("Ctrl+G")));
        QCOMPARE(w().mnuTied->actions()[6]->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
        QCOMPARE(w().mnuTied->actions()[7]->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
        // "Avaa" is the one item checked to have no shortcut.
        QVERIFY(w().mnuAvaa->shortcut().isEmpty());
        QCOMPARE(w().mnuLoppu->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    }

    void splashAsDesigned()
    {
        frmSplash* s = w().splash.get();
        QVERIFY(s->isVisible());
        // Pins both the version macros and the text they give, so a change to either shows here.
        QCOMPARE(s->lblVersion->text(), QStringLiteral("Version %1.%2.%3")
                                             .arg(TOLVA_VERSION_MAJOR)
                                             .arg(TOLVA_VERSION_MINOR)
                                             .arg(TOLVA_VERSION_PATCH));
        QCOMPARE(s->lblVersion->text(), QStringLiteral("Version 1.1.0"));
        QCOMPARE(s->size(), QSize(492, 283));
        QCOMPARE(s->Frame1->geometry(), QRect(10, 4, 472, 270));
        QCOMPARE(s->imgLogo->geometry(), QRect(8, 32, 153, 154));
        QVERIFY(!s->imgLogo->pixmap().isNull());
        QCOMPARE(s->lblCompanyProduct->text(), QStringLiteral("Mirvel Production"));
        QCOMPARE(s->lblProductName->text(), QStringLiteral("Tolvakokeilu"));
        QCOMPARE(s->lblWarning->text(), QStringLiteral("Warning   Älä hermostu, kyllä se siitä !!"));
        // Right-aligned labels that size themselves keep their right edge.
        QCOMPARE(s->lblVersion->geometry().right(), 398 + 59 - 1);
        QVERIFY(s->Timer1->isActive());
        QCOMPARE(s->Timer1->interval(), 8000);
        // A tool window with no close button: the keys, the frame click and the timer below are
        // the only ways it goes.
        QVERIFY(s->windowFlags() & Qt::Tool);
        QVERIFY(!(s->windowFlags() & Qt::WindowCloseButtonHint));
    }

    // Four keys, each expected to close the splash; the Shift press in the test is expected not
    // to.
    void splashClosesOnKey_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
        QTest::newRow("Backspace") << int(Qt::Key_Backspace);
        QTest::newRow("letter") << int(Qt::Key_A);
    }

    void splashClosesOnKey()
    {
        QFETCH(int, key);
        frmSplash* s = w().splash.get();
        // A key that produces no character leaves it up.
        QTest::keyClick(s, Qt::Key_Shift);
        QVERIFY(s->isVisible());
        QVERIFY(!w().isVisible());

        // Closing the splash shows the window, starts Timer2 and stops the splash's own timer, so
        // the splash cannot fire again later.
        QTest::keyClick(s, Qt::Key(key));
        QVERIFY(!s->isVisible());
        QVERIFY(w().isVisible());
        QVERIFY(w().Timer2->isActive());
        QVERIFY(!s->Timer1->isActive());
    }

    // Clicks on the product label and the logo leave the splash up; only a click on the frame
    // itself closes it. The point (300, 230) lies inside the frame's 472 x 270.
    void splashClosesOnFrameClickOnly()
    {
        frmSplash* s = w().splash.get();
        QTest::mouseClick(s->lblProductName, Qt::LeftButton);
        QTest::mouseClick(s->imgLogo, Qt::LeftButton);
        QVERIFY(s->isVisible());
        QTest::mouseClick(s->Frame1, Qt::LeftButton, {}, QPoint(300, 230));
        QVERIFY(!s->isVisible());
        QVERIFY(w().isVisible());
    }

    void splashClosesOnItsTimer()
    {
        // The slot is called directly instead of waiting the 8 seconds of the timer.
        w().splash->Timer1_Timer();
        QVERIFY(w().isVisible());
        QVERIFY(w().Timer2->isActive());
    }

    void firstShowingDrawsTheIntro()
    {
        closeSplash(Wait::Exposed);
        // The client area at the design's size, scale 1.
        QCOMPARE(w().centralWidget()->size(), QSize(401, 318));
        const QImage& panel = w().Tulos->canvas();
        bool title = false;
        // Row 30 is scanned for any pixel that is not white: the title's ink.
        for (int x = 0; x < panel.width() && !title; ++x)
            title = panel.pixelColor(x, 30) != QColor(Qt::white);
        QVERIFY(title);
        QCOMPARE(w().focusWidget(), w().cmdOK);
        // Every line of the intro fits inside the panel.
        for (int y = 0; y < panel.height(); ++y)
            for (int x = panel.width() - 4; x < panel.width(); ++x)
                QCOMPARE(panel.pixelColor(x, y), QColor(Qt::white));
        QCOMPARE(w().Tulos->fontSize(), 12.0);
    }

    // Minimizing counts as a resize: the intro is drawn again.
    void minimizingRedrawsTheIntro()
    {
        closeSplash(Wait::Exposed);
        // Cleared first, so any ink found at row 30 can only come from the drawing the resize
        // causes.
        w().Tulos->clear();
        w().showMinimized();
        QCoreApplication::processEvents();
        bool ink = false;
        for (int x = 0; x < w().Tulos->innerWidth() && !ink; ++x)
            ink = w().Tulos->canvas().pixelColor(x, 30) != QColor(Qt::white);
        QVERIFY(ink);
    }

    // A resize redraws the intro only while the panel shows it.
    void resizeKeepsOtherPanelContents()
    {
        closeSplash(Wait::Exposed);
        // Cleared first, so white at (200, 30) after each resize shows that nothing was drawn;
        // each resize grows the window by 20 x 10 so its size really changes.
        w().Tulos->clear();
        w().panelMode = 1;
        w().resize(w().width() + 20, w().height() + 10);
        QCoreApplication::processEvents();
        QCOMPARE(w().Tulos->canvas().pixelColor(200, 30), QColor(Qt::white));

        // The second case: panel mode 0 alone is not enough while the panel is hidden.
        w().panelMode = 0;
        w().Tulos->hide();
        w().resize(w().width() + 20, w().height() + 10);
        QCoreApplication::processEvents();
        QCOMPARE(w().Tulos->canvas().pixelColor(200, 30), QColor(Qt::white));
    }

    // From the start layout block 1 dragged 60 down stops at Top 200 and
    // makes one move.  The pointer last moved over block 0: the press still
    // grabs block 1, the block under it.
    void dragWithTheMouse()
    {
        openBoard();
        // A move with no button held, sent to block 0, so block 0 is the last block the pointer
        // passed over before the press.
        QMouseEvent hover(QEvent::MouseMove, QPointF(25, 25), QPointF(25, 25), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w().Pala[0], &hover);

        drag(1, QPoint(0, 60));
        // Block 1 starts at Top 150; the 60-pixel drag ends one cell of 50 lower, at 200.
        QCOMPARE(w().game.board.top[1], 200);
        QCOMPARE(w().Pala[1]->geometry(), blockRectAt(1, 50, 200));
        QCOMPARE(w().lblSkpl->text(), QStringLiteral("1"));
        QVERIFY(!w().cmdUusi->isHidden());
        // The first grab started the clock.
        QVERIFY(w().Timer1->isActive());
        QVERIFY(!w().cmdTauko->isHidden());
        QVERIFY(w().lblOhje->isHidden());
        // The start time is the fixture clock's reading at the first grab.
        QCOMPARE(w().game.startTime, sp_->clock.seconds);
    }

    void pressWithoutMovingCommitsNothing()
    {
        openBoard();
        BlockWidget* block = w().Pala[2];
        // A right-button click at one point: no move counted, block 2 stays at Left 100, Top 150,
        // and the new-game button stays hidden.
        QTest::mouseClick(block, Qt::RightButton, {}, QPoint(10, 10));
        QCOMPARE(w().lblSkpl->text(), QStringLiteral("0"));
        QVERIFY(w().cmdUusi->isHidden());
        QCOMPARE(w().Pala[2]->geometry(), blockRectAt(2, 100, 150));
    }

    // A drag driven in steps takes hold as a click does: the pending start
    // of the demonstration goes, the clock starts, the blocks are shown
    // where they go, and the release counts the move.  While the
    // demonstration runs, the hold only stops it.
    void stepsTakeHoldAsAClick()
    {
        // After the intro Timer3 runs: the demonstration's start is pending.
        dismissIntro();
        MovePlayer& player = w().movePlayer();
        QVERIFY(w().Timer3->isActive());
        QCOMPARE(player.takeHold(1), Verdict::Take);
        QVERIFY(!w().Timer3->isActive());
        QVERIFY(w().Timer1->isActive());
        QVERIFY(!w().cmdTauko->isHidden());
        // One cell down takes block 1 from Top 150 to 200, as the mouse drag of 60 does.
        QVERIFY(player.moveOneCell(board::DirDown));
        QCOMPARE(w().Pala[1]->geometry(), blockRectAt(1, 50, 200));
        QCOMPARE(player.putDown(), board::Release::Move);
        QCOMPARE(w().lblSkpl->text(), QStringLiteral("1"));
        QVERIFY(!w().cmdUusi->isHidden());

        // Starts the demonstration; Frame1 shown is the sign that it runs.
        w().mnuSA->trigger();
        QVERIFY(!w().Frame1->isHidden());
        // A hold during the demonstration is swallowed: the demonstration stops, no drag begins,
        // and the board is the game's again, block 1 still at Top 200.
        QCOMPARE(player.takeHold(3), Verdict::Swallow);
        QVERIFY(w().Frame1->isHidden());
        QVERIFY(!w().game.dragging());
        QCOMPARE(w().Pala[1]->geometry(), blockRectAt(1, 50, 200));  // the game is back
    }

    void disabledBoardTakesNoInput()
    {
        openBoard();
        // With the board disabled, the same 60-pixel path down from (25, 25) that moves block 1
        // elsewhere leaves it at Top 150, counts nothing and starts no clock.
        w().game.board.boardEnabled = false;  // as a win leaves it
        w().Pala_MouseDown(1, 1, 0, 25, 25);
        w().Pala_MouseMove(1, 1, 0, 25, 85);
        w().Pala_MouseUp(1, 1, 0, 25, 85);
        QCOMPARE(w().game.board.top[1], 150);
        QCOMPARE(w().game.hist.moveCount, 0);
        QVERIFY(!w().Timer1->isActive());
    }

    // Stepping keys on the focused block walk the history; the release
    // rebuilds the grid.
    void steppingKeys()
    {
        openBoard();
        drag(1, QPoint(0, 60));   // block 1 down
        drag(2, QPoint(0, 60));   // block 2 down beside it
        QCOMPARE(w().lblSkpl->text(), QStringLiteral("2"));
        // Any focused block takes the stepping keys; block 8 moved in neither drag.
        BlockWidget* block = w().Pala[8];
        block->setFocus();

        // Left undoes the last move: block 2 back at Top 150. Down then goes to the start: block 1
        // back too, counter 0.
        QTest::keyClick(block, Qt::Key_Left);
        QCOMPARE(w().lblSkpl->text(), QStringLiteral("1"));
        QCOMPARE(w().Pala[2]->geometry(), blockRectAt(2, 100, 150));
        QTest::keyClick(block, Qt::Key_Down);
        QCOMPARE(w().lblSkpl->text(), QStringLiteral("0"));
        QCOMPARE(w().Pala[1]->geometry(), blockRectAt(1, 50, 150));
        QTest::keyClick(block, Qt::Key_Left);  // at the start: nothing
        QCOMPARE(w().lblSkpl->text(), QStringLiteral("0"));
        // Up and Right together bring both moves back, counter 2.
        QTest::keyClick(block, Qt::Key_Up);
        QTest::keyClick(block, Qt::Key_Right);
        QCOMPARE(w().lblSkpl->text(), QStringLiteral("2"));
        QCOMPARE(w().Pala[2]->geometry(), blockRectAt(2, 100, 200));
        QTest::keyClick(block, Qt::Key_Right);  // at the end: nothing
        QCOMPARE(w().game.hist.historyPos, 2);
        // The grid is indexed by row, then column, in cells of 50: block 1 at Left 50, Top 200 is
        // at [4][1], block 2 at Left 100, Top 200 at [4][2].
        QCOMPARE(w().game.board.grid[4][1], 1);
        QCOMPARE(w().game.board.grid[4][2], 2);
        QCOMPARE(w().game.hist.moveCount, 2);
    }

    // A held key repeats its press; only the real release rebuilds the grid.
    void autoRepeatStepsWithoutRelease()
    {
        openBoard();
        drag(1, QPoint(0, 60));
        BlockWidget* block = w().Pala[8];
        QTest::keyPress(block, Qt::Key_Left);
        // A release marked as auto-repeat, as a held key sends between its repeated presses; it
        // must not rebuild the grid.
        QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(block, &repeatRelease);
        QCOMPARE(w().game.board.grid[3][1], 10);  // grid still the position after the move
        QTest::keyRelease(block, Qt::Key_Left);
        // The Left undid the move, so block 1 is back at Top 150, row 3, and the rebuilt grid
        // holds 1 at [3][1].
        QCOMPARE(w().game.board.grid[3][1], 1);
    }

    void f1OnABlockOpensTheHelp()
    {
        openBoard();
        // The help viewer's answers in order: the first request opens, the second finds no file.
        sp_->help.outcomes = {HelpViewer::Outcome::Opened, HelpViewer::Outcome::FileMissing};
        QTest::keyClick(w().Pala[3], Qt::Key_F1);
        QCOMPARE(sp_->help.opened, 1);
        QVERIFY(sp_->dialogs.shown.isEmpty());
        QCOMPARE(w().lblSkpl->text(), QStringLiteral("0"));
        w().mnuHTM->trigger();
        // The menu's request gets the second answer, FileMissing, and the game's own help window
        // opens instead.
        QCOMPARE(sp_->help.opened, 2);
        // Without the help file the game's own help opens; no message box.
        QVERIFY(sp_->dialogs.shown.isEmpty());
        QVERIFY(w().helpWindow && w().helpWindow->isVisible());
    }

    void newGameButton()
    {
        openBoard();
        drag(1, QPoint(0, 60));
        // The clock is advanced and the seconds label set to 12, so that the reset to "0" can be
        // seen.
        sp_->clock.advance(12);
        w().lblAsek->setText(QStringLiteral("12"));
        QTest::mouseClick(w().cmdUusi, Qt::LeftButton);
        for (int i = 0; i < board::kPieces; ++i)
            QCOMPARE(w().Pala[i]->geometry(), blockRectAt(i, board::Layout::design().left(i), board::Layout::design().top(i)));
        QCOMPARE(w().lblSkpl->text(), QStringLiteral("0"));
        QCOMPARE(w().lblAsek->text(), QStringLiteral("0"));
        QVERIFY(!w().Timer1->isActive());
        QVERIFY(w().cmdTauko->isHidden());
        QVERIFY(!w().cmdUusi->isHidden());  // the button itself stays
        QCOMPARE(w().game.hist.moveCount, 0);
        // The start time goes back to zero and the clock stops; the first grab of the new game
        // starts it again.
        QCOMPARE(w().game.startTime, 0.0f);
    }

    void lopetaClosesTheWindow()
    {
        closeSplash();
        QVERIFY(w().isVisible());
        // The Lopeta menu item hides the window.
        w().mnuLoppu->trigger();
        QVERIFY(!w().isVisible());
    }
};

// These tests stay at the design's size, so unlike tst_scale no screen of 1920 x 1080 is set up;
// QTEST_MAIN builds the application and runs the class.
QTEST_MAIN(tst_window)
#include "tst_window.moc"
