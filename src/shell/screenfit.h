#pragma once
// Windows of the game's own beside the board (the chooser, the help) stand
// wholly on the screen: shrunk to fit a small one, moved in from its edges.

#include <QRect>

class QWidget;

namespace shell {

// `frame` (a window's frame, in screen coordinates) moved and shrunk to lie
// within `available`.
QRect fitWithin(QRect frame, const QRect& available);

// The window, shown, brought wholly onto the screen it stands on.
void keepOnScreen(QWidget* window);

}  // namespace shell
