// Puzzle codes: every class of layouts has its own code that reads back as
// that class, renumbered blocks change nothing, the codes of a few layouts
// are pinned, slips of typing are caught, and the day's puzzle.

#include <QtTest>

#include <map>
#include <set>

#include "board/boardfixture.h"
#include "board/dailypuzzle.h"
#include "board/layoutindex.h"
#include "board/layouttable.h"
#include "board/puzzlecode.h"

using namespace board;
using Problem = CodeRead::Problem;

Q_DECLARE_METATYPE(Problem)
Q_DECLARE_METATYPE(fixture::Rows)

namespace {

CodeRead read(const QString& text)
{
    return readPuzzleCode(text.toStdString());
}

}  // namespace

class TestPuzzleCode : public QObject {
    Q_OBJECT
private slots:
    // Every class: a code of five characters and a dash, reading back as
    // the class, whichever of two like blocks is which; no two classes share
    // a code.
    void roundTripOverEveryClass()
    {
        std::set<std::string> seen;
        const std::uint32_t n = layoutCount();
        for (std::uint32_t i = 0; i < n; ++i) {
            const ClassKey key = layoutAt(i);
            const Layout p = fromClassKey(key);
            const std::string code = puzzleCode(p);
            QCOMPARE(code.size(), std::size_t(kCodeLength + 1));
            const CodeRead back = readPuzzleCode(code);
            if (!back.ok() || back.key != key)
                QFAIL(qPrintable(QStringLiteral("class %1, code %2").arg(i).arg(QString::fromStdString(code))));
            if (i % 101 == 0)
                QCOMPARE(puzzleCode(renumbered(p, {3, 1, 0, 2}, {2, 3, 1, 0})), code);
            seen.insert(code);
        }
        QCOMPARE(seen.size(), std::size_t(n));
    }

    // The codes players pass to each other stay the same in every later
    // version: a change of the index's order must not go unnoticed.  So do
    // the class keys, under which Tehtavat.json keeps the wins.
    void pinnedCodes_data()
    {
        QTest::addColumn<fixture::Rows>("rows");
        QTest::addColumn<QString>("code");
        QTest::addColumn<quint64>("key");
        QTest::newRow("the game's own start") << fixture::kStart << "08FA-W" << quint64(0x9c1cdb83071);
        QTest::newRow("Tehtävä 1") << fixture::Rows{"014.", "2345", "6885", "6799", ".799"} << "1XQN-A"
                                   << quint64(0x29020d8727b);
        QTest::newRow("Tehtävä 61") << fixture::Rows{"4990", "4995", "6885", "6.7.", "1273"} << "08Q2-Y"
                                    << quint64(0x9c603e87071);
        QTest::newRow("cannot be won") << fixture::Rows{"9988", "9945", "6.45", "607.", "1273"} << "007H-0"
                                       << quint64(0x9c60de87620);
        QTest::newRow("the first layout") << fixture::Rows{"9988", "9945", "6745", "67..", "0123"} << "0000-0"
                                          << quint64(0x9ca30987620);
        QTest::newRow("the last layout") << fixture::Rows{"0123", "..45", "6745", "6799", "8899"} << "20AQ-Z"
                                         << quint64(0x188209876cb);
    }
    void pinnedCodes()
    {
        QFETCH(fixture::Rows, rows);
        QFETCH(QString, code);
        QFETCH(quint64, key);
        const Layout p = fixture::layoutFrom(rows);
        QCOMPARE(QString::fromStdString(puzzleCode(p)), code);
        QCOMPARE(quint64(classKey(p)), key);
        QCOMPARE(quint64(read(code).key), key);
    }

    // A layout the board cannot hold has no code.
    void noCodeForNoLayout()
    {
        Layout p = Layout::design();
        p.col[8] = 3;   // the lying block half off the board
        QVERIFY(puzzleCode(p).empty());
        p = Layout::design();
        p.col[0] = p.col[1];
        p.row[0] = p.row[1];   // two blocks on one cell
        QVERIFY(puzzleCode(p).empty());
    }

