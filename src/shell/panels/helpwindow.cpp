#include "shell/panels/helpwindow.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>

namespace shell {

namespace {

constexpr QSize kHelpSize{560, 620};
// How long after showing an activation counts as the desktop's, not the player's.
constexpr int kActivationGraceMs = 1000;

}  // namespace

HelpWindow::HelpWindow() : QTextBrowser(nullptr)
{
    setObjectName(QStringLiteral("frmOhje"));
    setWindowTitle(tr("Tolvakokeilu – ohje"));
    // The help never keeps the program running once the game has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setOpenLinks(true);
    setOpenExternalLinks(false);
    setSource(QUrl(page()));
    resize(kHelpSize);
}

QString HelpWindow::page()
{
    return tr(kHelpPageSource);
}

void HelpWindow::showBeside(QWidget* game)
{
    if (isVisible()) {
        raise();
        return;
    }
    // To the right of the game when the screen has room, else to its left,
    // else where it fits.
    if (game) {
        const QRect frame = game->frameGeometry();
        const QScreen* screen = game->screen();
        const QRect area = screen ? screen->availableGeometry() : QRect();
        QPoint at(frame.right() + 1, frame.top());
        if (area.isValid()) {
            if (at.x() + width() > area.right() + 1)
                at.setX(frame.left() - width() - 1);
            if (at.x() < area.left())
                at.setX(std::max(area.left(), area.right() + 1 - width()));
            at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - height())));
        }
        move(at);
    }
    returnTo_ = QApplication::activeWindow();
    justShown_ = true;
    QTimer::singleShot(kActivationGraceMs, this, [this] { justShown_ = false; });
    show();
    raise();
}

void HelpWindow::changeEvent(QEvent* event)
{
    QTextBrowser::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || !justShown_)
        return;
    justShown_ = false;
    if (returnTo_ && returnTo_->isVisible())
        returnTo_->activateWindow();
}

}  // namespace shell
