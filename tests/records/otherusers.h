#pragma once
// Other users of this machine for the tests that need them: a class whose
// players share one data folder, or a folder its player may not write to
// (which root always may).  Run as root, a forked child takes a numeric
// user and group id that no account or group of the machine has (setgid,
// setuid, no supplementary groups, umask 022); no account is made.

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <optional>

#include <QByteArray>

namespace fixtures {

struct OtherUsers {
    uid_t first = 0;
    uid_t second = 0;
    gid_t group = 0;   // both users' group
};

// Two user ids and a group id unknown to the machine; none unless root.
inline std::optional<OtherUsers> otherUsers()
{
    if (::geteuid() != 0)
        return std::nullopt;
    OtherUsers ids;
    uid_t uid = 61000;
    auto unusedUser = [&uid] {
        while (::getpwuid(uid))
            ++uid;
        return uid++;
    };
    ids.first = unusedUser();
    ids.second = unusedUser();
    gid_t gid = 61000;
    while (::getgrgid(gid))
        ++gid;
    ids.group = gid;
    return ids;
}

// Starts `body` in a forked child as the user `uid` of the group `gid`; its
// value is the child's exit status.  The child ends with _exit, so nothing
// of the test's own (its files, its Qt objects) is torn down twice.
inline pid_t startAs(uid_t uid, gid_t gid, const std::function<int()>& body)
{
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    int status = 125;
    if (::setgroups(0, nullptr) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0) {
        ::umask(022);
        status = body();
    }
    std::fflush(nullptr);
    ::_exit(status);
}

// Waits for a child started so: its exit status, or 128 and the signal.
inline int waitFor(pid_t pid)
{
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

inline int runAs(uid_t uid, gid_t gid, const std::function<int()>& body)
{
    return waitFor(startAs(uid, gid, body));
}

// What `body` gives in a child run as `uid` of `gid`, passed back through
// a pipe; empty when the child could not take the ids.
inline QByteArray outputAs(uid_t uid, gid_t gid, const std::function<QByteArray()>& body)
{
    int ends[2];
    if (::pipe(ends) != 0)
        return {};
    const pid_t pid = startAs(uid, gid, [&] {
        ::close(ends[0]);
        const QByteArray said = body();
        qsizetype done = 0;
        while (done < said.size()) {
            const ssize_t n = ::write(ends[1], said.constData() + done, size_t(said.size() - done));
            if (n <= 0)
                return 1;
            done += n;
        }
        return 0;
    });
    ::close(ends[1]);
    QByteArray got;
    char buffer[4096];
    for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;)
        got.append(buffer, n);
    ::close(ends[0]);
    return waitFor(pid) == 0 ? got : QByteArray();
}

}  // namespace fixtures
