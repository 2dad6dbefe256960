#pragma once
// The message boxes of the main window.  Every box the game opens comes
// through here on its way to the platform's dialogs.  A box takes the mouse
// and the keys while it is up, so the board is settled before it comes up
// (a drag under way would lose its release to the box, and a hinted drag or
// the solution would go on playing behind it); while it is up, nothing
// starts to play a drag.

#include <functional>

#include "shell/platform/dialogs.h"

namespace shell {

class WindowBoxes : public Dialogs {
public:
    // `boxes`: the platform's own; `settle` runs before each box comes up.
    WindowBoxes(Dialogs& boxes, std::function<void()> settle);

    Answer ok(const QString& text, bool warning = false) override;
    Answer yesNoCancel(const QString& text, bool warning = false) override;
    Answer yesNo(const QString& text, bool warning = false) override;

    // A box is up.
    bool up() const { return open_ > 0; }

private:
    Answer shown(const std::function<Answer()>& box);

    Dialogs& boxes_;
    std::function<void()> settle_;
    int open_ = 0;  // a box opened from another's answer counts too
};

}  // namespace shell
