// Playing by keys through the window, with keys as the keyboard sends them
// (to the window, reaching whichever control has the focus): the digits and
// Tab choose a block, the space bar or Enter takes hold of it and puts it
// down, the arrows move it a cell, Esc and whatever ends a drag put it
// back; the frame shows only once the keyboard is used; the instruction
// label tells the keys once; and the whole least-drags solution is played
// by keys alone to a recorded win.
#include <QtTest>

#include <QLineEdit>
#include <map>

#include "board/solver.h"
#include "keyplan.h"
#include "records/resultlists.h"
#include "windowfixture.h"

using namespace shell;

namespace {

// Keys written as one character each: ' ' the space bar, 'E' Enter, 'x'
// Esc, 'r' 'l' 'u' 'd' the arrows, 't' Tab, 'T' Shift+Tab, digits themselves.
Qt::Key keyOf(QChar c)
{
    switch (c.unicode()) {
    case u' ': return Qt::Key_Space;
    case u'E': return Qt::Key_Return;
    case u'x': return Qt::Key_Escape;
    case u'r': return Qt::Key_Right;
    case u'l': return Qt::Key_Left;
    case u'u': return Qt::Key_Up;
    case u'd': return Qt::Key_Down;
    case u't': return Qt::Key_Tab;
    case u'T': return Qt::Key_Backtab;
    default: return Qt::Key(Qt::Key_0 + c.digitValue());
    }
}

Qt::Key arrowOf(board::DragDirection way)
{
    switch (way) {
    case board::DirRight: return Qt::Key_Right;
    case board::DirDown: return Qt::Key_Down;
    case board::DirLeft: return Qt::Key_Left;
    default: return Qt::Key_Up;
    }
}

// Five rows of block digits, '.' for empty, written on one line with '/'.
QString rowsText(const board::Board& b)
{
    return QString::fromStdString(fixture::str(fixture::rowsOf(b)));
}

const QString kStart = QString::fromStdString(fixture::str(fixture::kStart));

}  // namespace

