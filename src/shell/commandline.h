#pragma once
// What the command line asks of the game, read before any window exists, so
// that `tolvakokeilu --help` and `--version` answer on a machine without a
// display.  The options every Qt program takes (-platform, -style, …) are
// let through untouched for QApplication; anything else is refused with a
// short message and a non-zero exit.
//
// The help and the messages are in English only: they are printed before
// the game has chosen its language.  A puzzle's code is the exception: it
// is refused in the words of the code box ("Pelaa koodista"), which are
// the game's, in the language installed when the line is read (main reads
// a refused line again with the desktop's language in place).

#include <QString>
#include <QStringList>

namespace shell {

// The environment variable that names a shared data folder; --data-folder
// wins over it.
inline constexpr char kDataFolderVariable[] = "TOLVAKOKEILU_DATA";

struct CommandLine {
    // Set when the program is to print `output` and end at once with
    // `exitCode` (the help, the version, or a mistake on the command line,
    // which goes to the error stream).
    bool exit = false;
    int exitCode = 0;
    QString output;

    // What QApplication is given: the program's name and Qt's own options,
    // never the game's, so a folder named "-reverse" stays a folder.
    QStringList qtArguments;

    // The options with a value, each filled by its row in kValueOptions.
    QString dataFolder;  // absolute; empty: the game's usual folder
    QString puzzle;      // a puzzle's code, played once the player has logged in
};

// An option that takes a value.  One more option is one more field above
// and one more row below.
struct ValueOption {
    const char* name;
    const char* valueName;
    const char* description;
    QString CommandLine::*field;
};

inline constexpr ValueOption kValueOptions[] = {
    {"data-folder", "DIR",
     "Keep the game's files (saved games, results, puzzle results) in DIR, made when missing: "
     "a class can share one Top Ten from a network folder. Overrides $TOLVAKOKEILU_DATA.",
     &CommandLine::dataFolder},
    {"puzzle", "CODE",
     "Start with the puzzle of CODE, a puzzle code such as 08FA-W (Copy puzzle code in the File menu "
     "gives one), once the player has logged in.",
     &CommandLine::puzzle},
};

// The program's arguments as main() gets them, its own name first, and the
// value of TOLVAKOKEILU_DATA (empty when unset).  A relative folder is taken
// from the folder the game was started in.
CommandLine parseCommandLine(const QStringList& arguments, const QString& dataFolderVariable);

}  // namespace shell
