#pragma once
// The look of a won game on the message panel, shared by the game's own
// result and a puzzle's: the gradient from blue down to a warm yellow, the
// headline with its shadow and the greeting, and the time as the result
// prints it.

#include <QColor>
#include <QString>

namespace shell {

class MessagePanel;

// The colour of the lines under the headline.
inline const QColor kWinSummary(128, 0, 0);

// The gradient, "Mahtavaa!!" and "Hyvä <name> !" (a long name cut so that
// the greeting ends inside the panel).  The print position is left at the
// line after the greeting, in the summary's colour and a 16-point font.
void drawWinHeading(MessagePanel& panel, const QString& playerName);

// "Ajassa " and the time: the minutes when there is at least one, then the
// seconds.  The line is not ended.
void printWinTime(MessagePanel& panel, float seconds);

}  // namespace shell
