#pragma once
// Dates in the data files: OLE Automation dates, a double counting days
// since 30 December 1899 with the time of day as the fraction, local time.
//
// Before the zero date the whole part counts days back and the fraction
// still counts the time forward: -1.25 is 29 December 1899, 06:00.

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace records {

double toOleDate(const QDateTime& when);

// An invalid QDateTime for a value that is no date (not finite, or outside
// the years 100..9999): such a value can only come from a damaged file.  A
// wall-clock time that the change to summer time skips is no local moment
// either, and gives an invalid QDateTime too.
QDateTime fromOleDate(double date);

// The locale whose formats the dates are shown in: the system's, or
// Finnish formats where the system has none (the C or POSIX locale).
QLocale displayLocale(const QLocale& system = QLocale::system());

// The two formats print the stored wall-clock date and time as they stand,
// whatever the time zone makes of them.
//
// The system's general date: the short date, a blank and the long time
// (without any time-zone part).  Empty for a value that is no date.
QString generalDate(double date, const QLocale& locale = displayLocale());

// "dd.mm.yy  hh:mm" with two blanks, the hour 0-23 and the locale's time
// separator between hours and minutes.  Empty for a value that is no date.
QString shortDateTime(double date, const QLocale& locale = displayLocale());

// The separator between hours and minutes in the locale's time format.
QString timeSeparator(const QLocale& locale = displayLocale());

}  // namespace records
