#pragma once
// "Peru siirto" and "Tee siirto uudelleen": the stepping keys of a focused
// block, in the File menu and on Ctrl+Z and Ctrl+Y (Ctrl+Shift+Z).  Each
// step is a stepping key's press and release together: the position shown
// steps, the grid is rebuilt, and a drag after a step back goes on from
// there.  Like the keys they ask the board's gate, and they are greyed out
// when there is nothing to step to.

#include <QObject>
#include <functional>

class QAction;
class QMenu;

namespace board {
class Game;
}

namespace shell {

class BoardGate;

class HistorySteps : public QObject {
    Q_OBJECT
public:
    // The two actions go into `menu` after `after`; `stepped` runs after
    // each step, for the window to show it.
    HistorySteps(board::Game& game, BoardGate& gate, QMenu* menu, QAction* after, std::function<void()> stepped);

    QAction* undo() const { return undo_; }
    QAction* redo() const { return redo_; }

    // The actions enabled as the history allows; after every change of the board.
    void refresh();

private:
    void step(int keyCode);

    board::Game& game_;
    BoardGate& gate_;
    std::function<void()> stepped_;
    QAction* undo_;
    QAction* redo_;
};

}  // namespace shell
