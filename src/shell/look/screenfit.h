#pragma once
// Windows of the game's own beside the board (the chooser, the help) stand
// wholly on the screen: shrunk to fit a small one, moved in from its edges.

#include <QMargins>
#include <QRect>

class QWidget;

namespace shell {

// `frame` (a window's frame, in screen coordinates) moved and shrunk to lie
// within `available`.
QRect fitWithin(QRect frame, const QRect& available);

// The size of the frame's borders and title bar around `window`.  Before
// the window manager has framed it, `framedLike`'s (a window of the game's
// already framed) stand in for its own.
QMargins frameBorders(const QWidget* window, const QWidget* framedLike);

// The window, shown, brought wholly onto the screen it stands on.
void keepOnScreen(QWidget* window);

}  // namespace shell
