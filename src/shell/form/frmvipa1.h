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
//   frmvipa1.cpp          start-up, resize, intro, blocks, UUSI, help, replaceGame
//   frmvipa1_clock.cpp    clock display, start delay, pause, the panel's OK
//   frmvipa1_demo.cpp     demonstration, the game put aside meanwhile, the exit glide
//   frmvipa1_login.cpp    name and password
//   frmvipa1_names.cpp    the name list
//   frmvipa1_saved.cpp    saved games and closing
//   frmvipa1_results.cpp  win scoring, Top Ten, own results
//   frmvipa1_rooms.cpp    the rooms beside the form: what they ask of the window
//   frmvipa1_puzzles.cpp  the puzzles: the chooser, and a chosen puzzle on the board
//   frmvipa1_ownpuzzles.cpp  the editor and the codes, wired to the window
//   frmvipa1_gamepath.cpp    Pelin kulku, wired to the window
//
// Beside the form, in rooms of their own: the gate that decides what may
// happen on the board, the instruction label's owner, the block animator
// with Timer4, the move player, the hints, the message boxes, the keyboard
// play, the names for assistive technology, the puzzle on the board, the
// puzzle chooser, the game's path, the wins on their way to the files, and
// the scale that places every control as the window grows.

#include <QAction>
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
#include "board/layout.h"
#include "records/savedgame.h"
#include "shell/accessiblenames.h"
#include "shell/look/formscale.h"
#include "shell/platform/platform.h"
#include "shell/play/blockanimator.h"
#include "shell/play/boardgate.h"
#include "shell/play/hintcontroller.h"
#include "shell/play/instructionnote.h"
#include "shell/play/historysteps.h"
#include "shell/play/keyboardplay.h"
#include "shell/play/moveplayer.h"
#include "shell/puzzles/puzzlegame.h"
#include "shell/panels/windowboxes.h"
#include "shell/panels/winrecorder.h"

class QLabel;
class QLineEdit;

