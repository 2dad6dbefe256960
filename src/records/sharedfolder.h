#pragma once
// A data folder shared by a class: its players are different users, and the
// folder belongs to their group (made, say, with `chgrp luokka` and
// `chmod 2775`).  Whatever the game makes in such a folder (a data file, the
// new file that replaces one, a lock) is made the folder's group's, with
// read and write for the group, whatever the player's umask: the next
// player must be able to write it, and to remove a lock left behind.
//
// Each file is put right just after it is made (fchown and fchmod on the
// open file), never through the process's umask, which would reach every
// file the program makes anywhere and would race with the thread that
// writes the wins.  QLockFile takes no mode, so its lock is put right by
// its path, opened without following a link.

#include <QString>

namespace records {

// Where the folder lets its group write: the open file `fd`, just made by
// this player, gets the folder's group (where the player may give it: the
// player is in that group) and read and write for the group.  Elsewhere
// nothing changes.
void shareWithFolderGroup(int fd, const QString& folder);

// The same for a file another part made (QLockFile's lock): opened without
// following a link, and only a regular file of this player's own is changed.
void shareWithFolderGroup(const QString& path);

// In a folder its group may write to: the data files and locks there that
// the group may not write (made by an older copy under its player's umask),
// named, with the command that mends them; told once at start.  Empty when
// there are none, or when the folder is no group's.
QString unsharedFilesNotice(const QString& dataDir);

// Quotes a path for a shell command shown to the player (never run by the
// game): in single quotes, a quote inside written '\''.
QString shellQuoted(const QString& path);

}  // namespace records
