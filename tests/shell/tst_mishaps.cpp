// Mishaps that must not cost a player the game: the demonstration over a
// game in progress, commands that would replace an unsaved game, the focus
// after the panel, the saved-games list after a save, a drag with two
// buttons, and a clock set to a time no game takes.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QLabel>

#include "board/boardfixture.h"
#include "board/layout.h"
#include "records/fixtures.h"
#include "records/savedgame.h"
#include "windowfixture.h"

using namespace shell;

namespace {

// Everything of a game that the player sees or that its saving uses.
struct GameSeen {
    std::array<int, board::kPieces> left{}, top{};
    std::array<std::uint8_t, board::kPieces> col{}, row{};
    std::vector<board::PositionCode> entries;
    int moveCount = 0;
    int historyPos = 0;
    float elapsed = 0;
    float pauseTime = 0;
    QString moves, seconds;
    bool uusi = false, tauko = false, clock = false;

    bool operator==(const GameSeen&) const = default;
};

}  // namespace

class tst_mishaps : public QObject, WindowFixture {
    Q_OBJECT

    GameSeen seen()
    {
        GameSeen g;
        const board::Game& m = w().game;
        g.left = m.board.left;
        g.top = m.board.top;
        g.col = m.board.pieceCol;
        g.row = m.board.pieceRow;
        g.entries.assign(m.hist.entries.begin(), m.hist.entries.begin() + m.hist.moveCount + 1);
        g.moveCount = m.hist.moveCount;
        g.historyPos = m.hist.historyPos;
        g.elapsed = w().game.elapsedAt(clock().seconds);
        g.pauseTime = m.pauseTime;
        g.moves = w().lblSkpl->text();
        g.seconds = w().lblAsek->text();
        g.uusi = !w().cmdUusi->isHidden();
        g.tauko = !w().cmdTauko->isHidden();
        g.clock = w().Timer1->isActive();
        return g;
    }

    // Every block on the board, none over another, and grid saying so.
    bool boardSound()
    {
        const board::Board& b = w().game.board;
        const QRect field(0, 0, board::kCols * board::kCell, board::kRows * board::kCell);
        std::array<QRect, board::kPieces> r;
        for (int i = 0; i < board::kPieces; ++i) {
            r[i] = QRect(b.left[i], b.top[i], board::widthUnits(i), board::heightUnits(i));
            if (!field.contains(r[i]))
                return false;
            for (int j = 0; j < i; ++j)
                if (r[i].intersects(r[j]))
                    return false;
        }
        return true;
    }

    bool inStartLayout()
    {
        for (int i = 0; i < board::kPieces; ++i)
            if (w().game.board.left[i] != board::Layout::design().left(i) || w().game.board.top[i] != board::Layout::design().top(i))
                return false;
        return true;
    }

    // One step of the running demonstration as its timers would run it: a
    // glide tick, or the step that is due; the clock runs on meanwhile.
    void demoTick()
    {
        clock().advance(0.25f);
        if (animator().Timer4->isActive())
            animator().Timer4_Timer();
        else
            w().Timer3_Timer();
        QVERIFY2(boardSound(), qPrintable(QStringLiteral("step %1, tick %2").arg(w().demoStep).arg(animator().animTick)));
    }

    qint64 savedSize() { return QFileInfo(dataFile("Vipa1.dat")).size(); }

    // Holds block 1 and pulls it 30 units down, towards the empty cell
    // under it: a drag under way, its block between two cells.
    void holdBlock1()
    {
        BlockWidget* block = w().Pala[1];
        QTest::mousePress(block, Qt::LeftButton, {}, block->rect().center());
        QTest::mouseMove(block, block->rect().center() + QPoint(0, 30));
        QVERIFY(w().game.dragging());
        QCOMPARE(w().game.board.top[1], 180);
    }