namespace shell {

class AutoSizeLabel;
class BlockWidget;
class GamePath;
class HelpWindow;
class MessagePanel;
class NameBox;
class OwnPuzzles;
class PictureBox;
class PuzzleChooser;
class frmSplash;

// A game as replaceGame puts it on the board.  The default is a new game of
// the design's start: no moves, no time, both counters at 0.
struct NewGame {
    // The start layout, the game's home: UUSI and the other resets return to it.
    board::Layout start = board::Layout::design();
    // Entries 0..moveCount of its history; none for the start alone.
    std::vector<board::PositionCode> history = {};
    // The entry the board shows (historyPos); -1 for the last.
    int shown = -1;
    // The clock fields: startTime 0 waits for the first grab.  A pause
    // pending with the clock running comes up again, frozen at pauseTime.
    float startTime = 0.0f;
    float baseTime = 0.0f;
    float pauseTime = 0.0f;
    bool paused = false;
    bool clockShown = false;   // the seconds counter ticks (Timer1)
    bool taukoShown = false;
    bool uusiShown = false;    // UUSI comes up; once up, it stays
    // What the counters read.
    QString moves = QStringLiteral("0");
    QString seconds = QStringLiteral("0");
    // Help was used in it: its win is not recorded.
    bool helped = false;
};

// The demonstration plays on the design's start.  What was on the board
// when it began is kept aside meanwhile, its clock held as in a pause, and
// comes back exactly when the demonstration ends or is stopped.
struct GameAside {
    NewGame game;
    float elapsed = 0;        // the game's time when it was put aside
    bool inProgress = false;  // moves made or the clock started
};

// demoStep while the won game's big block glides out: the reset after the
// win comes next.
inline constexpr std::int16_t kAfterWinStep = 18;

// The rooms beside the form, made by buildRooms.
struct FormRooms {
    std::unique_ptr<BoardGate> gate;
    std::unique_ptr<InstructionNote> note;
    std::unique_ptr<BlockAnimator> animator;
    std::unique_ptr<MovePlayer> moves;
    std::unique_ptr<HintController> hints;
    std::unique_ptr<KeyboardPlay> keys;
    std::unique_ptr<HistorySteps> steps;  // "Peru siirto", "Tee siirto uudelleen"
    std::unique_ptr<AccessibleNames> names;
    std::unique_ptr<PuzzleGame> puzzle;
    std::unique_ptr<GamePath> path;    // "Pelin kulku"
    std::unique_ptr<WinRecorder> wins;  // the wins on their way to the files
    PuzzleChooser* chooser = nullptr;  // a child window, made when first wanted
    OwnPuzzles* ownPuzzles = nullptr;  // the editor and the codes, children of the window
    FormScale* scale = nullptr;        // a child of the client area
};

class frmVipa1 : public QMainWindow,
                 public board::GameHost,
                 private GateHost,
                 private MoveHost,
                 private KeyboardHost {
    Q_OBJECT
public:
    // Builds the window (hidden) and runs Form_Load: the splash comes up,
    // the faces and the frame are drawn, the board is reset.
    explicit frmVipa1(const Platform& platform, QWidget* parent = nullptr);
    ~frmVipa1() override;

    // ---- The game model -----------------------------------------------------
    board::Game game;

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

    QMenu* mnuTied;
    QAction* mnuAvaa;
    QAction* mnuSave;
    QAction* mnuVP;
    QAction* mnuLoppu;
    QMenu* mnuShow;
    QAction* mnuTT;
    QAction* mnuOT;
    QAction* mnuTehtavat;                // the puzzle chooser, in the Show menu
    QMenu* mnuOhje;
    QAction* mnuHTM;
    QAction* mnuSA;
    QAction* mnuVihje;                   // the hints, in the Help menu
    QAction* mnuRatkaise;

    std::unique_ptr<frmSplash> splash;

    // The pictures drawn at load.
    std::array<QImage, board::kPieces> faces;
    QImage boardFrame;
    QImage icon;

    // ---- Beside the form ----------------------------------------------------
    // The one scale of the window's content, and every control's place (formscale.h).
    FormScale& formScale() { return *rooms_.scale; }
    // What may happen on the board now, and every command's way in (boardgate.h).
    BoardGate& gate() { return *rooms_.gate; }
    // The glides, with Timer4 (blockanimator.h).
    BlockAnimator& animator() { return *rooms_.animator; }
    // Drags played as the player's own (moveplayer.h).
    MovePlayer& movePlayer() { return *rooms_.moves; }
    // Vihje and Ratkaise (hintcontroller.h).
    HintController& hints() { return *rooms_.hints; }
    // Playing by keys (keyboardplay.h).
    KeyboardPlay& keyboard() { return *rooms_.keys; }
    // Names for assistive technology (accessiblenames.h).
    AccessibleNames& names() { return *rooms_.names; }
    // Which puzzle is on the board: its start, title, win and record (puzzlegame.h).
    PuzzleGame& puzzle() { return *rooms_.puzzle; }
    // The wins handed to the files, and what the player hears of them (winrecorder.h).
    WinRecorder& wins() { return *rooms_.wins; }
    // The puzzle chooser, made at its first showing (none before).
    PuzzleChooser* puzzleChooser() { return rooms_.chooser; }
    // The editor, the codes and their commands (ownpuzzles.h).
    OwnPuzzles& ownPuzzles() { return *rooms_.ownPuzzles; }
    // "Pelin kulku": the chart of the game beside it (gamepath.h).
    GamePath& gamePath() { return *rooms_.path; }
    // The help window, made at its first showing.
    std::unique_ptr<HelpWindow> helpWindow;

    // The one way a game reaches the board (UUSI, a change of player, the
    // reset after a win, continuing a saved game, the demonstration's board
    // and its give-back): whatever is under way ends (a drag, a glide, a
    // hinted drag, the solution), the game's start, history and clock are
    // put on the board, and the counters and buttons show them.
    void replaceGame(const NewGame& next);

    // ---- Start-up, resize, intro ------------------------------------------
    void Form_Load();
    void Form_Resize();
    void terve();

    // ---- Blocks, stepping keys, new game, help ----------------------------
    void Pala_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void Pala_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void Pala_MouseUp(int Index, int Button, int Shift, float X, float Y);
    void Pala_KeyDown(int Index, int KeyCode, int Shift);
    void Pala_KeyUp(int Index, int KeyCode, int Shift);
    void cmdUusi_Click();
    void mnuHTM_Click();
    void mnuLoppu_Click();

    // ---- Game clock, pause and the panel's OK (frmvipa1_clock.cpp) --------
    // What OK on the panel does: 0 intro, 1 pause, 2 after a win, 3 a list.
    std::uint8_t panelMode = 0;
    void Timer1_Timer();
    void Timer2_Timer();
    void cmdTauko_Click();
    void cmdOK_Click();

    // ---- Demonstration (frmvipa1_demo.cpp) ---------------------------------
    std::int16_t demoStep = 0;
    void Timer3_Timer();
    void mnuSA_Click();
    void Frame1_Click();
    void lblEs_Click();

    // ---- Player login (frmvipa1_login.cpp) --------------------------------
    QString playerName;
    // Character keys typed into the boxes; setting keyAscii to 0 drops the key.
    void cboNimi_KeyPress(int& keyAscii);
    void cboNimi_Click();
    void ssna();
    void txtNimi_KeyPress(int& keyAscii);
    void mnuVP_Click();

    // ---- Player name list (frmvipa1_names.cpp) ----------------------------
    void nimet();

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

    // ---- Win scoring and result lists (frmvipa1_results.cpp) --------------
    void points() override;  // the big block stands in front of the gate
    void mnuTT_Click();
    void mnuOT_Click();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Every box of the window, settling the board first (windowboxes.h).
    WindowBoxes boxes_;
    Platform platform;

    FormRooms rooms_;

    void buildControls();
    void buildRooms();
    // The menus, every command through the gate.
    void buildMenus();
    void connectHandlers();

    // ---- Start-up ------------------------------------------------------------
    void showSplash();
    // The splash has gone: show the window, start the start delay.
    void splashUnloaded();

    // ---- Blocks and games ------------------------------------------------------
    // Puts every block widget where the model has it, enabled as the model says.
    void placeBlocks();
    // The moves recorded so far: history entries 0..moveCount.
    std::vector<board::PositionCode> recordedMoves() const;
    // The game on the board as replaceGame would put it back.
    NewGame gameAsItStands();
    // The help file in the desktop's viewer when both are there, otherwise
    // the game's own help window.
    void helpCommand();

    // ---- Clock and panel -----------------------------------------------------
    // Arms Timer1 for the moment just after the game's next whole second, so
    // that each tick shows the second it follows.  Called at every tick and
    // wherever the game's start moves (first grab, a pause's OK, continuing).
    void armClockTick();
    // The pause text on the panel, shown, panelMode 1.
    void showPausePanel();
    // OK on the pause, or on a list opened over it: the clock goes on from
    // the time frozen at the pause.
    void resumeFromPause();

    // ---- Demonstration -------------------------------------------------------
    // Stops the demonstration for good from outside (keys in the name and
    // password boxes, the name list, change player, the Top Ten): a running
    // one ends as a click on its frame ends it, a pending start is cancelled.
    void demoOutsideStop();
    // The win: the big block glides out through the gate, then the after-win
    // reset (step 18) runs.
    void startExitGlide();
    std::optional<GameAside> gameAside_;
    // Puts the game aside and the design's start on the board, with no moves
    // and no clock; the counters go on showing the game put aside.
    void parkGame();
    // Brings the game put aside back; true when it was a game in progress.
    bool unparkGame();
    // A command about the game in progress (save, new game, another game,
    // closing) first ends a demonstration that holds it aside.
    void endDemoOverGame();

    // ---- Login -------------------------------------------------------------------
    // Hands the boxes' keys to the handlers above, lets Ctrl+V reach "Vaihda
    // pelaajaa" from inside the boxes, and keeps pasted text storable.
    void connectLogin();
    QString namesError_;                 // the file trouble last told by nimet

    // ---- Saved games -------------------------------------------------------------
    // Before the game on the board is replaced (closing, UUSI, change of
    // player, "Avaa"): asks "Tallennatko siirrot?" when it has unsaved moves
    // worth keeping.  True when it may go: nothing to ask, saved, or No.
    // False for Cancel, and for a save that failed, so the game is not lost.
    bool mayReplaceGame();
    // Before the player's own new game (UUSI, a puzzle): not while the won
    // game's big block leaves; a demonstration ends and gives back the game
    // it held aside; then mayReplaceGame.
    bool mayStartNewGame();
    // Fills List1 with the player's saved games; the message when it has
    // none to show, or of a failure.
    QString fillSavedList();
    // A click on an entry, or a key moving the selection, chooses it.
    void connectSavedList();
    // The game on the board has moves worth the question "Tallennatko
    // siirrot?": six or more, not all saved, and not a game already won
    // (its big block out through the gate, the reset still to come).
    bool movesToKeep() const;
    // The moves of the game on the board when "Avaa" opened the list: moves
    // made since are asked about again before an entry replaces the game.
    std::vector<board::PositionCode> movesUnderList_;

    // ---- Results -------------------------------------------------------------------
    // What the player is told about the won game once its result is up (a
    // result that could not be recorded, a helped win); empty for nothing.
    QString winNotice_;
    // Shows the notice, after the reset that follows the exit glide.
    void showWinNotice();

    // ---- Puzzles (frmvipa1_puzzles.cpp) --------------------------------------------
    // The chooser comes up with `selected` selected.
    void openPuzzleChooser(const PuzzleChoice& selected);
    // The chosen puzzle replaces the game on the board, after the question
    // about unsaved moves.
    void playPuzzle(const PuzzleChoice& choice);
    void buildOwnPuzzles();   // frmvipa1_ownpuzzles.cpp
    void buildGamePath();     // frmvipa1_gamepath.cpp

    // ---- board::GameHost -----------------------------------------------------------
    float now() override;
    void clockStarted() override;
    void pauseButtonHidden() override;
    void moveCountShown(int n) override;
    void newGameButtonShown() override;
    void commitFailed(const std::string& messageUtf8) override;
    void helpRequested() override;

    // ---- GateHost (frmvipa1_rooms.cpp) ---------------------------------------------
    BoardFacts boardFacts() override;
    // The one way a player's drag under way ends other than by its own
    // release, which will not come: a box or a command takes it, the board
    // is reset under it, the window loses its activation, or a press comes
    // with no other button held.  The drag is dropped as Game::cancelDrag
    // drops it, every block back on its recorded cell and no move counted,
    // and a press that was swallowed waits for its release no more.  A drag
    // the hints play is the hints' own and is left to them.  A block held
    // by keys is put back the same way, and its frame goes.
    void endDragUnderWay() override;
    void settleHints() override;
    void grabMeetsDemo(bool running) override;

    // ---- MoveHost and KeyboardHost (frmvipa1_rooms.cpp) ------------------------------
    // The grab of a press on block `piece` with `button`, at (x, y) in its
    // own pixels: the clock starts at a game's first, the waiting notes go.
    void grab(int piece, int button, float x, float y) override;
    void blocksMoved() override;
    void helpWanted() override;
    bool loginWaits() override;
};

}  // namespace shell
