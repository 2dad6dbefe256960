/*
 * Keeps the window's size and maximised state in the player's QSettings under one fixed name,
 * opening a fresh settings object for each read and write.
 */
#include "shell/platform/windowsize.h"

#include <QSettings>

namespace shell {

namespace {

QSettings windowSettings()
{
    return QSettings(QStringLiteral("Tolvakokeilu"), QStringLiteral("Tolvakokeilu"));
}

const QString kWindowSizeKey = QStringLiteral("window/size");
const QString kMaximizedKey = QStringLiteral("window/maximized");

}  // namespace

std::optional<QSize> SettingsWindowSizes::remembered()
{
    const QSize size = windowSettings().value(kWindowSizeKey).toSize();
    // A missing entry gives an invalid size, and a zero-width or zero-height one is empty: both
    // count as none.
    if (!size.isValid() || size.isEmpty())
        return std::nullopt;
    return size;
}

void SettingsWindowSizes::remember(QSize size)
{
    windowSettings().setValue(kWindowSizeKey, size);
}

bool SettingsWindowSizes::rememberedMaximized()
{
    return windowSettings().value(kMaximizedKey, false).toBool();
}

void SettingsWindowSizes::rememberMaximized(bool maximized)
{
    windowSettings().setValue(kMaximizedKey, maximized);
}

}  // namespace shell
