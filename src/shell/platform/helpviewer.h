#pragma once
// The help file Tolvaleikki.chm, opened in the desktop's viewer for it, when
// the player has put the file where the game looks and the desktop has a
// program for it.  Otherwise the game shows its own help (helpwindow.h).

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

namespace shell {

inline const QString kHelpFile = QStringLiteral("Tolvaleikki.chm");

class HelpViewer {
public:
    enum class Outcome { Opened, FileMissing, NoViewer };
    virtual ~HelpViewer() = default;
    // Starts the viewer without waiting for it.
    virtual Outcome open() = 0;
};

// The desktop's default program for a MIME type, as `xdg-mime query default`
// names it (a desktop entry such as "xchm.desktop"); empty when there is none
// or the query cannot run.  The type is an argument of its own: no command
// line is built and no shell runs.
QString xdgDefaultHandler(const QString& mimeType);

// Looks for the help file in the given folders, first hit wins, asks the
// desktop whether it has a program for the file's type, and then hands it to
// the desktop as a file URL.  No command line is built, so nothing in a path
// can reach a shell.
//
// What the viewer asks of the desktop; tests put their own answers here.
struct HelpDesktop {
    std::function<QString(const QString& mimeType)> defaultHandler = xdgDefaultHandler;
    std::function<bool(const QUrl& url)> openUrl;  // QDesktopServices when unset
};

class DesktopHelpViewer : public HelpViewer {
public:
    explicit DesktopHelpViewer(QStringList folders, HelpDesktop desktop = {});
    Outcome open() override;
    // The help file's full path, or an empty string when no folder has it.
    QString findHelpFile() const;

private:
    QStringList folders_;
    HelpDesktop desktop_;
};

// Counts the requests and answers from a queue (Opened when it is empty).
class ScriptedHelpViewer : public HelpViewer {
public:
    Outcome open() override;
    int opened = 0;
    QList<Outcome> outcomes;
};

}  // namespace shell
