// Tolvakokeilu: the main window loads hidden behind its splash.
#include <QApplication>
#include <QDir>
#include <QLocale>

#include "records/fileio.h"
#include "shell/cursorblink.h"
#include "shell/fonts.h"
#include "shell/form/frmvipa1.h"
#include "shell/language.h"
#include "shell/platform/datafolder.h"
#include "shell/platform/platform.h"

int main(int argc, char** argv)
{
    records::ignoreFileSizeSignal();
    QApplication app(argc, argv);
    // Before the first window: every text is made in the desktop's language.
    shell::installLanguage(app, shell::languageFor(QLocale::system()));
    // The desktop matches the window to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(shell::kAppId);
    shell::installFontSubstitutions();
    shell::CursorBlinkTimeout cursorBlink;

    const QString exeDir = QCoreApplication::applicationDirPath();
    const shell::DataFolder data = shell::findDataFolder(exeDir, shell::userDataHome());
    // The help file is looked for where the data files are; beside a build,
    // also in the folder the game was started from.
    QStringList helpFolders(data.path);
    if (!data.installed)
        helpFolders.append(QDir::currentPath());
    shell::SystemClock clock;
    shell::MessageBoxDialogs dialogs;
    shell::DesktopHelpViewer help(helpFolders);
    shell::SettingsWindowSizes sizes;
    shell::frmVipa1 window(shell::Platform{clock, dialogs, help, data.path, data.problem, &sizes});
    dialogs.setParent(&window);
    return app.exec();
}
