// Scoring a won game, the result record with its check field, verification,
// and appending to the results file.
#include <QtTest>

#include "records/fixtures.h"
#include "records/resultrecord.h"
#include "records/resultsfile.h"
#include "records/scoring.h"
#include "records/scramble.h"

using namespace records;
using Failure = Verification::Failure;

Q_DECLARE_METATYPE(records::Verification::Failure)

namespace {

// The record's check field holds the check text after scrambling, as forgedScoreInBothPlaces
// writes it. Applying scrambled to the field's kCheckSize bytes gives the plain text back.
QByteArray checkOf(const ResultRecord& r)
{
    return scrambled(QByteArrayView(r.checkField.data(), ResultRecord::kCheckSize));
}

// The value is read through std::uint8_t, so a byte above 127 comes back as 128..255 and not
// negative. For example, byte 22 of the 300.5 s game reads as 189.
int at(const QByteArray& text, int position)   // 1-based, as the check text counts
{
    return std::uint8_t(text[position - 1]);
}

}  // namespace

class TestResults : public QObject {
    Q_OBJECT
private slots:
    void scoring_data()
    {
        QTest::addColumn<int>("moves");
        QTest::addColumn<float>("saveTime");
        QTest::addColumn<int>("tenths");
        QTest::addColumn<int>("points");
        // Each row gives the inputs, then the expected tenths and points. For example, 83.4 s is
        // 834 tenths, and 57 moves at that time score 5065.
        QTest::newRow("57 moves, 83.4 s") << 57 << 83.4f << 834 << 5065;
        QTest::newRow("120 moves, 300.5 s") << 120 << 300.5f << 3005 << 1850;
        QTest::newRow("long game, 5000 s") << 150 << 5000.0f << 50000 << 188;
        // Beyond 6553.5 s the time is recorded as 6553.5 s and scored so.
        QTest::newRow("longer game, 7000 s") << 150 << 7000.0f << 65535 << 145;
        // With 5 moves in 0.5 s, the score stops at 32767.
        QTest::newRow("score clamped") << 5 << 0.5f << 5 << 32767;
    }
    void scoring()
    {
        QFETCH(int, moves);
        QFETCH(float, saveTime);
        QFETCH(int, tenths);
        QFETCH(int, points);
        const Score s = scoreGame(moves, saveTime);
        QCOMPARE(s.tenths, tenths);
        QCOMPARE(s.points, points);
        // The seconds are the tenths divided by 10 in double, then narrowed to float: 834 gives
        // 83.4f.
        QCOMPARE(s.seconds, float(tenths / 10.0));

        // The record holds the same, and verifies.
        const ResultRecord r = makeResult(u"Anna", moves, saveTime, fixtures::dayAt());
        QCOMPARE(int(r.score), points);
        const QByteArray d = checkOf(r);
        // Each number is stored high byte first. For example, a score of 1850 is 7 * 256 + 58, so
        // position 17 holds 7 and position 18 holds 58.
        QCOMPARE(256 * at(d, 17) + at(d, 18), points);
        QCOMPARE(256 * at(d, 19) + at(d, 20), moves);
        QCOMPARE(256 * at(d, 21) + at(d, 22), tenths);
        const Verification v = verify(r);
        QVERIFY(v.valid());
        QCOMPARE(v.score, points);
        QCOMPARE(v.moves, moves);
        QCOMPARE(v.seconds, s.seconds);
    }

    void checkTextLayout()
    {
        const ResultRecord r = makeResult(u"Anna", 120, 300.5f, fixtures::dayAt());
        const QByteArray d = checkOf(r);
        // A short name is padded with blanks up to 16 characters.
        QCOMPARE(d.first(16), QByteArray("Anna            "));
        QCOMPARE(at(d, 17), 1850 / 256);
        QCOMPARE(at(d, 18), 1850 % 256);
        QCOMPARE(at(d, 19), 0);
        QCOMPARE(at(d, 20), 120);
        // 3005 tenths is 11 * 256 + 189.
        QCOMPARE(at(d, 21), 11);
        QCOMPARE(at(d, 22), 189);
        int sum = 0;
        for (int i = 1; i <= 22; ++i)
            sum += at(d, i);
        // Positions 23 and 24 hold the sum of positions 1..22, high byte first.
        QCOMPARE(256 * at(d, 23) + at(d, 24), sum);
        // The record is 50 bytes, and fromBytes followed by toBytes gives back the same bytes.
        QCOMPARE(r.toBytes().size(), 50);
        QCOMPARE(ResultRecord::fromBytes(r.toBytes().constData()).toBytes(), r.toBytes());
    }

