#pragma once
// The lock of a data file, which every copy of the game honours: a class may
// share one data folder, and two copies that read a file, change it and write
// it back at the same time would each write over the other's change.  Every
// read-modify-write of a data file (and the read it starts from) happens
// while its lock is held.
//
// The lock is a QLockFile beside the file ("Tulos.dat.lock").  One left by a
// copy that ended without letting go is taken over: at once when that copy
// ran on this machine and is gone, else once the lock is older than
// kStaleLockMs (a copy on another machine can be told only by the age of its
// lock, and no write takes that long).  A lock that cannot be had within
// kLockWaitMs is told to the player; nothing is written then.
//
// In a folder its group may write to, the lock is made the group's with
// group write (sharedfolder.h), so that any player of the group can take
// over one left behind.  A lock left behind that cannot be taken over (an
// older copy made it for its own player only) is told as exactly that, with
// its owner, not as another copy at work.  A link or anything else than a
// regular file in the lock's place is refused and left as it is.

#include <QLockFile>
#include <QString>

namespace records {

constexpr int kLockWaitMs = 2000;
constexpr int kStaleLockMs = 30000;

// The path of the lock of a data file.
QString lockPathOf(const QString& filePath);

class DataFileLock {
public:
    // Waits for the lock of the file at filePath, at most waitMs.  The
    // headline begins the message of a failure.
    DataFileLock(const QString& filePath, const QString& headline, int waitMs = kLockWaitMs);
    ~DataFileLock();
    DataFileLock(const DataFileLock&) = delete;
    DataFileLock& operator=(const DataFileLock&) = delete;

    bool held() const { return error_.isEmpty(); }
    // Why the lock could not be had, for the player; empty while it is held.
    const QString& error() const { return error_; }
    // Not had because something else than a lock file stands in its place,
    // which waiting does not mend.
    bool refused() const { return refused_; }

private:
    QLockFile lock_;
    QString error_;
    bool refused_ = false;
};

}  // namespace records
