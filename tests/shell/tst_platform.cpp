// The help file in the desktop's viewer: where the game looks for it, and
// when it hands it to the desktop.
#include <QtTest>

#include "shell/platform/scripted.h"

using namespace shell;

// Tests how DesktopHelpViewer finds the help file among the folders it is given, and when it
// passes that file on to the desktop. The first folder in the list that holds a regular file named
// kHelpFile wins. On open, the viewer asks the desktop's defaultHandler for the file's MIME type
// only when the file exists, and calls openUrl only when a handler name comes back; the Outcome
// reports which step stopped it. The last test calls xdgDefaultHandler against a home folder built
// in a temporary directory, with the environment variables set around the calls and put back
// afterwards.
class tst_platform : public QObject {
    Q_OBJECT

    static void touch(const QString& path)
    {
        // An empty file is enough; a failing QVERIFY here returns only from touch, though the test
        // still records the failure.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }

private slots:
    void helpFileSearchOrder()
    {
        QTemporaryDir exeDir, workDir, empty;
        touch(workDir.filePath(kHelpFile));
        // The first folder holds nothing, so the search goes on to the second.
        QCOMPARE(DesktopHelpViewer({empty.path(), workDir.path()}).findHelpFile(),
                 QFileInfo(workDir.filePath(kHelpFile)).absoluteFilePath());
        touch(exeDir.filePath(kHelpFile));
        // Both folders now hold the file, and the one listed first wins.
        QCOMPARE(DesktopHelpViewer({exeDir.path(), workDir.path()}).findHelpFile(),
                 QFileInfo(exeDir.filePath(kHelpFile)).absoluteFilePath());
        // A folder of that name is no help file.
        QVERIFY(QDir(empty.path()).mkdir(kHelpFile));
        // Neither entry yields a regular file, so the answer is an empty path.
        QVERIFY(DesktopHelpViewer({empty.path(), QString()}).findHelpFile().isEmpty());
    }

    // The file goes to the desktop only when it is there and the desktop
    // has a program for its type.
    void handedToTheDesktop_data()
    {
        QTest::addColumn<bool>("fileThere");
        QTest::addColumn<QString>("handler");
        QTest::addColumn<bool>("started");
        QTest::addColumn<HelpViewer::Outcome>("outcome");
        QTest::addColumn<bool>("urlOpened");
        using O = HelpViewer::Outcome;
        QTest::newRow("opened") << true << "chmview.desktop" << true << O::Opened << true;
        QTest::newRow("no file") << false << "chmview.desktop" << true << O::FileMissing << false;
        QTest::newRow("no program") << true << "" << true << O::NoViewer << false;
        // A handler is found and the URL is handed over, but openUrl returns false, so the outcome
        // is still NoViewer.
        QTest::newRow("program did not start") << true << "chmview.desktop" << false << O::NoViewer << true;
    }

    void handedToTheDesktop()
    {
        QFETCH(bool, fileThere);
        QFETCH(QString, handler);
        QFETCH(bool, started);
        QFETCH(HelpViewer::Outcome, outcome);
        QFETCH(bool, urlOpened);
        QTemporaryDir dir;
        if (fileThere)
            touch(dir.filePath(kHelpFile));
        QStringList asked;
        QList<QUrl> opened;
        HelpDesktop desktop;
        // The lambdas capture by reference, so asked and opened record every call the viewer
        // makes.
        desktop.defaultHandler = [&](const QString& mime) {
            asked.append(mime);
            return handler;
        };
        desktop.openUrl = [&](const QUrl& url) {
            opened.append(url);
            return started;
        };
        QCOMPARE(DesktopHelpViewer({dir.path()}, desktop).open(), outcome);
        // With no file, the desktop is never asked about the MIME type.
        QCOMPARE(asked, fileThere ? QStringList{"application/vnd.ms-htmlhelp"} : QStringList());
        QCOMPARE(opened, urlOpened ? QList<QUrl>{QUrl::fromLocalFile(dir.filePath(kHelpFile))} : QList<QUrl>());
    }

    // The real question to the desktop, against a desktop set up here: a
    // default program for the help file's type in the player's mimeapps.list.
    void desktopDefaultProgram()
    {
        QTemporaryDir home;
        QVERIFY(QDir().mkpath(home.filePath("config")));
        QVERIFY(QDir().mkpath(home.filePath("data/applications")));
        QFile list(home.filePath("config/mimeapps.list"));
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write("[Default Applications]\napplication/vnd.ms-htmlhelp=chmview.desktop\n");
        list.close();
        QFile entry(home.filePath("data/applications/chmview.desktop"));
        QVERIFY(entry.open(QIODevice::WriteOnly));
        entry.write("[Desktop Entry]\nType=Application\nName=chmview\nExec=true %f\n"
                    "MimeType=application/vnd.ms-htmlhelp;\n");
        entry.close();

        const char* names[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CURRENT_DESKTOP"};
        QByteArray old[4];
        // A null value marks a variable that was unset, so it can be unset again rather than set
        // to an empty value.
        for (int i = 0; i < 4; ++i)
            old[i] = qgetenv(names[i]);
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit());
        qputenv("XDG_DATA_HOME", home.filePath("data").toLocal8Bit());
        // Unset, so that no list for a particular desktop is consulted alongside mimeapps.list.
        qunsetenv("XDG_CURRENT_DESKTOP");
        const QString known = xdgDefaultHandler(QStringLiteral("application/vnd.ms-htmlhelp"));
        const QString unknown = xdgDefaultHandler(QStringLiteral("application/x-tolva-ei-ole"));
        // A type that is no single argument reaches no shell either.
        const QString odd = xdgDefaultHandler(QStringLiteral("x; touch %1").arg(home.filePath("pwned")));
        // The environment is restored before any QCOMPARE, because a failing one returns and would
        // otherwise leave it changed.
        for (int i = 0; i < 4; ++i)
            old[i].isNull() ? qunsetenv(names[i]) : qputenv(names[i], old[i]);

        QCOMPARE(known, QStringLiteral("chmview.desktop"));
        QCOMPARE(unknown, QString());
        QCOMPARE(odd, QString());
        // The command in the odd type must not have run.
        QVERIFY(!QFileInfo::exists(home.filePath("pwned")));
    }
};

QTEST_GUILESS_MAIN(tst_platform)
#include "tst_platform.moc"
