#pragma once
// Hints and the solution.  Vihje plays the next drag of a shortest way to a
// win, Ratkaise plays such drags one after another until the win, or until
// a key, a press on the board or a command stops it.  The drags are played
// by the move player as the player's own; the instruction label then tells
// how many drags remain at least.
//
// It owns the solver, the mark that help was used in the game (a helped win
// is not recorded), the run of the solution with its pause between drags,
// and the rules that stop it.  Whether a hint may play now is the gate's;
// the count of drags left is its note on the instruction label.

#include <QObject>
#include <QString>

#include "board/game.h"
#include "board/solver.h"
#include "shell/play/boardgate.h"

class QTimer;
class QWidget;

namespace shell {

class Dialogs;
class InstructionNote;
class MovePlayer;

class HintController : public QObject {
    Q_OBJECT
public:
    // `board` is the board picture: a press on it stops the solution;
    // `boxes` tell what cannot be helped.
    HintController(board::Game& game, MovePlayer& moves, BoardGate& gate, InstructionNote& note, Dialogs& boxes,
                   QWidget* board, QObject* parent = nullptr);
    ~HintController() override;

    // Vihje: the next drag of a shortest way to a win, played as a drag.
    void hint();
    // Ratkaise: such drags one after another until the win, a key, a press
    // on the board or a command.
    void solve();
    // A command comes: the hinted drag under way is finished at once, so the
    // command finds the game settled, and the solution stops.
    void settle();
    // The game goes: the solution stops, and a hinted drag under way is
    // dropped, its blocks back on their cells.
    void stop();

    // Help has been used in this game: its win is not recorded.
    bool helped() const { return helped_; }
    // Other help was taken in this game (Pelin kulku): it counts as these do.
    void markHelped() { helped_ = true; }
    // The solution plays on, and waits between two drags.
    bool solving() const { return solving_; }
    bool pausing() const;
    // The end of the pause between two drags: the next drag of the solution,
    // unless something has stopped it.
    void pauseEnded();

    // Another game is on the board: a new one has had no help (its note of
    // the drags left goes); one given back keeps its mark.
    void gameReplaced(bool helped);
    // The player's own grab or stepping key takes the note of the drags left away.
    void hideCount();

private:
    // While the solution plays: any key, and a press on the board, ask it to
    // stop once the drag under way has ended.
    class Watcher;

    void playNext(BoardInput input);
    void dragEnded(board::Release released);
    void stopSolving();

    board::Game& game_;
    MovePlayer& moves_;
    BoardGate& gate_;
    InstructionNote& note_;
    Dialogs& boxes_;
    board::Solver solver_;
    bool helped_ = false;
    bool solving_ = false;
    bool stopAsked_ = false;
    int dragsLeft_ = 0;     // after the hinted drag
    QTimer* pause_;         // between two drags of the solution
    Watcher* watcher_;
};

}  // namespace shell
