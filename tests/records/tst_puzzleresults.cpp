// The puzzle results file Tehtavat.json: wins recorded and read back, each
// player's bests merged, names as the data files keep them, and a damaged
// or unreadable file kept as it is while nothing is recorded.
#include <QtTest>

#include <cmath>
#include <limits>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "records/fixtures.h"
#include "records/puzzleresults.h"
#include "records/puzzleresultsfile.h"
#include "records/winwriter.h"

using namespace records;

namespace {

// The 640 ms are not kept in the file, so wins read back carry 14:07:09 in whole seconds.
const QDateTime kWhen(QDate(2024, 3, 5), QTime(14, 7, 9, 640));

// Two keys that differ only in bits a double cannot hold.
constexpr LayoutKey kHighKey = 0x8000000000000001ULL;
// Both keys lie above 2^53. A double would round them to the same value, so they stay apart only
// if layout keys keep all 64 bits through the file.
constexpr LayoutKey kHighKeyNeighbour = 0x8000000000000002ULL;

// Builds a PuzzleWin in field order: layout, moves, seconds and the time of the win.
PuzzleWin win(LayoutKey layout, int moves, float seconds, const QDateTime& when = kWhen)
{
    return {layout, moves, seconds, when};
}

QString resultsPath(const QString& dir)
{
    return fixtures::path(dir, "Tehtavat.json");
}

// A file as the game writes it, by hand: one player, one layout.
const QByteArray kOneResult = R"({
    "columns": ["moves", "seconds", "wins", "lastWin"],
    "players": {
        "Anna": {
            "00000000000123ab": [23, 41.5, 3, "2024-03-05T14:07:09"]
        }
    },
    "version": 1
})";

// The old files, with bytes of their own, to be found as they were.
struct OldFiles {
    // Writes both older data files with known bytes, so a test can show that handling
    // Tehtavat.json never touches them. The results file ends in a partial record, "xyz".
    explicit OldFiles(const QString& dir) : dir(dir)
    {
        fixtures::writeFile(fixtures::path(dir, "Vipa1.dat"), saved);
        fixtures::writeFile(fixtures::path(dir, "Tulos.dat"), results);
    }
    // Compares byte for byte with what the constructor wrote.
    bool untouched() const
    {
        return fixtures::readFile(fixtures::path(dir, "Vipa1.dat")) == saved
            && fixtures::readFile(fixtures::path(dir, "Tulos.dat")) == results;
    }

    QString dir;
    QByteArray saved = fixtures::savedRecord("Anna", fixtures::dayAt());
    QByteArray results = fixtures::result("Anna", 57, 83.4f).toBytes() + "xyz";
};

}  // namespace

