#include "shell/look/screenfit.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace shell {

QRect fitWithin(QRect frame, const QRect& available)
{
    frame.setWidth(std::min(frame.width(), available.width()));
    frame.setHeight(std::min(frame.height(), available.height()));
    frame.moveLeft(std::clamp(frame.left(), available.left(), available.right() + 1 - frame.width()));
    frame.moveTop(std::clamp(frame.top(), available.top(), available.bottom() + 1 - frame.height()));
    return frame;
}

QMargins frameBorders(const QWidget* window, const QWidget* framedLike)
{
    auto borders = [](const QWidget* w) {
        const QRect inner = w->geometry();
        const QRect outer = w->frameGeometry();
        return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                        outer.bottom() - inner.bottom());
    };
    const QMargins own = borders(window);
    return own.isNull() && framedLike ? borders(framedLike) : own;
}

void keepOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    // Before the window manager has framed it, the frame of the window it
    // belongs to stands in for its own.
    const QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    const QRect frame = window->geometry().marginsAdded(frameBorders(window, owner));
    const QRect fitted = fitWithin(frame, screen->availableGeometry());
    if (fitted == frame)
        return;
    // The frame's borders and title bar stay as they are; the client area shrinks.
    const QSize border = frame.size() - window->size();
    window->resize(fitted.size() - border);
    window->move(fitted.topLeft());
}

}  // namespace shell
