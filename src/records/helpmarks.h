#pragma once
// The marks of saved games played with help (Vihje or Ratkaise): their wins
// are not recorded, and a game keeps its mark across a save and a continue.
// The saved-game record has no room for the mark, so the marks lie in a
// small file of their own beside Vipa1.dat, Avut.json:
//
//   {"helped":[{"name":"Anna","saved":45356.58829861111}],"version":1}
//
// A mark names one saved game by the player's name as the record keeps it
// (blanks removed at both ends) and the record's own date and time of saving
// (its OLE date, exactly).  The marks are written by Tall, under the lock of
// Vipa1.dat, each time as a whole new file (replaceFile); a mark whose game
// is no longer in Vipa1.dat goes once the file without it is written, or
// with the next save.  A
// missing file holds no marks.  A file that cannot be read, or holds anything
// but what the game writes, is kept as it is and read as no marks; the
// player is told (once: the caller keeps track).

#include <set>
#include <utility>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "records/savedgame.h"

namespace records {

inline const QString kHelpMarksFile = QStringLiteral("Avut.json");
constexpr int kHelpMarksVersion = 1;

// One mark: the trimmed name and the date of saving.
using HelpMark = std::pair<QString, double>;
HelpMark helpMarkOf(const SavedGame& record);

struct HelpMarks {
    std::set<HelpMark> marks;
    bool fileExists = false;
    // Why the file was read as no marks, for the player; empty when it read.
    QString problem;
};

QByteArray helpMarksJson(const std::set<HelpMark>& marks);
// Reads the JSON form; a problem comes back in the game's language.
HelpMarks parseHelpMarks(QByteArrayView json);

// The marks file as it stands.  Its reading is no read-modify-write, and
// the file is only ever replaced whole, so it needs no lock.
HelpMarks readHelpMarks(const QString& dataDir);

// Whether a saved game was played with help; `notice` tells a file read as
// no marks.
struct HelpedSave {
    bool helped = false;
    QString notice;
};
HelpedSave helpedSave(const QString& dataDir, const SavedGame& record);

// The marks after a save, for Tall (which holds the lock of Vipa1.dat):
// `saved` are the marks of every game in Vipa1.dat as it will be, `written`
// the record saved.  The marks
// of games no longer saved go, the written game's mark comes or goes with
// `helped`.  Returns an error when the save must not go on (the mark of a
// helped game cannot be kept); `notice` tells a damaged file left as it is.
QString updateHelpMarks(const QString& dataDir, const std::set<HelpMark>& saved, const SavedGame& written,
                        bool helped, QString& notice);

}  // namespace records
