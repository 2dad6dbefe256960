#include "records/filelock.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <ctime>
#include <thread>
#include <vector>

#include <QDeadlineTimer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include "records/fileio.h"
#include "records/sharedfolder.h"
#include "records/words.h"

namespace records {

namespace {

// Why the lock file could not be made where the data file lies, with the
// system's reason: QLockFile does not keep it, so a file is tried in its
// place and removed again.
QString cannotLock(const QString& headline, const QString& lockPath)
{
    QFile probe(lockPath);
    if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return fileFailure(headline, probe);
    const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid()) + '\n';
    const bool written = probe.write(pid) == pid.size();
    const QString error = written ? QString() : writeFailure(headline, probe);
    probe.remove();
    if (!error.isEmpty())
        return error;
    // The lock holds more than the probe: what stops a file from being made
    // and written then is a disk (or a file size limit) nearly full.
    return headline + u'\n' + Words::tr("Levy voi olla täynnä, tai kirjoitus jäi kesken.");
}

QString userName(uid_t uid)
{
    struct passwd entry {};
    struct passwd* found = nullptr;
    std::vector<char> buffer(16384);
    if (getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return QString::fromLocal8Bit(found->pw_name);
    return QString::number(uid);
}

// Whether a lock left by a copy looks stale by QLockFile's own tests: made
// on this machine (by its host name, or by the machine id when the lock has
// one) and since its start, by a process that is gone; or older than
// kStaleLockMs.  QLockFile also takes a process id that another program has
// since for gone; such a lock is taken as live here until its age tells.
bool looksStale(const QByteArray& content, const struct stat& st)
{
    const QList<QByteArray> lines = content.split('\n');
    auto line = [&](int k) { return k < lines.size() ? lines[k] : QByteArray(); };
    bool numeric = false;
    const qint64 pid = line(0).toLongLong(&numeric);
    if (numeric && pid > 0 && pid <= INT_MAX) {
        bool sameHost = line(2).isEmpty() || QString::fromUtf8(line(2)) == QSysInfo::machineHostName();
        const QByteArray ourId = QSysInfo::machineUniqueId();
        if (!line(3).isEmpty() && !ourId.isEmpty())
            sameHost = line(3) == ourId;
        if (sameHost) {
            if (!line(4).isEmpty() && line(4) != QSysInfo::bootUniqueId())
                return true;
            if (::kill(pid_t(pid), 0) == -1 && errno == ESRCH)
                return true;
        }
    }
    const auto age = std::chrono::system_clock::now() - std::chrono::system_clock::from_time_t(st.st_mtime);
    return std::chrono::abs(age) > std::chrono::milliseconds(kStaleLockMs);
}

// A lock left behind that QLockFile cannot take over: it opens a stale lock
// for writing before it removes it, and an older copy made its lock for its
// own player only.  Told with the lock's owner, who (or the folder's keeper)
// can remove it; empty when the lock is not such a one.
QString stuckLock(const QString& headline, const QString& lockPath)
{
    const QByteArray name = QFile::encodeName(lockPath);
    constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    const int writable = ::open(name.constData(), O_WRONLY | kFlags);
    if (writable >= 0) {
        ::close(writable);
        return {};
    }
    if (errno != EACCES && errno != EPERM)
        return {};
    const int fd = ::open(name.constData(), O_RDONLY | kFlags);
    if (fd < 0)
        return {};
    struct stat st {};
    QByteArray content(4096, Qt::Uninitialized);
    ssize_t got = -1;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
        got = ::read(fd, content.data(), size_t(content.size()));
    ::close(fd);
    if (got < 0)
        return {};
    content.truncate(got);
    if (!looksStale(content, st))
        return {};
    const QString owner = userName(st.st_uid);
    return headline + u'\n'
         + Words::tr("Lukkotiedosto %1 on jäänyt pelistä, joka ei ole enää käynnissä, mutta sitä ei voi "
                     "poistaa, koska vain sen omistaja %2 voi kirjoittaa siihen. Käyttäjä %2 voi poistaa sen.")
               .arg(QFileInfo(lockPath).fileName(), owner);
}

}  // namespace

QString lockPathOf(const QString& filePath)
{
    return filePath + QStringLiteral(".lock");
}

DataFileLock::DataFileLock(const QString& filePath, const QString& headline, int waitMs)
    : lock_(lockPathOf(filePath))
{
    const QString lockPath = lockPathOf(filePath);
    // QLockFile reads a lock through a link to see whether it is stale: only
    // a regular file is let near it.
    if (const QString why = whyRefused(lockPath); !why.isEmpty()) {
        refused_ = true;
        error_ = headline + u'\n' + why;
        return;
    }
    lock_.setStaleLockTime(std::chrono::milliseconds(kStaleLockMs));
    // QLockFile's own wait sleeps ever longer between tries (from a tenth
    // of a second); the locks here are held for a few milliseconds, so a
    // copy waiting for one looks again every few milliseconds.
    const QDeadlineTimer deadline(waitMs);
    for (int tries = 0;; ++tries) {
        if (lock_.tryLock(0)) {
            // QLockFile makes it with the player's umask.
            shareWithFolderGroup(lockPath);
            return;
        }
        if (lock_.error() != QLockFile::LockFailedError) {
            error_ = cannotLock(headline, lockPath);
            return;
        }
        if (deadline.hasExpired())
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1 + tries % 8));
    }
    error_ = stuckLock(headline, lockPath);
    if (error_.isEmpty())
        error_ = headline + u'\n'
               + Words::tr("Toinen pelin kopio käyttää tiedostoa %1 juuri nyt. Yritä hetken päästä uudelleen.")
                     .arg(QFileInfo(filePath).fileName());
}

DataFileLock::~DataFileLock() = default;   // QLockFile lets go of a lock it holds

}  // namespace records
