#include "shell/platform/helpviewer.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>

namespace shell {

QString xdgDefaultHandler(const QString& mimeType)
{
    QProcess query;
    query.setProgram(QStringLiteral("xdg-mime"));
    query.setArguments({QStringLiteral("query"), QStringLiteral("default"), mimeType});
    query.setStandardInputFile(QProcess::nullDevice());
    query.setStandardErrorFile(QProcess::nullDevice());
    query.start();
    if (!query.waitForFinished(5000)) {
        query.kill();
        query.waitForFinished(1000);
        return {};
    }
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
}

DesktopHelpViewer::DesktopHelpViewer(QStringList folders, HelpDesktop desktop)
    : folders_(std::move(folders)), desktop_(std::move(desktop))
{
    if (!desktop_.openUrl)
        desktop_.openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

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
    // Handed over only when the desktop knows a program for it: a desktop
    // without one would answer with an error of its own, or with nothing.
    const QString type = QMimeDatabase().mimeTypeForFile(path).name();
    if (desktop_.defaultHandler(type).isEmpty())
        return Outcome::NoViewer;
    // The desktop starts its viewer detached and does not wait for it.
    return desktop_.openUrl(QUrl::fromLocalFile(path)) ? Outcome::Opened : Outcome::NoViewer;
}

HelpViewer::Outcome ScriptedHelpViewer::open()
{
    ++opened;
    return outcomes.isEmpty() ? Outcome::Opened : outcomes.takeFirst();
}

}  // namespace shell
