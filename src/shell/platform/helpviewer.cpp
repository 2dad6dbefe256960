#include "shell/platform/helpviewer.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "shell/platform/dialogs.h"

namespace shell {

QString DesktopHelpViewer::findHelpFile() const
{
    for (const QString& folder : folders_) {
        if (folder.isEmpty())
            continue;
        const QFileInfo info(QDir(folder), kHelpFile);
        if (info.isFile())
            return info.absoluteFilePath();
    }
    return {};
}

HelpViewer::Outcome DesktopHelpViewer::open()
{
    const QString path = findHelpFile();
    if (path.isEmpty())
        return Outcome::FileMissing;
    // The desktop starts its viewer detached and does not wait for it.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path)) ? Outcome::Opened
                                                                 : Outcome::NoViewer;
}

HelpViewer::Outcome ScriptedHelpViewer::open()
{
    ++opened;
    return outcomes.isEmpty() ? Outcome::Opened : outcomes.takeFirst();
}

void runHelpCommand(HelpViewer& viewer, Dialogs& dialogs)
{
    switch (viewer.open()) {
    case HelpViewer::Outcome::Opened:
        break;
    case HelpViewer::Outcome::FileMissing:
        dialogs.ok(QStringLiteral("Ohjetiedostoa %1 ei löytynyt.").arg(kHelpFile));
        break;
    case HelpViewer::Outcome::NoViewer:
        dialogs.ok(QStringLiteral("Ohjetta ei voitu avata."));
        break;
    }
}

}  // namespace shell
