/*
 * Builds the window that stacks the game-path chart over a one-line label of figures, sizes both
 * from the game's scale and places the window beside the game. showBeside records the active
 * window and sets justShown_ for a one-second grace; changeEvent uses that flag to hand the
 * activation back if the desktop activates the new window anyway. A second showBeside while the
 * window is up instead raises it and gives the chart the keys. keyPressEvent closes the window on
 * any key keys::closesWindow accepts.
 */
#include "shell/puzzles/gamepathwindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "shell/keycodes.h"
#include "shell/look/fonts.h"
#include "shell/look/screenfit.h"
#include "shell/panels/helpwindow.h"
#include "shell/puzzles/gamepathchart.h"

namespace shell {

namespace {

// sizeAt adds this height under the chart's design size, so at scale 1 the window asks for 520 by
// 284.
constexpr int kLineHeight = 24;        // the figures' line under the chart, at scale 1
constexpr double kLinePixels = 12;     // its font
// How long after showing an activation counts as the desktop's, not the player's.
constexpr int kPathActivationGraceMs = 1000;

}  // namespace

GamePathWindow::GamePathWindow() : QWidget(nullptr), chart_(new GamePathChart(this)), line_(new QLabel(this))
{
    setObjectName(QStringLiteral("frmKulku"));
    setWindowTitle(tr("Tolvakokeilu – pelin kulku"));
    // The chart never keeps the program running once the game has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(chart_, 1);
    layout->addWidget(line_);
    line_->setTextFormat(Qt::PlainText);
    line_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    line_->setAutoFillBackground(true);
    QPalette palette = line_->palette();
    palette.setColor(QPalette::Window, QColor(240, 240, 240));
    line_->setPalette(palette);
    chart_->setFocus();
    setScale(1.0);
    resize(sizeAt(1.0));
}

QSize GamePathWindow::sizeAt(double scale) const
{
    // At scale 1.5: the chart part is 780 by 390, the line lround(36) = 36, so the window asks for
    // 780 by 426.
    return (QSizeF(GamePathChart::kDesignSize) * scale).toSize() + QSize(0, int(std::lround(kLineHeight * scale)));
}

void GamePathWindow::setScale(double scale)
{
    // Compared before scale_ is overwritten; the resize below happens only when the scale really
    // changes, so a repeated call leaves the current size alone.
    const bool changed = scale != scale_;
    scale_ = scale;
    chart_->setScale(scale);
    QFont font = designFont(QStringLiteral("MS Sans Serif"), 9);
    font.setPixelSize(int(std::lround(kLinePixels * scale)));
    line_->setFont(font);
    line_->setFixedHeight(int(std::lround(kLineHeight * scale)));
    // Eight design pixels of margin left and right, scaled like the font.
    line_->setContentsMargins(int(std::lround(8 * scale)), 0, int(std::lround(8 * scale)), 0);
    if (changed) {
        resize(sizeAt(scale));
        if (isVisible())
            keepOnScreen(this);
    }
}

void GamePathWindow::showBeside(QWidget* game, const QRect& avoid)
{
    if (isVisible()) {
        // Asked for again: the player wants its keys.
        raise();
        activateWindow();
        chart_->setFocus();
        return;
    }
    if (game) {
        const QScreen* screen = game->screen();
        const QRect area = screen ? screen->availableGeometry() : QRect();
        if (area.isValid()) {
            // Where the help would go; before the window manager has framed
            // the chart, the game's frame stands in for its own.
            const QMargins margins = frameBorders(this, game);
            const QSize border(margins.left() + margins.right(), margins.top() + margins.bottom());
            // Bounded so that the window plus its borders fits the screen's available area; the
            // placement below then uses that same framed size.
            resize(sizeAt(scale_).boundedTo(area.size() - border));
            move(HelpWindow::placeBeside(game->frameGeometry(), avoid, area, size() + border));
        }
    }
    // Taken before show(), so it is the window that was active before the chart came up.
    returnTo_ = QApplication::activeWindow();
    justShown_ = true;
    // The timer is tied to this window as its context, so the lambda is dropped if the window is
    // destroyed first.
    QTimer::singleShot(kPathActivationGraceMs, this, [this] { justShown_ = false; });
    show();
    raise();
}

void GamePathWindow::keyPressEvent(QKeyEvent* event)
{
    if (keys::closesWindow(*event)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void GamePathWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Only the first activation within the grace period is handed back; after that, a click into
    // the window keeps the keys.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || !justShown_)
        return;
    justShown_ = false;
    // returnTo_ is a QPointer, so a window that has since been deleted reads as null here.
    if (returnTo_ && returnTo_->isVisible())
        returnTo_->activateWindow();
}

}  // namespace shell
