#pragma once
// The main window `frmVipa1`: the board, the counters, the message panel,
// the name and password boxes, the demonstration frame and the menus.
//
// The game's state lives in the model `game` (board, history, clock fields,
// drag); the widgets only show it.  The handlers keep the names of the
// window's events (Pala_MouseDown, cmdOK_Click, Timer3_Timer, ...): each
// translates the event, calls the model, and applies the outcome to widgets.
//
// The handlers are grouped by concern, each group in its own source file:
//   frmvipa1.cpp          start-up, resize, intro, blocks, UUSI, help
//   frmvipa1_clock.cpp    clock display, start delay, pause, the panel's OK
//   frmvipa1_demo.cpp     demonstration and block animator
//   frmvipa1_login.cpp    name and password
//   frmvipa1_names.cpp    the name list
//   frmvipa1_saved.cpp    saved games and closing
//   frmvipa1_results.cpp  win scoring, Top Ten, own results
//   frmvipa1_hints.cpp    hints and the solution

#include <QAction>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QImage>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "board/game.h"
#include "board/glides.h"
#include "board/solver.h"
#include "records/savedgame.h"
#include "shell/platform/platform.h"

class QLabel;
class QLineEdit;

namespace shell {

class AutoSizeLabel;
class BlockWidget;
class HelpWindow;
class MessagePanel;
class NameBox;
class PictureBox;
class frmSplash;

class frmVipa1 : public QMainWindow, public board::GameHost {
    Q_OBJECT
public:
    // Builds the window (hidden) and runs Form_Load: the splash comes up,
    // the faces and the frame are drawn, the board is reset.
    explicit frmVipa1(const Platform& platform, QWidget* parent = nullptr);
    ~frmVipa1() override;

    // ---- The game model and the platform ----------------------------------
    board::Game game;
    Platform platform;

    // ---- Controls, by their design names ----------------------------------
    PictureBox* Pohja;                   // the board picture
    std::array<BlockWidget*, board::kPieces> Pala{};
    std::array<QLabel*, 5> imgC{};       // pointer images on blocks 0-3 and 9
    MessagePanel* Tulos;                 // the message panel
    QPushButton* cmdOK;                  // inside Tulos
    QListWidget* List2;                  // inside Tulos, never shown
    QListWidget* List1;                  // saved games of the player
    QGroupBox* Frame1;                   // the demonstration frame
    QLabel* lblEs;                       // its text
    QPushButton* cmdUusi;
    QPushButton* cmdTauko;
    NameBox* cboNimi;
    QLineEdit* txtNimi;
    AutoSizeLabel* lblOhje;
    QLabel* lblSiirrot;
    QLabel* lblSkpl;                     // the move counter
    QLabel* lblAika;
    QLabel* lblAsek;                     // the seconds counter
    QTimer* Timer1;                      // clock display, 1000 ms
    QTimer* Timer2;                      // start delay, 10000 ms
    QTimer* Timer3;                      // demonstration steps, 15000 ms
    QTimer* Timer4;                      // block animator, 20 ms

    QMenu* mnuTied;
    QAction* mnuAvaa;
    QAction* mnuSave;
    QAction* mnuVP;
    QAction* mnuLoppu;
    QMenu* mnuShow;
    QAction* mnuTT;
    QAction* mnuOT;
    QMenu* mnuOhje;
    QAction* mnuHTM;
    QAction* mnuSA;
    QAction* mnuVihje;
    QAction* mnuRatkaise;

    std::unique_ptr<frmSplash> splash;

    // The pictures drawn at load.
    std::array<QImage, board::kPieces> faces;
    QImage boardFrame;
    QImage icon;

    // ---- Start-up, resize, intro ------------------------------------------
    void showSplash();
    void Form_Load();
    void Form_Resize();
    void terve();
    // The splash has gone: show the window, start the start delay.
    void splashUnloaded();

    // ---- Blocks, stepping keys, new game, help ----------------------------
    void Pala_MouseDown(int Index, int Button, int Shift, float X, float Y);
    // The grab of a press on block `index` with `button`, at (x, y) in its
    // own pixels: the clock starts at a game's first, the waiting notes go.
    void grab(int index, int button, float x, float y);
    void Pala_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void Pala_MouseUp(int Index, int Button, int Shift, float X, float Y);
    void Pala_KeyDown(int Index, int KeyCode, int Shift);
    void Pala_KeyUp(int Index, int KeyCode, int Shift);
    void cmdUusi_Click();
    void mnuHTM_Click();
    void mnuLoppu_Click();
    // The help file in the desktop's viewer when both are there, otherwise
    // the game's own help window.
    void helpCommand();
    std::unique_ptr<HelpWindow> helpWindow;  // made at its first showing
    // Whether the blocks take mouse and key input now.
    bool blockInputAllowed() const;
    // Puts every block widget where the model has it, enabled as the model says.
    void placeBlocks();