    void sixteenCharacterName()
    {
        const ResultRecord r = makeResult(u"Aleksanteri Kivi", 57, 83.4f, fixtures::dayAt());
        // A name of exactly 16 characters fills the field with no padding blank.
        QCOMPARE(QByteArray(r.name.data(), 16), QByteArray("Aleksanteri Kivi"));
        QCOMPARE(checkOf(r).first(16), QByteArray("Aleksanteri Kivi"));
        QVERIFY(verify(r).valid());
    }

    void tampering_data()
    {
        // Offsets count from 0. The rows show that byte 1 lies in the name, byte 20 in the date,
        // byte 24 in the score, and bytes 26..49 in the check field.
        QTest::addColumn<int>("offset");   // byte of the 50-byte record changed
        QTest::addColumn<Failure>("failure");
        QTest::newRow("score alone") << 24 << Failure::Score;
        QTest::newRow("one letter of the name") << 1 << Failure::Name;
        // There are 24 rows, one for each check byte, from offset 26 to 49, the last byte of the
        // record.
        for (int i = 0; i < 24; ++i)
            QTest::addRow("check byte %d", i + 1) << 26 + i << Failure::Checksum;
        // The date is not part of the check text, so changing it is not caught.
        QTest::newRow("date") << 20 << Failure::None;
    }
    void tampering()
    {
        QFETCH(int, offset);
        QFETCH(Failure, failure);
        QByteArray bytes = makeResult(u"Anna", 57, 83.4f, fixtures::dayAt()).toBytes();
        // XOR with 0x01 flips the lowest bit, so the byte always changes, whatever its value.
        bytes[offset] = char(bytes[offset] ^ 0x01);
        const Verification v = verify(ResultRecord::fromBytes(bytes.constData()));
        QCOMPARE(v.failure, failure);
        // The array is indexed by int(failure). Its order therefore has to follow the enum's
        // values: None with no message, then Checksum, Name and Score.
        const QString messages[] = {QString(), "  tarkistussumma ei täsmää", "  nimi ei täsmää",
                                    "  pisteet ei täsmää"};
        QCOMPARE(v.message(), messages[int(failure)]);
    }

    // A record whose score and check agree with each other but not with the
    // formula is caught as well.
    void forgedScoreInBothPlaces()
    {
        ResultRecord r = makeResult(u"Anna", 57, 83.4f, fixtures::dayAt());
        // The check text is built with a forged score of 9000, the real 57 moves and 834 tenths,
        // then scrambled and stored. Because the stored score is set to match, the check passes;
        // verify still reports Score because scoreGame(57, 83.4) is 5065.
        QByteArray check = checkText(QByteArrayView(r.name.data(), 16), 9000, 57, 834);
        scramble(check);
        std::copy(check.begin(), check.end(), r.checkField.begin());
        r.score = 9000;
        QCOMPARE(verify(r).failure, Failure::Score);
    }

    void clockTimes_data()
    {
        QTest::addColumn<float>("clock");
        QTest::addColumn<float>("start");
        QTest::addColumn<float>("win");
        QTest::addColumn<float>("save");
        // winTime rounds half a tenth up (100.25 gives 100.3). saveTimeOf drops it (100.25 gives
        // 100.2).
        QTest::newRow("half a tenth goes up") << 1000.25f << 900.0f << 100.3f << 100.2f;
        QTest::newRow("just below") << 1000.23f << 900.0f << 100.2f << 100.2f;
        // Near 36000 a float steps by 0.00390625, so 35916.6f is held as 35916.6015625. The
        // difference is then 83.3984375: winTime rounds it to 83.4, while saveTimeOf gives 83.3.
        QTest::newRow("single-precision clock") << 36000.0f << 35916.6f << 83.4f << 83.3f;
    }
    void clockTimes()
    {
        QFETCH(float, clock);
        QFETCH(float, start);
        QFETCH(float, win);
        QFETCH(float, save);
        QCOMPARE(winTime(clock, start), win);
        QCOMPARE(saveTimeOf(clock - start), save);
    }

    void timeSplit_data()
    {
        QTest::addColumn<float>("saveTime");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<float>("seconds");
        QTest::newRow("59.9") << 59.9f << 0 << 59.9f;
        QTest::newRow("60.0") << 60.0f << 1 << 0.0f;
        QTest::newRow("83.4") << 83.4f << 1 << 23.4f;
        QTest::newRow("119.9") << 119.9f << 1 << 59.9f;
        // 6553.5 s is 109 * 60 = 6540 s plus 13.5 s.
        QTest::newRow("6553.5") << 6553.5f << 109 << 13.5f;
        // Times only a damaged file could bring: the minutes stay in range.
        QTest::newRow("1e30") << 1e30f << kMaxMinutes << 1e30f;
        // A NaN time gives 0 minutes and leaves the seconds as NaN.
        QTest::newRow("no number") << std::numeric_limits<float>::quiet_NaN() << 0
                                   << std::numeric_limits<float>::quiet_NaN();
    }
    void timeSplit()
    {
        QFETCH(float, saveTime);
        QFETCH(int, minutes);
        QFETCH(float, seconds);
        const MinutesSeconds t = splitTime(saveTime);
        QCOMPARE(t.minutes, minutes);
        QCOMPARE(t.seconds, seconds);
    }

