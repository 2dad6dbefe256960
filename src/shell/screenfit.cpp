#include "shell/screenfit.h"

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

void keepOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    // Before the window manager has framed it, the frame of the window it
    // belongs to stands in for its own.
    if (frame == window->geometry() && window->parentWidget()) {
        const QWidget* owner = window->parentWidget()->window();
        const QRect inner = owner->geometry();
        const QRect outer = owner->frameGeometry();
        frame = frame.marginsAdded(QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                                            outer.right() - inner.right(), outer.bottom() - inner.bottom()));
    }
    const QRect fitted = fitWithin(frame, screen->availableGeometry());
    if (fitted == frame)
        return;
    // The frame's borders and title bar stay as they are; the client area shrinks.
    const QSize border = frame.size() - window->size();
    window->resize(fitted.size() - border);
    window->move(fitted.topLeft());
}

}  // namespace shell
