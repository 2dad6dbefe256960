#include "shell/play/historysteps.h"

#include <QAction>
#include <QMenu>

#include "board/game.h"
#include "shell/play/boardgate.h"

namespace shell {

HistorySteps::HistorySteps(board::Game& game, BoardGate& gate, QMenu* menu, QAction* after,
                           std::function<void()> stepped)
    : game_(game), gate_(gate), stepped_(std::move(stepped))
{
    undo_ = new QAction(tr("Peru siirto"), menu);
    undo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redo_ = new QAction(tr("Tee siirto uudelleen"), menu);
    redo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    // After `after`: the actions that follow it in the menu come after these.
    const QList<QAction*> actions = menu->actions();
    const qsizetype at = actions.indexOf(after);
    QAction* before = at >= 0 && at + 1 < actions.size() ? actions[at + 1] : nullptr;
    menu->insertActions(before, {undo_, redo_});
    gate_.connect(undo_, CommandKind::Plain, [this] { step(board::KeyLeft); });
    gate_.connect(redo_, CommandKind::Plain, [this] { step(board::KeyRight); });
    refresh();
}

void HistorySteps::refresh()
{
    undo_->setEnabled(game_.hist.historyPos > 0);
    redo_->setEnabled(game_.hist.historyPos < game_.hist.moveCount);
}

void HistorySteps::step(int keyCode)
{
    // A step where a stepping key may act: the command has settled the board.
    if (gate_.answer(BoardInput::Step) != Verdict::Take)
        return;
    game_.keyDown(keyCode);
    game_.keyUp();
    stepped_();
    refresh();
}

}  // namespace shell
