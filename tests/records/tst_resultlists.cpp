// The Top Ten and the own results: order, verification of what is shown,
// the tab columns, and pruning the results file.
#include <QtTest>

#include "records/fixtures.h"
#include "records/resultlists.h"
#include "records/resultsfile.h"

using namespace records;
using fixtures::result;

namespace {

// 1000000 / (2 moves + seconds) gives the score: 1200 for 400 moves in 33 s
// (1e6 / 833), 950 for 500 moves in 52.5 s (1e6 / 1052.5).
ResultRecord scored1200(const QString& name, double date = fixtures::dayAt())
{
    return result(name, 400, 33.0f, date);
}
ResultRecord scored950(const QString& name, double date = fixtures::dayAt())
{
    return result(name, 500, 52.5f, date);
}

// An edited score: high enough to come first, and caught by the verification.
ResultRecord tampered(ResultRecord r)
{
    r.score = 32000;
    return r;
}

std::vector<ResultRecord> resultsOf(const QString& name, int n)
{
    // Scores fall with the time: result k scores higher than result k + 1.
    std::vector<ResultRecord> out;
    for (int k = 0; k < n; ++k)
        out.push_back(result(name, 100, 100.0f + 10.0f * float(k)));
    return out;
}

QStringList names(const std::vector<TopTenRow>& rows)
{
    QStringList out;
    for (const auto& r : rows)
        out << r.name;
    return out;
}

QList<qsizetype> recordsOf(const OwnResults& own)
{
    QList<qsizetype> out;
    for (const auto& r : own.rows)
        out << r.record;
    return out;
}

}  // namespace

class TestResultLists : public QObject {
    Q_OBJECT
private slots:
    // Scores 950, 1200, -3, 1200, 32767 come out as indices 4, 1, 3, 0, 2: 32767 first, the two
    // 1200s in file order, then 950, and the negative score last. An empty input gives an empty
    // order.
    void orderIsByScoreThenFileOrder()
    {
        std::vector<ResultRecord> rs(5);
        const int scores[] = {950, 1200, -3, 1200, 32767};
        for (int i = 0; i < 5; ++i)
            rs[i].score = std::int16_t(scores[i]);
        QCOMPARE(scoreOrder(rs), (std::vector<qsizetype>{4, 1, 3, 0, 2}));
        QVERIFY(scoreOrder({}).empty());
    }

