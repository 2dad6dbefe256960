#pragma once
// Päivän tehtävä: one puzzle for each local date, the same for every player
// on every machine.  It is drawn from the puzzles of the Keskivaikea and
// Vaikea bands (as "Arvo tehtävä" draws them, in class key order) by the
// date alone, on a fixed walk through that pool: the puzzle of day d is the
// one at (a·d + b) mod n, n the pool's size.  The step a shares no factor
// with n, so no puzzle comes back before every other one has had its day,
// and it lies near 0.618·n (the golden ratio's part past the point), so
// that the puzzles of neighbouring days lie far apart in the pool.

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

// The walk's step through a pool of n puzzles (n > 0): of the numbers that
// share no factor with n, the one nearest to 0.618·n (the smaller of two as
// near).
std::uint64_t dailyStep(std::uint64_t n);

// Where the walk stands on day 0, 1 January 1970.
constexpr std::uint64_t kDailyStart = 0;

// The place in a pool of n puzzles (n > 0) of the puzzle of day `day`:
// (a·day + b) mod n, a the step and b the start.
std::uint64_t dailyPlace(std::int64_t day, std::uint64_t n);

// What the day's puzzle is drawn from.
std::vector<Puzzle> dailyPool(const Puzzles& puzzles);

// The day's puzzle out of `pool` (not empty).
Puzzle dailyPuzzle(const std::vector<Puzzle>& pool, const Date& d);

}  // namespace board
