// OLE Automation dates and the two ways the lists print them.
#include <QtTest>

#include <cmath>
#include <ctime>

#include "records/oledate.h"

using namespace records;

// TestOleDate covers both directions of the local-time conversion and the two printed forms,
// generalDate and shortDateTime, under several locales.
class TestOleDate : public QObject {
    Q_OBJECT
private slots:
    // A zone with summer time, so its changes are part of every case.
    void initTestCase()
    {
        // TZ is set before any conversion so local times are Helsinki times. tzset makes the C
        // library read the new value.
        qputenv("TZ", "Europe/Helsinki");
        tzset();
    }

    void conversions_data()
    {
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<double>("date");
        const auto at = [](int y, int m, int d, int h = 0, int min = 0) {
            return QDateTime(QDate(y, m, d), QTime(h, min));
        };
        // Day 0 is midnight on 30 December 1899. The whole part counts days and the fraction is
        // the time: 1.5 is noon on the next day.
        QTest::newRow("zero date") << at(1899, 12, 30) << 0.0;
        QTest::newRow("next noon") << at(1899, 12, 31, 12) << 1.5;
        // Below zero, the whole part still counts days back, but the fraction is added forward as
        // the time of day. So -1.25 is day -1 (29 December) at 06:00, not 18:00 on day -2.
        QTest::newRow("day before, 06:00") << at(1899, 12, 29, 6) << -1.25;
        QTest::newRow("two days before, 18:00") << at(1899, 12, 28, 18) << -2.75;
        QTest::newRow("year 2000") << at(2000, 1, 1) << 36526.0;
        // 14:06 is 846 of 1440 minutes, giving the fraction 0.5875 on day 45356.
        QTest::newRow("a win") << at(2024, 3, 5, 14, 6) << 45356.5875;
        // Year 100 is the earliest date accepted; the day before it is refused below.
        QTest::newRow("year 100") << at(100, 1, 1) << -657434.0;
    }
    void conversions()
    {
        QFETCH(QDateTime, when);
        QFETCH(double, date);
        // The tolerance is 1e-9 days, under 0.1 ms, because fractions such as 0.5875 have no exact
        // binary value.
        QVERIFY(std::fabs(toOleDate(when) - date) < 1e-9);
        QCOMPARE(fromOleDate(date), when);
    }

    void timeRoundedToMidnightMovesToTheNextDay()
    {
        // 0.9999999999 lies about 9 µs before midnight. Rounding carries it to 00:00 on the next
        // day instead of leaving 23:59:59 on day 0. The same holds for -1.9999999999: 29 December
        // plus almost a whole day gives midnight on the 30th.
        QCOMPARE(fromOleDate(0.9999999999), QDateTime(QDate(1899, 12, 31), QTime(0, 0)));
        QCOMPARE(fromOleDate(-1.9999999999), QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
    }

    void valuesThatAreNoDate_data()
    {
        QTest::addColumn<double>("date");
        QTest::newRow("nan") << std::nan("");
        QTest::newRow("infinity") << HUGE_VAL;
        QTest::newRow("huge") << 1e300;
        // One day before the year-100 date above, and the day after the last date accepted at the
        // top of the range.
        QTest::newRow("before year 100") << -657435.0;
        QTest::newRow("after 9999") << 2958466.0;
    }
    void valuesThatAreNoDate()
    {
        QFETCH(double, date);
        // Both formatters give an empty string for such a value instead of printing some date.
        QVERIFY(!fromOleDate(date).isValid());
        QCOMPARE(generalDate(date), QString());
        QCOMPARE(shortDateTime(date), QString());
    }

    void formats_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<double>("date");
        QTest::addColumn<QString>("general");
        QTest::addColumn<QString>("listDate");
        const double win = toOleDate(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 5)));
        const double evening = toOleDate(QDateTime(QDate(2023, 11, 28), QTime(21, 45, 0)));
        const QLocale fi(QLocale::Finnish, QLocale::Finland);
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const QLocale de(QLocale::German, QLocale::Germany);
        // generalDate follows the locale's own short format with seconds. shortDateTime always
        // gives day.month.two-digit year, two blanks, and hours and minutes, with only the time
        // separator taken from the locale. So US prints month first in one form and day first in
        // the other.
        QTest::newRow("fi morning") << fi << win << "5.3.2024 9.07.05" << "05.03.24  09.07";
        QTest::newRow("fi evening") << fi << evening << "28.11.2023 21.45.00" << "28.11.23  21.45";
        QTest::newRow("us evening") << us << evening << "11/28/23 9:45:00 PM" << "28.11.23  21:45";
        QTest::newRow("de morning") << de << win << "05.03.24 09:07:05" << "05.03.24  09:07";
        // Before 1900 the two-digit year is 99, and generalDate prints all four digits.
        QTest::newRow("fi before 1900") << fi << -1.25 << "29.12.1899 6.00.00" << "29.12.99  06.00";
        // A system without formats of its own shows Finnish ones; another
        // keeps its own.
        QTest::newRow("C system") << displayLocale(QLocale::c()) << win << "5.3.2024 9.07.05" << "05.03.24  09.07";
        // A POSIX locale is treated like the C locale and shown in Finnish formats.
        QTest::newRow("POSIX system") << displayLocale(QLocale(QStringLiteral("POSIX"))) << win << "5.3.2024 9.07.05"
                                      << "05.03.24  09.07";
        QTest::newRow("us system") << displayLocale(us) << evening << "11/28/23 9:45:00 PM" << "28.11.23  21:45";
    }
    void formats()
    {
        QFETCH(QLocale, locale);
        QFETCH(double, date);
        QFETCH(QString, general);
        QFETCH(QString, listDate);
        QCOMPARE(generalDate(date, locale), general);
        QCOMPARE(shortDateTime(date, locale), listDate);
    }

    // 03:30 on 31 March 2024 does not exist in Helsinki; a record may still
    // hold it (written elsewhere), and the lists print it as it stands.
    void skippedHourStillPrints()
    {
        // 45356 is 5 March 2024, so 45382 is 31 March. 3.5/24 of a day is 03:30.
        const double date = 45382.0 + 3.5 / 24;
        // fromOleDate refuses the local time that does not exist, yet both formatters still print
        // the date and time the number holds.
        QVERIFY(!fromOleDate(date).isValid());
        QCOMPARE(generalDate(date, QLocale(QLocale::Finnish, QLocale::Finland)), QString("31.3.2024 3.30.00"));
        QCOMPARE(shortDateTime(date, QLocale::c()), QString("31.03.24  03:30"));
    }

    void timeSeparators()
    {
        QCOMPARE(timeSeparator(QLocale(QLocale::Finnish, QLocale::Finland)), QString("."));
        QCOMPARE(timeSeparator(QLocale(QLocale::English, QLocale::UnitedStates)), QString(":"));
        // A separator can be longer than one character, as " h " for French in Canada shows.
        QCOMPARE(timeSeparator(QLocale(QLocale::French, QLocale::Canada)), QString(" h "));
    }
};

QTEST_GUILESS_MAIN(TestOleDate)
#include "tst_oledate.moc"