    // A few results and a large file are ordered by different means; both
    // put the higher score first and keep equal scores in file order.
    void orderOfSmallAndLargeFiles_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("ten") << 10;
        QTest::newRow("just below a large file") << 4095;
        QTest::newRow("large file") << 20000;
    }
    void orderOfSmallAndLargeFiles()
    {
        QFETCH(int, count);
        std::vector<ResultRecord> rs(count);
        std::vector<std::pair<int, qsizetype>> expected;
        for (int i = 0; i < count; ++i) {
            // Many ties, both signs, and the two ends of the range.
            const int score = i % 97 == 0 ? 32767 : i % 89 == 0 ? -32768 : (i * 7919) % 600 - 200;
            rs[i].score = std::int16_t(score);
            // Sorting pairs of (negated score, index) in ascending order gives the expected order:
            // higher score first, then the lower file index. Negating -32768 gives 32768, which
            // still fits in an int.
            expected.push_back({-score, i});
        }
        std::sort(expected.begin(), expected.end());
        std::vector<qsizetype> want;
        for (const auto& e : expected)
            want.push_back(e.second);
        QCOMPARE(scoreOrder(rs), want);
    }

    void higherScoreFirstInBothLists()
    {
        // Anna has two results. The Top Ten shows her only once, at her best.
        const std::vector<ResultRecord> rs{scored950("Anna"), scored1200("Ville"), scored1200("Anna")};
        QCOMPARE(rs[0].score, 950);
        QCOMPARE(rs[1].score, 1200);
        const auto top = records::topTenRows(rs, fixtures::finnish());
        QCOMPARE(names(top), (QStringList{"Ville", "Anna"}));
        // The record field is the 1-based position in the file. Here Anna's 1200 is rs[2], so its
        // record is 3.
        QCOMPARE(top[1].record, 3);   // Anna's 1200 stands for her
        QCOMPARE(top[0].rank, 1);
        QCOMPARE(top[1].rank, 2);

        // The own list keeps every result of the named player, best first. That gives records 3
        // and 1 for rs[2] and rs[0].
        const OwnResults own = ownResultRows(rs, u"Anna", fixtures::finnish());
        QCOMPARE(recordsOf(own), (QList<qsizetype>{3, 1}));
        QCOMPARE(own.rows[0].score, 1200);
        QCOMPARE(own.rows[1].score, 950);
    }

    void topTenWalk_data()
    {
        QTest::addColumn<QList<int>>("scores");   // negative: a tampered record
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("expected");
        // Names are compared as whole strings. "Ann" is not merged into "Anna", and Anna's 700 is
        // dropped because her 900 already stands.
        QTest::newRow("Anna and Ann, Anna twice")
            << QList<int>{900, 800, 700} << QStringList{"Anna", "Ann", "Anna"}
            << QStringList{"Anna", "Ann"};
        // Case matters, so "anna" and "Anna" are two players.
        QTest::newRow("names differing in case")
            << QList<int>{900, 800} << QStringList{"anna", "Anna"} << QStringList{"anna", "Anna"};
        // An empty name and a name of spaces count as one player. Only the better of the two, 900,
        // is listed.
        QTest::newRow("blank names are one player")
            << QList<int>{900, 800, 700} << QStringList{"", "   ", "Ville"} << QStringList{"", "Ville"};
        // Anna's tampered 900 is skipped, and her valid 700 takes her place after Ville's 800.
        QTest::newRow("edited best record, next valid one stands")
            << QList<int>{-900, 800, 700} << QStringList{"Anna", "Ville", "Anna"}
            << QStringList{"Ville", "Anna"};
        QTest::newRow("only edited records")
            << QList<int>{-900, -800} << QStringList{"Anna", "Anna"} << QStringList{};
        // p1 has the lowest score of eleven players and is the one left out.
        QTest::newRow("eleven players, ten shown")
            << QList<int>{200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200}
            << QStringList{"p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8", "p9", "p10", "p11"}
            << QStringList{"p11", "p10", "p9", "p8", "p7", "p6", "p5", "p4", "p3", "p2"};
    }
    void topTenWalk()
    {
        QFETCH(QList<int>, scores);
        QFETCH(QStringList, names);
        QFETCH(QStringList, expected);
        std::vector<ResultRecord> rs;
        for (int i = 0; i < scores.size(); ++i) {
            // A game of 0 moves in t seconds scores Int(1e6 / t).
            const float t = float(1e6 / (std::abs(scores[i]) + 0.5));
            rs.push_back(result(names[i], 0, t));
            QCOMPARE(int(rs.back().score), std::abs(scores[i]));
            if (scores[i] < 0)
                rs.back() = tampered(rs.back());
        }
        const auto rows = records::topTenRows(rs, fixtures::finnish());
        QCOMPARE(::names(rows), expected);
        for (int i = 0; i < int(rows.size()); ++i)
            QCOMPARE(rows[i].rank, i + 1);
    }

    void columns_data()
    {
        QTest::addColumn<int>("moves");
        QTest::addColumn<float>("seconds");
        QTest::addColumn<int>("topMovesTab");
        QTest::addColumn<int>("topSecondsTab");
        QTest::addColumn<int>("ownMovesTab");
        QTest::addColumn<int>("ownSecondsTab");
        // The tab columns move one place left when moves reach three digits (99 to 100) and when
        // seconds reach 100.0. The last row shows that 3005.5 s moves them no further than 100.0 s
        // does.
        QTest::newRow("99 moves, 99.9 s") << 99 << 99.9f << 24 << 30 << 15 << 21;
        QTest::newRow("100 moves") << 100 << 99.9f << 23 << 30 << 14 << 21;
        QTest::newRow("100.0 s") << 99 << 100.0f << 24 << 29 << 15 << 20;
        QTest::newRow("both") << 250 << 3005.5f << 23 << 29 << 14 << 20;
    }
    void columns()
    {
        QFETCH(int, moves);
        QFETCH(float, seconds);
        const std::vector<ResultRecord> rs{result("Anna", moves, seconds, fixtures::dayAt())};
        const auto top = records::topTenRows(rs, fixtures::finnish());
        QCOMPARE(top.size(), std::size_t(1));
        QCOMPARE(top[0].moves, moves);
        QCOMPARE(top[0].seconds, seconds);
        QTEST(top[0].movesTab, "topMovesTab");
        QTEST(top[0].secondsTab, "topSecondsTab");
        // The two lists format the same moment differently: the Top Ten uses padded day, month and
        // two-digit year with two spaces before the time, and the own list uses unpadded day and
        // month, a four-digit year, and seconds.
        QCOMPARE(top[0].date, QString("05.03.24  14.07"));

        const OwnResults own = ownResultRows(rs, u"Anna", fixtures::finnish());
        QCOMPARE(own.rows.size(), std::size_t(1));
        QVERIFY(own.rows[0].valid);
        QCOMPARE(own.rows[0].moves, moves);
        QTEST(own.rows[0].movesTab, "ownMovesTab");
        QTEST(own.rows[0].secondsTab, "ownSecondsTab");
        QCOMPARE(own.rows[0].date, QString("5.3.2024 14.07.09"));
    }

    void ownListShowsTheBestTenWithFailures()
    {
        // Before the edits Anna's scores fall with k. After the insert at index 3, her results
        // from k = 3 on sit one index later in rs.
        std::vector<ResultRecord> rs = resultsOf("Anna", 12);
        rs.insert(rs.begin() + 3, scored950("Ville"));   // another player in between
        rs[1] = tampered(rs[1]);                         // Anna's second best
        // rs[5] was Anna's result k = 4. Renamed to "anna", it no longer matches, so 11 of her 12
        // results remain and count is 11. Only ten of them get rows.
        rs[5].name[0] = 'a';                             // no longer Anna's
        const OwnResults own = ownResultRows(rs, u"Anna", fixtures::finnish());
        QCOMPARE(own.count, 11);
        QCOMPARE(own.rows.size(), std::size_t(10));
        // The edited result sorts first; it keeps its row with the reason.
        QCOMPARE(own.rows[0].record, 2);
        QVERIFY(!own.rows[0].valid);
        QCOMPARE(own.rows[0].message, QString("  pisteet ei täsmää"));
        QVERIFY(own.rows[1].valid);
        QCOMPARE(own.rows[1].record, 1);
        // Unlike record, pruneIndex is a 0-based index into the file. It is 12 here, the last
        // element of rs, which is Anna's lowest result and the one not shown.
        QCOMPARE(own.pruneIndex, qsizetype(rs.size() - 1));   // the lowest, last in the file

        QVERIFY(ownResultRows(rs, u"Nobody", fixtures::finnish()).rows.empty());
        // A trailing space makes the name match none of Anna's results.
        QCOMPARE(ownResultRows(rs, u"Anna ", fixtures::finnish()).count, 0);
    }

    void equalScoresPruneTheLaterOne()
    {
        std::vector<ResultRecord> rs = resultsOf("Anna", 10);
        // Each of these two scores 1e6 / (200 + 300) = 2000, below the lowest of the first ten
        // (1e6 / 390 = 2564). They tie, so the later one, index 11, is the one pruned.
        rs.push_back(result("Anna", 100, 300.0f, fixtures::dayAt(1)));
        rs.push_back(result("Anna", 100, 300.0f, fixtures::dayAt(2)));
        QCOMPARE(rs[10].score, rs[11].score);
        QCOMPARE(ownResultRows(rs, u"Anna").pruneIndex, 11);
    }

    void pruning_data()
    {
        // Each record is 50 bytes. With 11 results Ville gets 6, one for each even k, so the file
        // starts at 17 records. One showing prunes one of Anna's, leaving 16. With 13 results the
        // file goes 20, 19, 18, 17, and then stays put once Anna is down to ten.
        QTest::addColumn<int>("results");          // Anna's; Ville has one for every two
        QTest::addColumn<QList<int>>("lengths");   // of the file after each showing
        QTest::newRow("10: nothing") << 10 << QList<int>{15 * 50, 15 * 50};
        QTest::newRow("11: one") << 11 << QList<int>{16 * 50, 16 * 50};
        QTest::newRow("13: one per showing") << 13 << QList<int>{19 * 50, 18 * 50, 17 * 50, 17 * 50};
    }
    void pruning()
    {
        QFETCH(int, results);
        QFETCH(QList<int>, lengths);
        QTemporaryDir dir;
        // A separate current directory lets the test check that no scratch file is left behind
        // there.
        QTemporaryDir cwd;
        const QString old = QDir::currentPath();
        QDir::setCurrent(cwd.path());

        // Anna's two lowest are a 950 early in the file and a 1200 late in it.
        std::vector<ResultRecord> annas = resultsOf("Anna", results - 2);
        // resultsOf scores stay at 2500 or more here (1e6 / 400 at k = 10). That makes the 950 at
        // the front and the 1200 at the back Anna's two lowest, pruned on the first and second
        // showings.
        annas.insert(annas.begin(), scored950("Anna"));
        annas.push_back(scored1200("Anna"));
        std::vector<ResultRecord> rs;
        for (int k = 0; k < results; ++k) {
            rs.push_back(annas[k]);
            if (k % 2 == 0)
                rs.push_back(scored1200("Ville"));
        }
        fixtures::writeResults(dir.path(), rs);
        const QString file = fixtures::path(dir.path(), "Tulos.dat");

        for (int showing = 0; showing < lengths.size(); ++showing) {
            const QByteArray before = fixtures::readFile(file);
            const OwnResults own = ownResults(dir.path(), u"Anna", fixtures::finnish());
            QCOMPARE(own.error, QString());
            QCOMPARE(int(own.rows.size()), qMin(10, int(own.count)));
            const QByteArray after = fixtures::readFile(file);
            QCOMPARE(int(after.size()), lengths[showing]);
            if (own.pruneIndex >= 0) {
                // Exactly the player's lowest is gone; the rest keep their order.
                QByteArray kept = before;
                // Removing the 50 bytes at pruneIndex from the old contents must give exactly the
                // new file, so no other record moved or changed.
                kept.remove(own.pruneIndex * 50, 50);
                QCOMPARE(after, kept);
                const int removed = ResultRecord::fromBytes(before.constData() + own.pruneIndex * 50).score;
                // From the third showing on, any removed score is accepted, and only the bound on
                // the next line is checked.
                QCOMPARE(removed, showing == 0 ? 950 : showing == 1 ? 1200 : removed);
                // The removed result must not outscore the lowest one still shown.
                QVERIFY(removed <= own.rows.back().score);
            } else {
                QCOMPARE(after, before);
            }
        }
        QVERIFY(!QFileInfo::exists(QDir(cwd.path()).filePath("temp")));
        QCOMPARE(QDir(cwd.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
        // Only the results file remains in the data directory, with no leftover scratch copy.
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"Tulos.dat"});
        QDir::setCurrent(old);
    }

    void failedPruningLeavesTheFileIntact()
    {
        QTemporaryDir dir;
        const std::vector<ResultRecord> rs = resultsOf("Anna", 11);
        fixtures::writeResults(dir.path(), rs, "tail");
        const QString file = fixtures::path(dir.path(), "Tulos.dat");
        const QByteArray before = fixtures::readFile(file);
        OwnResults own;
        {
            // The block ends the simulated full disk before the file is read back for comparison.
            fixtures::DiskFullAt full(100);   // the new file cannot be written
            own = ownResults(dir.path(), u"Anna", fixtures::finnish());
        }
        // The message starts with the fixed Finnish text and a newline. The full text is printed
        // if the check fails.
        QVERIFY2(own.error.startsWith("Tiedostoa Tulos.dat ei voitu karsia; se jäi ennalleen.\n"),
                 qPrintable(own.error));
        // A failed pruning reports -1, as if nothing had been pruned, yet the ten rows are still
        // built.
        QCOMPARE(own.pruneIndex, -1);
        QCOMPARE(own.rows.size(), std::size_t(10));   // the list is still shown
        QCOMPARE(fixtures::readFile(file), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"Tulos.dat"});
    }

    void missingFileGivesEmptyLists()
    {
        QTemporaryDir dir;
        const TopTen top = topTen(dir.path(), fixtures::finnish());
        QCOMPARE(top.error, QString());
        QVERIFY(top.rows.empty());
        const OwnResults own = ownResults(dir.path(), u"Anna", fixtures::finnish());
        QVERIFY(own.rows.empty());
        QCOMPARE(own.count, 0);
        // The results file reads as empty, because neither list put any records into it.
        QCOMPARE(QFileInfo(fixtures::path(dir.path(), "Tulos.dat")).size(), 0);
    }
};

// The test runs without a GUI application. The moc include is needed because the Q_OBJECT class is
// declared in this .cpp.
QTEST_GUILESS_MAIN(TestResultLists)
#include "tst_resultlists.moc"
