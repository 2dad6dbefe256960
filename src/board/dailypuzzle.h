#pragma once
// Päivän tehtävä: one puzzle for each local date, the same for every player
// on every machine.  It is drawn from the puzzles of the Keskivaikea and
// Vaikea bands (as "Arvo tehtävä" draws them, in class key order) by the
// date alone, through a small mixing function of our own: the standard
// library's distributions differ from one library to the next.

#include <cstdint>
#include <vector>

#include "board/puzzles.h"

namespace board {

struct Date {
    int year = 1970;
    int month = 1;   // 1-12
    int day = 1;     // 1-31
};

// Days since 1 January 1970 in the proleptic Gregorian calendar.
std::int64_t dayNumber(const Date& d);

// The date's number mixed into 64 bits (splitmix64's finaliser).
std::uint64_t dayHash(const Date& d);

// What the day's puzzle is drawn from.
std::vector<Puzzle> dailyPool(const Puzzles& puzzles);

// The day's puzzle out of `pool` (not empty).
Puzzle dailyPuzzle(const std::vector<Puzzle>& pool, const Date& d);

}  // namespace board
