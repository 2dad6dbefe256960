#include "records/filelock.h"

#include <chrono>
#include <thread>

#include <QDeadlineTimer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "records/fileio.h"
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

}  // namespace

QString lockPathOf(const QString& filePath)
{
    return filePath + QStringLiteral(".lock");
}

DataFileLock::DataFileLock(const QString& filePath, const QString& headline, int waitMs)
    : lock_(lockPathOf(filePath))
{
    lock_.setStaleLockTime(std::chrono::milliseconds(kStaleLockMs));
    // QLockFile's own wait sleeps ever longer between tries (from a tenth
    // of a second); the locks here are held for a few milliseconds, so a
    // copy waiting for one looks again every few milliseconds.
    const QDeadlineTimer deadline(waitMs);
    for (int tries = 0;; ++tries) {
        if (lock_.tryLock(0))
            return;
        if (lock_.error() != QLockFile::LockFailedError) {
            error_ = cannotLock(headline, lockPathOf(filePath));
            return;
        }
        if (deadline.hasExpired())
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1 + tries % 8));
    }
    error_ = headline + u'\n'
           + Words::tr("Toinen pelin kopio käyttää tiedostoa %1 juuri nyt. Yritä hetken päästä uudelleen.")
                 .arg(QFileInfo(filePath).fileName());
}

DataFileLock::~DataFileLock() = default;   // QLockFile lets go of a lock it holds

}  // namespace records
