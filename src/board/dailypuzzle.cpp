#include "board/dailypuzzle.h"

namespace board {

std::int64_t dayNumber(const Date& d)
{
    // The year taken to begin in March, so that the leap day comes last.
    const std::int64_t y = d.year - (d.month <= 2 ? 1 : 0);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t dayOfYear = (153 * (d.month + (d.month > 2 ? -3 : 9)) + 2) / 5 + d.day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

std::uint64_t dayHash(const Date& d)
{
    std::uint64_t z = static_cast<std::uint64_t>(dayNumber(d)) + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::vector<Puzzle> dailyPool(const Puzzles& puzzles)
{
    std::vector<Puzzle> pool = puzzles.candidates(dragBand(Difficulty::Keskivaikea));
    const std::vector<Puzzle> hard = puzzles.candidates(dragBand(Difficulty::Vaikea));
    pool.insert(pool.end(), hard.begin(), hard.end());
    return pool;
}

Puzzle dailyPuzzle(const std::vector<Puzzle>& pool, const Date& d)
{
    return pool[static_cast<std::size_t>(dayHash(d) % pool.size())];
}

}  // namespace board
