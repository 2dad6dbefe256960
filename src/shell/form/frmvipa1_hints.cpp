// The window's side of the rooms beside it: Vihje and Ratkaise in the Help
// menu, and what the move player and the hints ask of the window.
#include "shell/form/frmvipa1.h"

#include <QMenuBar>

#include "shell/panels/messagepanel.h"
#include "shell/widgets.h"

namespace shell {

void frmVipa1::buildHintMenu()
{
    mnuVihje = mnuOhje->addAction(tr("Vihje"));
    mnuVihje->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    mnuRatkaise = mnuOhje->addAction(tr("Ratkaise"));
    mnuRatkaise->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));

    // Every command finds the game settled, a block held by keys put back:
    // these connections come before the commands' own (connectHandlers), so
    // they run first.
    HintController* hints = hints_.get();
    KeyboardPlay* keys = keys_.get();
    for (QAction* command : menuBar()->actions())
        if (QMenu* menu = command->menu())
            for (QAction* action : menu->actions()) {
                connect(action, &QAction::triggered, keys, &KeyboardPlay::drop);
                connect(action, &QAction::triggered, hints, &HintController::settle);
            }
    connect(cmdUusi, &QPushButton::clicked, hints, &HintController::settle);
    connect(cmdTauko, &QPushButton::clicked, hints, &HintController::settle);

    connect(mnuVihje, &QAction::triggered, hints, &HintController::hint);
    connect(mnuRatkaise, &QAction::triggered, hints, &HintController::solve);
}

// ---- MoveHost ------------------------------------------------------------------

bool frmVipa1::grabBlock(int piece, int button, float x, float y)
{
    // A press as on the block itself: only where a click could grab, and it
    // cancels a pending start of the demonstration; a running one takes it,
    // to stop.
    if (!blockInputAllowed() || !game.board.pieceEnabled[piece] || game.dragging())
        return false;
    if (demoTakesPress())
        return false;
    grab(piece, button, x, y);
    return true;
}

void frmVipa1::blocksMoved()
{
    placeBlocks();
}

// ---- HintHost ------------------------------------------------------------------

bool frmVipa1::mayDragNow()
{
    // No drag under way either: every block on its recorded cell.
    return pressWouldGrab() && moves_->atRest();
}

void frmVipa1::showNote(const QString& text)
{
    lblOhje->setText(text);
    lblOhje->show();
}

void frmVipa1::hideNote(const QString& text)
{
    if (lblOhje->text() == text)
        lblOhje->hide();
}

void frmVipa1::tell(const QString& text)
{
    platform.dialogs.ok(text);
}

}  // namespace shell
