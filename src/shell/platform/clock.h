#pragma once
// The time of day as the game reads it.

#include <QDateTime>

namespace shell {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since midnight with fractions, as the game's 4-byte times.
    virtual float secondsSinceMidnight() = 0;
    // The current local date and time (dates of saved games and results).
    virtual QDateTime now() = 0;
};

// The system clock.
class SystemClock : public Clock {
public:
    float secondsSinceMidnight() override;
    QDateTime now() override;
};

// A clock that only moves when a test moves it: midnight, a pause or a wait
// of 15 s take no real time.
class ScriptedClock : public Clock {
public:
    float secondsSinceMidnight() override { return seconds; }
    QDateTime now() override { return dateTime; }

    void advance(float s) { seconds += s; dateTime = dateTime.addMSecs(qint64(s * 1000.0)); }

    float seconds = 36000.0f;  // 10:00:00
    QDateTime dateTime{QDate(2024, 5, 17), QTime(10, 0)};
};

}  // namespace shell
