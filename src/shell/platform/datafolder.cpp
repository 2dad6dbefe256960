#include "shell/platform/datafolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "records/fileio.h"
#include "records/sharedfolder.h"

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

// What the player is told about the folder at start.  A folder named for
// the game, or an installed game's, is made when it is missing, and the
// results file made in it, as every start does anyway.  Then, wherever the
// folder is, a file is made and removed in it: a folder that holds its
// files already may have been made read-only since, and the folder beside
// a build is the game's only by where it was built.  A folder that cannot
// be made gives its reason here too: the file is then found missing from a
// folder that is not there.  A folder that takes the files may still hold
// files its group cannot write (records/sharedfolder.h): that is told.
QString problemWith(const QString& path, bool make)
{
    const QString headline =
        QCoreApplication::translate("shell::DataFolder", "Pelin tiedostoille ei saatu kansiota %1.")
            .arg(QDir::toNativeSeparators(path));
    QString error;
    if (make) {
        QDir().mkpath(path);
        error = records::createIfMissing(records::dataPath(path, records::kResultsFile), headline);
    }
    if (error.isEmpty())
        error = records::tryFolder(path, headline);
    if (error.isEmpty())
        return records::unsharedFilesNotice(path);
    return error + u'\n'
         + QCoreApplication::translate("shell::DataFolder", "Voit pelata, mutta pelejä ja tuloksia ei voi tallentaa.");
}

}  // namespace

DataFolder findDataFolder(const QString& exeDir, const QString& userDataHome)
{
    DataFolder folder;
    if (!runsInstalled(exeDir)) {
        folder.path = exeDir;
        folder.problem = problemWith(folder.path, false);
        return folder;
    }
    folder.installed = true;
    folder.path = QDir(userDataHome).filePath(kUserFolderName);
    folder.problem = problemWith(folder.path, true);
    return folder;
}

DataFolder givenDataFolder(const QString& path)
{
    DataFolder folder;
    folder.given = true;
    folder.path = QDir::cleanPath(path);
    folder.problem = problemWith(folder.path, true);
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