    void numbers_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("tenths") << 83.4f << "83.4";
        QTest::newRow("seconds of a split") << 23.4f << "23.4";
        QTest::newRow("whole") << 60.0f << "60";
        QTest::newRow("zero") << 0.0f << "0";
        QTest::newRow("below one") << 0.1f << "0.1";
        QTest::newRow("longest time") << 6553.5f << "6553.5";
        // Up to 100000 the number is written in full; 1e8 comes out in exponent form.
        QTest::newRow("hundred thousand") << 100000.0f << "100000";
        QTest::newRow("huge") << 1e8f << "1e+08";
    }
    void numbers()
    {
        QFETCH(float, value);
        QFETCH(QString, text);
        QCOMPARE(formatNumber(value), text);
        // The integer overload is checked in every row.
        QCOMPARE(formatNumber(5065), QString("5065"));
    }

    void appendAfterTheLastWholeRecord()
    {
        QTemporaryDir dir;
        const QString file = fixtures::path(dir.path(), "Tulos.dat");
        const ResultRecord first = fixtures::result("Anna", 57, 83.4f);
        const ResultRecord second = fixtures::result("Ville", 120, 300.5f);
        const ResultRecord third = fixtures::result("Liisa", 80, 95.0f);

        // An empty string means the write succeeded.
        QCOMPARE(appendResult(dir.path(), first), QString());   // creates the file
        QCOMPARE(fixtures::readFile(file), first.toBytes());

        // A partial record at the end is overwritten by the next one.
        fixtures::writeFile(file, first.toBytes() + second.toBytes() + QByteArray(20, 'x'));
        // The 120 bytes hold two whole records; the 20 trailing bytes are not counted as a record.
        QCOMPARE(readResults(dir.path()).records.size(), std::size_t(2));
        // The third record is written at offset 100, over the 20 'x' bytes, so the file ends with
        // whole records only.
        QCOMPARE(appendResult(dir.path(), third), QString());
        QCOMPARE(fixtures::readFile(file), first.toBytes() + second.toBytes() + third.toBytes());
        const ResultsRead read = readResults(dir.path());
        QCOMPARE(read.error, QString());
        QCOMPARE(read.records.size(), std::size_t(3));
        QCOMPARE(read.records[2].toBytes(), third.toBytes());
    }

    void readingCreatesAMissingFile()
    {
        QTemporaryDir dir;
        const ResultsRead read = readResults(dir.path());
        QCOMPARE(read.error, QString());
        QVERIFY(read.records.empty());
        // Reading a folder with no results file leaves an empty file behind.
        QVERIFY(QFileInfo(fixtures::path(dir.path(), "Tulos.dat")).isFile());
    }

    void failuresAreReported()
    {
        QTemporaryDir dir;
        // A data folder that is no folder: nothing can be created in it.
        const QString notAFolder = fixtures::path(dir.path(), "game");
        // A plain file named "game" stands where the data folder should be, so both writing and
        // creating the results file fail.
        fixtures::writeFile(notAFolder, "x");
        const QString error = appendResult(notAFolder, fixtures::result("Anna", 57, 83.4f));
        QVERIFY(error.startsWith("Tulosta ei voitu tallentaa tiedostoon Tulos.dat.\n"));
        QVERIFY(error.contains("ei ole kansio"));
        QVERIFY(readResults(notAFolder).error.startsWith("Tiedostoa Tulos.dat ei voitu luoda."));

        // A full disk: the file keeps its length, half a record is not left.
        const QString file = fixtures::path(dir.path(), "Tulos.dat");
        // The file holds one 50-byte record followed by 3 stray bytes, 53 in all.
        const QByteArray before = fixtures::bytesOf({fixtures::result("Anna", 57, 83.4f)}) + "xyz";
        fixtures::writeFile(file, before);
        {
            // The DiskFullAt fixture makes the disk full for as long as it exists, so the append
            // fails inside this block.
            fixtures::DiskFullAt full(70);
            const QString full_error = appendResult(dir.path(), fixtures::result("Ville", 120, 300.5f));
            QVERIFY(full_error.startsWith("Tulosta ei voitu tallentaa tiedostoon Tulos.dat.\n"));
            QVERIFY2(full_error.contains("Levy voi olla täynnä"), qPrintable(full_error));
        }
        // After the failed append the file is still 53 bytes, and its first record is unchanged.
        QCOMPARE(fixtures::readFile(file).size(), before.size());
        QCOMPARE(fixtures::readFile(file).first(50), before.first(50));
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestResults)
#include "tst_results.moc"
