#pragma once
// Pelin kulku ("Näytä → Pelin kulku", Ctrl+G): where the game on the board
// went the long way round.  A window beside the game shows its chart
// (gamepathchart.h) and follows the game live: every drag adds its point,
// every step through the history moves the mark.  A click on the chart, or
// the arrow keys, Home and End in it, step the history there as the history
// keys do, when the board's gate lets a step act.
//
// It tells whether a drag was good, so it is help: opened during a game in
// play it first asks, and Yes marks the game helped as Vihje does.  A game
// that is not helped is shown only at its start while it is played; the
// rest waits for its win.  A won game is free: its path is kept when it is
// won and shown until the next game begins (its first grab, or a game
// continued), and a click on that copy steps nothing, since the board has
// moved on; the keys and clicks then only move the mark over the copy.
//
// The room keeps its command, its window and the copy.  It meets the game's
// window through a few hooks, the game model for reading and stepping the
// history, the gate, the boxes and the window's scale; the game's window
// owns it and places the chart beside itself.

#include <QObject>
#include <QPointer>
#include <QRect>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "board/history.h"
#include "board/pathfigures.h"

class QAction;
class QWidget;

namespace board {
class Game;
}

namespace shell {

class BoardGate;
class Dialogs;
class FormScale;
class GamePathWindow;

struct GamePathHooks {
    // The game on the board is helped already (Vihje, Ratkaise, a Yes here).
    std::function<bool()> helped;
    // Yes in the box: the game counts as helped, as Vihje marks it.
    std::function<void()> markHelped;
    // The history was stepped from the chart: the window shows the board as
    // after a history key.
    std::function<void()> stepped;
    // The counters and buttons on the screen, which the window should not
    // cover where it has to lie over the game.
    std::function<QRect()> controls;
};

class GamePath : public QObject {
    Q_OBJECT
public:
    GamePath(board::Game& game, BoardGate& gate, Dialogs& boxes, FormScale& scale, GamePathHooks hooks,
             QWidget* window);
    ~GamePath() override;

    // "Pelin kulku", Ctrl+G.
    QAction* action() const { return action_; }

    // The command: the window beside the game, after the question where the
    // game on the board is in play and not helped; raised and given the keys
    // when it is up already.
    void open();

    // After every change of the board: a won game's path is kept, the copy
    // goes once the next game has begun, and the window follows.
    void boardChanged();

    // A click or a key in the chart asks for position k.
    void positionWanted(int k);

    // What the window shows: a won game's copy, the game on the board, or
    // the game on the board at its start only (not helped, in play).
    enum class Showing { Copy, Game, Start };
    Showing showing() const;

    // The window, made at its first showing (none before).
    GamePathWindow* window() const;

private:
    // The game on the board has begun: moves made or its clock started.
    bool begun() const;
    // Shows what there is to show in the window, when it is up.
    void present();
    QString figuresLine(const board::PathFigures& figures, int moves, bool wonCopy, bool start) const;

    board::Game& game_;
    BoardGate& gate_;
    Dialogs& boxes_;
    FormScale& scale_;
    GamePathHooks hooks_;
    QWidget* gameWindow_;
    QAction* action_;
    std::unique_ptr<GamePathWindow> pathWindow_;

    board::PathFigures live_;
    // The won game's path, kept until the next game begins, and the mark on it.
    std::vector<board::PositionCode> copyCodes_;
    std::optional<board::PathFigures> copy_;
    int copyCursor_ = 0;
};

}  // namespace shell
