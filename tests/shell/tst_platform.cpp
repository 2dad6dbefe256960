// The help command: where it looks for the help file and what it tells the
// player when the help cannot be opened.
#include <QtTest>

#include "shell/platform/scripted.h"

using namespace shell;

class tst_platform : public QObject {
    Q_OBJECT

    static void touch(const QString& path)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }

private slots:
    void helpFileSearchOrder()
    {
        QTemporaryDir exeDir, workDir, empty;
        touch(workDir.filePath(kHelpFile));
        QCOMPARE(DesktopHelpViewer({empty.path(), workDir.path()}).findHelpFile(),
                 QFileInfo(workDir.filePath(kHelpFile)).absoluteFilePath());
        touch(exeDir.filePath(kHelpFile));
        QCOMPARE(DesktopHelpViewer({exeDir.path(), workDir.path()}).findHelpFile(),
                 QFileInfo(exeDir.filePath(kHelpFile)).absoluteFilePath());
        // A folder of that name is no help file.
        QVERIFY(QDir(empty.path()).mkdir(kHelpFile));
        QVERIFY(DesktopHelpViewer({empty.path(), QString()}).findHelpFile().isEmpty());
        QCOMPARE(DesktopHelpViewer({empty.path()}).open(), HelpViewer::Outcome::FileMissing);
    }

    void helpCommandMessages_data()
    {
        QTest::addColumn<HelpViewer::Outcome>("outcome");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("opened") << HelpViewer::Outcome::Opened << QStringList();
        QTest::newRow("no file") << HelpViewer::Outcome::FileMissing
                                 << QStringList{"Ohjetiedostoa Tolvaleikki.chm ei löytynyt."};
        QTest::newRow("no viewer") << HelpViewer::Outcome::NoViewer
                                   << QStringList{"Ohjetta ei voitu avata."};
    }

    void helpCommandMessages()
    {
        QFETCH(HelpViewer::Outcome, outcome);
        QFETCH(QStringList, messages);
        ScriptedPlatform sp;
        sp.help.outcomes = {outcome};
        runHelpCommand(sp.help, sp.dialogs);
        QCOMPARE(sp.help.opened, 1);
        QCOMPARE(sp.dialogs.texts(), messages);
        for (const auto& shown : sp.dialogs.shown)
            QVERIFY(!shown.question);
    }
};

QTEST_GUILESS_MAIN(tst_platform)
#include "tst_platform.moc"
