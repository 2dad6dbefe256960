#pragma once
// The main window's size, kept from one start of the game to the next.

#include <QSize>
#include <optional>

namespace shell {

class WindowSizes {
public:
    virtual ~WindowSizes() = default;
    // The size kept at the last closing; none the first time.  A window
    // closed maximised keeps the size it has when it is made normal again.
    virtual std::optional<QSize> remembered() = 0;
    virtual void remember(QSize size) = 0;
    // The window was maximised at the last closing.
    virtual bool rememberedMaximized() = 0;
    virtual void rememberMaximized(bool maximized) = 0;
};

// In the player's settings (QSettings).
class SettingsWindowSizes : public WindowSizes {
public:
    std::optional<QSize> remembered() override;
    void remember(QSize size) override;
    bool rememberedMaximized() override;
    void rememberMaximized(bool maximized) override;
};

// Remembers nothing of its own, so a test never finds the size of an
// earlier run: it offers what the test puts in `offered`, and notes what
// the window asks it to keep.
class ScriptedWindowSizes : public WindowSizes {
public:
    std::optional<QSize> remembered() override { return offered; }
    void remember(QSize size) override { kept = size; }
    bool rememberedMaximized() override { return offeredMaximized; }
    void rememberMaximized(bool maximized) override { keptMaximized = maximized; }

    std::optional<QSize> offered;
    std::optional<QSize> kept;
    bool offeredMaximized = false;
    std::optional<bool> keptMaximized;
};

}  // namespace shell
