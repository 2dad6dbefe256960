// Draws the program's icon for the icon theme at build time: the start board,
// by the game's own drawing code, at every size the installation provides.
//   drawicons <folder> <size>...
// writes <folder>/<size>x<size>/apps/<app id>.png for each size.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "shell/look/drawing.h"
#include "shell/look/fonts.h"
#include "shell/platform/datafolder.h"

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);  // the faces' font needs one
    shell::installFontSubstitutions();
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: drawicons <folder> <size>...\n");
        return 2;
    }
    const QDir out(args[1]);
    for (int i = 2; i < args.size(); ++i) {
        bool ok = false;
        const int size = args[i].toInt(&ok);
        if (!ok || size < 1 || size > 1024) {
            std::fprintf(stderr, "drawicons: not a size: %s\n", qPrintable(args[i]));
            return 2;
        }
        const QString folder = out.filePath(QStringLiteral("%1x%1/apps").arg(size));
        const QString file = QDir(folder).filePath(shell::kAppId + QStringLiteral(".png"));
        if (!QDir().mkpath(folder) || !shell::programIcon(size).save(file, "PNG")) {
            std::fprintf(stderr, "drawicons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
