/*
 * Scales the window's fixed design layout to the client area in whole steps. place() records each
 * control with its design rectangle, and every resize of the client runs fit(). fit() picks the
 * largest step that fits, centres the content through an origin, and then sets geometry and fonts
 * again. Only on a change of scale are the pictures redrawn at the new resolution and rescaled
 * emitted.
 */
#include "shell/look/formscale.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "shell/look/drawing.h"
#include "shell/panels/messagepanel.h"
#include "shell/look/widgets.h"

namespace shell {

int scaledPixels(double designPixels, double scale)
{
    // Halves round up, so with 10 design pixels at scale 1.25 the 12.5 becomes 13.
    return int(std::floor(designPixels * scale + 0.5));
}

QRect scaledRect(const QRect& design, double scale)
{
    // Edges are rounded rather than sizes, so rectangles that touch in the design still touch when
    // scaled.
    const int left = scaledPixels(design.x(), scale);
    const int top = scaledPixels(design.y(), scale);
    return QRect(left, top, scaledPixels(design.x() + design.width(), scale) - left,
                 scaledPixels(design.y() + design.height(), scale) - top);
}

double fittingScale(QSize area)
{
    // The design at a scale takes its size rounded as every rectangle is:
    // the scale fits when that size does.
    auto fits = [area](double scale) {
        return scaledPixels(kDesignClient.width(), scale) <= area.width() &&
               scaledPixels(kDesignClient.height(), scale) <= area.height();
    };
    const double ratio = std::min(double(area.width()) / kDesignClient.width(),
                                  double(area.height()) / kDesignClient.height());
    // The search starts one step above the exact ratio and walks down until the rounded size fits;
    // it never goes below 1.0, so a client smaller than the design keeps scale 1.
    double scale = (std::floor(ratio / kScaleStep) + 1) * kScaleStep;
    while (scale > 1.0 && !fits(scale))
        scale -= kScaleStep;
    return std::max(1.0, scale);
}

QSize fittedToScreen(QSize size, QSize available)
{
    return size.boundedTo(available);
}

FormScale::FormScale(QWidget* client) : QObject(client), client_(client)
{
    client->installEventFilter(this);
}

void FormScale::place(QWidget* control, const QRect& design)
{
    // Only direct children of the client are shifted by the origin; nested controls sit inside
    // parents that are already shifted.
    placed_.push_back({control, design, control->parentWidget() == client_});
    apply(placed_.back());
    keepFont(control);
}

void FormScale::keepFont(QWidget* control)
{
    if (!control->testAttribute(Qt::WA_SetFont))
        return;  // it takes its parent's
    // The current pixel size is taken as the design size, so the control's font must still be at
    // design size when it is placed.
    fonts_.push_back({control, control->font().pixelSize()});
    applyFont(fonts_.back());
}

void FormScale::apply(const Placed& p) const
{
    QRect r = scaledRect(p.design, scale_);
    if (p.topLevel)
        r.translate(origin_);
    p.control->setGeometry(r);
}

void FormScale::applyFont(const Font& f) const
{
    QFont font = f.control->font();
    font.setPixelSize(scaledPixels(f.designPixels, scale_));
    f.control->setFont(font);
}

void FormScale::placeBlock(BlockWidget* block, int left, int top) const
{
    const int i = block->index();
    block->setGeometry(scaledRect(
        QRect(left + kFrame, top + kFrame, board::widthUnits(i), board::heightUnits(i)), scale_));
}

QPointF FormScale::toBlockUnits(const BlockWidget* block, QPointF at, int left, int top) const
{
    if (scale_ == 1.0)
        return at;
    // Measured from the board picture's corner, whose place is exact at
    // every scale, rather than from the block's, which is rounded.
    const QPointF onBoard = (QPointF(block->pos()) + at) / scale_;
    // The result is whole design pixels from the block's board place.
    return QPointF(std::nearbyint(onBoard.x()) - (left + kFrame), std::nearbyint(onBoard.y()) - (top + kFrame));
}

QSize FormScale::clientAt(double scale) const
{
    return QSize(scaledPixels(kDesignClient.width(), scale), scaledPixels(kDesignClient.height(), scale));
}

QSize FormScale::windowFor(QSize client) const
{
    const QWidget* window = client_->window();
    return client + (window->size() - client_->size());
}

QSize FormScale::windowOneStep(int steps) const
{
    // Zero steps goes back to scale 1; other counts are relative to the current scale and never go
    // below 1.
    const double next = steps == 0 ? 1.0 : std::max(1.0, scale_ + steps * kScaleStep);
    return windowFor(clientAt(next));
}

void FormScale::zoom(int steps)
{
    QWidget* window = client_->window();
    const QSize size = windowOneStep(steps);
    // A maximized or full-screen window would not take the new size, so it is made normal first.
    if (window->isMaximized() || window->isFullScreen())
        window->showNormal();
    if (const QScreen* screen = window->screen()) {
        const QSize available = screen->availableGeometry().size();
        // Zooming in is refused when the window would not fit the screen's available area; zooming
        // out always goes ahead.
        if (steps > 0 && fittedToScreen(size, available) != size)
            return;
    }
    window->resize(size);
}

bool FormScale::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == client_ && event->type() == QEvent::Resize)
        fit();
    return QObject::eventFilter(watched, event);
}

void FormScale::fit()
{
    const double scale = fittingScale(client_->size());
    const QSize content = clientAt(scale);
    const QPoint origin(std::max(0, (client_->width() - content.width()) / 2),
                        std::max(0, (client_->height() - content.height()) / 2));
    const bool rescale = scale != scale_;
    if (!rescale && origin == origin_)
        return;
    scale_ = scale;
    origin_ = origin;
    if (rescale)
        for (const Font& f : fonts_)
            applyFont(f);
    for (const Placed& p : placed_) {
        // When only the origin moved, nested controls keep their places inside their moved
        // parents.
        if (!rescale && !p.topLevel)
            continue;
        apply(p);
        // A label that sizes itself to its text does so again about its
        // design place, in its font at the scale.
        if (auto* label = qobject_cast<AutoSizeLabel*>(p.control))
            label->fitToText();
    }
    if (!rescale)
        return;
    drawPictures();
    emit rescaled(scale_);
}

void FormScale::drawPictures() const
{
    if (!pictures_.board)
        return;
    // Each picture has scale x ratio pixels for a design pixel and paints
    // at scale x its design size: drawn at that resolution, not enlarged.
    const qreal ratio = client_->devicePixelRatioF();
    // At scale 1.5 on a ratio 2 screen this gives 3 pixels per design pixel; tagging with the
    // screen's ratio makes the image paint at 1.5 times its design size.
    const qreal fine = scale_ * ratio;
    auto shown = [ratio](QImage image) {
        image.setDevicePixelRatio(ratio);
        return image;
    };
    // A fresh painter starts from the first bevel pair, and the pair carries from face to face, so
    // the faces come out right when the blocks are listed in block order.
    FacePainter painter;
    for (BlockWidget* block : pictures_.blocks)
        block->setFace(shown(painter.drawFace(block->index(), fine)));
    pictures_.board->setPicture(shown(drawBoardFrame(fine)));
    const QPixmap arrow = QPixmap::fromImage(shown(drawArrowPointer(fine)));
    for (QLabel* pointer : pictures_.pointers)
        pointer->setPixmap(arrow);
    if (pictures_.panel)
        pictures_.panel->setScale(scale_);
}

}  // namespace shell
