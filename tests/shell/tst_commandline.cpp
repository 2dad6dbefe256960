// The command line: the help and the version without a display, a shared
// data folder from the option or the environment, Qt's own options let
// through, and a mistake told with a non-zero exit.  And the folder such a
// line names: made when missing, told when unusable, never a place to open
// a help file from.
#include <QProcess>
#include <QTranslator>
#include <QtTest>

#include <sys/stat.h>

#include "board/boardfixture.h"
#include "pages.h"
#include "board/puzzlecode.h"
#include "records/otherusers.h"
#include "shell/commandline.h"
#include "shell/platform/datafolder.h"
#include "shell/puzzles/puzzlecodebox.h"

using namespace shell;

namespace {

QString codeOf(const fixture::Rows& rows)
{
    board::Board b;
    fixture::place(b, rows);
    return QString::fromStdString(board::puzzleCode(board::layoutOf(b)));
}

// A puzzle that can be played, one won already (the big block at the
// gate), and one that cannot be won.
QString playableCode() { return codeOf(fixture::kStart); }
QString wonCode() { return codeOf({"4567", "4567", "0883", "1992", ".99."}); }
const QString kUnwinnableCode = QStringLiteral("007H-0");

// What the code box says of a code.
QString codeBoxSays(const QString& code)
{
    board::Layout unused;
    return PuzzleCodeBox::readCode(code, unused);
}

QStringList line(const QString& arguments)
{
    return QStringList{QStringLiteral("/usr/games/tolvakokeilu")} + arguments.split(u' ', Qt::SkipEmptyParts);
}

QString absolute(const QString& path)
{
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

}  // namespace

class tst_commandline : public QObject {
    Q_OBJECT

private slots:
    // Lines that start the game: which data folder it is given.
    void startsTheGame_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("folder");
        QTest::newRow("nothing") << "" << "" << "";
        QTest::newRow("option") << "--data-folder /srv/luokka" << "" << "/srv/luokka";
        QTest::newRow("option with =") << "--data-folder=/srv/luokka" << "" << "/srv/luokka";
        QTest::newRow("one dash, as Qt's") << "-data-folder /srv/luokka" << "" << "/srv/luokka";
        QTest::newRow("environment") << "" << "/srv/luokka" << "/srv/luokka";
        QTest::newRow("option wins") << "--data-folder /srv/oma" << "/srv/luokka" << "/srv/oma";
        QTest::newRow("last option wins") << "--data-folder /a --data-folder /b" << "" << "/b";
        QTest::newRow("relative, from the start folder") << "--data-folder luokka/../jaettu" << ""
                                                         << absolute("jaettu");
        QTest::newRow("relative variable") << "" << "jaettu" << absolute("jaettu");
        QTest::newRow("tidied") << "--data-folder /srv//luokka/./" << "" << "/srv/luokka";
        // A value that looks like an option is still the folder asked for.
        QTest::newRow("folder named like an option") << "--data-folder -platform" << "" << absolute("-platform");
        QTest::newRow("Qt's options pass") << "-platform offscreen -style=fusion -reverse --data-folder /d" << ""
                                           << "/d";
        QTest::newRow("Qt's options with two dashes") << "--platform offscreen --qwindowtitle Peli" << "" << "";
        QTest::newRow("a puzzle's code") << "--puzzle " + playableCode() << "" << "";
        QTest::newRow("a code as typed") << "--puzzle=" + playableCode().toLower().remove(u'-') << "" << "";
    }

    void startsTheGame()
    {
        QFETCH(QString, arguments);
        QFETCH(QString, variable);
        QFETCH(QString, folder);
        const CommandLine got = parseCommandLine(line(arguments), variable);
        QVERIFY2(!got.exit, qPrintable(got.output));
        QCOMPARE(got.output, QString());
        QCOMPARE(got.dataFolder, folder);
    }

