// The name scan behind the name box: known names and the latest player.
#include <QtTest>

#include "records/fixtures.h"
#include "records/namescan.h"

using namespace records;
using fixtures::dayAt;

namespace {

// Writes Vipa1.dat from saved-game records that set only a name and a date, then any raw tail
// bytes, which make no whole record.
void writeSaved(const QString& dir, const QList<QPair<QString, double>>& records, const QByteArray& tail = {})
{
    QByteArray bytes;
    for (const auto& [name, date] : records)
        bytes += fixtures::savedRecord(name, date);
    fixtures::writeFile(fixtures::path(dir, "Vipa1.dat"), bytes + tail);
}

// Writes Tulos.dat with a fixed 60 moves and 90 seconds, because the scan reads only names and
// dates.
void writeResults(const QString& dir, const QList<QPair<QString, double>>& records, const QByteArray& tail = {})
{
    std::vector<ResultRecord> rs;
    for (const auto& [name, date] : records)
        rs.push_back(fixtures::result(name, 60, 90.0f, date));
    fixtures::writeResults(dir, rs, tail);
}

}  // namespace

class TestNameScan : public QObject {
    Q_OBJECT
private slots:
    // Missing files are not an error. The scan creates both as empty files and reports no names
    // and no latest player.
    void bothFilesMissing()
    {
        QTemporaryDir dir;
        const NameScan scan = scanNames(dir.path());
        QCOMPARE(scan.error, QString());
        QVERIFY(scan.names.isEmpty());
        QVERIFY(!scan.hasLatest);
        for (const char* file : {"Vipa1.dat", "Tulos.dat"}) {
            QVERIFY(QFileInfo(fixtures::path(dir.path(), file)).isFile());
            QCOMPARE(QFileInfo(fixtures::path(dir.path(), file)).size(), 0);
        }
    }

    void distinctNames()
    {
        QTemporaryDir dir;
        // "  Ville  " shows that stored names are trimmed. "Anna" is saved twice to show that
        // repeats are dropped.
        writeSaved(dir.path(), {{"Anna", dayAt(0)}, {"  Ville  ", dayAt(1)}, {"Anna", dayAt(2)}});
        // The "partial" tail is a cut-off record after the whole ones, and the scan must skip it
        // without an error.
        writeResults(dir.path(), {{"Ville", dayAt(3)}, {"Ann", dayAt(0)}, {"Annamari", dayAt(0)},
                                  {"anna", dayAt(0)}, {"nn", dayAt(0)}, {"", dayAt(0)}, {"Anna", dayAt(0)}},
                     "partial");
        const NameScan scan = scanNames(dir.path());
        // Names keep the order in which they first appear, saved games before results. Matching is
        // exact after trimming: letter case counts, "Ann", "nn" and "Annamari" stay apart from
        // "Anna", and the blank name is never listed.
        QCOMPARE(scan.names, (QStringList{"Anna", "Ville", "Ann", "Annamari", "anna", "nn"}));
        QCOMPARE(scan.error, QString());
    }

    void latestPlayer_data()
    {
        QTest::addColumn<double>("savedDate");
        QTest::addColumn<double>("resultDate");
        QTest::addColumn<QString>("latest");
        // Saved "Vilma" and won "Ossi" around a day of others' records.
        QTest::newRow("saved yesterday beats a result the day before") << dayAt(-1) << dayAt(-2) << "Vilma";
        // The other rows' records are all older, so only Vilma's save and Ossi's win compete.
        QTest::newRow("result yesterday beats a save the day before") << dayAt(-2) << dayAt(-1) << "Ossi";
        // With equal dates Vilma wins because saved games are read first. A later record replaces
        // the current latest only when its date is strictly later.
        QTest::newRow("equal dates: saved games are read first") << dayAt(-1) << dayAt(-1) << "Vilma";
    }
    void latestPlayer()
    {
        QFETCH(double, savedDate);
        QFETCH(double, resultDate);
        QFETCH(QString, latest);
        QTemporaryDir dir;
        // The other players' dates run from -6 to -3 days, so they never become the latest.
        writeSaved(dir.path(), {{"Pekka", dayAt(-5)}, {"Vilma", savedDate}, {"Liisa", dayAt(-4)}});
        writeResults(dir.path(), {{"Matti", dayAt(-3)}, {"Ossi", resultDate}, {"Aino", dayAt(-6)}});
        const NameScan scan = scanNames(dir.path());
        QVERIFY(scan.hasLatest);
        QCOMPARE(scan.latestName, latest);
    }

    // The latest record has a blank name, so hasLatest is set and latestName stays empty. The
    // blank name is still not listed.
    void blankNamedLatestGame()
    {
        QTemporaryDir dir;
        writeSaved(dir.path(), {{"Anna", dayAt(0)}});
        writeResults(dir.path(), {{"", dayAt(1)}, {"Ville", dayAt(-1)}});
        const NameScan scan = scanNames(dir.path());
        QVERIFY(scan.hasLatest);
        QCOMPARE(scan.latestName, QString());
        QCOMPARE(scan.names, (QStringList{"Anna", "Ville"}));
    }

    // Dates of 0.0 and below never count as latest, so hasLatest stays false even though both
    // names are listed.
    void noDateAfterTheZeroDate()
    {
        QTemporaryDir dir;
        writeSaved(dir.path(), {{"Anna", 0.0}, {"Ville", -3.5}});
        const NameScan scan = scanNames(dir.path());
        QVERIFY(!scan.hasLatest);
        QCOMPARE(scan.names, (QStringList{"Anna", "Ville"}));
    }

    // A name holding a control character is neither listed nor preselected,
    // however late its record; the names around it are.
    void namesWithControlCharactersLeftOut_data()
    {
        QTest::addColumn<QByteArray>("junk");
        QTest::newRow("tab") << QByteArray("Ann\ta");
        QTest::newRow("escape") << QByteArray("\x1b[2J");
        QTest::newRow("line feed") << QByteArray("Anna\nBertta");
        QTest::newRow("delete") << QByteArray("Ville\x7f");
        // 0x81 decodes to U+0081, a control character, so this name is left out like the others.
        QTest::newRow("byte without a character") << QByteArray("Vi\x81lle");
    }

    // The junk name carries the latest date in both files (days 2 and 3), so it would be
    // preselected if it were kept. Ville, at day 1, is later than Anna and becomes the latest
    // instead.
    void namesWithControlCharactersLeftOut()
    {
        QFETCH(QByteArray, junk);
        QTemporaryDir dir;
        writeSaved(dir.path(), {{"Anna", dayAt(0)}, {fromCp1252(junk), dayAt(2)}});
        writeResults(dir.path(), {{fromCp1252(junk), dayAt(3)}, {"Ville", dayAt(1)}});
        const NameScan scan = scanNames(dir.path());
        QCOMPARE(scan.names, (QStringList{"Anna", "Ville"}));
        QVERIFY(scan.hasLatest);
        QCOMPARE(scan.latestName, QStringLiteral("Ville"));
    }

    // A file where the folder should be makes both files fail. The one error names each of them,
    // and no names are returned.
    void unreadableFolderIsReported()
    {
        QTemporaryDir dir;
        const QString notAFolder = fixtures::path(dir.path(), "game");
        fixtures::writeFile(notAFolder, "x");
        const NameScan scan = scanNames(notAFolder);
        QVERIFY(scan.names.isEmpty());
        QVERIFY(scan.error.contains("Vipa1.dat") && scan.error.contains("Tulos.dat"));
    }
};

QTEST_GUILESS_MAIN(TestNameScan)
#include "tst_namescan.moc"
