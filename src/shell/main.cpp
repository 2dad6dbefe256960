// Tolvakokeilu: the main window loads hidden behind its splash.
#include <QApplication>
#include <QDir>

#include "records/fileio.h"
#include "shell/cursorblink.h"
#include "shell/fonts.h"
#include "shell/frmvipa1.h"
#include "shell/platform/platform.h"

int main(int argc, char** argv)
{
    records::ignoreFileSizeSignal();
    QApplication app(argc, argv);
    shell::installFontSubstitutions();
    shell::CursorBlinkTimeout cursorBlink;

    const QString exeDir = QCoreApplication::applicationDirPath();
    shell::SystemClock clock;
    shell::MessageBoxDialogs dialogs;
    shell::DesktopHelpViewer help({exeDir, QDir::currentPath()});
    shell::frmVipa1 window(shell::Platform{clock, dialogs, help, exeDir});
    dialogs.setParent(&window);
    return app.exec();
}
