// The window's side of the keyboard play: when a press on a block would
// reach it and grab it, the player's own grab, F1, and the instruction label.
#include "shell/form/frmvipa1.h"

#include <QGuiApplication>
#include <QLineEdit>

#include "shell/panels/messagepanel.h"
#include "shell/widgets.h"

namespace shell {

bool frmVipa1::pressReachesBlocks()
{
    if (boxes_.up() || !blockInputAllowed() || !Tulos->isHidden() || !List1->isHidden())
        return false;
    return QGuiApplication::mouseButtons() == Qt::NoButton;
}

bool frmVipa1::pressWouldGrab()
{
    return pressReachesBlocks() && !demoRunning() && !animator_->running();
}

void frmVipa1::ownGrab()
{
    hints_->hideCount();
}

void frmVipa1::helpWanted()
{
    helpCommand();
}

bool frmVipa1::noteFree()
{
    // The count of drags left stays: the player asked for it.
    const QString& count = hints_->countText();
    const bool countShown = !count.isEmpty() && noteShown(count);
    return cboNimi->isHidden() && txtNimi->isHidden() && !countShown;
}

bool frmVipa1::noteShown(const QString& text)
{
    return !lblOhje->isHidden() && lblOhje->text() == text;
}

}  // namespace shell
