#pragma once
// The names the name box offers: every player known from the two data files,
// and the player who played most recently.
//
// Both files are read whole record by whole record, saved games first, and of
// each record only the name and the date.  It runs on every resize of the
// main window, so it maps the files and touches nothing else.

#include <QString>
#include <QStringList>

namespace records {

struct NameScan {
    // Each distinct name once, blanks removed at both ends, empty names left
    // out, in the order first met (the name box sorts them itself).  Records
    // whose name holds a control character count for nothing, here and for
    // the latest player.
    QStringList names;
    // The name of the latest-dated record: a later date wins, an equal one
    // keeps the record read first.  Unset when no record is dated after the
    // zero date; it may be empty (a game won without a name).
    bool hasLatest = false;
    QString latestName;
    QString error;   // a file that could not be created or read
};

// Creates a missing file, empty.
NameScan scanNames(const QString& dataDir);

}  // namespace records
