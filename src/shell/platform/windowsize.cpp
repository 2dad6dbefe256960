#include "shell/platform/windowsize.h"

#include <QSettings>

namespace shell {

namespace {

QSettings windowSettings()
{
    return QSettings(QStringLiteral("Tolvakokeilu"), QStringLiteral("Tolvakokeilu"));
}

const QString kWindowSizeKey = QStringLiteral("window/size");

}  // namespace

std::optional<QSize> SettingsWindowSizes::remembered()
{
    const QSize size = windowSettings().value(kWindowSizeKey).toSize();
    if (!size.isValid() || size.isEmpty())
        return std::nullopt;
    return size;
}

void SettingsWindowSizes::remember(QSize size)
{
    windowSettings().setValue(kWindowSizeKey, size);
}

}  // namespace shell