class tst_keyboardplay : public QObject, WindowFixture {
    Q_OBJECT

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(w().windowHandle(), key, modifiers);
    }

    void type(const QString& keys)
    {
        for (const QChar c : keys)
            press(keyOf(c));
    }

    QWidget* focus() { return QApplication::focusWidget(); }
    KeyboardPlay& keys() { return w().keyboard(); }
    QString label() { return w().lblOhje->isHidden() ? QString() : w().lblOhje->text(); }

    // The board up in an active window, the focus on block `piece` as a
    // click leaves it (no keys used yet).
    void focusBlock(int piece)
    {
        openBoard(Wait::Active);
        w().Pala[piece]->setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE(focus(), w().Pala[piece]);
    }

    void runExitGlide()
    {
        while (holds(Fact::ExitGlide))
            animator().Timer4_Timer();
    }

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // A digit gives the focus to the block with that number on its face,
    // from a block or from a button; 0 is the big block.
    void digitsChooseBlocks_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QChar>("digit");
        QTest::addColumn<int>("piece");
        QTest::newRow("1 from a block") << "block" << QChar(u'1') << 0;
        QTest::newRow("5 from a block") << "block" << QChar(u'5') << 4;
        QTest::newRow("9 from a block") << "block" << QChar(u'9') << 8;
        QTest::newRow("0 is block 10") << "block" << QChar(u'0') << 9;
        QTest::newRow("from UUSI") << "button" << QChar(u'4') << 3;
    }

    void digitsChooseBlocks()
    {
        QFETCH(QString, from);
        QFETCH(QChar, digit);
        QFETCH(int, piece);
        focusBlock(1);
        if (from == "button") {
            drag(1, QPoint(0, 60));
            w().cmdUusi->setFocus();
            QTRY_COMPARE(focus(), w().cmdUusi);
        }
        type(digit);
        QCOMPARE(focus(), w().Pala[piece]);
        QCOMPARE(w().Pala[piece]->frame(), BlockWidget::Frame::Focus);
        QCOMPARE(w().game.hist.moveCount, from == "button" ? 1 : 0);
    }

    // While a press on a block could not grab it, a digit chooses nothing:
    // in the name box it is typed as ever.
    void digitsWaitWhileTheBoardIsBusy_data()
    {
        QTest::addColumn<QString>("busy");
        QTest::newRow("name box") << "name";
        QTest::newRow("pause") << "pause";
        QTest::newRow("list") << "list";
        QTest::newRow("demonstration") << "demo";
    }

    void digitsWaitWhileTheBoardIsBusy()
    {
        QFETCH(QString, busy);
        focusBlock(1);
        QWidget* before = focus();
        if (busy == "name") {
            w().cboNimi->show();
            w().cboNimi->setFocus();
            before = w().cboNimi;
        } else if (busy == "pause") {
            drag(1, QPoint(0, 60));
            w().Pala[1]->setFocus();
            w().cmdTauko_Click();
        } else if (busy == "list") {
            w().Tulos->show();
            w().mnuTT->trigger();
            before = w().cmdOK;
        } else {
            w().mnuSA->trigger();
        }
        QTRY_COMPARE(focus(), before);
        type(QStringLiteral("3"));
        QCOMPARE(focus(), before);
        if (busy == "name")
            QCOMPARE(w().cboNimi->currentText(), QStringLiteral("3"));
        QCOMPARE(w().Pala[2]->frame(), BlockWidget::Frame::None);
    }

    // Tab and Shift+Tab walk the blocks in their numbers' order, and on to
    // the buttons.
    void tabWalksTheBlocks()
    {
        focusBlock(0);
        drag(0, QPoint(60, 0));  // UUSI comes up
        w().Pala[0]->setFocus();
        for (int i = 1; i < board::kPieces; ++i) {
            type(QStringLiteral("t"));
            QCOMPARE(focus(), w().Pala[i]);
            QCOMPARE(w().Pala[i]->frame(), BlockWidget::Frame::Focus);
            QCOMPARE(w().Pala[i - 1]->frame(), BlockWidget::Frame::None);
        }
        type(QStringLiteral("t"));
        QCOMPARE(focus(), w().cmdUusi);
        type(QStringLiteral("TT"));
        QCOMPARE(focus(), w().Pala[8]);
    }

    // The frame: none while only the mouse is used, so the blocks look as
    // they always have; the focus's frame once a key chooses a block or
    // steps; another while the block is held; none again after a press of
    // the mouse on a block.
    void frameFollowsTheKeyboard()
    {
        focusBlock(1);
        drag(1, QPoint(0, 60));
        const QImage plain = w().Pala[1]->grab().toImage();
        QCOMPARE(plain, w().Pala[1]->grab().toImage());
        for (BlockWidget* block : w().Pala)
            QCOMPARE(block->frame(), BlockWidget::Frame::None);

        type(QStringLiteral("l"));  // a stepping key
        QCOMPARE(w().game.hist.historyPos, 0);
        QCOMPARE(w().Pala[1]->frame(), BlockWidget::Frame::Focus);
        const QImage focused = w().Pala[1]->grab().toImage();
        QVERIFY(focused != plain);

        type(QStringLiteral(" "));
        QCOMPARE(w().Pala[1]->frame(), BlockWidget::Frame::Held);
        const QImage held = w().Pala[1]->grab().toImage();
        QVERIFY(held != plain && held != focused);
        type(QStringLiteral("x"));
        QCOMPARE(w().Pala[1]->frame(), BlockWidget::Frame::Focus);

        QTest::mouseClick(w().Pala[1], Qt::LeftButton);
        QCOMPARE(w().Pala[1]->frame(), BlockWidget::Frame::None);
        QCOMPARE(w().Pala[1]->grab().toImage(), plain);
    }

    // A drag by keys goes where a mouse drag of the same cells goes: the
    // take-hold is the press (the clock starts), each arrow one cell, the
    // put-down the release (a move when a block changed its cell); a key
    // the drag cannot follow and Esc change nothing.
    void dragByKeys_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        QTest::newRow("one cell down, space bar") << "2 d " << "5996/5996/4887/4.27/01.3";
        QTest::newRow("one cell down, Enter") << "2EdE" << "5996/5996/4887/4.27/01.3";
        QTest::newRow("two cells") << "1 rr " << "5996/5996/4887/4127/..03";
        QTest::newRow("two cells and back one") << "1 rrl " << "5996/5996/4887/4127/.0.3";
        QTest::newRow("round the corner") << "3 dl " << "5996/5996/4887/41.7/02.3";
        QTest::newRow("no cell that way") << "1 u " << kStart;
        QTest::newRow("no way at all") << "6 drlu " << kStart;
        QTest::newRow("the big block pushes three") << "0 d " << "5..6/5996/4997/4887/0123";
        QTest::newRow("Esc puts it back") << "1 rrx" << kStart;
        QTest::newRow("Esc, then again") << "1 rrx d " << kStart;
        QTest::newRow("Esc, then another cell") << "1 rx r " << "5996/5996/4887/4127/.0.3";
    }

    void dragByKeys()
    {
        QFETCH(QString, typed);
        QFETCH(QString, after);
        focusBlock(5);
        type(typed);
        QCOMPARE(keys().held(), -1);
        QVERIFY(!w().game.dragging());
        QCOMPARE(rowsText(w().game.board), after);
        const int moves = after == kStart ? 0 : 1;
        QCOMPARE(w().game.hist.moveCount, moves);
        QCOMPARE(w().lblSkpl->text(), QString::number(moves));
        QCOMPARE(!w().cmdUusi->isHidden(), moves == 1);
        QVERIFY(w().Timer1->isActive());  // every row takes hold once
        QCOMPARE(fixture::rowsOfGrid(w().game.board), fixture::rowsOf(w().game.board));
    }

    // While a block is held, releasing a key rebuilds nothing: the board
    // model keeps the position of the take-hold until the put-down.  A held
    // key's repeat neither takes hold again nor lets go.  The take-hold is a
    // press: a pending start of the demonstration is called off.
    void heldBlockWaitsForThePutDown()
    {
        focusBlock(0);
        const fixture::Rows grid = fixture::rowsOfGrid(w().game.board);
        w().Timer3->start();
        QTest::keyPress(w().windowHandle(), Qt::Key_Space);
        QVERIFY(!w().Timer3->isActive());
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
        QApplication::sendEvent(w().Pala[0], &repeat);
        QCOMPARE(keys().held(), 0);
        QTest::keyRelease(w().windowHandle(), Qt::Key_Space);
        type(QStringLiteral("r"));
        QCOMPARE(rowsText(w().game.board), QStringLiteral("5996/5996/4887/4127/.0.3"));
        QCOMPARE(fixture::rowsOfGrid(w().game.board), grid);
        QCOMPARE(keys().held(), 0);
        type(QStringLiteral("E"));
        QCOMPARE(keys().held(), -1);
        QCOMPARE(fixture::rowsOfGrid(w().game.board), fixture::rowsOf(w().game.board));
        QCOMPARE(w().game.hist.moveCount, 1);
    }

    // Whatever ends a mouse drag under way puts a block held by keys back
    // and counts nothing; so do another block chosen and a mouse press.
    void whatPutsTheBlockBack_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("Esc") << "esc";
        QTest::newRow("a digit") << "digit";
        QTest::newRow("Tab") << "tab";
        QTest::newRow("a mouse press on the board") << "press";
        QTest::newRow("the window loses activation") << "deactivate";
        QTest::newRow("a new game") << "uusi";
        QTest::newRow("a menu command") << "menu";
        QTest::newRow("a box, cancelled") << "box";
        QTest::newRow("the cancel of a drag") << "drop";
    }

    void whatPutsTheBlockBack()
    {
        QFETCH(QString, what);
        focusBlock(0);
        const int before = what == "box" ? 6 : 0;
        if (what == "box") {
            // Six moves there and back, by a named player: UUSI asks first.
            login(QStringLiteral("Anna"), QStringLiteral("abc"));
            play(before);
            sp_->dialogs.answers = {Answer::Cancel};
            w().Pala[0]->setFocus();
        }
        type(QStringLiteral(" r"));
        QCOMPARE(rowsText(w().game.board), QStringLiteral("5996/5996/4887/4127/.0.3"));
        QWidget other;
        if (what == "esc") {
            type(QStringLiteral("x"));
        } else if (what == "digit") {
            type(QStringLiteral("2"));
            QCOMPARE(focus(), w().Pala[1]);
        } else if (what == "tab") {
            type(QStringLiteral("t"));
        } else if (what == "press") {
            QTest::mouseClick(w().Pohja, Qt::LeftButton, {}, QPoint(5, 5));
        } else if (what == "deactivate") {
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
        } else if (what == "uusi") {
            w().cmdUusi_Click();
        } else if (what == "menu") {
            w().mnuTT->trigger();
        } else if (what == "box") {
            w().cmdUusi_Click();
            QCOMPARE(sp_->dialogs.texts(), QStringList{QStringLiteral("Tallennatko siirrot?")});
        } else {
            keys().drop();
        }
        QCOMPARE(keys().held(), -1);
        QVERIFY(!w().game.dragging());
        QCOMPARE(rowsText(w().game.board), kStart);
        QCOMPARE(w().game.hist.moveCount, before);
        QCOMPARE(w().lblSkpl->text(), QString::number(before));
        QCOMPARE(w().Pala[0]->frame() == BlockWidget::Frame::Held, false);
    }

    // The model's drag dropped from elsewhere (as the end of a drag under
    // way does it) leaves no block held.
    void dragDroppedInTheGame()
    {
        focusBlock(0);
        type(QStringLiteral(" r"));
        w().movePlayer().cancel();
        QCOMPARE(keys().held(), -1);
        QCOMPARE(w().Pala[0]->frame(), BlockWidget::Frame::Focus);
        type(QStringLiteral("d"));  // an arrow steps again
        QCOMPARE(rowsText(w().game.board), kStart);
    }

    // The first time the player chooses a block by keys, the instruction
    // label tells what the keys do, while it asks for nothing and shows no
    // count of drags left; otherwise the next choice tells it.  It fits the
    // window in two lines, stays through the take-hold that starts the
    // clock, and goes with the put-down.
    void keysAreToldOnce_data()
    {
        QTest::addColumn<QString>("first");  // the label at the first choice
        QTest::addColumn<QString>("typed");
        QTest::newRow("free, a digit") << "" << "3";
        QTest::newRow("free, Tab") << "" << "t";
        QTest::newRow("a name asked") << "name" << "t";
        QTest::newRow("a count of drags left") << "count" << "3";
    }

    void keysAreToldOnce()
    {
        QFETCH(QString, first);
        QFETCH(QString, typed);
        focusBlock(0);
        if (first == "name") {
            w().mnuVP->trigger();
            QTRY_COMPARE(focus(), w().cboNimi);
        } else if (first == "count") {
            w().mnuVihje->trigger();
            while (w().movePlayer().playing())
                animator().Timer4_Timer();
            w().Pala[0]->setFocus();
        }
        const QString before = label();
        type(typed);
        if (!first.isEmpty()) {
            QCOMPARE(label(), before);
            if (first == "name") {
                w().cboNimi->hide();
                w().Pala[0]->setFocus();
            } else {
                w().hints().hideCount();
            }
            type(QStringLiteral("4"));
        }
        QCOMPARE(label(), KeyboardPlay::keysNote());
        QCOMPARE(label().count(u'\n'), 2);  // grab and let go, move, put back
        const QRect note = w().lblOhje->geometry();
        QVERIFY2(w().centralWidget()->rect().contains(note), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                              .arg(note.x())
                                                                              .arg(note.y())
                                                                              .arg(note.width())
                                                                              .arg(note.height())));
        type(QStringLiteral("1 "));
        QVERIFY(w().Timer1->isActive());
        QCOMPARE(label(), KeyboardPlay::keysNote());
        type(QStringLiteral("r "));
        QCOMPARE(label(), QString());
        type(QStringLiteral("2t"));
        QCOMPARE(label(), QString());
    }

    // Keys only, from the start layout: the least-drags solution, each drag
    // chosen by a digit or Tab, taken by the space bar or Enter, pulled by
    // the arrows a player would press and put down, wins with 59 moves,
    // recorded in the results file as any win; OK then takes Enter.
    void wholeSolutionByKeys()
    {
        openBoard(Wait::Active);
        w().cmdOK_Click();  // the name prompt: the name and the password typed
        QTRY_COMPARE(focus(), w().cboNimi);
        for (const char c : {'A', 'n', 'n', 'a', '\r', 'a', 'b', 'c', '\r'})
            QTest::keyClick(w().windowHandle(), c);
        QCOMPARE(label(), QStringLiteral("Voit aloittaa"));

        board::Solver solver;
        board::Layout at = board::Layout::design();
        int focused = -1;
        int drags = 0;
        std::map<keyplan::Pull, int> pulls;
        for (;;) {
            const board::Solver::Hint hint = solver.hint(at);
            QVERIFY(hint.drags != board::Solver::kNoWin);
            if (hint.drags == 0)
                break;
            const int piece = hint.next.gesture.piece;
            const std::optional<keyplan::Arrows> arrows = keyplan::arrowsFor(at, hint.next);
            QVERIFY2(arrows, qPrintable(QStringLiteral("drag %1").arg(drags + 1)));
            ++pulls[keyplan::pullOf(*arrows)];

            if (piece == focused + 1 && piece > 0)
                press(Qt::Key_Tab);
            else if (piece == focused - 1)
                press(Qt::Key_Backtab);
            else if (piece != focused)
                press(Qt::Key(Qt::Key_0 + (piece + 1) % 10));
            QCOMPARE(focus(), w().Pala[piece]);
            focused = piece;
            press(drags % 2 == 0 ? Qt::Key_Space : Qt::Key_Return);
            QCOMPARE(keys().held(), piece);
            for (const board::DragDirection way : *arrows)
                press(arrowOf(way));
            press(drags % 2 == 0 ? Qt::Key_Return : Qt::Key_Space);
            ++drags;
            QCOMPARE(w().game.hist.moveCount, drags);
            if (hint.drags == 1)
                break;  // the win: the big block glides out
            at = board::layoutOf(w().game.board);
            QCOMPARE(at, hint.next.after);
            clock().advance(1.0f);
        }
        qInfo("%d drags: %d of one cell, %d of two, %d round a corner, %d other", drags, pulls[keyplan::Pull::OneCell],
              pulls[keyplan::Pull::TwoCells], pulls[keyplan::Pull::Corner], pulls[keyplan::Pull::Other]);
        QCOMPARE(drags, 59);

        QVERIFY(holds(Fact::ExitGlide));
        runExitGlide();
        QVERIFY(!w().Tulos->isHidden());
        QCOMPARE(int(w().panelMode), 2);
        QVERIFY(w().Tulos->text().contains(QStringLiteral("Suoritit pelin 59 siirrolla")));
        QVERIFY(sp_->dialogs.shown.isEmpty());
        const records::OwnResults own = records::ownResults(dataDir(), QStringLiteral("Anna"));
        QVERIFY(own.error.isEmpty());
        QCOMPARE(own.count, 1);
        QVERIFY(own.rows[0].valid);
        QCOMPARE(own.rows[0].moves, 59);

        QCOMPARE(focus(), w().cmdOK);
        press(Qt::Key_Return);
        QCOMPARE(int(w().panelMode), 3);
    }
};

QTEST_MAIN(tst_keyboardplay)
#include "tst_keyboardplay.moc"
