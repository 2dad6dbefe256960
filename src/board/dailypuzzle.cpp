#include "board/dailypuzzle.h"

#include <numeric>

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

std::uint64_t dailyStep(std::uint64_t n)
{
    // 0.618·n in whole numbers, rounded: (√5 - 1) / 2 to ten places.
    const std::uint64_t near = (n * 6180339887ull + 5000000000ull) / 10000000000ull;
    for (std::uint64_t off = 0; off <= n; ++off) {
        if (near >= off && near - off > 0 && std::gcd(near - off, n) == 1)
            return near - off;
        if (near + off < n && std::gcd(near + off, n) == 1)
            return near + off;
    }
    return 1;
}

std::uint64_t dailyPlace(std::int64_t day, std::uint64_t n)
{
    // The day taken mod n first, into 0 .. n - 1 for days before 1970 too,
    // so that the product cannot overflow.
    const auto sn = static_cast<std::int64_t>(n);
    const auto d = static_cast<std::uint64_t>((day % sn + sn) % sn);
    return (dailyStep(n) * d + kDailyStart) % n;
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
    return pool[static_cast<std::size_t>(dailyPlace(dayNumber(d), pool.size()))];
}

}  // namespace board
