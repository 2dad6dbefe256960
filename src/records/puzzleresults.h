#pragma once
// The puzzle results: for each player and each layout the player has won,
// the fewest moves, the shortest time, the number of wins and when the last
// one was, and their JSON form (the content of Tehtavat.json).
//
// A player is known by the name as the data files keep it: cut to their 16
// characters, a character they cannot hold turned into '?', blanks removed
// at both ends; one stray blank at the login cannot split a player's bests.
// The JSON form keeps that name as the Unicode text of those bytes, and a
// layout by its class key as 16 lowercase hexadecimal digits (a JSON number
// is a double and would lose the low bits of a 64-bit key).  Each record is
// a list in the order the file names once, at its top:
//
//   {"columns":["moves","seconds","wins","lastWin"],
//    "players":{"Anna":{"00000000000123ab":[23,41.5,3,"2024-03-05T14:07:09"]}},
//    "version":1}
//
// (written on one line).  The reader takes only what the writer can write,
// so whatever it accepts it can write back without losing a thing; anything
// else is a damaged file, and the reason comes back in the game's language.

#include <cstdint>
#include <map>

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QTime>

#include "board/history.h"

namespace records {

// A layout of the ten blocks by its class key (board::ClassKey): blocks of
// one shape alike.
using LayoutKey = std::uint64_t;

// The version of the JSON form written; a file of a later version was
// written by a newer game and is left alone.
constexpr int kPuzzleResultsVersion = 1;

// Limits of what a puzzle result may hold.  The moves of a win fit the
// game's history; the time is the longest a saved game may hold (close to
// four months); the wins stop counting at a billion rather than wrap.
constexpr int kMaxPuzzleMoves = board::kMaxMoves;
constexpr float kMaxPuzzleSeconds = 1e7f;
constexpr int kMaxPuzzleWins = 1000000000;

// The largest results file read or written: 32 MiB, room for a thousand
// players with some 600 layouts won each (a record takes about 50 bytes).
constexpr qsizetype kMaxPuzzleResultsBytes = qsizetype(32) << 20;

// One player's record on one layout.  The fewest moves and the shortest
// time are each the best of its own, not necessarily of the same win.
struct PuzzleBest {
    int moves = 0;         // 1..kMaxPuzzleMoves
    float seconds = 0;     // 0..kMaxPuzzleSeconds, as the game measured it
    int wins = 0;          // 1..kMaxPuzzleWins
    // The wall-clock date and time of the latest win, to the second, as the
    // local clock showed them.
    QDate lastWinDate;
    QTime lastWinTime;

    QDateTime lastWin() const { return QDateTime(lastWinDate, lastWinTime); }
    friend bool operator==(const PuzzleBest&, const PuzzleBest&) = default;
};

// A player's records by layout.
using PuzzleBests = std::map<LayoutKey, PuzzleBest>;

// One won puzzle, as the game hands it over.
struct PuzzleWin {
    LayoutKey layout = 0;
    int moves = 0;
    float seconds = 0;
    QDateTime when;   // local date and time of the win
};

// Whether the win fits the limits above, with a valid date of the years
// 1..9999: only such a win is recorded.
bool isRecordable(const PuzzleWin& win);

// The name under which the player's records are kept.
QString puzzlePlayerKey(QStringView playerName);

struct PuzzleResults {
    // Every player's records, by the player's key.
    std::map<QString, PuzzleBests> players;

    // The player's records; empty for a player without any.
    const PuzzleBests& bestsOf(QStringView playerName) const;

    // Adds a recordable win: the fewest moves and the shortest time are kept
    // each on its own, the wins counted, and the date becomes this win's.
    // A win that is not recordable changes nothing and gives false.
    bool addWin(QStringView playerName, const PuzzleWin& win);

    friend bool operator==(const PuzzleResults&, const PuzzleResults&) = default;
};

// The JSON form of the results.
QByteArray toJson(const PuzzleResults& results);

struct PuzzleResultsParse {
    PuzzleResults results;
    // Why the text is no results file the game wrote, in the game's
    // language, for the player; empty when it was read.
    QString problem;
    bool ok() const { return problem.isEmpty(); }
};

// The problem of a text longer than kMaxPuzzleResultsBytes, which is not read.
QString tooLargeProblem();

// Reads the JSON form; the whole text is checked.  With onlyPlayer set, only
// that player's records (by the player's key) are kept in the results.
PuzzleResultsParse parsePuzzleResults(QByteArrayView json, const QString* onlyPlayer = nullptr);

}  // namespace records
