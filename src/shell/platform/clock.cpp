/*
 * Reads the real clock: seconds since midnight with millisecond fractions, and the local date and
 * time.
 */
#include "shell/platform/clock.h"

#include <QTime>

namespace shell {

float SystemClock::secondsSinceMidnight()
{
    return float(QTime::currentTime().msecsSinceStartOfDay() / 1000.0);
}

QDateTime SystemClock::now()
{
    return QDateTime::currentDateTime();
}

}  // namespace shell
