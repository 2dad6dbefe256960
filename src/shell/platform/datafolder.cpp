#include "shell/platform/datafolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "records/fileio.h"

namespace shell {

bool runsInstalled(const QString& exeDir)
{
    const QDir bin(exeDir);
    if (bin.dirName() != QLatin1String("bin") && bin.dirName() != QLatin1String("games"))
        return false;
    return QFileInfo(bin.filePath(QStringLiteral("../share/metainfo/%1.metainfo.xml").arg(kAppId))).isFile();
}

QString userDataHome()
{
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg))
        return QDir::cleanPath(xdg);
    return QDir::cleanPath(QDir::homePath() + QStringLiteral("/.local/share"));
}

DataFolder findDataFolder(const QString& exeDir, const QString& userDataHome)
{
    DataFolder folder;
    if (!runsInstalled(exeDir)) {
        folder.path = exeDir;
        return folder;
    }
    folder.installed = true;
    folder.path = QDir(userDataHome).filePath(kUserFolderName);
    QDir().mkpath(folder.path);
    // A folder that cannot be made gives its reason here too: the results
    // file is then found missing from a folder that is not there.
    const QString error = records::createIfMissing(
        records::dataPath(folder.path, records::kResultsFile),
        QCoreApplication::translate("shell::DataFolder", "Pelin tiedostoille ei saatu kansiota %1.")
            .arg(QDir::toNativeSeparators(folder.path)));
    if (!error.isEmpty())
        folder.problem = error + u'\n'
                       + QCoreApplication::translate("shell::DataFolder",
                                                     "Voit pelata, mutta pelejä ja tuloksia ei voi tallentaa.");
    return folder;
}

}  // namespace shell
