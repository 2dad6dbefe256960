// Writing the data files at the edges of the system: the player's message
// for a failed operation (the headline, why, and the system's reason in
// Finnish, never in the system's own words), a write past the file-size
// limit, and replacing a file whose mode and group a group of players share.
#include <QtTest>

#include <csignal>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "records/fileio.h"
#include "records/fixtures.h"
#include "records/resultsfile.h"

using namespace records;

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

    void reasonInFinnish()
    {
        QFETCH(QString, trouble);
        QFETCH(QString, expectedEnd);
        QTemporaryDir dir;
        QString dataDir = dir.path();
        if (trouble == "no folder") {
            dataDir = fixtures::path(dir.path(), "gone");
        } else if (trouble == "a file for the folder") {
            dataDir = fixtures::path(dir.path(), "game");
            fixtures::writeFile(dataDir, "x");
        } else if (trouble == "a folder for the file") {
            QVERIFY(QDir(dir.path()).mkdir("Tulos.dat"));
        }
        QString error;
        {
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

    // A program starts with the signal of an oversized write at its default,
    // which ends the program; after the game's start-up call the write fails
    // with the usual message and leaves the file as it was.
    void writePastTheSizeLimit_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::newRow("append") << false;
        QTest::newRow("replace") << true;
    }
    void writePastTheSizeLimit()
    {
        QFETCH(bool, replace);
        QTemporaryDir dir;
        const QString file = fixtures::path(dir.path(), "Tulos.dat");
        fixtures::writeFile(file, QByteArray(50, 'x'));

        std::signal(SIGXFSZ, SIG_DFL);
        QString error;
        {
            fixtures::DiskFullAt full(80);
            if (replace)
                error = replaceFile(file, QByteArray(120, 'y'), QStringLiteral("Ei voitu kirjoittaa."));
            else
                error = appendResult(dir.path(), fixtures::result("Anna", 10, 20.0f));
        }
        QVERIFY2(error.contains(QStringLiteral("Levy voi olla täynnä")), qPrintable(error));
        QCOMPARE(fixtures::readFile(file), QByteArray(50, 'x'));
    }

    // The new file takes the old one's mode and group.
    void replaceKeepsModeAndGroup()
    {
        QTemporaryDir dir;
        const QString file = fixtures::path(dir.path(), "Tulos.dat");
        const QByteArray native = QFile::encodeName(file);
        fixtures::writeFile(file, "old");

        // A group other than the one new files get: any group for root,
        // otherwise one the player belongs to.
        gid_t group = getegid();
        if (geteuid() == 0) {
            group = getegid() + 4242;
        } else {
            gid_t groups[64];
            const int n = getgroups(64, groups);
            for (int k = 0; k < n; ++k)
                if (groups[k] != getegid())
                    group = groups[k];
        }
        if (group == getegid())
            QSKIP("the player belongs to no second group");
        QCOMPARE(chown(native.constData(), uid_t(-1), group), 0);
        QCOMPARE(chmod(native.constData(), 0604), 0);

        QCOMPARE(replaceFile(file, "new", QStringLiteral("Ei voitu kirjoittaa.")), QString());
        QCOMPARE(fixtures::readFile(file), QByteArray("new"));
        struct stat st {};
        QCOMPARE(stat(native.constData(), &st), 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0604));
        QCOMPARE(st.st_gid, group);
    }
};

QTEST_GUILESS_MAIN(TestFileIo)
#include "tst_fileio.moc"
