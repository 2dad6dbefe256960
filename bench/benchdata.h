#pragma once
// What the benchmarks fill their files with: players' names and a cheap
// deterministic mix for the data (not the game's generator).

#include <QString>
#include <cstdint>

inline QString playerName(int p)
{
    static const char* first[] = {"Anna", "Ville", "Liisa", "Matti", "Aino", "Pekka", "Märta", "Ossi"};
    return QStringLiteral("%1 %2").arg(QString::fromUtf8(first[p % 8])).arg(p);
}

inline std::uint32_t noise(std::uint32_t x)
{
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}
