// The game as a player installs it: `make install` into a staging folder,
// the menu entry and metainfo validated by the desktop's own tools, and the
// installed executable started and played (offscreen, driven from inside by
// the tolvadriver plugin that Qt loads into it) with a home folder of its own.
// With TOLVA_PACKAGE_TEST=1, also the Debian package that `make package`
// built: its files and fields, Debian's own checker on it, and the game
// played from its files.
#include <QtTest>

#include "records/savedgame.h"
#include "records/scramble.h"

class tst_install : public QObject {
    Q_OBJECT

    QTemporaryDir stage_;
    QString prefix_;   // the staged /usr/local
    QString deb_;      // the package, with TOLVA_PACKAGE_TEST=1
    QTemporaryDir unpacked_;  // its files

    // What `make install` puts below its prefix; the package puts the same
    // below /usr, its executable in games/ instead of bin/.
    static QStringList installedFiles(const QString& exeDir = QStringLiteral("bin"))
    {
        QStringList f{exeDir + "/tolvakokeilu", "share/applications/fi.mirvel.tolvakokeilu.desktop",
                      "share/metainfo/fi.mirvel.tolvakokeilu.metainfo.xml",
                      "share/man/man6/tolvakokeilu.6.gz", "share/man/fi/man6/tolvakokeilu.6.gz"};
        for (int size : {16, 32, 48, 64, 128, 256})
            f << QStringLiteral("share/icons/hicolor/%1x%1/apps/fi.mirvel.tolvakokeilu.png").arg(size);
        f.sort();
        return f;
    }

    static bool packageTest() { return qgetenv("TOLVA_PACKAGE_TEST") == "1"; }
    static constexpr const char* kPackageFirst = "make package first, then run with TOLVA_PACKAGE_TEST=1";

    // Every file below a folder, relative to it, sorted.
    static QStringList filesBelow(const QString& root)
    {
        QStringList files;
        QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(root).relativeFilePath(it.next());
        files.sort();
        return files;
    }

    struct Run {
        int exitCode = -1;
        QString out;
        QString err;
    };

    static Run run(const QString& program, const QStringList& args,
                   const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(),
                   const QString& workDir = {}, int timeoutMs = 120000)
    {
        QProcess p;
        p.setProcessEnvironment(env);
        if (!workDir.isEmpty())
            p.setWorkingDirectory(workDir);
        p.setStandardInputFile(QProcess::nullDevice());
        p.start(program, args);
        Run r;
        if (!p.waitForStarted(10000)) {
            r.err = p.errorString();
            return r;
        }
        if (!p.waitForFinished(timeoutMs)) {
            p.kill();
            p.waitForFinished(5000);
            r.err = QStringLiteral("timed out\n");
        }
        r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = QString::fromUtf8(p.readAllStandardOutput());
        r.err += QString::fromUtf8(p.readAllStandardError());
        return r;
    }

