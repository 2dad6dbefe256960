// Tolvakokeilu: the main window loads hidden behind its splash.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <cstdio>
#include <vector>

#include "records/fileio.h"
#include "shell/commandline.h"
#include "shell/look/cursorblink.h"
#include "shell/look/fonts.h"
#include "shell/form/frmvipa1.h"
#include "shell/language.h"
#include "shell/platform/datafolder.h"
#include "shell/platform/platform.h"
#include "shell/puzzles/ownpuzzles.h"

int main(int argc, char** argv)
{
    records::ignoreFileSizeSignal();
    // Read before QApplication, which needs a display: --help and --version
    // answer without one.  QApplication then gets Qt's own options only.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QFile::decodeName(argv[i]));
    const QString dataFolderVariable = QFile::decodeName(qgetenv(shell::kDataFolderVariable));
    shell::CommandLine line = shell::parseCommandLine(arguments, dataFolderVariable);
    if (line.exit && line.exitCode != 0 && shell::languageFor(QLocale::system()) == shell::Language::English) {
        // A refused puzzle code is told in the code box's words, which are
        // the game's: on an English desktop the line is read again with the
        // game's English in place (Finnish is the words' own language).  A
        // QCoreApplication needs no display, and the program ends after it.
        QCoreApplication texts(argc, argv);
        shell::installLanguage(texts, shell::Language::English);
        line = shell::parseCommandLine(arguments, dataFolderVariable);
    }
    if (line.exit) {
        std::fputs(line.output.toLocal8Bit().constData(), line.exitCode == 0 ? stdout : stderr);
        return line.exitCode;
    }

    // QApplication keeps the count and the strings for its whole life.
    std::vector<QByteArray> qtArguments;
    for (const QString& argument : line.qtArguments)
        qtArguments.push_back(QFile::encodeName(argument));
    std::vector<char*> qtArgv;
    for (QByteArray& argument : qtArguments)
        qtArgv.push_back(argument.data());
    qtArgv.push_back(nullptr);
    int qtArgc = int(qtArguments.size());
    QApplication app(qtArgc, qtArgv.data());
    // Before the first window: every text is made in the desktop's language.
    shell::installLanguage(app, shell::languageFor(QLocale::system()));
    // The desktop matches the window to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(shell::kAppId);
    shell::installFontSubstitutions();
    shell::CursorBlinkTimeout cursorBlink;

    const QString exeDir = QCoreApplication::applicationDirPath();
    const shell::DataFolder data = line.dataFolder.isEmpty()
                                       ? shell::findDataFolder(exeDir, shell::userDataHome())
                                       : shell::givenDataFolder(line.dataFolder);
    shell::SystemClock clock;
    shell::MessageBoxDialogs dialogs;
    shell::DesktopHelpViewer help(shell::helpFolders(data, exeDir, QDir::currentPath()));
    shell::SettingsWindowSizes sizes;
    shell::frmVipa1 window(shell::Platform{clock, dialogs, help, data.path, data.problem, &sizes});
    dialogs.setParent(&window);
    if (!line.puzzle.isEmpty())
        window.ownPuzzles().playAfterLogin(line.puzzle);
    return app.exec();
}
