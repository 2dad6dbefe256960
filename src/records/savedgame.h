#pragma once
// Saved games: the file Vipa1.dat of 1234-byte records, writing a game
// (Tall), the list of a player's games for "Avaa", and the data part of
// continuing one (jatko).
//
// Record layout, little-endian, no gaps:
//    0  name           16 bytes, Windows-1252, filled up with blanks
//   16  date           f64, OLE Automation date of saving
//   24  savedTime      f32, elapsed seconds to a tenth
//   28  passwordField   6 bytes: the passcode, filled up with blanks
//   34  movesField   1200 bytes: history entries 0.. as 6-byte codes,
//                               scrambled, cut or filled up with blanks
//
// A record belongs to a player when its name, blanks removed at both ends,
// equals the player's name exactly.  A player keeps at most 11 games: a
// further save drops the player's oldest one.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QString>

#include "board/history.h"
#include "records/oledate.h"
#include "records/scramble.h"

namespace records {

struct SavedGame {
    static constexpr int kSize = 1234;
    static constexpr int kNameSize = 16;
    static constexpr int kPasswordSize = 6;
    static constexpr int kMovesSize = 1200;
    static constexpr int kMaxGames = 11;   // per player
    // The moves the field holds: entries 0..199, 6 bytes each.
    static constexpr int kMaxMoves = kMovesSize / 6 - 1;
    // Where each field starts in the record.
    static constexpr int kDateAt = 16;
    static constexpr int kTimeAt = 24;
    static constexpr int kPasswordAt = 28;
    static constexpr int kMovesAt = 34;

    std::array<char, kNameSize> name{};
    double date = 0;
    float savedTime = 0;
    std::array<char, kPasswordSize> passwordField{};
    std::array<char, kMovesSize> movesField{};

    static SavedGame fromBytes(const char* bytes);   // kSize bytes
    void toBytes(char* bytes) const;                 // kSize bytes
    QByteArray toBytes() const;

    QByteArrayView nameBytes() const { return {name.data(), kNameSize}; }
    QByteArrayView passwordBytes() const { return {passwordField.data(), kPasswordSize}; }
    QByteArrayView movesBytes() const { return {movesField.data(), kMovesSize}; }

    // m of the list: the positions the moves field holds, minus the start.
    int storedMoveCount() const;
};

// The moves text of entries 0..moveCount: 6 bytes per position.
QByteArray movesText(std::span<const board::PositionCode> entries);

// What Tall wrote, or why it could not.
struct TallResult {
    QString error;             // empty when the game was written
    qsizetype recordNumber = 0;   // 1-based slot written
    SavedGame record;          // the record buffer as filled
    // A marks file (Avut.json) read as no marks, for the player; the game
    // was saved all the same.
    QString notice;
    // The game had more moves than a save holds, and only the first
    // kMaxMoves were saved: the player's message; empty otherwise.
    QString cut;
};

// The record buffer of a save, as Tall fills it (name, date, time lifted to
// baseTime, passcode, scrambled moves); writes nothing.
SavedGame savedGameRecord(QStringView playerName, Module& module, float baseTime,
                          std::span<const board::PositionCode> entries, const QDateTime& now);

// Writes the current game of playerName.  `entries` are the history entries
// 0..moveCount.  Before filling the record the saved time is lifted to
// baseTime (a continued game never saves less than it had); module.saveTime
// then holds the time written, and module.scrambleBuf the scrambled moves.
// A game played with help (`helped`) keeps its mark in Avut.json
// (records/helpmarks.h); a save whose mark cannot be kept is not written.
TallResult Tall(const QString& dataDir, QStringView playerName, Module& module, float baseTime,
                std::span<const board::PositionCode> entries, const QDateTime& now, bool helped = false);

// One entry of the "Avaa" list: the record it opens, and its text.
struct SavedGameEntry {
    qsizetype recordNumber = 0;   // 1-based
    QString text;   // general date, "  ", " m", "  ", " savedTime", " s"
    double date = 0;   // the record's date of saving, which tells the game
};

struct SavedGameList {
    std::vector<SavedGameEntry> entries;   // the player's games in file order
    // Set when there is nothing to list: "Tiedosto on tyhjä!" for an empty
    // file, "Ei tallennuksia!" when none is the player's, or the message of
    // a failure.
    QString message;
};

SavedGameList listSavedGames(const QString& dataDir, QStringView playerName,
                             const QLocale& locale = displayLocale());

// The text of one list entry.
QString savedGameEntryText(const SavedGame& game, const QLocale& locale = displayLocale());

struct SavedGameRead {
    SavedGame record;
    QString error;
    // The list no longer shows the file: another copy saved meanwhile.
    bool listChanged = false;
};

// Record n (1-based) of the file.
SavedGameRead readSavedGame(const QString& dataDir, qsizetype recordNumber);

// The game an entry of the list names, when its record is still that game:
// the player's, saved at the entry's date.  Another copy may have saved
// since the list was filled, and a twelfth save moves the player's games
// one slot along; then nothing is read, `listChanged` is set and the
// player is told.
SavedGameRead readListedGame(const QString& dataDir, const SavedGameEntry& entry, QStringView playerName);

// The data part of continuing a saved game.
struct Continuation {
    enum class Status { Ok, WrongPassword, Damaged };

    Status status = Status::Ok;
    QString message;        // "Salasana ei kelpaa" or the message for a damaged record
    // The record's time, and savedTime + 2: the least time the continued game
    // may show or save.  Set in every outcome, but they belong to the game
    // being continued: a refused one leaves the running game's clock alone.
    float savedTime = 0;
    float baseTime = 0;
    int moveCount = -1;     // the last entry, 0..199
    std::vector<board::PositionCode> entries;   // entries 0..moveCount

    bool ok() const { return status == Status::Ok; }
};

// The longest game time a saved game may hold, in seconds (close to four
// months); the game never writes a longer one.
constexpr float kMaxSavedTime = 1e7f;

// The unscrambled moves text a record holds, whole positions only.  It is
// read from the field's first byte, and a last position cut short by the
// blanks that end the field (its disguise ended in blanks) is filled up with
// them again.  A record that does not read so (one not written by the game)
// is read as before: blanks removed at both ends, an incomplete last position
// left out.
QByteArray storedMovesText(const SavedGame& record);

// Whether a saved game can be continued as it stands: its time lies within
// 0..kMaxSavedTime seconds, and its moves hold the start and every position
// after it as positions the board can hold.  A record the game wrote always
// can; one damaged since may not, and is refused whole rather than loaded in
// part.  Needs no password.
bool canBeContinued(const SavedGame& record);

// Refuses a damaged record (canBeContinued), then tests the password (the
// passcode of playerName with the record's time, filled up to the field as
// it was written) and decodes the moves.  module.saveTime becomes the
// record's time; module.scrambleBuf ends holding the passcode, or the decoded
// moves text when the password matched.
Continuation jatko(const SavedGame& record, QStringView playerName, Module& module);

}  // namespace records
