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

namespace {

// Makes the folder when it is missing and tries it by creating the results
// file, as every start does anyway.  A folder that cannot be made gives its
// reason here too: the results file is then found missing from a folder
// that is not there.
QString problemWith(const QString& path)
{
    QDir().mkpath(path);
    const QString error = records::createIfMissing(
        records::dataPath(path, records::kResultsFile),
        QCoreApplication::translate("shell::DataFolder", "Pelin tiedostoille ei saatu kansiota %1.")
            .arg(QDir::toNativeSeparators(path)));
    if (error.isEmpty())
        return {};
    return error + u'\n'
         + QCoreApplication::translate("shell::DataFolder", "Voit pelata, mutta pelejä ja tuloksia ei voi tallentaa.");
}

}  // namespace

DataFolder findDataFolder(const QString& exeDir, const QString& userDataHome)
{
    DataFolder folder;
    if (!runsInstalled(exeDir)) {
        folder.path = exeDir;
        return folder;
    }
    folder.installed = true;
    folder.path = QDir(userDataHome).filePath(kUserFolderName);
    folder.problem = problemWith(folder.path);
    return folder;
}

DataFolder givenDataFolder(const QString& path)
{
    DataFolder folder;
    folder.given = true;
    folder.path = QDir::cleanPath(path);
    folder.problem = problemWith(folder.path);
    return folder;
}

QStringList helpFolders(const DataFolder& data, const QString& exeDir, const QString& startFolder)
{
    if (data.given)
        return {exeDir};
    if (data.installed)
        return {data.path};
    return {data.path, startFolder};
}

}  // namespace shell