    // Case, blanks and dashes do not matter, and O, I and L are read as
    // the digits they look like.
    void readLeniently_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("code");
        QTest::newRow("as written") << "08FA-W" << "08FA-W";
        QTest::newRow("small letters") << "08fa-w" << "08FA-W";
        QTest::newRow("no dash") << "08FAW" << "08FA-W";
        QTest::newRow("blanks and dashes") << "  0 8-F A--W\t\n" << "08FA-W";
        QTest::newRow("O for zero") << "o8FA-W" << "08FA-W";
        QTest::newRow("I and L for one") << "iXQN-A" << "1XQN-A";
        QTest::newRow("l for one") << "lxqn a" << "1XQN-A";
        QTest::newRow("an en dash") << QStringLiteral("08FA–W") << "08FA-W";
        // What a copy from a web page or a chat brings along unseen.
        QTest::newRow("zero-width space, joiners, word joiner")
            << QStringLiteral("\u200B08\u200CFA\u200D-W\u2060") << "08FA-W";
        QTest::newRow("soft hyphen, narrow and thin spaces, byte order mark")
            << QStringLiteral("\uFEFF08\u00ADFA\u202F-\u2009W") << "08FA-W";
    }
    void readLeniently()
    {
        QFETCH(QString, text);
        QFETCH(QString, code);
        const CodeRead r = read(text);
        QVERIFY(r.ok());
        QCOMPARE(QString::fromStdString(puzzleCode(fromClassKey(r.key))), code);
    }

    // What does not read, why, and the character told to the player: the
    // character itself, or its code point where it cannot be seen.
    void refusals_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Problem>("problem");
        QTest::addColumn<uint>("bad");
        QTest::addColumn<QString>("named");
        QTest::newRow("nothing") << "" << Problem::Empty << 0u << "";
        QTest::newRow("blanks and dashes only") << " - -  " << Problem::Empty << 0u << "";
        QTest::newRow("too short") << "08FA" << Problem::Length << 0u << "";
        QTest::newRow("too long") << "08FA-WW" << Problem::Length << 0u << "";
        QTest::newRow("U is no code's") << "08FU-W" << Problem::Character << uint('U') << "U";
        QTest::newRow("a letter beyond English") << QStringLiteral("08FÄ-W") << Problem::Character << 0xC4u
                                                 << QStringLiteral("Ä");
        QTest::newRow("punctuation") << "08FA.W" << Problem::Character << uint('.') << ".";
        QTest::newRow("a character after the code") << QStringLiteral("08FA-W!") << Problem::Character << uint('!')
                                                    << "!";
        QTest::newRow("a mark for the direction of writing")
            << QStringLiteral("08FA\u200E-W") << Problem::Character << 0x200Eu << "U+200E";
        QTest::newRow("NUL") << QStringLiteral("08FA") + QChar(0) + QStringLiteral("-W") << Problem::Character << 0u
                             << "U+0000";
        QTest::newRow("a combining mark") << QStringLiteral("08FA\u0301-W") << Problem::Character << 0x301u
                                          << "U+0301";
        QTest::newRow("private use, beyond the first plane")
            << QString::fromUcs4(U"08FA\U000F0001-W") << Problem::Character << 0xF0001u << "U+F0001";
        QTest::newRow("a wrong check character") << "08FA-X" << Problem::Check << 0u << "";
        QTest::newRow("two characters swapped") << "08AF-W" << Problem::Check << 0u << "";
        QTest::newRow("a character changed") << "09FA-W" << Problem::Check << 0u << "";
        QTest::newRow("the first number past the last layout") << "20AR-A" << Problem::NoLayout << 0u << "";
    }
    void refusals()
    {
        QFETCH(QString, text);
        QFETCH(Problem, problem);
        QFETCH(uint, bad);
        QFETCH(QString, named);
        const CodeRead r = read(text);
        QCOMPARE(r.problem, problem);
        QCOMPARE(uint(r.bad), bad);
        QVERIFY(!r.ok());
        if (problem == Problem::Character)
            QCOMPARE(QString::fromStdString(characterName(r.bad)), named);
    }

    // A number past the last class with its right check character: well
    // formed, but no layout; every other check character is a slip.
    void numberPastTheLastClass()
    {
        int noLayout = 0;
        for (char c : kCodeAlphabet) {
            const CodeRead r = readPuzzleCode(std::string("ZZZZ") + c);
            QVERIFY(r.problem == Problem::NoLayout || r.problem == Problem::Check);
            noLayout += r.problem == Problem::NoLayout ? 1 : 0;
        }
        QCOMPARE(noLayout, 1);
    }

    // Any one character changed, and any two neighbours swapped, is caught
    // (a sample of classes: the check is the same arithmetic for all).
    void slipsAreCaught()
    {
        for (std::uint32_t i = 0; i < layoutCount(); i += 509) {
            std::string code = puzzleCode(fromClassKey(layoutAt(i)));
            code.erase(4, 1);
            for (int pos = 0; pos < kCodeLength; ++pos) {
                for (char c : kCodeAlphabet) {
                    if (c == code[std::size_t(pos)])
                        continue;
                    std::string slip = code;
                    slip[std::size_t(pos)] = c;
                    QCOMPARE(readPuzzleCode(slip).problem, Problem::Check);
                }
                if (pos + 1 < kCodeLength && code[std::size_t(pos)] != code[std::size_t(pos) + 1]) {
                    std::string swapped = code;
                    std::swap(swapped[std::size_t(pos)], swapped[std::size_t(pos) + 1]);
                    QCOMPARE(readPuzzleCode(swapped).problem, Problem::Check);
                }
            }
        }
    }

    // ---- The day's puzzle ---------------------------------------------------

    void dayNumbers_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<qint64>("number");
        QTest::newRow("1970-01-01") << 1970 << 1 << 1 << qint64(0);
        QTest::newRow("1969-12-31") << 1969 << 12 << 31 << qint64(-1);
        QTest::newRow("2000-02-29") << 2000 << 2 << 29 << qint64(11016);
        QTest::newRow("2000-03-01") << 2000 << 3 << 1 << qint64(11017);
        QTest::newRow("2024-02-29") << 2024 << 2 << 29 << qint64(19782);
        QTest::newRow("2100-03-01, no leap day before") << 2100 << 3 << 1 << qint64(47541);
    }
    void dayNumbers()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(qint64, number);
        QCOMPARE(qint64(dayNumber({year, month, day})), number);
        QCOMPARE(QDate(1970, 1, 1).daysTo(QDate(year, month, day)), number);
    }

    // The same puzzle for a date on every machine: the pool and the walk
    // pinned, the choice in the Keskivaikea and Vaikea bands.
    void dailyChoice_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("code");
        QTest::newRow("2026-12-01") << QDate(2026, 12, 1) << "0H90-Z";
        QTest::newRow("2026-12-02") << QDate(2026, 12, 2) << "0AW5-Z";
        QTest::newRow("2026-12-04") << QDate(2026, 12, 4) << "05C4-5";
    }
    void dailyChoice()
    {
        QFETCH(QDate, date);
        QFETCH(QString, code);
        const Puzzles puzzles;
        const std::vector<Puzzle> pool = dailyPool(puzzles);
        const Date d{date.year(), date.month(), date.day()};
        const Puzzle p = dailyPuzzle(pool, d);
        QCOMPARE(QString::fromStdString(puzzleCode(p.layout())), code);
        QVERIFY(p.leastDrags >= 21 && p.leastDrags <= 55);
        QCOMPARE(layoutEntry(p.layout()).leastDrags, p.leastDrags);
        QCOMPARE(dailyPuzzle(pool, d).key, p.key);
    }

    // No puzzle comes back for as many days as the pool has puzzles, across
    // the turn of a year and a leap day, and the puzzles of neighbouring
    // days lie far apart in the pool.
    void dailyWalkHasNoRepeat()
    {
        const Puzzles puzzles;
        const std::vector<Puzzle> pool = dailyPool(puzzles);
        const std::size_t n = pool.size();
        QVERIFY(n > 1000);
        std::map<ClassKey, std::size_t> place;
        for (std::size_t k = 0; k < n; ++k)
            place.emplace(pool[k].key, k);
        QCOMPARE(place.size(), n);

        std::set<ClassKey> seen;
        std::size_t before = 0;
        const QDate first(2027, 11, 3);
        for (std::size_t k = 0; k < n; ++k) {
            const QDate date = first.addDays(qint64(k));
            const ClassKey key = dailyPuzzle(pool, {date.year(), date.month(), date.day()}).key;
            if (!seen.insert(key).second)
                QFAIL(qPrintable(QStringLiteral("%1 repeats a puzzle").arg(date.toString(Qt::ISODate))));
            const std::size_t at = place.at(key);
            if (k > 0) {
                const std::size_t apart = std::min((at + n - before) % n, (before + n - at) % n);
                QVERIFY2(apart >= n / 3, qPrintable(date.toString(Qt::ISODate)));
            }
            before = at;
        }
        // The day after: the first again.
        const QDate next = first.addDays(qint64(n));
        QCOMPARE(dailyPuzzle(pool, {next.year(), next.month(), next.day()}).key,
                 dailyPuzzle(pool, {first.year(), first.month(), first.day()}).key);
    }
};

QTEST_APPLESS_MAIN(TestPuzzleCode)
#include "tst_puzzlecode.moc"
