#include "records/oledate.h"

#include <cmath>

namespace records {

namespace {

constexpr double kMinDate = -657434.0;    // 1 January 100
constexpr double kMaxDate = 2958466.0;    // the day after 31 December 9999
constexpr qint64 kMsPerDay = 86400000;

QDate zeroDate()
{
    return QDate(1899, 12, 30);
}

// The long time format without its time-zone part ('t' letters outside
// quotes), and without the blanks and brackets left around it.
QString longTimeFormat(const QLocale& locale)
{
    const QString f = locale.timeFormat(QLocale::LongFormat);
    QString out;
    bool quoted = false;
    for (const QChar c : f) {
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u't')
            continue;
        out += c;
    }
    out.replace(QStringLiteral("()"), QString());
    return out.simplified();
}

// The wall-clock date and time a value stands for; false for no date.
bool wallClock(double date, QDate& day, QTime& time)
{
    if (!std::isfinite(date) || date < kMinDate || date >= kMaxDate)
        return false;
    const double whole = std::trunc(date);
    qint64 ms = std::llround(std::fabs(date - whole) * double(kMsPerDay));
    day = zeroDate().addDays(qint64(whole));
    if (ms >= kMsPerDay) {   // rounded up to midnight
        day = day.addDays(1);
        ms -= kMsPerDay;
    }
    time = QTime::fromMSecsSinceStartOfDay(int(ms));
    return true;
}

}  // namespace

double toOleDate(const QDateTime& when)
{
    const QDateTime local = when.toLocalTime();
    const qint64 days = zeroDate().daysTo(local.date());
    const double fraction = double(local.time().msecsSinceStartOfDay()) / double(kMsPerDay);
    return days >= 0 ? double(days) + fraction : double(days) - fraction;
}

QDateTime fromOleDate(double date)
{
    QDate day;
    QTime time;
    if (!wallClock(date, day, time))
        return {};
    return QDateTime(day, time);
}

QLocale displayLocale(const QLocale& system)
{
    if (system.language() == QLocale::C)
        return QLocale(QLocale::Finnish, QLocale::Finland);
    return system;
}

QString generalDate(double date, const QLocale& locale)
{
    QDate day;
    QTime time;
    if (!wallClock(date, day, time))
        return {};
    return locale.toString(day, locale.dateFormat(QLocale::ShortFormat)) + u' '
         + locale.toString(time, longTimeFormat(locale));
}

QString timeSeparator(const QLocale& locale)
{
    // What stands between the hour and the minutes of the short time format,
    // quotes removed: "H.mm" gives ".", "h:mm AP" gives ":".
    const QString f = locale.timeFormat(QLocale::ShortFormat);
    enum { BeforeHour, InHour, AfterHour } where = BeforeHour;
    QString sep;
    bool quoted = false;
    for (const QChar c : f) {
        if (c == u'\'') {
            quoted = !quoted;
            continue;
        }
        const bool hour = !quoted && (c == u'h' || c == u'H');
        if (where == BeforeHour) {
            if (hour)
                where = InHour;
        } else if (where == InHour && hour) {
            continue;
        } else if (!quoted && c == u'm') {
            return sep.isEmpty() ? QStringLiteral(":") : sep;
        } else {
            where = AfterHour;
            sep += c;
        }
    }
    return QStringLiteral(":");
}

QString shortDateTime(double date, const QLocale& locale)
{
    QDate d;
    QTime t;
    if (!wallClock(date, d, t))
        return {};
    return QString::asprintf("%02d.%02d.%02d  %02d", d.day(), d.month(), d.year() % 100, t.hour())
         + timeSeparator(locale) + QString::asprintf("%02d", t.minute());
}

}  // namespace records