    // ---- Game clock, pause and the panel's OK (frmvipa1_clock.cpp) --------
    // What OK on the panel does: 0 intro, 1 pause, 2 after a win, 3 a list.
    std::uint8_t panelMode = 0;
    void Timer1_Timer();
    // Arms Timer1 for the moment just after the game's next whole second, so
    // that each tick shows the second it follows.  Called at every tick and
    // wherever the game's start moves (first grab, a pause's OK, continuing).
    void armClockTick();
    void Timer2_Timer();
    void cmdTauko_Click();
    void cmdOK_Click();
    // The pause text on the panel, shown, panelMode 1.
    void showPausePanel();
    // The block that had the keyboard focus last, -1 for none yet.
    int focusedBlock = -1;
    // After the panel during a game: the arrow keys go to that block again.
    void focusBlockAgain();
    // OK on the pause, or on a list opened over it: the clock goes on from
    // the time frozen at the pause.
    void resumeFromPause();

    // ---- Demonstration and block animator (frmvipa1_demo.cpp) -------------
    std::int16_t demoStep = 0;
    QString animPieces;                  // block indices as digits, "9813"
    std::int16_t animDx = 0;
    std::int16_t animDy = 0;
    std::int16_t animTick = 0;
    std::uint8_t animLimit = 0;
    void Timer3_Timer();
    // One tick of a glide: every listed block moves one step.
    void Timer4_Timer();
    void mnuSA_Click();
    void Frame1_Click();
    void lblEs_Click();
    // Timer4's own tick: runs as many glide ticks as are due by the time
    // since the glide's first tick (at least one, at most the rest of the
    // glide), so a late timer does not stretch the glide.
    void animatorFired();
    // Glide ticks due when a timer tick comes elapsedNs after the glide's
    // first tick, with `done` ticks done and `remaining` still to do.
    static int glideTicksDue(qint64 elapsedNs, int intervalMs, int done, int remaining);
    QElapsedTimer glideClock;            // runs from the first tick of a glide
    // The demonstration is running: its frame is shown, a step is pending or
    // one of its glides is under way (the win's glide does not count).
    bool demoRunning() const;
    // The won game's big block gliding out through the gate: the commands
    // that would start or load another game wait until the result is up.
    bool exitGlideRunning() const;
    // Stops the demonstration for good from outside (keys in the name and
    // password boxes, the name list, change player, the Top Ten): a running
    // one ends as a click on its frame ends it, a pending start is cancelled.
    void demoOutsideStop();
    // The win: the big block glides out through the gate, then the after-win
    // reset (step 18) runs.
    void startExitGlide();
    // A press on a block: cancels a pending automatic start, and while the
    // demonstration runs stops it and takes the press (true: grab nothing).
    bool demoTakesPress();
    // The press that stopped the demonstration, or that came while a hinted
    // drag had the blocks, drags nothing until released.
    bool demoPressSwallowed = false;

    // The demonstration plays on the start layout.  What was on the board
    // when it began is kept here meanwhile, its clock held as in a pause,
    // and comes back exactly when the demonstration ends or is stopped.
    struct ParkedGame {
        board::Game game;
        bool inProgress = false;    // moves made or the clock started
        float elapsed = 0;          // the game's time when it was put aside
        bool paused = false;        // TAUKO was pending
        bool clockShown = false;    // Timer1 was running
        QString moves;              // the counters as they read
        QString seconds;
        bool uusiShown = false;
        bool taukoShown = false;
    };
    std::optional<ParkedGame> parkedGame;
    // Puts the game aside and the start layout on the board, with no moves
    // and no clock.
    void parkGame();
    // Brings the game put aside back; true when it was a game in progress.
    bool unparkGame();
    // A command about the game in progress (save, new game, another game,
    // closing) first ends a demonstration that holds it aside.
    void endDemoOverGame();

