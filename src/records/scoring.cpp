#include "records/scoring.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace records {

float winTime(float clock, float startTime)
{
    const float elapsed = clock - startTime;
    return float(std::floor(10.0 * double(elapsed) + 0.5) / 10.0);
}

float saveTimeOf(float elapsed)
{
    return float(std::floor(10.0 * double(elapsed)) / 10.0);
}

int pointsFor(int moves, float seconds)
{
    const double p = std::floor(1000000.0 / (2.0 * moves + double(seconds)));
    if (!(p < kMaxScore))   // also a game of no time at all (inf) or NaN
        return kMaxScore;
    return p < 0 ? 0 : int(p);
}

Score scoreGame(int moveCount, float saveTime)
{
    Score s;
    const double t = std::nearbyint(10.0 * double(saveTime));
    s.tenths = t > kMaxTenths ? kMaxTenths : t > 0 ? int(t) : 0;
    s.seconds = float(s.tenths / 10.0);
    s.points = pointsFor(moveCount, s.seconds);
    return s;
}

MinutesSeconds splitTime(float saveTime)
{
    MinutesSeconds r;
    // No game lasts a billion minutes, but a time read from a damaged file
    // might; such a time, or one that is no number, must not reach the
    // conversion to int unclamped.
    const double minutes = std::floor(double(saveTime) / 60.0);
    r.minutes = minutes >= 0 ? int(std::min(minutes, double(kMaxMinutes))) : 0;
    r.seconds = float(std::floor(10.0 * double(saveTime) - 600.0 * r.minutes + 0.5) / 10.0);
    return r;
}

QString formatNumber(float value)
{
    char buf[64];
    // Fixed notation as far as a float has digits; the shortest general form
    // (which may take an exponent) beyond.
    const auto r = std::fabs(value) < 1e7f
                       ? std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed)
                       : std::to_chars(buf, buf + sizeof buf, value);
    return QString::fromLatin1(buf, r.ptr - buf);
}

QString formatNumber(int value)
{
    return QString::number(value);
}

}  // namespace records