    // No drag under way, and every block, model and widget, on its recorded cell.
    void noDragUnderWay()
    {
        const board::Board& b = w().game.board;
        QVERIFY(!w().game.dragging());
        for (int i = 0; i < board::kPieces; ++i) {
            QCOMPARE(b.left[i], board::kCell * b.pieceCol[i]);
            QCOMPARE(b.top[i], board::kCell * b.pieceRow[i]);
            QCOMPARE(w().Pala[i]->pos(), QPoint(b.left[i] + kFrame, b.top[i] + kFrame));
        }
    }

    // After the drag that ended without its release: block 0 pulled right
    // is a drag of its own, along its row as far as the two empty cells
    // there let it go, block 1 standing where it stood.
    void nextDragIsItsOwn(int movesBefore)
    {
        drag(0, QPoint(60, 0));
        const board::Board& b = w().game.board;
        QCOMPARE(b.left[0], 100);
        QCOMPARE(b.top[0], 200);
        QCOMPARE(b.top[1], 150);
        QVERIFY(boardSound());
        QCOMPARE(fixture::rowsOfGrid(b), fixture::rowsOf(b));
        QCOMPARE(w().game.hist.moveCount, movesBefore + 1);
        QCOMPARE(w().lblSkpl->text(), QString::number(movesBefore + 1));
    }

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // "Siirtoanimaatio" during a game: the demonstration plays on the start
    // layout, no block ever leaves the board or lies over another, the
    // game's clock stands still, and however the demonstration ends the
    // game comes back as it was.
    void demonstrationOverAGame_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<bool>("paused");
        QTest::newRow("whole cycle") << "cycle" << false;
        QTest::newRow("click on the frame") << "frame" << false;
        QTest::newRow("click on the text, paused game") << "text" << true;
        QTest::newRow("press on a block") << "press" << false;
        QTest::newRow("Top Ten") << "topten" << false;
        QTest::newRow("started again, then a click") << "again" << false;
    }

    void demonstrationOverAGame()
    {
        QFETCH(QString, end);
        QFETCH(bool, paused);
        openBoard(Wait::Active);
        play(3);
        drag(3, QPoint(-60, 0));  // block 3 one cell left, beside block 1
        QTest::keyClick(w().Pala[3], Qt::Key_Left);  // and back in the history
        clock().advance(40.6f);
        w().Timer1_Timer();
        if (paused)
            w().cmdTauko->click();
        const GameSeen before = seen();
        QCOMPARE(before.moveCount, 4);
        QCOMPARE(before.historyPos, 3);
        QVERIFY(!inStartLayout());

        w().mnuSA->trigger();
        QVERIFY(inStartLayout());
        QVERIFY(boardSound());
        QVERIFY(!w().Timer1->isActive());
        QCOMPARE(w().lblSkpl->text(), before.moves);
        for (int k = 0; k < 400 && w().demoStep < 8; ++k)
            demoTick();  // into the push of block 0 by block 3
        for (int k = 0; k < 30; ++k)
            demoTick();
        QVERIFY(holds(Fact::Demo));
        QCOMPARE(w().lblAsek->text(), before.seconds);

        if (end == "cycle") {
            for (int k = 0; k < 2000 && holds(Fact::Demo); ++k)
                demoTick();
            // The demonstration does not start again by itself over the game.
            QVERIFY(!w().Timer3->isActive());
            QVERIFY(w().cboNimi->isHidden());
        } else if (end == "frame") {
            QTest::mouseClick(w().Frame1, Qt::LeftButton, {}, QPoint(140, 100));
        } else if (end == "text") {
            QTest::mouseClick(w().lblEs, Qt::LeftButton);
        } else if (end == "press") {
            drag(1, QPoint(0, 60));  // stops it, and drags nothing
        } else if (end == "topten") {
            w().mnuTT->trigger();
            w().cmdOK->click();
        } else {
            w().mnuSA->trigger();
            QVERIFY(inStartLayout());
            demoTick();
            demoTick();
            QTest::mouseClick(w().Frame1, Qt::LeftButton, {}, QPoint(140, 100));
        }
        QVERIFY(!holds(Fact::Demo));
        QVERIFY(w().Frame1->isHidden());
        QVERIFY(!animator().Timer4->isActive());
        QCOMPARE(seen(), before);
        QVERIFY(boardSound());
        QCOMPARE(fixture::rowsOfGrid(w().game.board), fixture::rowsOf(w().game.board));
        for (int i = 0; i < board::kPieces; ++i)
            QCOMPARE(w().Pala[i]->pos(), QPoint(before.left[i] + kFrame, before.top[i] + kFrame));
        if (paused) {
            QVERIFY(!w().Tulos->isHidden());
            QCOMPARE(w().panelMode, 1);
            clock().advance(30.0f);
            w().cmdOK->click();
            QCOMPARE(w().game.elapsedAt(clock().seconds), before.pauseTime);
        }

        // The game goes on from where it stood.
        clock().advance(2.0f);
        QCOMPARE(w().game.elapsedAt(clock().seconds), before.elapsed + 2.0f);
        drag(1, QPoint(0, -60));
        QCOMPARE(w().game.hist.moveCount, 4);
        QCOMPARE(w().lblSkpl->text(), QStringLiteral("4"));
    }

    // UUSI, "Vaihda pelaajaa" (Ctrl+V) and "Avaa" over a game of unsaved
    // moves ask first, as closing the window does: Yes saves and goes on,
    // No goes on, Cancel keeps the game, and a save that fails keeps it too.
    void replacingAnUnsavedGameAsks_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("moves");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("fileInTheWay");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("goesOn");
        const int yes = int(Answer::Yes), no = int(Answer::No), cancel = int(Answer::Cancel);
        for (const char* c : {"UUSI", "Ctrl+V", "Avaa"}) {
            const QByteArray name(c);
            QTest::newRow(name + ", yes") << c << 6 << false << yes << false << true << true;
            QTest::newRow(name + ", no") << c << 6 << false << no << false << true << true;
            QTest::newRow(name + ", cancel") << c << 6 << false << cancel << false << true << false;
            QTest::newRow(name + ", yes, save fails") << c << 6 << false << yes << true << true << false;
        }
        QTest::newRow("UUSI, five moves") << "UUSI" << 5 << false << cancel << false << false << true;
        QTest::newRow("Ctrl+V, just saved") << "Ctrl+V" << 8 << true << cancel << false << false << true;
    }

    void replacingAnUnsavedGameAsks()
    {
        QFETCH(QString, command);
        QFETCH(int, moves);
        QFETCH(bool, saved);
        QFETCH(int, answer);
        QFETCH(bool, fileInTheWay);
        QFETCH(bool, asked);
        QFETCH(bool, goesOn);
        writeSaved(QStringLiteral("Anna"), "abc", 9, 90.0f);  // so that "Avaa" has a list to show
        openBoard(Wait::Active);
        login(QStringLiteral("Anna"), QStringLiteral("abc"));
        play(moves);
        if (saved)
            w().mnuSave->trigger();
        const qint64 sizeBefore = savedSize();
        const std::array<int, board::kPieces> top = w().game.board.top;
        if (fileInTheWay) {
            QVERIFY(QFile::remove(dataFile("Vipa1.dat")));
            QVERIFY(QDir(dataDir()).mkdir("Vipa1.dat"));
        }
        sp_->dialogs.shown.clear();
        sp_->dialogs.answers = {Answer(answer)};

        if (command == "UUSI")
            QTest::mouseClick(w().cmdUusi, Qt::LeftButton);
        else if (command == "Ctrl+V")
            QTest::keyClick(&w(), Qt::Key_V, Qt::ControlModifier);
        else
            w().mnuAvaa->trigger();

        QCOMPARE(!sp_->dialogs.shown.isEmpty() && sp_->dialogs.shown[0].question, asked);
        if (asked)
            QCOMPARE(sp_->dialogs.shown[0].text, QStringLiteral("Tallennatko siirrot?"));
        const bool written = asked && answer == int(Answer::Yes) && !fileInTheWay;
        if (fileInTheWay)
            QVERIFY(sp_->dialogs.shown.value(1).text.contains("Vipa1.dat"));
        else
            QCOMPARE(savedSize(), sizeBefore + (written ? 1234 : 0));

        if (command == "Avaa") {
            // It opens the list, and the game on the board waits for a choice.
            QCOMPARE(!w().List1->isHidden(), goesOn);
            if (goesOn)
                QCOMPARE(w().List1->count(), written ? 2 : 1);
            QCOMPARE(w().game.hist.moveCount, moves);
        } else {
            QCOMPARE(w().game.hist.moveCount, goesOn ? 0 : moves);
            QCOMPARE(w().cboNimi->isHidden(), command == "UUSI" || !goesOn);
        }
        if (!goesOn) {
            QCOMPARE(w().game.board.top, top);
            QCOMPARE(w().lblSkpl->text(), QString::number(moves));
            QVERIFY(w().Timer1->isActive());
        }
    }

    // After OK on the pause, or on a list shown during a game, the keys
    // reach the board again: the block that had the focus has it back, not
    // UUSI, where the space bar would start a new game.  The space bar takes
    // hold of the block, Esc puts it back, and the arrows step.
    void focusBackOnTheBlock_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::newRow("pause") << "pause";
        QTest::newRow("Top Ten") << "topten";
        QTest::newRow("own results") << "own";
    }

    void focusBackOnTheBlock()
    {
        QFETCH(QString, panel);
        openBoard(Wait::Active);
        play(2);
        QCOMPARE(QApplication::focusWidget(), w().Pala[1]);
        if (panel == "pause")
            QTest::mouseClick(w().cmdTauko, Qt::LeftButton);
        else if (panel == "topten")
            w().mnuTT->trigger();
        else
            w().mnuOT->trigger();
        QVERIFY(!w().Tulos->isHidden());
        QTest::mouseClick(w().cmdOK, Qt::LeftButton);
        QVERIFY(w().Tulos->isHidden());

        QCOMPARE(QApplication::focusWidget(), w().Pala[1]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(w().keyboard().held(), 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(w().keyboard().held(), -1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QCOMPARE(w().game.hist.moveCount, 2);
        QCOMPARE(w().game.hist.historyPos, 1);
    }

    // A save from the menu while the saved-games list is up moves the
    // player's games one slot along; the list shows them anew, so each
    // entry still opens the game it names.
    void savedListAfterASave()
    {
        for (int k = 0; k < 11; ++k)
            writeSaved(QStringLiteral("Anna"), "abc", 6 + k, 60.0f + 10 * k);
        openBoard(Wait::Active);
        login(QStringLiteral("Anna"), QStringLiteral("abc"));
        play(20);  // a grab would take the list away: the moves come first
        sp_->dialogs.answers = {Answer::No};  // "Tallennatko siirrot?"
        w().mnuAvaa->trigger();
        QCOMPARE(w().List1->count(), 11);
        sp_->dialogs.shown.clear();
        w().mnuSave->trigger();
        QVERIFY(sp_->dialogs.shown.isEmpty());

        QVERIFY(!w().List1->isHidden());
        QCOMPARE(w().List1->count(), 11);
        for (int row = 0; row < w().List1->count(); ++row) {
            const QListWidgetItem* item = w().List1->item(row);
            const records::SavedGameRead read =
                records::readSavedGame(dataDir(), item->data(Qt::UserRole).toLongLong());
            QCOMPARE(read.error, QString());
            QCOMPARE(records::savedGameEntryText(read.record), item->text());
        }
        QVERIFY(w().List1->item(10)->text().contains(QStringLiteral("   20   ")));
    }

    // Two buttons on the real window: the drag is the first button's; the
    // other's press and release do nothing, and once the first is released
    // the button still held drags nothing.
    void oneDragOneButton()
    {
        openBoard(Wait::Active);
        BlockWidget* block = w().Pala[1];
        // The pointer in the block's own pixels, `by` from where it was
        // first pressed on the board, wherever the block stands now.
        const QPoint start = block->pos() + block->rect().center();
        auto at = [&](QPoint by) { return start + by - block->pos(); };
        auto press = [&](Qt::MouseButton b, QPoint by) { QTest::mousePress(block, b, {}, at(by)); };
        auto release = [&](Qt::MouseButton b, QPoint by) { QTest::mouseRelease(block, b, {}, at(by)); };
        auto moveTo = [&](QPoint by) { QTest::mouseMove(block, at(by)); };

        press(Qt::LeftButton, {0, 0});
        moveTo({0, 30});
        moveTo({0, 60});
        QCOMPARE(w().game.board.top[1], 200);
        press(Qt::RightButton, {0, 60});
        release(Qt::RightButton, {0, 60});
        QCOMPARE(w().game.hist.moveCount, 0);
        moveTo({0, 30});
        moveTo({0, 0});
        release(Qt::LeftButton, {0, 0});
        QCOMPARE(w().game.hist.moveCount, 0);
        QCOMPARE(w().game.board.top[1], 150);

        press(Qt::RightButton, {0, 0});
        press(Qt::LeftButton, {0, 0});
        moveTo({0, 30});
        moveTo({0, 60});
        release(Qt::RightButton, {0, 60});
        QCOMPARE(w().game.hist.moveCount, 1);
        QCOMPARE(w().game.board.top[1], 200);
        moveTo({0, 30});
        moveTo({0, 0});
        release(Qt::LeftButton, {0, 0});
        QCOMPARE(w().game.hist.moveCount, 1);
        QCOMPARE(w().game.board.top[1], 200);
        QCOMPARE(w().Pala[1]->pos(), QPoint(50 + kFrame, 200 + kFrame));
    }

    // A drag whose release cannot come ends as a drag dropped: a box takes
    // the release, the board is reset under the drag, the window loses its
    // activation.  Every block is back on its cell, no move counts, and the
    // release that reaches the board later does nothing; the next press, on
    // another block, is a drag of its own, not the old one's grip, range
    // and push chain on a new block.
    void dragEndsWithoutItsRelease_data()
    {
        QTest::addColumn<QString>("by");
        QTest::addColumn<int>("moves");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("movesAfter");
        QTest::addColumn<int>("recordsWritten");
        const int yes = int(Answer::Yes), no = int(Answer::No), cancel = int(Answer::Cancel);
        const QString question = QStringLiteral("Tallennatko siirrot?");
        QTest::newRow("Ctrl+S, too few moves") << "Ctrl+S" << 2 << cancel << "Liian vähän siirtoja!" << 2 << 0;
        QTest::newRow("Ctrl+V, saved first") << "Ctrl+V" << 6 << yes << question << 0 << 1;
        QTest::newRow("Ctrl+V, not saved") << "Ctrl+V" << 6 << no << question << 0 << 0;
        QTest::newRow("Ctrl+V, cancelled") << "Ctrl+V" << 6 << cancel << question << 6 << 0;
        QTest::newRow("Ctrl+V, four moves") << "Ctrl+V" << 4 << cancel << "" << 0 << 0;
        QTest::newRow("Avaa, no saved games") << "Avaa" << 2 << cancel << "Tiedosto on tyhjä!" << 2 << 0;
        QTest::newRow("Siirtoanimaatio") << "demo" << 2 << cancel << "" << 2 << 0;
        QTest::newRow("another window active") << "deactivated" << 2 << cancel << "" << 2 << 0;
    }

    void dragEndsWithoutItsRelease()
    {
        QFETCH(QString, by);
        QFETCH(int, moves);
        QFETCH(int, answer);
        QFETCH(QString, box);
        QFETCH(int, movesAfter);
        QFETCH(int, recordsWritten);
        openBoard(Wait::Active);
        login(QStringLiteral("Anna"), QStringLiteral("abc"));
        play(moves);  // an even number: the start layout again
        sp_->dialogs.answers = {Answer(answer)};
        holdBlock1();

        QWidget other;
        if (by == "Ctrl+S") {
            QTest::keyClick(&w(), Qt::Key_S, Qt::ControlModifier);
        } else if (by == "Ctrl+V") {
            QTest::keyClick(&w(), Qt::Key_V, Qt::ControlModifier);
        } else if (by == "Avaa") {
            w().mnuAvaa->trigger();
        } else if (by == "demo") {
            w().mnuSA->trigger();
        } else {
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
        }
        QCOMPARE(sp_->dialogs.texts(), box.isEmpty() ? QStringList() : QStringList{box});
        noDragUnderWay();
        QCOMPARE(savedSize(), 1234 * recordsWritten);
        if (recordsWritten)
            QCOMPARE(records::readSavedGame(dataDir(), 1).record.storedMoveCount(), moves);

        // The release goes elsewhere, or comes late to the block.
        if (by == "demo") {
            QTest::mouseRelease(w().Pala[1], Qt::LeftButton, {}, w().Pala[1]->rect().center());
            QTest::mouseClick(w().lblEs, Qt::LeftButton);  // the game comes back
        } else {
            QTest::mouseRelease(w().Pohja, Qt::LeftButton, {}, QPoint(4, 4));
        }
        noDragUnderWay();
        QCOMPARE(w().game.hist.moveCount, movesAfter);
        nextDragIsItsOwn(movesAfter);
    }

    // A press that comes with no other button held begins afresh, whatever
    // became of the release before it (another window or the desktop may
    // have taken it): the drag it finds under way is dropped, and a press
    // that stopped the demonstration waits for its release no more.
    void pressAfterALostRelease_data()
    {
        QTest::addColumn<bool>("demo");
        QTest::newRow("a drag") << false;
        QTest::newRow("the press that stopped the demonstration") << true;
    }

    void pressAfterALostRelease()
    {
        QFETCH(bool, demo);
        openBoard(Wait::Active);
        play(2);
        if (demo) {
            w().mnuSA->trigger();
            QTest::mousePress(w().Pala[1], Qt::LeftButton, {}, w().Pala[1]->rect().center());
            QVERIFY(!holds(Fact::Demo));
            QTest::mouseMove(w().Pala[1], w().Pala[1]->rect().center() + QPoint(0, 30));
            QCOMPARE(w().game.board.top[1], 150);  // the press drags nothing
        } else {
            holdBlock1();
        }
        QTest::mouseRelease(w().Pohja, Qt::LeftButton, {}, QPoint(4, 4));
        nextDragIsItsOwn(2);
    }

    // A clock set from a time no game takes (only a damaged file could hold
    // one) shows a number, not whatever an out-of-range conversion makes.
    void clockOfAnyTime_data()
    {
        QTest::addColumn<float>("startTime");
        QTest::addColumn<QString>("shown");
        QTest::newRow("far back") << -1e30f << "1000000000000000";
        QTest::newRow("no number") << std::numeric_limits<float>::quiet_NaN() << "0";
    }

    void clockOfAnyTime()
    {
        QFETCH(float, startTime);
        QFETCH(QString, shown);
        w().game.startTime = startTime;
        w().Timer1_Timer();
        QCOMPARE(w().lblAsek->text(), shown);
    }
};

QTEST_MAIN(tst_mishaps)
#include "tst_mishaps.moc"
