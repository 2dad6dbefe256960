// Writing the data files at the edges of the system: past the file-size
// limit, and replacing a file whose mode and group a group of players share.
#include <QtTest>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

#include "records/fileio.h"
#include "records/fixtures.h"
#include "records/resultsfile.h"

using namespace records;

class TestFileIo : public QObject {
    Q_OBJECT
private slots:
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
