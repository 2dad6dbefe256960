#pragma once
// Where the game keeps Vipa1.dat and Tulos.dat, decided at each start from
// where the executable lies.
//
// Run from its build folder, or from any folder it was copied to, the game
// keeps its files beside the executable.  Run as an installed program (its
// executable in a `bin` folder, or the `games` folder a Debian package puts
// it in, beside the `share` folder the installation wrote) it keeps them in
// the player's own data folder, $XDG_DATA_HOME/Tolvakokeilu, and writes
// nothing into the installation.
//
// A folder named with --data-folder or TOLVAKOKEILU_DATA wins over both: a
// class can keep one Top Ten and its saved games in a shared folder.

#include <QString>
#include <QStringList>

namespace shell {

// The name the installation gives the program's desktop entry, icon and
// metainfo.
inline const QString kAppId = QStringLiteral("fi.mirvel.tolvakokeilu");

// The folder in the player's data folder that holds the game's files.
inline const QString kUserFolderName = QStringLiteral("Tolvakokeilu");

struct DataFolder {
    QString path;        // where the data files go
    bool installed = false;
    // Named by whoever started the game; others may write into it.
    bool given = false;
    // What the player is told about the folder at start: why it cannot take
    // the game's files, or which of its files the folder's group cannot
    // write (and how to mend them); empty when all is well.  The game still
    // starts: saving and recording a result then say why they fail.
    QString problem;
};

// Whether an executable in exeDir runs installed: exeDir is a `bin` or a
// `games` folder and the installation's metainfo lies in the `share` folder
// beside it.
bool runsInstalled(const QString& exeDir);

// The player's data folder: $XDG_DATA_HOME, or ~/.local/share when that is
// unset or not an absolute path (a relative one is no place at all).
QString userDataHome();

// The data folder for an executable in exeDir.  An installed game's folder
// under userDataHome is created on first use, with the results file in it,
// as every start does anyway.  Every folder is then checked by making and
// removing a file in it.  The path is only ever handed to file operations,
// never to a shell or a command.
DataFolder findDataFolder(const QString& exeDir, const QString& userDataHome);

// The folder named on the command line or in the environment (an absolute
// path), made when missing and checked as an installed game's folder is.
DataFolder givenDataFolder(const QString& path);

// Where the player's own help file is looked for, first hit wins: the data
// folder, and beside a build also the folder the game was started from.  A
// given folder may be shared, and a file others can put there is never
// handed to the desktop to open: then only the program's own folder counts.
QStringList helpFolders(const DataFolder& data, const QString& exeDir, const QString& startFolder);

}  // namespace shell
