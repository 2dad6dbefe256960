#pragma once
// The main window's size, kept from one start of the game to the next.

#include <QSize>
#include <optional>

namespace shell {

class WindowSizes {
public:
    virtual ~WindowSizes() = default;
    // The size kept at the last closing; none the first time.
    virtual std::optional<QSize> remembered() = 0;
    virtual void remember(QSize size) = 0;
};

// In the player's settings (QSettings).
class SettingsWindowSizes : public WindowSizes {
public:
    std::optional<QSize> remembered() override;
    void remember(QSize size) override;
};

// Remembers nothing of its own, so a test never finds the size of an
// earlier run: it offers what the test puts in `offered`, and notes what
// the window asks it to keep.
class ScriptedWindowSizes : public WindowSizes {
public:
    std::optional<QSize> remembered() override { return offered; }
    void remember(QSize size) override { kept = size; }

    std::optional<QSize> offered;
    std::optional<QSize> kept;
};

}  // namespace shell
