/*
 * Makes the files the game creates in a group-writable data folder writable by that folder's
 * group, and reports data files there that the group cannot write. groupFolder decides whether a
 * folder counts as shared, and both shareWithFolderGroup overloads act only in that case. The path
 * overload opens the file itself and hands the descriptor on with the file's own folder.
 * unsharedFilesNotice checks the four data files and their two kinds of lock file by lstat. It
 * then builds a message with a shell command, quoted by shellQuoted, for the files' owner to run.
 */
#include "records/sharedfolder.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "records/fileio.h"
#include "records/helpmarks.h"
#include "records/puzzleresultsfile.h"
#include "records/words.h"

namespace records {

namespace {

constexpr mode_t kGroupShare = S_IRGRP | S_IWGRP;

// The folder's group when the group may write in it.
bool groupFolder(const QString& folder, struct stat& st)
{
    // stat follows a link to the folder; a folder its group cannot write is not treated as shared,
    // and then nothing is changed or reported.
    return ::stat(QFile::encodeName(folder).constData(), &st) == 0 && S_ISDIR(st.st_mode)
        && (st.st_mode & S_IWGRP);
}

QString groupName(gid_t gid)
{
    struct group entry {};
    struct group* found = nullptr;
    std::vector<char> buffer(16384);
    // If the entry does not fit the 16384-byte buffer or the group is unknown, the numeric gid is
    // returned instead.
    if (getgrgid_r(gid, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return QString::fromLocal8Bit(found->gr_name);
    return QString::number(gid);
}

}  // namespace

void shareWithFolderGroup(int fd, const QString& folder)
{
    struct stat dir {};
    struct stat file {};
    if (!groupFolder(folder, dir) || ::fstat(fd, &file) != 0)
        return;
    // A folder with the setgid bit gives its group on its own; without it,
    // the group is given here.  The system refuses it to a player outside
    // the group, whose file then keeps the player's own group.
    if (file.st_gid != dir.st_gid) {
        // The result is ignored: a refusal leaves the player's own group, and the mode change
        // below still runs.
        [[maybe_unused]] const int refused = ::fchown(fd, uid_t(-1), dir.st_gid);
    }
    // Keeps every permission bit, setuid, setgid and sticky included, and only adds group read and
    // write.
    const mode_t mode = file.st_mode & 07777;
    if ((mode & kGroupShare) != kGroupShare) {
        [[maybe_unused]] const int refused = ::fchmod(fd, mode | kGroupShare);
    }
}

void shareWithFolderGroup(const QString& path)
{
    // O_NOFOLLOW makes opening a link fail, so nothing is changed through it; O_NONBLOCK keeps
    // open from waiting on a FIFO standing in the file's place.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return;
    struct stat st {};
    // Only a regular file owned by this effective user is changed.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
        shareWithFolderGroup(fd, QFileInfo(path).absolutePath());
    ::close(fd);
}

QString shellQuoted(const QString& path)
{
    QString quoted = path;
    // Each quote closes the quoting, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
    quoted.replace(u'\'', QStringLiteral("'\\''"));
    return u'\'' + quoted + u'\'';
}

QString unsharedFilesNotice(const QString& dataDir)
{
    struct stat dir {};
    if (!groupFolder(dataDir, dir))
        return {};
    QStringList names;
    QStringList paths;
    bool otherGroup = false;
    for (const QString& data : {kResultsFile, kSavedGamesFile, kHelpMarksFile, kPuzzleResultsFile}) {
        const QString lock = data + QStringLiteral(".lock");
        for (const QString& name : {data, lock, lock + QStringLiteral(".rmlock")}) {
            const QString path = dataPath(dataDir, name);
            struct stat st {};
            // lstat sees a link as a link, so a link in a data file's place is skipped rather than
            // reported.
            if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
                continue;
            // A file of the folder's group that already has group read and write is fine and is
            // not listed.
            const bool group = st.st_gid == dir.st_gid;
            if (group && (st.st_mode & kGroupShare) == kGroupShare)
                continue;
            // Once any listed file has another group, the command begins with chgrp to the
            // folder's group before the chmod.
            otherGroup |= !group;
            names << name;
            paths << shellQuoted(QDir::toNativeSeparators(path));
        }
    }
    if (names.isEmpty())
        return {};
    const QString group = groupName(dir.st_gid);
    QString command = QStringLiteral("chmod g+rw %1").arg(paths.join(u' '));
    if (otherGroup)
        command = QStringLiteral("chgrp %1 %2 && ").arg(shellQuoted(group), paths.join(u' ')) + command;
    return Words::tr("Kansio %1 on ryhmän %2 yhteinen, mutta näihin sen tiedostoihin voi kirjoittaa vain "
                     "niiden omistaja: %3. Muiden pelaajien tulokset ja tallennukset eivät silloin onnistu.")
               .arg(QDir::toNativeSeparators(dataDir), group, names.join(QStringLiteral(", ")))
         + u'\n' + Words::tr("Tiedostojen omistaja voi korjata ne komennolla:") + u'\n' + command;
}

}  // namespace records