    // ---- Hints and the solution (frmvipa1_hints.cpp) -----------------------
    board::Solver solver;
    // A hint or the solution has been used in this game: its win is not recorded.
    bool helped = false;
    // Vihje: the next drag of a shortest way to a win, played as a drag.
    void mnuVihje_Click();
    // Ratkaise: such drags one after another until the win, or until a
    // click on the board, a key or a menu command.
    void mnuRatkaise_Click();
    // A player could drag a block now: blocks and board enabled, no panel,
    // pause, demonstration, list or glide on the screen, no drag under way.
    bool hintAllowed() const;
    // The glides of a hinted drag are under way.
    bool hintGliding = false;
    // Ratkaise plays on, and whether it has been asked to stop.
    bool solving = false;
    bool solveStopAsked = false;
    // A glide of a hinted drag has ended (from the animator).
    void hintGlideEnded();
    // A command comes: the hinted drag under way is finished at once, so the
    // command finds the game settled, and the solution stops.
    void settleHint();
    // A new game, or one continued, has had no help (UUSI, a continued
    // game, a change of player, the reset after a win).
    void gameUnhelped();
    // The instruction label tells how many drags remain; the player's next
    // grab or stepping key takes it away.
    void hideHintCount();
    // The pause between two drags of the solution.
    QTimer* hintPause = nullptr;

    // ---- Player login (frmvipa1_login.cpp) --------------------------------
    QString playerName;
    // Character keys typed into the boxes; setting keyAscii to 0 drops the key.
    void cboNimi_KeyPress(int& keyAscii);
    void cboNimi_Click();
    void ssna();
    void txtNimi_KeyPress(int& keyAscii);
    void mnuVP_Click();
    // A character the data files cannot hold was kept out of a box: the
    // instruction label says so.
    void characterRefused();
    // Hands the boxes' keys to the handlers above, lets Ctrl+V reach "Vaihda
    // pelaajaa" from inside the boxes, and keeps pasted text storable.
    void connectLogin();

    // ---- Player name list (frmvipa1_names.cpp) ----------------------------
    void nimet();
    QString namesError;                  // the file trouble last told by nimet

    // ---- Saved games and closing (frmvipa1_saved.cpp) ---------------------
    // The module's variables: password, saveTime, scrambleBuf.
    records::Module module;
    // The record buffer: the saved game chosen from the list.
    records::SavedGame savedRecord;
    void mnuSave_Click();
    // Writes the game; false (after telling the player why) when it could not.
    bool Tall();
    void mnuAvaa_Click();
    void List1_Click();
    void List1_KeyPress(int& keyAscii);
    void jatko();
    // Closing the window: false cancels the closing.
    bool Form_Unload();
    // Before the game on the board is replaced (closing, UUSI, change of
    // player, "Avaa"): asks "Tallennatko siirrot?" when it has unsaved moves
    // worth keeping.  True when it may go: nothing to ask, saved, or No.
    // False for Cancel, and for a save that failed, so the game is not lost.
    bool mayReplaceGame();
    // Fills List1 with the player's saved games; the message when it has
    // none to show, or of a failure.
    QString fillSavedList();
    // A click on an entry, or a key moving the selection, chooses it.
    void connectSavedList();

    // ---- Win scoring and result lists (frmvipa1_results.cpp) --------------
    void points() override;  // the big block stands in front of the gate
    // Appends the won game's result to the results file; the message of a
    // failure, or an empty text.
    QString recordResult(int moves, float saveTime);
    // What the player is told about the won game once its result is up
    // (a result that could not be recorded); empty for nothing.
    QString winNotice;
    // Shows the notice, after the reset that follows the exit glide.
    void showWinNotice();
    void mnuTT_Click();
    void mnuOT_Click();

    // ---- board::GameHost ---------------------------------------------------
    float now() override;
    void clockStarted() override;
    void pauseButtonHidden() override;
    void moveCountShown(int n) override;
    void newGameButtonShown() override;
    void commitFailed(const std::string& messageUtf8) override;
    void helpRequested() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    void connectHandlers();
    // Vihje and Ratkaise in the Help menu, and what stops the solution.
    void buildHintMenu();
    void playHint();
    void nextHintGlide();
    void stopSolving();
    std::vector<board::Glide> hintGlides_;
    std::size_t hintGlideNext_ = 0;
    int hintDragsLeft_ = 0;        // after the hinted drag
    int animIntervalBefore_ = 20;  // the animator's interval, given back after a hint
    QString hintCount_;  // what the instruction label says of the drags left, while it says it
    QObject* solveWatcher_ = nullptr;
};

}  // namespace shell
