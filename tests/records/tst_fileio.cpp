// The player's message for a failed file operation: the headline, why, and
// the system's reason in Finnish, never in the system's own words.
#include <QtTest>

#include <optional>

#include "records/fileio.h"
#include "records/fixtures.h"
#include "records/resultsfile.h"

using namespace records;

// TestFileIo sets up four kinds of broken data folder, runs appendResult on each, and checks the
// layout of the player's message.
class TestFileIo : public QObject {
    Q_OBJECT
private slots:
    void reasonInFinnish_data()
    {
        QTest::addColumn<QString>("trouble");
        QTest::addColumn<QString>("expectedEnd");
        QTest::newRow("no folder") << "no folder" << "ei ole.\n(Tiedostoa tai kansiota ei ole.)";
        QTest::newRow("a file for the folder")
            << "a file for the folder" << "ei ole kansio.\n(Polussa on tiedosto kansion paikalla.)";
        QTest::newRow("a folder for the file")
            << "a folder for the file" << "Tiedoston paikalla on kansio.";
        QTest::newRow("file size limit")
            << "file size limit"
            << "Levy voi olla täynnä, tai kirjoitus jäi kesken.\n(Tiedosto kasvaisi liian suureksi.)";
    }

    // Each row builds one fault in a fresh temporary folder. dataDir stays the folder itself
    // unless the row points it elsewhere.
    void reasonInFinnish()
    {
        QFETCH(QString, trouble);
        QFETCH(QString, expectedEnd);
        QTemporaryDir dir;
        QString dataDir = dir.path();
        if (trouble == "no folder") {
            // A path inside the temporary folder that is never created.
            dataDir = fixtures::path(dir.path(), "gone");
        } else if (trouble == "a file for the folder") {
            dataDir = fixtures::path(dir.path(), "game");
            // A plain file stands where the folder should be, so the path to Tulos.dat inside it
            // goes through a file.
            fixtures::writeFile(dataDir, "x");
        } else if (trouble == "a folder for the file") {
            // A folder named Tulos.dat takes the place of the results file.
            QVERIFY(QDir(dir.path()).mkdir("Tulos.dat"));
        }
        QString error;
        {
            // The limit lives only inside this block. DiskFullAt's destructor restores the old
            // limit before the checks below run. Rows other than the size limit leave the optional
            // empty and the limits untouched.
            std::optional<fixtures::DiskFullAt> full;
            if (trouble == "file size limit")
                full.emplace(0);
            error = appendResult(dataDir, fixtures::result("Anna", 57, 83.4f));
        }
        QVERIFY2(error.startsWith("Tulosta ei voitu tallentaa tiedostoon Tulos.dat.\n"), qPrintable(error));
        QVERIFY2(error.endsWith(expectedEnd), qPrintable(error));
        // Two lines, or three with the reason: nothing else.
        QCOMPARE(error.count(u'\n'), expectedEnd.count(u'\n') + 1);
    }
};

QTEST_GUILESS_MAIN(TestFileIo)
#include "tst_fileio.moc"