    // QApplication is handed Qt's options and never the game's: a folder
    // named like one of Qt's options does not turn into it.
    void qtGetsItsOwnOptionsOnly_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QString>("qt");
        QTest::newRow("nothing") << "" << "";
        QTest::newRow("Qt's options") << "-platform offscreen --style fusion -reverse"
                                      << "-platform offscreen --style fusion -reverse";
        QTest::newRow("folder with a space") << "--data-folder /a" << "";
        QTest::newRow("folder with =") << "-platform xcb --data-folder=/a -reverse" << "-platform xcb -reverse";
        QTest::newRow("folder named -reverse") << "--data-folder -reverse -platform offscreen"
                                               << "-platform offscreen";
        QTest::newRow("one dash") << "-data-folder -platform -style fusion" << "-style fusion";
        QTest::newRow("a puzzle's code") << "-reverse --puzzle " + playableCode() << "-reverse";
    }

    void qtGetsItsOwnOptionsOnly()
    {
        QFETCH(QString, arguments);
        QFETCH(QString, qt);
        const CommandLine got = parseCommandLine(line(arguments), {});
        QVERIFY2(!got.exit, qPrintable(got.output));
        QCOMPARE(got.qtArguments, line(qt));
    }

    // Lines that print and end: what they print, and with which code.
    void printsAndEnds_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("said");
        const QStringList help{"Usage: tolvakokeilu [options]\n", "--data-folder <DIR>", "TOLVAKOKEILU_DATA",
                               "--help", "--version", "-platform"};
        QTest::newRow("--help") << "--help" << 0 << help;
        QTest::newRow("-h") << "-h" << 0 << help;
        QTest::newRow("help wins over the rest") << "--data-folder /d --help" << 0 << help;
        QTest::newRow("--version") << "--version" << 0 << QStringList{"tolvakokeilu 1.1.0\n"};
        QTest::newRow("-v") << "-v" << 0 << QStringList{"tolvakokeilu 1.1.0\n"};
        const QString tryHelp = "\nTry 'tolvakokeilu --help' for the options.\n";
        QTest::newRow("Qt's --help-all is not ours") << "--help-all" << 2
                                                     << QStringList{"Unknown option 'help-all'.", tryHelp};
        QTest::newRow("unknown option") << "--pelaa" << 2
                                        << QStringList{"tolvakokeilu: Unknown option 'pelaa'.", tryHelp};
        QTest::newRow("unknown among known") << "-platform offscreen -x" << 2
                                             << QStringList{"Unknown option 'x'.", tryHelp};
        QTest::newRow("folder missing") << "--data-folder" << 2
                                        << QStringList{"Missing value after '--data-folder'.", tryHelp};
        QTest::newRow("empty folder") << "--data-folder=" << 2
                                      << QStringList{"--data-folder needs a folder.", tryHelp};
        QTest::newRow("an argument") << "Tulos.dat" << 2
                                     << QStringList{"Unexpected argument 'Tulos.dat'.", tryHelp};
        // A puzzle's code is refused as the code box refuses it, in its words.
        QTest::newRow("code missing") << "--puzzle" << 2 << QStringList{"Missing value after '--puzzle'.", tryHelp};
        QTest::newRow("empty code") << "--puzzle=" << 2 << QStringList{"--puzzle needs a code.", tryHelp};
        for (const QString& code : {QStringLiteral("08FA"), QStringLiteral("08FA-U"), QStringLiteral("-"),
                                    playableCode().replace(playableCode().size() - 1, 1,
                                                           playableCode().endsWith(u'0') ? u'1' : u'0'),
                                    wonCode(), kUnwinnableCode})
            QTest::newRow(qPrintable("code " + code))
                << "--puzzle=" + code << 2
                << QStringList{"tolvakokeilu: --puzzle " + code + ": " + codeBoxSays(code) + "\n", tryHelp};
    }

    void printsAndEnds()
    {
        QFETCH(QString, arguments);
        QFETCH(int, exitCode);
        QFETCH(QStringList, said);
        if (arguments.startsWith("--puzzle=") && arguments.size() > 9)
            QVERIFY(!codeBoxSays(arguments.mid(9)).isEmpty());
        const CommandLine got = parseCommandLine(line(arguments), QStringLiteral("/srv/luokka"));
        QVERIFY(got.exit);
        QCOMPARE(got.exitCode, exitCode);
        for (const QString& part : said)
            QVERIFY2(got.output.contains(part), qPrintable(got.output));
        if (exitCode != 0)
            return;
        QVERIFY2(got.output.startsWith(said.constFirst()), qPrintable(got.output));
        // Qt's own options are accepted but not listed one by one, and only
        // what the game prints is offered.
        QVERIFY2(!got.output.contains("qwindowtitle"), qPrintable(got.output));
        QVERIFY2(!got.output.contains("help-all"), qPrintable(got.output));
    }

    // The game itself, with no display at all: the help, the version and a
    // mistake answer before any window is tried.
    void gameAnswersWithoutADisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("locale");   // LC_ALL, when not the tests' own
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::newRow("--help") << QStringList{"--help"} << "" << 0 << "Usage: tolvakokeilu [options]" << "";
        QTest::newRow("--version") << QStringList{"--version"} << "" << 0 << "tolvakokeilu 1.1.0" << "";
        QTest::newRow("mistake") << QStringList{"--bogus"} << "" << 2 << "" << "Unknown option 'bogus'.";
        // A code the box refuses is refused before any window, in the
        // box's words and the desktop's language.
        const QString won = wonCode();
        QTest::newRow("won puzzle") << QStringList{"--puzzle", won} << "" << 2 << ""
                                    << "tolvakokeilu: --puzzle " + won + ": " + codeBoxSays(won) + "\n";
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/i18n/tolvakokeilu_en.qm")));
        const QString inEnglish = english.translate("shell::PuzzleCodeBox", codeBoxSays("08FA").toUtf8().constData());
        QVERIFY(!inEnglish.isEmpty());
        QTest::newRow("short code, English desktop") << QStringList{"--puzzle", "08FA"} << "en_GB.UTF-8" << 2 << ""
                                                     << "tolvakokeilu: --puzzle 08FA: " + inEnglish + "\n";
    }

    void gameAnswersWithoutADisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, locale);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        if (!locale.isEmpty())
            env.insert("LC_ALL", locale);
        QTemporaryDir home;
        env.insert("HOME", home.path());
        env.insert("XDG_RUNTIME_DIR", home.path());
        QProcess game;
        game.setProcessEnvironment(env);
        game.setStandardInputFile(QProcess::nullDevice());
        game.start(QStringLiteral(TOLVA_GAME), arguments);
        QVERIFY(game.waitForFinished(20000));
        const QString stdOut = QString::fromLocal8Bit(game.readAllStandardOutput());
        const QString stdErr = QString::fromLocal8Bit(game.readAllStandardError());
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        QVERIFY2(game.exitCode() == exitCode, qPrintable(stdOut + stdErr));
        QVERIFY2(out.isEmpty() ? stdOut.isEmpty() : stdOut.startsWith(out), qPrintable(stdOut));
        QVERIFY2(err.isEmpty() ? stdErr.isEmpty() : stdErr.contains(err), qPrintable(stdErr));
    }

    // Every option the game offers in its `--help` (its value options from
    // kValueOptions, the help and the version) stands in each manual page's
    // synopsis and options, in the README's table of options and in both
    // help pages' options; the variable where the options are told; and none
    // of those names an option the game would refuse.
    void optionsAreDocumented_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("section");
        QTest::addColumn<bool>("variable");
        QTest::newRow("manual page, synopsis") << "dist/man/man6/tolvakokeilu.6" << "SYNOPSIS" << false;
        QTest::newRow("manual page, options") << "dist/man/man6/tolvakokeilu.6" << "OPTIONS" << true;
        QTest::newRow("Finnish manual page, synopsis") << "dist/man/fi/man6/tolvakokeilu.6" << "YLEISKATSAUS" << false;
        QTest::newRow("Finnish manual page, options") << "dist/man/fi/man6/tolvakokeilu.6" << "VALITSIMET" << true;
        QTest::newRow("README") << "README.md" << "Options" << true;
        QTest::newRow("help page") << "dist/help/ohje.html" << "valitsimet" << true;
        QTest::newRow("English help page") << "dist/help/help_en.html" << "valitsimet" << true;
    }

    void optionsAreDocumented()
    {
        QFETCH(QString, path);
        QFETCH(QString, section);
        QFETCH(bool, variable);
        const QString page = pages::read(path);
        const QString text = path.endsWith(".6")     ? pages::manSection(page, section)
                             : path.endsWith(".md") ? pages::markdownSection(page, section)
                                                    : pages::htmlSection(page, section);
        QVERIFY2(!text.trimmed().isEmpty(), qPrintable("no section " + section));

        // The options the help lists, each by all its names.
        QStringList offered;
        static const QRegularExpression row(QStringLiteral("^  +(-.*?)(?:  |$)"), QRegularExpression::MultilineOption);
        for (auto m = row.globalMatch(parseCommandLine(line("--help"), {}).output); m.hasNext();)
            for (const QString& name : m.next().captured(1).split(QStringLiteral(", ")))
                offered << name.section(u' ', 0, 0);
        for (const ValueOption& option : kValueOptions)
            QVERIFY2(offered.contains("--" + QString::fromLatin1(option.name)), option.name);
        QVERIFY(offered.contains("--help") && offered.contains("--version"));

        const QStringList named = pages::optionsNamedIn(text);
        for (const QString& option : offered)
            QVERIFY2(named.contains(option), qPrintable(option + " missing"));
        for (const QString& option : named) {
            // Qt's own options are the game's too: the line lets them by.
            const CommandLine got = parseCommandLine(line(option + " x"), {});
            QVERIFY2(offered.contains(option) || !got.output.contains("Unknown option"),
                     qPrintable(option + " is no option of the game"));
        }
        if (variable)
            QVERIFY2(text.contains(QString::fromLatin1(kDataFolderVariable)), kDataFolderVariable);
    }

    // A given folder is made, with the folders above it, and takes the files.
    void givenFolderIsMade()
    {
        QTemporaryDir root;
        const DataFolder folder = givenDataFolder(root.filePath("luokka/7b"));
        QVERIFY(folder.given);
        QVERIFY(!folder.installed);
        QVERIFY2(folder.problem.isEmpty(), qPrintable(folder.problem));
        QCOMPARE(folder.path, root.filePath("luokka/7b"));
        QVERIFY(QFileInfo(root.filePath("luokka/7b/Tulos.dat")).isFile());
    }

    // A folder that cannot be used is told as an unusable data folder is,
    // and the game goes on without saving: one that cannot be made, and one
    // that cannot be written to, wherever it is (one named for the game,
    // even when it holds the files already, or the folder beside a build).
    void givenFolderThatCannotBeUsed_data()
    {
        QTest::addColumn<QString>("blocker");  // a file in the way, relative to the root
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("given");       // named for the game; else beside a build
        QTest::newRow("a file where the folder should be") << "jaettu" << "jaettu" << false << true;
        QTest::newRow("a file above it") << "jaettu" << "jaettu/luokka" << false << true;
        QTest::newRow("read-only folder") << "" << "lukittu" << true << true;
        QTest::newRow("read-only folder holding the files") << "lukittu/Tulos.dat" << "lukittu" << true << true;
        QTest::newRow("read-only folder beside a build") << "build/tolvakokeilu" << "build" << true << false;
    }

    void givenFolderThatCannotBeUsed()
    {
        QFETCH(QString, blocker);
        QFETCH(QString, folder);
        QFETCH(bool, readOnly);
        QFETCH(bool, given);
        QTemporaryDir root;
        const QString path = root.filePath(folder);
        if (readOnly)
            QVERIFY(QDir().mkpath(path));
        if (!blocker.isEmpty()) {
            QFile file(root.filePath(blocker));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        if (readOnly)
            QVERIFY(QFile::setPermissions(path,
                                          QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
        auto problem = [&] {
            return given ? givenDataFolder(path).problem : findDataFolder(path, root.filePath("koti")).problem;
        };
        QString got;
        if (readOnly && QFileInfo(path).isWritable()) {
            // Root writes anywhere: the folder is tried by a user who may not.
            const std::optional<fixtures::OtherUsers> users = fixtures::otherUsers();
            if (!users)
                QSKIP("running as a user who may write anywhere");
            QCOMPARE(::chmod(QFile::encodeName(root.path()).constData(), 0755), 0);
            got = QString::fromUtf8(
                fixtures::outputAs(users->first, users->group, [&] { return problem().toUtf8(); }));
        } else {
            got = problem();
        }
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY2(got.startsWith(QStringLiteral("Pelin tiedostoille ei saatu kansiota %1.").arg(path)), qPrintable(got));
        QVERIFY2(got.endsWith(QStringLiteral("Voit pelata, mutta pelejä ja tuloksia ei voi tallentaa.")),
                 qPrintable(got));
        if (readOnly)
            QVERIFY2(got.contains(QStringLiteral("Kansioon ei voi kirjoittaa.")), qPrintable(got));
    }

    // The player's own help file: where the data lives when that is the
    // game's own place, never in a folder someone named for it.
    void helpFileIsLookedFor_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<bool>("given");
        QTest::addColumn<QStringList>("folders");
        QTest::newRow("beside a build") << false << false << QStringList{"/data", "/start"};
        QTest::newRow("installed") << true << false << QStringList{"/data"};
        QTest::newRow("given folder") << false << true << QStringList{"/exe"};
        QTest::newRow("given folder, installed game") << true << true << QStringList{"/exe"};
    }

    void helpFileIsLookedFor()
    {
        QFETCH(bool, installed);
        QFETCH(bool, given);
        QFETCH(QStringList, folders);
        DataFolder data;
        data.path = QStringLiteral("/data");
        data.installed = installed;
        data.given = given;
        QCOMPARE(helpFolders(data, QStringLiteral("/exe"), QStringLiteral("/start")), folders);
    }
};

QTEST_MAIN(tst_commandline)
#include "tst_commandline.moc"
