#pragma once
// The puzzle results file Tehtavat.json in the data folder, beside Vipa1.dat
// and Tulos.dat (which nothing here reads or writes).
//
// A missing file holds no results yet.  A file that cannot be read, or that
// holds anything but what the game writes, is never written over: reading it
// says why, in the game's language, and recording a win refuses until the file reads
// again, so a player's bests are not lost to a damaged disk or a slip of
// editing.  Recording reads the file afresh, adds the win and replaces the
// whole file at once; a failure leaves the old file as it was.

#include <QString>
#include <QStringView>

#include "records/puzzleresults.h"

namespace records {

inline const QString kPuzzleResultsFile = QStringLiteral("Tehtavat.json");

struct PuzzleResultsRead {
    PuzzleResults results;   // empty when the file could not be read
    // The player's message when the file could not be read; while there is
    // one, no win is recorded.
    QString error;

    bool recording() const { return error.isEmpty(); }
};

// Every player's records.
PuzzleResultsRead readPuzzleResults(const QString& dataDir);

struct PuzzleBestsRead {
    PuzzleBests bests;   // the player's records by layout
    QString error;       // as in PuzzleResultsRead

    bool recording() const { return error.isEmpty(); }
};

// One player's records for every layout, in one pass over the file (what
// the puzzle chooser shows).  The whole file is still checked, so the
// answer says whether wins are recorded.
PuzzleBestsRead readPuzzleBests(const QString& dataDir, QStringView playerName);

// Records a won puzzle for the player.  Returns the message of a failure
// (a damaged or unreadable file, a folder that cannot be written, a full
// disk), or an empty text.  `refused`, when given, is set when the win is
// refused as things stand, so that waiting mends nothing: the file is not
// the game's (damaged, or a link or anything but a regular file), or the
// win is impossible.
QString recordPuzzleWin(const QString& dataDir, QStringView playerName, const PuzzleWin& win,
                        bool* refused = nullptr);

}  // namespace records