    // The lines "key value" the driver printed.
    static QMap<QString, QString> report(const QString& out)
    {
        QMap<QString, QString> seen;
        for (const QString& line : out.split(u'\n', Qt::SkipEmptyParts)) {
            const qsizetype space = line.indexOf(u' ');
            seen.insert(line.left(space), space < 0 ? QString() : line.mid(space + 1));
        }
        return seen;
    }

private slots:
    // make install's own step, into a staging folder (DESTDIR).
    void initTestCase()
    {
        QVERIFY(stage_.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DESTDIR"), stage_.path());
        const Run r = run(QStringLiteral("cmake"),
                          {"--install", TOLVA_BUILD_DIR, "--prefix", "/usr/local"}, env);
        QVERIFY2(r.exitCode == 0, qPrintable(r.out + r.err));
        prefix_ = stage_.filePath(QStringLiteral("usr/local"));

        if (!packageTest())
            return;
        const QStringList debs = QDir(TOLVA_BUILD_DIR "/package").entryList({"tolvakokeilu_*.deb"}, QDir::Files);
        QCOMPARE(debs.size(), 1);
        deb_ = QStringLiteral(TOLVA_BUILD_DIR "/package/") + debs.first();
        QVERIFY(unpacked_.isValid());
        const Run x = run("dpkg-deb", {"--extract", deb_, unpacked_.path()});
        QVERIFY2(x.exitCode == 0, qPrintable(x.out + x.err));
    }

    // The installed tree a test looks at: `make install`'s, or the package's.
    QString treeOf(bool package) const { return package ? unpacked_.filePath(QStringLiteral("usr")) : prefix_; }

    void installsItsFilesAndNothingElse()
    {
        QCOMPARE(filesBelow(stage_.path()), [this] {
            QStringList f;
            for (const QString& file : installedFiles())
                f << QStringLiteral("usr/local/") + file;
            return f;
        }());
        QVERIFY(QFileInfo(prefix_ + "/bin/tolvakokeilu").isExecutable());
        for (int size : {16, 256}) {
            const QImage icon(prefix_ + QStringLiteral("/share/icons/hicolor/%1x%1/apps/fi.mirvel.tolvakokeilu.png").arg(size));
            QCOMPARE(icon.size(), QSize(size, size));
        }
    }

    void desktopToolsAcceptTheFiles_data()
    {
        QTest::addColumn<bool>("package");
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QStringList>("args");
        for (const bool package : {false, true}) {
            const char* tree = package ? "package: " : "make install: ";
            QTest::addRow("%sdesktop entry", tree)
                << package << "desktop-file-validate"
                << QStringList{"share/applications/fi.mirvel.tolvakokeilu.desktop"};
            QTest::addRow("%smetainfo", tree)
                << package << "appstreamcli"
                << QStringList{"validate", "--no-net", "share/metainfo/fi.mirvel.tolvakokeilu.metainfo.xml"};
            // The metainfo, the entry and the icons together, as a software
            // centre reads them.
            QTest::addRow("%sinstalled tree", tree)
                << package << "appstreamcli" << QStringList{"validate-tree", "--no-net", "."};
        }
    }

    void desktopToolsAcceptTheFiles()
    {
        QFETCH(bool, package);
        QFETCH(QString, tool);
        QFETCH(QStringList, args);
        if (package && !packageTest())
            QSKIP(kPackageFirst);
        const Run r = run(tool, args, QProcessEnvironment::systemEnvironment(), treeOf(package));
        QVERIFY2(r.exitCode == 0, qPrintable(tool + ": " + r.out + r.err));
        QVERIFY2(!r.out.contains(QStringLiteral("W:")) && !r.out.contains(QStringLiteral("E:")), qPrintable(r.out));
    }

    // The installed game, the package's (its executable in games/), and the
    // same executable copied into a folder of its own: the installed ones
    // keep their files in the player's data folder, the copy beside itself;
    // and either of them given a shared folder (--data-folder or
    // TOLVAKOKEILU_DATA), which it makes and keeps them in.
    void playsAndSaves_data()
    {
        QTest::addColumn<bool>("package");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("shared");  // how the shared folder is given, if at all
        QTest::newRow("installed") << false << true << "";
        QTest::newRow("installed from the package") << true << true << "";
        QTest::newRow("copied beside nothing") << false << false << "";
        QTest::newRow("installed, shared folder") << false << true << "option";
        QTest::newRow("copied, shared folder from the environment") << false << false << "variable";
    }

    void playsAndSaves()
    {
        QFETCH(bool, package);
        QFETCH(bool, installed);
        QFETCH(QString, shared);
        if (package && !packageTest())
            QSKIP(kPackageFirst);
        QTemporaryDir home, work, copy, share;
        QString exe = treeOf(package) + (package ? "/games/tolvakokeilu" : "/bin/tolvakokeilu");
        if (!installed) {
            QVERIFY(QFile::copy(exe, copy.filePath("tolvakokeilu")));
            QVERIFY(QFile::setPermissions(copy.filePath("tolvakokeilu"), QFile::ReadOwner | QFile::ExeOwner));
            exe = copy.filePath("tolvakokeilu");
        }
        const QString installation = package ? unpacked_.path() : stage_.path();
        const QStringList before = filesBelow(installation);

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("XDG_DATA_HOME", home.filePath("data"));
        env.insert("XDG_CONFIG_HOME", home.filePath("config"));
        env.insert("XDG_RUNTIME_DIR", home.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("QT_PLUGIN_PATH", TOLVA_DRIVER_PLUGINS);
        env.insert("QT_QPA_GENERIC_PLUGINS", "tolvadriver");
        env.remove("QT_SCALE_FACTOR");
        const QString sharedDir = share.filePath("luokka 7b");
        QStringList args;
        if (shared == QLatin1String("option"))
            args << "--data-folder" << sharedDir;
        else if (shared == QLatin1String("variable"))
            env.insert("TOLVAKOKEILU_DATA", sharedDir);
        const Run r = run(exe, args, env, work.path());
        const QMap<QString, QString> seen = report(r.out);
        QVERIFY2(r.exitCode == 0 && seen.contains("closed"), qPrintable(r.out + r.err));

        // The help opened both ways, in the game's own window, and the
        // keyboard stayed with the block.
        for (const QString how : {"f1", "menu"}) {
            QCOMPARE(seen.value(how + "-help"), QStringLiteral("shown"));
            QCOMPARE(seen.value(how + "-title"), QStringLiteral("Tolvakokeilu – ohje"));
            QCOMPARE(seen.value(how + "-active"), QStringLiteral("frmVipa1"));
            QCOMPARE(seen.value(how + "-focus"), QStringLiteral("Pala3"));
        }

        // The saved game is where it belongs, with its six moves and password.
        const QString dataDir = !shared.isEmpty() ? sharedDir
                              : installed        ? home.filePath("data/Tolvakokeilu")
                                                 : copy.path();
        QCOMPARE(QFileInfo(QDir(dataDir).filePath("Vipa1.dat")).size(), qint64(1234));
        QVERIFY(QFileInfo::exists(QDir(dataDir).filePath("Tulos.dat")));
        const records::SavedGameRead read = records::readSavedGame(dataDir, 1);
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        records::Module module;
        module.password = "abc";
        const records::Continuation c = records::jatko(read.record, u"Testi", module);
        QVERIFY(c.ok());
        QCOMPARE(c.moveCount, 6);

        // Nothing written anywhere else: not into the installation, not
        // into the folder it was started from, not beside a copy's data.
        QCOMPARE(filesBelow(installation), before);
        QCOMPARE(filesBelow(work.path()), QStringList());
        if (installed || !shared.isEmpty())
            QCOMPARE(filesBelow(copy.path()), installed ? QStringList() : QStringList{"tolvakokeilu"});
        if (!installed || !shared.isEmpty())
            QVERIFY(!QFileInfo::exists(home.filePath("data")));
    }

    // The package `make package` left in the build folder: a game laid out
    // as Debian lays out games, with its documents beside it.
    void packageFilesAndFields()
    {
        if (!packageTest())
            QSKIP(kPackageFirst);
        QStringList expected;
        for (const QString& file : installedFiles(QStringLiteral("games")))
            expected << QStringLiteral("usr/") + file;
        expected << "usr/share/doc/tolvakokeilu/changelog.gz" << "usr/share/doc/tolvakokeilu/copyright";
        expected.sort();
        QCOMPARE(filesBelow(unpacked_.path()), expected);

        const Run depends = run("dpkg-deb", {"--field", deb_, "Depends"});
        QCOMPARE(depends.exitCode, 0);
        // Found from the shared libraries the game links.
        for (const char* library : {"libqt6widgets6", "libqt6gui6", "libqt6core6", "libc6", "libstdc++6"})
            QVERIFY2(depends.out.contains(QLatin1String(library)), qPrintable(depends.out));
        QCOMPARE(run("dpkg-deb", {"--field", deb_, "Section"}).out.trimmed(), QStringLiteral("games"));

        // The menu entry starts the game where the package put it.
        QFile entry(treeOf(true) + "/share/applications/fi.mirvel.tolvakokeilu.desktop");
        QVERIFY(entry.open(QIODevice::ReadOnly));
        QVERIFY(entry.readAll().split('\n').contains("Exec=/usr/games/tolvakokeilu"));

        // The changelog's latest entry is this version.
        QTemporaryDir scratch;
        const QString changelog = scratch.filePath("changelog");
        QVERIFY(QFile::copy(treeOf(true) + "/share/doc/tolvakokeilu/changelog.gz", changelog + ".gz"));
        QCOMPARE(run("gzip", {"-d", changelog + ".gz"}).exitCode, 0);
        const Run latest = run("dpkg-parsechangelog", {"-l", changelog, "-S", "Version"});
        QVERIFY2(latest.exitCode == 0, qPrintable(latest.err));
        QCOMPARE(latest.out.trimmed(), run("dpkg-deb", {"--field", deb_, "Version"}).out.trimmed());
    }

    // Debian's own checker finds nothing to warn of.  The maintainer's
    // address is a placeholder until the project has one of its own.
    void debianCheckerAcceptsThePackage()
    {
        if (!packageTest())
            QSKIP(kPackageFirst);
        const Run r = run("lintian", {"--fail-on", "error,warning", "--suppress-tags", "bogus-mail-host", deb_});
        QVERIFY2(r.exitCode == 0, qPrintable(r.out + r.err));
        const QRegularExpression complaint(QStringLiteral("^[EW]: "), QRegularExpression::MultilineOption);
        QVERIFY2(!complaint.match(r.out).hasMatch(), qPrintable(r.out));
    }
};

QTEST_GUILESS_MAIN(tst_install)
#include "tst_install.moc"
