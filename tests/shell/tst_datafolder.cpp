// Where the data files go: beside the executable, or, for an installed game,
// in the player's own data folder; and what a folder that cannot take them
// gives.
#include <QtTest>

#include "shell/platform/datafolder.h"
#include "windowfixture.h"

using namespace shell;

class tst_datafolder : public QObject, public WindowFixture {
    Q_OBJECT

    static void touch(const QString& path)
    {
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }

    static QString marker() { return QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kAppId); }

private slots:
    // Folders below a root: where the executable lies, and which files the
    // installation left around it.
    void installedOrNot_data()
    {
        QTest::addColumn<QString>("exeDir");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("installed");
        QTest::newRow("build folder") << "build" << QStringList() << false;
        QTest::newRow("installed") << "usr/bin" << QStringList{"usr/" + marker()} << true;
        QTest::newRow("any prefix") << "any/where/bin" << QStringList{"any/where/" + marker()} << true;
        QTest::newRow("bin without share") << "usr/bin" << QStringList() << false;
        QTest::newRow("share of another program")
            << "usr/bin" << QStringList{"usr/share/metainfo/other.metainfo.xml"} << false;
        // The Debian package keeps a game's executable in /usr/games.
        QTest::newRow("installed as a game") << "usr/games" << QStringList{"usr/" + marker()} << true;
        QTest::newRow("beside share, but no bin") << "usr/lib" << QStringList{"usr/" + marker()} << false;
    }

    void installedOrNot()
    {
        QFETCH(QString, exeDir);
        QFETCH(QStringList, files);
        QFETCH(bool, installed);
        QTemporaryDir root, home;
        const QString exe = root.filePath(exeDir);
        QVERIFY(QDir().mkpath(exe));
        for (const QString& f : files)
            touch(root.filePath(f));

        const DataFolder folder = findDataFolder(exe, home.path());
        QCOMPARE(folder.installed, installed);
        QVERIFY2(folder.problem.isEmpty(), qPrintable(folder.problem));
        if (installed) {
            // Made on first use, in the player's folder; nothing beside the executable.
            QCOMPARE(folder.path, home.filePath(kUserFolderName));
            QVERIFY(QFileInfo(folder.path).isDir());
            QCOMPARE(QDir(exe).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
        } else {
            QCOMPARE(folder.path, exe);
            QVERIFY(!QFileInfo::exists(home.filePath(kUserFolderName)));
        }
    }

    // A file where the folder should be: the game starts, and the player is
    // told in Finnish which folder and why, and what it means for playing.
    void folderThatCannotBeMade()
    {
        QTemporaryDir root;
        touch(root.filePath("usr/" + marker()));
        touch(root.filePath("home/data"));  // not a folder
        QVERIFY(QDir().mkpath(root.filePath("usr/bin")));
        const DataFolder folder = findDataFolder(root.filePath("usr/bin"), root.filePath("home/data"));
        QVERIFY(folder.installed);
        QCOMPARE(folder.path, root.filePath("home/data/Tolvakokeilu"));
        QVERIFY(folder.problem.startsWith(
            QStringLiteral("Pelin tiedostoille ei saatu kansiota %1.").arg(folder.path)));
        QVERIFY2(folder.problem.contains(QStringLiteral("ei ole")), qPrintable(folder.problem));
        QVERIFY(folder.problem.endsWith(QStringLiteral("Voit pelata, mutta pelejä ja tuloksia ei voi tallentaa.")));
    }

    // The game starts on such a folder, tells the problem once however often
    // the window is resized, and a save then says why it fails.
    void windowOnAFolderThatCannotBeMade()
    {
        QTemporaryDir root;
        touch(root.filePath("usr/" + marker()));
        QVERIFY(QDir().mkpath(root.filePath("usr/bin")));
        touch(root.filePath("data"));
        const DataFolder folder = findDataFolder(root.filePath("usr/bin"), root.filePath("data"));
        QVERIFY(!folder.problem.isEmpty());

        shell::installFontSubstitutions();
        sp_ = std::make_unique<ScriptedPlatform>();
        w_ = std::make_unique<frmVipa1>(
            Platform{sp_->clock, sp_->dialogs, sp_->help, folder.path, folder.problem});
        openBoard(Wait::Exposed);
        w().resize(500, 400);
        w().showMinimized();
        w().showNormal();
        QTRY_COMPARE(sp_->dialogs.texts(), QStringList{folder.problem});

        login(QStringLiteral("Anna"), QStringLiteral("salai"));
        play(6);
        w().mnuSave_Click();
        QCOMPARE(sp_->dialogs.shown.size(), 2);
        QVERIFY2(sp_->dialogs.shown[1].text.contains(folder.path), qPrintable(sp_->dialogs.shown[1].text));
        QCOMPARE(w().game.savedFlag, 0);
        tearDown();
    }

    void userDataHomeFromEnvironment_data()
    {
        QTest::addColumn<QByteArray>("xdg");
        QTest::addColumn<QString>("expected");
        QTest::newRow("set") << QByteArray("/srv/pelit/data") << "/srv/pelit/data";
        QTest::newRow("unset") << QByteArray() << "/home/pelaaja/.local/share";
        // A relative path is no place at all: it would follow the working folder.
        QTest::newRow("relative") << QByteArray("data") << "/home/pelaaja/.local/share";
        QTest::newRow("tidied") << QByteArray("/srv//pelit/./data/") << "/srv/pelit/data";
    }

    void userDataHomeFromEnvironment()
    {
        QFETCH(QByteArray, xdg);
        QFETCH(QString, expected);
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldXdg = qgetenv("XDG_DATA_HOME");
        qputenv("HOME", "/home/pelaaja");
        if (xdg.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", xdg);
        const QString got = userDataHome();
        qputenv("HOME", oldHome);
        oldXdg.isNull() ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", oldXdg);
        QCOMPARE(got, expected);
    }
};

QTEST_MAIN(tst_datafolder)
#include "tst_datafolder.moc"
