#pragma once
// Scoring a won game, and the numbers of the result panel.
//
// P = Int(1000000 / (2 * moves + seconds)).  The time is kept in tenths of a
// second as an unsigned 16-bit value in the check field, so a game longer
// than 6553.5 s is recorded as 6553.5 s, and the score comes from that same
// time.  A score above 32767 (only a few moves in no time) is recorded as
// 32767.  Every record the game writes therefore verifies.

#include <QString>

namespace records {

constexpr int kMaxTenths = 65535;
constexpr int kMaxScore = 32767;

// The elapsed time of a won game to the nearest tenth, halves up:
// Int(10 * (clock - startTime) + 0.5) / 10.
float winTime(float clock, float startTime);

// The elapsed time of a saved game, cut down to tenths: Int(10 * elapsed) / 10.
float saveTimeOf(float elapsed);

struct Score {
    int tenths = 0;      // T: the time in tenths, 0..65535
    float seconds = 0;   // T / 10, the time the score is computed from
    int points = 0;      // P, 0..32767
};

Score scoreGame(int moveCount, float saveTime);

// P for moves and seconds as the check field holds them (double precision,
// clamped to 32767).
int pointsFor(int moves, float seconds);

// The "Ajassa" line: whole minutes, and the rest in seconds to a tenth.
// The minutes are held to 0..kMaxMinutes.
constexpr int kMaxMinutes = 1000000000;
struct MinutesSeconds {
    int minutes = 0;
    float seconds = 0;
};
MinutesSeconds splitTime(float saveTime);

// A number as the game prints it: the shortest decimal form that reads back
// as the same float, "." as the decimal point, no blanks around it.
QString formatNumber(float value);
QString formatNumber(int value);

}  // namespace records
