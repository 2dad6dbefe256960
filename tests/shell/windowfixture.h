#pragma once
// The main window on a scripted platform, as the window tests use it: a
// clock that moves only when told, message boxes that answer from a queue,
// an empty data folder, and the few ways of getting a fresh window to the
// point a test starts from.
//
// A test class derives from QObject and from this fixture, and calls setUp()
// from its init() slot and tearDown() from its cleanup() slot.

#include <QtTest>

#include <QDir>
#include <QLineEdit>
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "board/game.h"
#include "board/layout.h"
#include "board/solver.h"
#include "records/savedgame.h"
#include "shell/look/drawing.h"
#include "shell/look/fonts.h"
#include "shell/panels/frmsplash.h"
#include "shell/form/frmvipa1.h"
#include "shell/panels/messagepanel.h"
#include "shell/platform/scripted.h"
#include "shell/language.h"
#include "shell/look/widgets.h"

// One move from the goal: the big block comes down into rows 3-4.
inline const char* const kOneMoveFromTheGoal[board::kRows] = {"5886", "5016", "4997", "4997", "2..3"};

class WindowFixture {
protected:
    // The game's Finnish, as the program installs it: the texts that count
    // read "1 siirto" and "2 siirtoa".  A test that wants English installs
    // its catalogue later, which then comes first.
    WindowFixture() { shell::installFinnishPlurals(*QCoreApplication::instance()); }

    std::unique_ptr<shell::ScriptedPlatform> sp_;
    std::unique_ptr<shell::frmVipa1> w_;

    shell::frmVipa1& w() { return *w_; }
    shell::ScriptedClock& clock() { return sp_->clock; }
    QString dataDir() { return sp_->dataDir.path(); }
    QString dataFile(const QString& name) { return QDir(dataDir()).filePath(name); }

    // A new platform with its empty data folder, and a window on it: hidden,
    // behind its splash, as the program starts.
    void setUp()
    {
        shell::installFontSubstitutions();
        sp_ = std::make_unique<shell::ScriptedPlatform>();
        newWindow();
    }

    void tearDown()
    {
        w_.reset();
        sp_.reset();
    }

    // Another start of the program on the same platform and data folder.
    void newWindow() { w_ = std::make_unique<shell::frmVipa1>(sp_->platform()); }

    // What closing the splash waits for before the test goes on.
    enum class Wait { Nothing, Exposed, Active };

    // The splash gone, so the window is shown and the start delay counts.
    void closeSplash(Wait wait = Wait::Nothing)
    {
        w().splash->unload();
        if (wait == Wait::Exposed) {
            QVERIFY(QTest::qWaitForWindowExposed(&w()));
        } else if (wait == Wait::Active) {
            w().activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&w()));
        }
    }

    // Past the splash, with the panel out of the way: the board as the
    // player first gets to it.
    void openBoard(Wait wait = Wait::Nothing)
    {
        closeSplash(wait);
        w().Tulos->hide();
    }

    // Past the splash and the intro (its OK): the name prompt, with the
    // demonstration's automatic start pending.
    void dismissIntro()
    {
        closeSplash();
        w().cmdOK_Click();
    }

    // A whole drag of block i by `by` with real mouse events, from its
    // centre, in six steps.
    void drag(int i, QPoint by)
    {
        shell::BlockWidget* block = w().Pala[i];
        const QPoint from = block->rect().center();
        QTest::mousePress(block, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 6; ++step)
            QTest::mouseMove(block, from + by * step / 6);
        QTest::mouseRelease(block, Qt::LeftButton, {}, from + by);
    }


    // Block 1 down and up again, n moves in all; the first grab starts the clock.
    void play(int n)
    {
        for (int k = 0; k < n; ++k)
            drag(1, QPoint(0, k % 2 == 0 ? 60 : -60));
    }

    // The name typed into its box and ended by Enter: the password prompt.
    void enterName(const QString& name)
    {
        w().cboNimi->show();
        w().cboNimi->setFocus();
        w().cboNimi->setEditText(QString());
        QTest::keyClicks(w().cboNimi, name);
        QTest::keyClick(w().cboNimi, Qt::Key_Return);
    }

    // The name and the password typed into their boxes, each ended by Enter.
    void login(const QString& name, const QString& password)
    {
        enterName(name);
        QTest::keyClicks(w().txtNimi, password);
        QTest::keyClick(w().txtNimi, Qt::Key_Return);
    }

    // The game on the board played to the win by drags of a shortest way,
    // played as the player's own (no hint is asked for), with `seconds` of
    // the clock between the first grab and the win; the big block then
    // glides out and the reset after the win follows.
    int playToTheWin(float seconds = 30.0f)
    {
        board::Solver solver;
        int drags = 0;
        while (w().game.board.boardEnabled && drags < 200) {
            const board::Solver::Hint hint = solver.hint(board::layoutOf(w().game.board));
            if (hint.drags <= 0)
                break;
            w().movePlayer().play(hint.next, shell::BoardInput::Hint, {});
            while (w().movePlayer().playing())
                animator().Timer4_Timer();
            if (++drags == 1)
                clock().advance(seconds);
        }
        while (holds(shell::Fact::ExitGlide))
            animator().Timer4_Timer();
        return drags;
    }

    // The block animator beside the window, which owns Timer4.
    shell::BlockAnimator& animator() { return w().animator(); }

    // What holds the board now, as the gate sees it.
    bool holds(shell::Fact fact) { return w().gate().facts().has(fact); }

    // A game of `moves` moves standing on `rows` (five rows of block digits,
    // '.' for empty), its clock running for `seconds`, put on the board as a
    // continued game is: the design's start, then the position for every move.
    void standOn(const char* const rows[board::kRows], int moves, float seconds)
    {
        board::Board b;
        b.pieceCol = board::Layout::design().col;
        b.pieceRow = board::Layout::design().row;
        const board::PositionCode start = board::encode(b);
        std::array<bool, board::kPieces> seen{};
        for (int r = 0; r < board::kRows; ++r)
            for (int c = 0; c < board::kCols; ++c) {
                const int i = rows[r][c] - '0';
                if (i < 0 || i >= board::kPieces || std::exchange(seen[i], true))
                    continue;
                b.pieceCol[i] = std::uint8_t(c);
                b.pieceRow[i] = std::uint8_t(r);
            }
        std::vector<board::PositionCode> history(std::size_t(moves) + 1, board::encode(b));
        history[0] = start;
        w().replaceGame({.history = history,
                         .startTime = clock().seconds - seconds,
                         .clockShown = true,
                         .taukoShown = true});
    }

    // A saved game of `name` in the data folder, as the game writes it: the
    // start position and `moves` more entries of it, at `seconds`.
    records::TallResult writeSavedGame(const QString& name, const QByteArray& password, int moves, float seconds)
    {
        board::Game g;
        g.load();
        g.alku();
        const std::vector<board::PositionCode> entries(std::size_t(moves) + 1, g.hist.entries[0]);
        records::Module saved;
        saved.password = password;
        saved.saveTime = seconds;
        return records::Tall(dataDir(), name, saved, 0.0f, entries, clock().now());
    }

    // The same, for tests that only need it written.
    void writeSaved(const QString& name, const QByteArray& password, int moves, float time)
    {
        QVERIFY(writeSavedGame(name, password, moves, time).error.isEmpty());
    }
};
