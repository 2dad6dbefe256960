#pragma once
// Hints and the solution.  Vihje plays the next drag of a shortest way to a
// win, Ratkaise plays such drags one after another until the win, or until
// a key, a press on the board or a command stops it.  The drags are played
// by the move player as the player's own; the instruction label then tells
// how many drags remain at least.
//
// It owns the solver, the mark that help was used in the game (a helped win
// is not recorded), the run of the solution with its pause between drags,
// and the rules that stop it.  It reaches the window through HintHost.

#include <QObject>
#include <QString>

#include "board/game.h"
#include "board/solver.h"

class QTimer;
class QWidget;

namespace shell {

class MovePlayer;

// What the hints ask of the window around them.
class HintHost {
public:
    virtual ~HintHost() = default;
    // A player could drag a block now: nothing else holds the board (a
    // box, a panel, the pause, the demonstration, a list, a glide, a drag
    // under way).
    virtual bool mayDragNow() = 0;
    // The instruction label shows `text`.
    virtual void showNote(const QString& text) = 0;
    // The instruction label goes, if it still shows `text`.
    virtual void hideNote(const QString& text) = 0;
    // A message box with OK.
    virtual void tell(const QString& text) = 0;
};

class HintController : public QObject {
    Q_OBJECT
public:
    // `board` is the board picture: a press on it stops the solution.
    HintController(board::Game& game, MovePlayer& moves, HintHost& host, QWidget* board, QObject* parent = nullptr);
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

    // Vihje or Ratkaise would play now: a player could drag, and no hinted
    // drag is under way.
    bool allowed();
    // Help has been used in this game: its win is not recorded.
    bool helped() const { return helped_; }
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
    // What the instruction label says of the drags left, while it says it; empty otherwise.
    const QString& countText() const { return count_; }

private:
    // While the solution plays: any key, and a press on the board, ask it to
    // stop once the drag under way has ended.
    class Watcher;

    void playNext();
    void dragEnded(bool committed);
    void stopSolving();

    board::Game& game_;
    MovePlayer& moves_;
    HintHost& host_;
    board::Solver solver_;
    bool helped_ = false;
    bool solving_ = false;
    bool stopAsked_ = false;
    int dragsLeft_ = 0;     // after the hinted drag
    QString count_;         // what the instruction label says of the drags left, while it says it
    QTimer* pause_;         // between two drags of the solution
    Watcher* watcher_;
};

}  // namespace shell
