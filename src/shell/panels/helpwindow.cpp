#include "shell/panels/helpwindow.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "shell/keycodes.h"
#include "shell/look/screenfit.h"

namespace shell {

namespace {

constexpr QSize kHelpSize{560, 620};
// How long after showing an activation counts as the desktop's, not the player's.
constexpr int kActivationGraceMs = 1000;

}  // namespace

HelpWindow::HelpWindow() : QWidget(nullptr), browser_(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("frmOhje"));
    setWindowTitle(tr("Tolvakokeilu – ohje"));
    // The help never keeps the program running once the game has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    browser_->setAccessibleName(windowTitle());
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(false);
    browser_->setSource(QUrl(page()));
    resize(kHelpSize);
}

QString HelpWindow::page()
{
    return tr(kHelpPageSource);
}

QPoint HelpWindow::placeBeside(const QRect& game, const QRect& avoid, const QRect& area, QSize size)
{
    // Beside the game where the screen has room: to its right, else to its left.
    const int top = std::clamp(game.top(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height()));
    if (game.right() + 1 + size.width() <= area.right() + 1)
        return {game.right() + 1, top};
    if (game.left() - size.width() >= area.left())
        return {game.left() - size.width(), top};
    // Else over the game, at the screen's left or right edge, whichever
    // covers less of the counters and buttons.
    const QPoint candidates[] = {{area.left(), top}, {area.right() + 1 - size.width(), top}};
    auto covered = [&](QPoint at) {
        const QRect over = QRect(at, size) & avoid;
        return over.isEmpty() ? 0 : over.width() * over.height();
    };
    return covered(candidates[1]) < covered(candidates[0]) ? candidates[1] : candidates[0];
}

void HelpWindow::showBeside(QWidget* game, const QRect& avoid)
{
    if (isVisible()) {
        raise();
        return;
    }
    if (game) {
        const QScreen* screen = game->screen();
        const QRect area = screen ? screen->availableGeometry() : QRect();
        if (area.isValid()) {
            // Shrunk to fit a small screen, its frame included.
            // Before the window manager has framed the help, the game's
            // frame stands in for its own.
            const QMargins margins = frameBorders(this, game);
            const QSize border(margins.left() + margins.right(), margins.top() + margins.bottom());
            resize(kHelpSize.boundedTo(area.size() - border));
            const QPoint at = placeBeside(game->frameGeometry(), avoid, area, size() + border);
            move(at);
        }
    }
    returnTo_ = QApplication::activeWindow();
    justShown_ = true;
    QTimer::singleShot(kActivationGraceMs, this, [this] { justShown_ = false; });
    show();
    raise();
}

void HelpWindow::keyPressEvent(QKeyEvent* event)
{
    // Once the player has clicked into the help, Esc and Ctrl+W put it away.
    if (keys::closesWindow(*event)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void HelpWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || !justShown_)
        return;
    justShown_ = false;
    if (returnTo_ && returnTo_->isVisible())
        returnTo_->activateWindow();
}

}  // namespace shell
