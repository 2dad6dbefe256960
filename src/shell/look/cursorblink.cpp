/*
 * Lets the text cursor blink only while the player is active: any key press, mouse press or focus
 * change anywhere in the application restarts a single-shot timer, and when it runs out the
 * application's cursor flash time is set to zero.
 */
#include "shell/look/cursorblink.h"

#include <QApplication>
#include <QEvent>

namespace shell {

// The desktop's flash time is read once, here, and is what every later return to blinking
// restores.
CursorBlinkTimeout::CursorBlinkTimeout(QObject* parent, int timeoutMs)
    : QObject(parent), flashTime_(QApplication::cursorFlashTime())
{
    timeout_.setSingleShot(true);
    timeout_.setInterval(timeoutMs);
    connect(&timeout_, &QTimer::timeout, this, [this] { setBlinking(false); });
    qApp->installEventFilter(this);
    timeout_.start();
}

CursorBlinkTimeout::~CursorBlinkTimeout()
{
    if (!blinking_)
        setBlinking(true);
}

bool CursorBlinkTimeout::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::FocusIn:
        if (!blinking_)
            setBlinking(true);
        timeout_.start();
        break;
    default:
        break;
    }
    // Events are only watched, never consumed.
    return QObject::eventFilter(watched, event);
}

void CursorBlinkTimeout::setBlinking(bool on)
{
    blinking_ = on;
    // A flash time of 0 shows the cursor steadily.
    QApplication::setCursorFlashTime(on ? flashTime_ : 0);
}

}  // namespace shell