class TestPuzzleResults : public QObject {
    Q_OBJECT
private slots:
    void recordedWinsReadBack()
    {
        QTemporaryDir dir;
        const OldFiles old(dir.path());
        // With no file yet there is no error and no results.
        QCOMPARE(readPuzzleResults(dir.path()).error, QString());   // no file yet: no results
        QVERIFY(readPuzzleResults(dir.path()).results.players.empty());

        QCOMPARE(recordPuzzleWin(dir.path(), u"Anna", win(kHighKey, 23, 83.4f)), QString());
        QCOMPARE(recordPuzzleWin(dir.path(), u"Anna", win(kHighKeyNeighbour, 41, 0.1f)), QString());
        // Ville's win sits at the upper bounds: 1000 moves and kMaxPuzzleSeconds. The damaged-file
        // rows refuse 1001 moves.
        QCOMPARE(recordPuzzleWin(dir.path(), u"Ville", win(5, 1000, kMaxPuzzleSeconds)), QString());

        const PuzzleResultsRead read = readPuzzleResults(dir.path());
        QCOMPARE(read.error, QString());
        // recording() is true while the file can be read, so later wins would be written.
        QVERIFY(read.recording());
        QCOMPARE(read.results.players.size(), std::size_t(2));
        const PuzzleBests& anna = read.results.bestsOf(u"Anna");
        QCOMPARE(anna.size(), std::size_t(2));
        const PuzzleBest& high = anna.at(kHighKey);
        QCOMPARE(high.moves, 23);
        // 83.4f must come back as the same float. The file holds the short text "83.4", as the
        // check of the text below shows.
        QCOMPARE(high.seconds, 83.4f);   // the very float, not a double near it
        QCOMPARE(high.wins, 1);
        // lastWin gives the win's time without milliseconds.
        QCOMPARE(high.lastWin(), QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
        QCOMPARE(anna.at(kHighKeyNeighbour).seconds, 0.1f);
        QCOMPARE(read.results.bestsOf(u"Ville").at(5).seconds, kMaxPuzzleSeconds);

        // The chooser's one pass gives the same for one player.
        const PuzzleBestsRead mine = readPuzzleBests(dir.path(), u"Anna");
        QCOMPARE(mine.error, QString());
        // readPuzzleBests for one player gives the same map as the full read.
        QVERIFY(mine.bests == anna);
        // An unknown player gets an empty map, not an error.
        QVERIFY(readPuzzleBests(dir.path(), u"Liisa").bests.empty());

        // The file says it plainly: keys in hexadecimal, times as the game
        // shows them, dates without a zone.
        const QByteArray text = fixtures::readFile(resultsPath(dir.path()));
        // The file is compact JSON, with its top-level keys in the order columns, players,
        // version.
        QVERIFY2(text.startsWith(R"({"columns":["moves","seconds","wins","lastWin"],"players":{"Anna":{)"),
                 text.constData());
        // A key is 16 lowercase hexadecimal digits. The time is as short as the float allows, and
        // the date is ISO without a zone.
        QVERIFY(text.contains(R"("8000000000000001":[23,83.4,1,"2024-03-05T14:07:09"])"));
        QVERIFY(text.contains(R"("8000000000000002":[41,0.1,1,"2024-03-05T14:07:09"])"));
        QVERIFY(text.endsWith(R"("version":1})"));
        // Writing the results out and parsing them again gives results equal to the ones read.
        QVERIFY(parsePuzzleResults(toJson(read.results)).results == read.results);

        // Recording puzzle wins leaves the older files exactly as they were written.
        QVERIFY(old.untouched());
        // Nothing else is left in the folder (no temporary file).
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"Tehtavat.json", "Tulos.dat", "Vipa1.dat"}));
    }

    void handWrittenFileReads()
    {
        // A hand-indented file with spaces reads as well as the compact one. Its key
        // "00000000000123ab" is layout 0x123ab.
        const PuzzleResultsParse parse = parsePuzzleResults(kOneResult);
        QCOMPARE(parse.problem, QString());
        const PuzzleBest best = parse.results.bestsOf(u"Anna").at(0x123ab);
        QCOMPARE(best.moves, 23);
        QCOMPARE(best.seconds, 41.5f);
        QCOMPARE(best.wins, 3);
        // The last win is kept as a separate date and time, and lastWin() joins them.
        QCOMPARE(best.lastWinDate, QDate(2024, 3, 5));
        QCOMPARE(best.lastWinTime, QTime(14, 7, 9));
    }

    // The fewest moves and the shortest time are each the best of their
    // own; every win counts, and the date is the latest win's.
    void bestsMerged_data()
    {
        QTest::addColumn<QString>("wins");   // "moves/seconds" of each win, in order
        QTest::addColumn<int>("moves");
        QTest::addColumn<float>("seconds");
        QTest::newRow("one win") << "30/41.5" << 30 << 41.5f;
        // The fewest moves and the shortest time come from different wins.
        QTest::newRow("fewer moves, slower") << "30/41.5 25/50" << 25 << 41.5f;
        QTest::newRow("faster, more moves") << "30/41.5 40/39.9" << 30 << 39.9f;
        QTest::newRow("better in both") << "30/41.5 29/41.4" << 29 << 41.4f;
        QTest::newRow("worse in both") << "30/41.5 31/41.6" << 30 << 41.5f;
        QTest::newRow("the same again") << "30/41.5 30/41.5" << 30 << 41.5f;
        // The best moves (28) come from the last win and the best time (20) from the second, so
        // each best is merged on its own.
        QTest::newRow("bests from different wins") << "30/60 40/20 35/30 28/90" << 28 << 20.0f;
    }
    void bestsMerged()
    {
        QFETCH(QString, wins);
        QFETCH(int, moves);
        QFETCH(float, seconds);
        QTemporaryDir dir;
        const QStringList played = wins.split(u' ');
        // Win k is dated k days after kWhen, so the last win falls played.size() - 1 days later.
        for (int k = 0; k < played.size(); ++k) {
            const QStringList w = played[k].split(u'/');
            QCOMPARE(recordPuzzleWin(dir.path(), u"Anna",
                                     win(kHighKey, w[0].toInt(), w[1].toFloat(), kWhen.addDays(k))),
                     QString());
            // Another layout and another player, to be kept apart.
            QCOMPARE(recordPuzzleWin(dir.path(), u"Ville", win(kHighKey, 100 + k, 100.0f, kWhen)), QString());
            // The records for Ville and for Anna's other layout fall between Anna's wins on
            // kHighKey. Each must stay separate from those wins.
            QCOMPARE(recordPuzzleWin(dir.path(), u"Anna", win(kHighKeyNeighbour, 99, 99.0f, kWhen)), QString());
        }
        const PuzzleBestsRead read = readPuzzleBests(dir.path(), u"Anna");
        QCOMPARE(read.error, QString());
        const PuzzleBest& best = read.bests.at(kHighKey);
        QCOMPARE(best.moves, moves);
        QCOMPARE(best.seconds, seconds);
        // Every win counts, even one that improved nothing.
        QCOMPARE(best.wins, int(played.size()));
        QCOMPARE(best.lastWin(), QDateTime(kWhen.date().addDays(played.size() - 1), QTime(14, 7, 9)));
        QCOMPARE(read.bests.at(kHighKeyNeighbour).wins, int(played.size()));
        // Ville's first win had 100 moves and each later one more, so his best stays 100.
        QCOMPARE(readPuzzleBests(dir.path(), u"Ville").bests.at(kHighKey).moves, 100);
    }

    // The count of wins stops at its limit rather than wrap, and the file
    // still reads.
    void winsStopAtTheLimit()
    {
        QTemporaryDir dir;
        fixtures::writeFile(resultsPath(dir.path()),
                            QByteArray(kOneResult).replace(", 3, ", ", 1000000000, "));
        QCOMPARE(recordPuzzleWin(dir.path(), u"Anna", win(0x123ab, 40, 50.0f)), QString());
        const PuzzleBestsRead read = readPuzzleBests(dir.path(), u"Anna");
        QCOMPARE(read.error, QString());
        QCOMPARE(read.bests.at(0x123ab).wins, kMaxPuzzleWins);
    }

    // A player is the name as the data files keep it: cut to 16 characters,
    // blanks at both ends removed, a character they cannot hold as '?'.
    void playerNames_data()
    {
        QTest::addColumn<QString>("recorded");
        QTest::addColumn<QString>("lookedUp");
        QTest::addColumn<bool>("same");
        QTest::addColumn<QByteArray>("inFile");   // the key as the file holds it, in UTF-8
        // A leading blank is trimmed, so " Anna" and "Anna" are one player.
        QTest::newRow("blank before") << " Anna" << "Anna" << true << QByteArray("\"Anna\"");
        QTest::newRow("blanks after") << "Anna  " << " Anna " << true << QByteArray("\"Anna\"");
        // The inner blank is kept, so "Anna Liisa" and "AnnaLiisa" are two players.
        QTest::newRow("inner blank kept") << "Anna Liisa" << "AnnaLiisa" << false << QByteArray("\"Anna Liisa\"");
        QTest::newRow("letter case counts") << "Anna" << "anna" << false << QByteArray("\"Anna\"");
        QTest::newRow("Finnish letters") << "Märta Öhman" << "Märta Öhman" << true
                                         << QByteArray("\"M\xc3\xa4rta \xc3\x96hman\"");
        QTest::newRow("euro sign of the code page") << "€uro" << "€uro" << true << QByteArray("\"\xe2\x82\xacuro\"");
        // Ω has no Windows-1252 byte and is stored as '?', so "Ωmega" and "?mega" become the same
        // player.
        QTest::newRow("no byte for it") << "Ωmega" << "?mega" << true << QByteArray("\"?mega\"");
        QTest::newRow("cut at 16") << "Aleksanteri Kivinen" << "Aleksanteri Kivi" << true
                                   << QByteArray("\"Aleksanteri Kivi\"");
        // An empty name and a name of blanks both trim to the empty key. `"":{` shows that key
        // opening its own object.
        QTest::newRow("no login") << "" << "   " << true << QByteArray("\"\":{");
    }
    void playerNames()
    {
        QFETCH(QString, recorded);
        QFETCH(QString, lookedUp);
        QFETCH(bool, same);
        QFETCH(QByteArray, inFile);
        QTemporaryDir dir;
        // The second win goes in under the other spelling. `same` tells whether the two spellings
        // merge into one player.
        QCOMPARE(recordPuzzleWin(dir.path(), recorded, win(7, 10, 12.5f)), QString());
        QCOMPARE(recordPuzzleWin(dir.path(), lookedUp, win(7, 12, 10.5f)), QString());
        const PuzzleBestsRead read = readPuzzleBests(dir.path(), recorded);
        QCOMPARE(read.error, QString());
        QCOMPARE(read.bests.at(7).wins, same ? 2 : 1);
        QCOMPARE(readPuzzleResults(dir.path()).results.players.size(), std::size_t(same ? 1 : 2));
        const QByteArray text = fixtures::readFile(resultsPath(dir.path()));
        QVERIFY2(text.contains(inFile), text.constData());
    }

    // A file that is not what the game writes is reported, kept byte for
    // byte, and no win is recorded over it.
    void damagedFileKept_data()
    {
        // A `from` that is empty means `to` replaces the whole file.
        QTest::addColumn<QByteArray>("from");   // replaced in the good file; empty: the whole file
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QString>("reason");
        const QString notJson = "Tiedosto ei ole JSON-muotoa";
        const QString shape = "Tiedoston rakenne on väärä.";
        const QString best = "Pelaajan ”Anna” tehtävän 00000000000123ab tiedot ovat virheelliset.";
        const QString key = "Pelaajan ”Anna” tuloksissa on virhe: tehtävän tunnus";

        // Rows that cannot be parsed as JSON give notJson. A wrong top level gives shape. A bad
        // record names the player and the layout.
        QTest::newRow("not JSON") << QByteArray() << QByteArray("Anna 23 41.5") << notJson;
        // The first half of the good file: text that ends partway through.
        QTest::newRow("cut short") << QByteArray() << kOneResult.left(kOneResult.size() / 2) << notJson;
        QTest::newRow("only blanks") << QByteArray() << QByteArray("  \n") << notJson;
        QTest::newRow("a list") << QByteArray() << QByteArray("[1, 2]") << shape;
        // Cutting this text leaves the players object as the last one, with no version field.
        QTest::newRow("no version") << QByteArray(",\n    \"version\": 1") << QByteArray() << shape;
        QTest::newRow("version as text") << QByteArray("\"version\": 1") << QByteArray("\"version\": \"1\"") << shape;
        QTest::newRow("version 0") << QByteArray("\"version\": 1") << QByteArray("\"version\": 0") << shape;
        // A newer version gets its own reason instead of the general shape message.
        QTest::newRow("a newer version") << QByteArray("\"version\": 1") << QByteArray("\"version\": 2")
                                         << "Tiedoston on kirjoittanut pelin uudempi versio.";
        // An unknown top-level field is refused, not ignored.
        QTest::newRow("a field more") << QByteArray("\"version\": 1") << QByteArray("\"version\": 1, \"x\": 0")
                                      << shape;
        QTest::newRow("no columns") << QByteArray("\"columns\": [\"moves\", \"seconds\", \"wins\", \"lastWin\"],")
                                    << QByteArray() << shape;
        // The columns must match exactly, in order as well as in content.
        QTest::newRow("columns in another order") << QByteArray("\"moves\", \"seconds\"")
                                                  << QByteArray("\"seconds\", \"moves\"") << shape;
        QTest::newRow("a column more") << QByteArray("\"lastWin\"]") << QByteArray("\"lastWin\", \"x\"]") << shape;
        QTest::newRow("players as a list")
            << QByteArray()
            << QByteArray(R"({"columns": ["moves", "seconds", "wins", "lastWin"], "players": [], "version": 1})")
            << shape;
        // A player whose value is not an object is named in the message.
        QTest::newRow("player as a number") << QByteArray("\"Anna\": {") << QByteArray("\"Ville\": 5, \"Anna\": {")
                                            << "Pelaajan ”Ville” tuloksissa on virhe.";
        // A name must already be in the form the data files keep. A trailing blank, 17 characters
        // or a character without a byte are each refused.
        QTest::newRow("name with a blank at its end") << QByteArray("\"Anna\"") << QByteArray("\"Anna \"")
                                                      << "Pelaajan nimi ”Anna ” ei kelpaa.";
        QTest::newRow("name of 17 characters") << QByteArray("\"Anna\"") << QByteArray("\"Aleksanteri Kivi1\"")
                                               << "Pelaajan nimi ”Aleksanteri Kivi1” ei kelpaa.";
        // The JSON escape decodes to Ω, which the message shows.
        QTest::newRow("name the files cannot hold") << QByteArray("\"Anna\"") << QByteArray("\"\\u03a9\"")
                                                    << "Pelaajan nimi ”Ω” ei kelpaa.";
        // Keys must be exactly 16 lowercase hexadecimal digits. Capitals, fewer digits and other
        // letters are refused.
        QTest::newRow("key in capitals") << QByteArray("123ab") << QByteArray("123AB") << key;
        QTest::newRow("key too short") << QByteArray("00000000000123ab") << QByteArray("123ab") << key;
        QTest::newRow("key not hexadecimal") << QByteArray("123ab") << QByteArray("123xb") << key;
        // 74667 is 0x123ab written in decimal, and it is still refused.
        QTest::newRow("key as a decimal") << QByteArray("00000000000123ab") << QByteArray("74667") << key;
        QTest::newRow("record as an object") << QByteArray("[23, 41.5, 3, \"2024-03-05T14:07:09\"]")
                                             << QByteArray("{\"moves\": 23}") << best;
        // Dropping ", 3" leaves a record with three columns.
        QTest::newRow("a column missing") << QByteArray(", 3, ") << QByteArray(", ") << best;
        // "09\"]" closes the record, so the extra column goes at its end.
        QTest::newRow("a column more in a record") << QByteArray("09\"]") << QByteArray("09\", 1]") << best;
        QTest::newRow("no moves") << QByteArray("[23,") << QByteArray("[0,") << best;
        QTest::newRow("negative moves") << QByteArray("[23,") << QByteArray("[-23,") << best;
        // Moves must be whole numbers; 23.5 is refused.
        QTest::newRow("moves in part") << QByteArray("[23,") << QByteArray("[23.5,") << best;
        QTest::newRow("more moves than a game holds") << QByteArray("[23,") << QByteArray("[1001,") << best;
        // 1e400 does not fit in a double, so the parser itself fails. The reason is notJson, not a
        // bad record.
        QTest::newRow("moves beyond any number") << QByteArray("[23,") << QByteArray("[1e400,") << notJson;
        QTest::newRow("moves as text") << QByteArray("[23,") << QByteArray("[\"23\",") << best;
        QTest::newRow("negative time") << QByteArray("41.5,") << QByteArray("-0.1,") << best;
        QTest::newRow("time beyond the limit") << QByteArray("41.5,") << QByteArray("10000000.5,") << best;
        QTest::newRow("absurd time") << QByteArray("41.5,") << QByteArray("1e30,") << best;
        QTest::newRow("time as null") << QByteArray("41.5,") << QByteArray("null,") << best;
        QTest::newRow("no wins") << QByteArray(", 3, ") << QByteArray(", 0, ") << best;
        // One past the count that winsStopAtTheLimit still reads.
        QTest::newRow("wins beyond the limit") << QByteArray(", 3, ") << QByteArray(", 1000000001, ") << best;
        // The date must have no zone, so the trailing "Z" is refused.
        QTest::newRow("date with a zone") << QByteArray("14:07:09\"") << QByteArray("14:07:09Z\"") << best;
        // Removing "T14:07:09" leaves only the date.
        QTest::newRow("date only") << QByteArray("T14:07:09") << QByteArray() << best;
        // 2023 is not a leap year.
        QTest::newRow("no such day") << QByteArray("2024-03-05") << QByteArray("2023-02-29") << best;
        QTest::newRow("no such hour") << QByteArray("14:07:09") << QByteArray("24:07:09") << best;
        // Year 0 is refused.
        QTest::newRow("year 0") << QByteArray("2024-03-05") << QByteArray("0000-03-05") << best;
        QTest::newRow("date as a number") << QByteArray("\"2024-03-05T14:07:09\"") << QByteArray("45356.5") << best;
        // Made below: a file one byte past the limit.
        QTest::newRow("too large") << QByteArray() << QByteArray() << "Tiedosto on liian suuri (yli 32 Mt).";
    }
    void damagedFileKept()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QString, reason);
        QByteArray content = kOneResult;
        // A row with an empty `from` writes `to` as the whole file.
        if (from.isEmpty()) {
            content = to;
        } else {
            // The check makes sure the replacement happens. Otherwise the row would test the good
            // file.
            QVERIFY2(content.contains(from), from.constData());
            content.replace(from, to);
        }
        QTemporaryDir dir;
        const OldFiles old(dir.path());
        const QString file = resultsPath(dir.path());
        fixtures::writeFile(file, content);
        // Only the "too large" row leaves the content empty. resize grows the file one byte past
        // kMaxPuzzleResultsBytes. The bytes are read back so the final comparison uses the real
        // file.
        if (content.isEmpty()) {
            QFile f(file);
            QVERIFY(f.resize(kMaxPuzzleResultsBytes + 1));
            content = fixtures::readFile(file);
        }

        const QString kept = "Tiedosto jätettiin ennalleen, eikä tehtävien tuloksia tallenneta, "
                             "ennen kuin se on korjattu.";
        const PuzzleResultsRead read = readPuzzleResults(dir.path());
        // A file that cannot be parsed turns recording off, and no results are given.
        QVERIFY(!read.recording());
        QVERIFY(read.results.players.empty());
        QVERIFY2(read.error.startsWith("Tehtävien tuloksia ei voitu lukea tiedostosta Tehtavat.json.\n" + reason),
                 qPrintable(read.error));
        QVERIFY2(read.error.endsWith(u'\n' + kept), qPrintable(read.error));
        // Exactly three lines: headline, reason, and the note that the file was kept. None of the
        // reasons holds a line break.
        QCOMPARE(read.error.count(u'\n'), 2);

        // The one-player read reports the same error word for word.
        const PuzzleBestsRead bests = readPuzzleBests(dir.path(), u"Anna");
        QCOMPARE(bests.error, read.error);
        QVERIFY(bests.bests.empty());

        // Recording refuses as well. Its headline differs, but the reason and the ending are the
        // same.
        const QString error = recordPuzzleWin(dir.path(), u"Anna", win(0x123ab, 20, 30.0f));
        QVERIFY2(error.startsWith("Tehtävän tulosta ei voitu tallentaa tiedostoon Tehtavat.json.\n" + reason),
                 qPrintable(error));
        QVERIFY(error.endsWith(u'\n' + kept));
        // The damaged file stays byte for byte, and the older files are untouched.
        QVERIFY(fixtures::readFile(file) == content);
        QVERIFY(old.untouched());
    }

    // An empty file holds nothing to lose: no results yet.
    void emptyFile()
    {
        QTemporaryDir dir;
        // A file of zero bytes means no results yet. "  \n", by contrast, is refused as not JSON.
        fixtures::writeFile(resultsPath(dir.path()), {});
        const PuzzleResultsRead read = readPuzzleResults(dir.path());
        QCOMPARE(read.error, QString());
        QVERIFY(read.results.players.empty());
        QCOMPARE(recordPuzzleWin(dir.path(), u"Anna", win(1, 20, 30.0f)), QString());
        QCOMPARE(readPuzzleBests(dir.path(), u"Anna").bests.size(), std::size_t(1));
    }

    // A file that cannot be read is reported and kept, whatever stands in its
    // way; recording waits until it reads again.
    void unreadableFile_data()
    {
        QTest::addColumn<QString>("trouble");
        QTest::addColumn<QString>("why");
        QTest::newRow("a folder in its place") << "a folder in its place" << "Tiedoston paikalla on kansio.";
        QTest::newRow("a file for the folder") << "a file for the folder" << "ei ole kansio.";
        QTest::newRow("no right to read it") << "no right to read it" << "Tiedostoa ei voitu avata.";
    }
    void unreadableFile()
    {
        QFETCH(QString, trouble);
        QFETCH(QString, why);
        QTemporaryDir dir;
        QString dataDir = dir.path();
        const QString file = resultsPath(dir.path());
        if (trouble == "a folder in its place") {
            QVERIFY(QDir(dir.path()).mkdir("Tehtavat.json"));
        } else if (trouble == "a file for the folder") {
            dataDir = fixtures::path(dir.path(), "game");
            fixtures::writeFile(dataDir, "x");
        } else {
            // Root ignores permission bits, so the row cannot be set up.
            if (geteuid() == 0)
                QSKIP("root reads every file");
            fixtures::writeFile(file, kOneResult);
            // Mode 0200 lets the owner write but not read, so opening the file for reading fails.
            QCOMPARE(chmod(QFile::encodeName(file).constData(), 0200), 0);
        }
        // This ending, "voidaan lukea", differs from the damaged-file ending "on korjattu".
        const QString kept = "Tiedosto jätettiin ennalleen, eikä tehtävien tuloksia tallenneta, "
                             "ennen kuin se voidaan lukea.";
        const PuzzleResultsRead read = readPuzzleResults(dataDir);
        QVERIFY(!read.recording());
        QVERIFY2(read.error.startsWith("Tehtävien tuloksia ei voitu lukea tiedostosta Tehtavat.json.\n"),
                 qPrintable(read.error));
        QVERIFY2(read.error.contains(why), qPrintable(read.error));
        QVERIFY(read.error.endsWith(u'\n' + kept));

        const QString error = recordPuzzleWin(dataDir, u"Anna", win(1, 20, 30.0f));
        QVERIFY2(error.startsWith("Tehtävän tulosta ei voitu tallentaa tiedostoon Tehtavat.json.\n"),
                 qPrintable(error));
        QVERIFY(error.endsWith(u'\n' + kept));
        // Read access is given back to show that the file was never rewritten.
        if (trouble == "no right to read it") {
            QCOMPARE(chmod(QFile::encodeName(file).constData(), 0600), 0);
            QCOMPARE(fixtures::readFile(file), kOneResult);
        }
    }

    // A folder that takes no file: the win is not recorded, and the player
    // is told why; a full disk leaves the old file whole.
    void unwritableFolder_data()
    {
        QTest::addColumn<QString>("trouble");
        QTest::addColumn<QString>("why");
        QTest::newRow("no folder") << "no folder" << "ei ole.";
        QTest::newRow("a file for the folder") << "a file for the folder" << "ei ole kansio.";
        QTest::newRow("a folder without write access") << "a folder without write access"
                                                       << "Kansioon ei voi kirjoittaa.";
        QTest::newRow("a full disk") << "a full disk" << "Levy voi olla täynnä";
    }
    void unwritableFolder()
    {
        QFETCH(QString, trouble);
        QFETCH(QString, why);
        QTemporaryDir dir;
        QString dataDir = dir.path();
        // `before` stays empty unless a file was written first. It decides which check runs at the
        // end.
        QByteArray before;
        std::optional<fixtures::DiskFullAt> full;
        if (trouble == "no folder") {
            dataDir = fixtures::path(dir.path(), "gone");
        } else if (trouble == "a file for the folder") {
            dataDir = fixtures::path(dir.path(), "game");
            fixtures::writeFile(dataDir, "x");
        } else if (trouble == "a folder without write access") {
            if (geteuid() == 0)
                QSKIP("root writes in every folder");
            // Mode 0500 lets the owner enter and list the folder but not create files in it.
            QCOMPARE(chmod(QFile::encodeName(dataDir).constData(), 0500), 0);
        } else {
            before = kOneResult;
            fixtures::writeFile(resultsPath(dataDir), before);
            // The 40-byte limit is below the size of kOneResult, so writing the new content fails
            // before it is complete. The old file must come through whole.
            full.emplace(40);
        }
        const QString error = recordPuzzleWin(dataDir, u"Ville", win(1, 20, 30.0f));
        // The limit is lifted before the checks, which read files.
        full.reset();
        // Restores the folder's rights so QTemporaryDir can remove it. For the other rows this
        // changes nothing.
        chmod(QFile::encodeName(dir.path()).constData(), 0700);
        QVERIFY2(error.startsWith("Tehtävän tulosta ei voitu tallentaa tiedostoon Tehtavat.json.\n"),
                 qPrintable(error));
        QVERIFY2(error.contains(why), qPrintable(error));
        // When a file existed it must be unchanged. Otherwise no file may have been created.
        if (!before.isEmpty())
            QCOMPARE(fixtures::readFile(resultsPath(dataDir)), before);
        else
            QVERIFY(!QFileInfo::exists(resultsPath(dataDir)));
    }

    // A win outside what a game can produce is refused rather than written
    // into a file the game would then refuse to read.
    void unrecordableWin_data()
    {
        QTest::addColumn<int>("moves");
        QTest::addColumn<float>("seconds");
        QTest::addColumn<QDateTime>("when");
        QTest::newRow("no moves") << 0 << 30.0f << kWhen;
        QTest::newRow("more moves than a game holds") << kMaxPuzzleMoves + 1 << 30.0f << kWhen;
        QTest::newRow("negative time") << 20 << -0.1f << kWhen;
        // nextafter gives the smallest float above kMaxPuzzleSeconds. The limit itself is recorded
        // in recordedWinsReadBack, and this value just above it is refused.
        QTest::newRow("time beyond the limit") << 20 << std::nextafter(kMaxPuzzleSeconds, 1e30f) << kWhen;
        QTest::newRow("time no number") << 20 << std::numeric_limits<float>::quiet_NaN() << kWhen;
        // A default QDateTime is invalid, so the win has no date.
        QTest::newRow("no date") << 20 << 30.0f << QDateTime();
    }
    void unrecordableWin()
    {
        QFETCH(int, moves);
        QFETCH(float, seconds);
        QFETCH(QDateTime, when);
        QTemporaryDir dir;
        fixtures::writeFile(resultsPath(dir.path()), kOneResult);
        // The exact message, two lines with nothing else, for every kind of impossible win.
        QCOMPARE(recordPuzzleWin(dir.path(), u"Anna", win(0x123ab, moves, seconds, when)),
                 QString("Tehtävän tulosta ei voitu tallentaa tiedostoon Tehtavat.json.\nTulos ei ole mahdollinen."));
        // The good file stays unchanged.
        QCOMPARE(fixtures::readFile(resultsPath(dir.path())), kOneResult);
    }

    // The new file takes the old one's mode, as the other data files do.
    void replacingKeepsTheMode()
    {
        QTemporaryDir dir;
        const QString file = resultsPath(dir.path());
        fixtures::writeFile(file, kOneResult);
        // 0604 is a mode chosen for the test, so matching it shows that the new file took the old
        // file's mode.
        QCOMPARE(chmod(QFile::encodeName(file).constData(), 0604), 0);
        QCOMPARE(recordPuzzleWin(dir.path(), u"Anna", win(1, 20, 30.0f)), QString());
        struct stat st {};
        QCOMPARE(stat(QFile::encodeName(file).constData(), &st), 0);
        // The mask keeps the permission and special bits and drops the file type.
        QCOMPARE(st.st_mode & 07777, mode_t(0604));
        // The file now holds the hand-written layout 0x123ab and layout 1.
        QCOMPARE(readPuzzleBests(dir.path(), u"Anna").bests.size(), std::size_t(2));
    }

    // Wins handed to the writer are written off the caller's thread, in the
    // order they came; a writer destroyed with wins still waiting writes
    // them first (the window closing right after a win).
    void writerKeepsOrderAndFinishes()
    {
        QTemporaryDir dir;
        {
            // The writer is destroyed at the end of this block. It must finish the queued wins
            // before the read below.
            WinWriter writer;
            // Odd k goes to Anna and even k to Ville, 15 wins each. Moves 40 - k and seconds 100 -
            // k give Anna at k = 29 her bests: 11 moves and 71 seconds.
            for (int k = 0; k < 30; ++k)
                writer.record(dir.path(), k % 2 ? "Anna" : "Ville", win(7, 40 - k, 100.0f - k, kWhen.addSecs(k)));
        }
        const PuzzleResultsRead read = readPuzzleResults(dir.path());
        QCOMPARE(read.error, QString());
        const PuzzleBest anna = read.results.bestsOf(u"Anna").at(7);
        QCOMPARE(anna.wins, 15);
        QCOMPARE(anna.moves, 11);
        QCOMPARE(anna.seconds, 71.0f);
        // Anna's last win is k = 29, 29 seconds after kWhen.
        QCOMPARE(anna.lastWin().secsTo(kWhen.addSecs(29)), 0);   // the last win came last
        QCOMPARE(read.results.bestsOf(u"Ville").at(7).wins, 15);

        // Failures are kept for the window, once each; the file is kept.
        WinWriter writer;
        // Valid JSON in the wrong shape, so both wins below fail.
        const QByteArray damaged = "[1,2,3]";
        fixtures::writeFile(resultsPath(dir.path()), damaged);
        writer.record(dir.path(), "Anna", win(7, 5, 10.0f));
        writer.record(dir.path(), "Anna", win(8, 5, 10.0f));
        const QString failures = writer.takeFailures();
        QCOMPARE(failures.count("Tehtävän tulosta ei voitu tallentaa tiedostoon Tehtavat.json."), 2);
        // takeFailures hands over the messages gathered so far and clears them, so a second call
        // gives an empty string.
        QCOMPARE(writer.takeFailures(), QString());
        // Failed writes leave the damaged file as it was.
        QCOMPARE(fixtures::readFile(resultsPath(dir.path())), damaged);
    }
};

QTEST_GUILESS_MAIN(TestPuzzleResults)
#include "tst_puzzleresults.moc"
