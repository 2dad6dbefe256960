#pragma once
// The help command: opens the help file Tolvaleikki.chm in a viewer that runs
// beside the game.  There is no "hh.exe" here, so the file goes to the
// desktop's default handler for it.

#include <QList>
#include <QString>
#include <QStringList>

namespace shell {

class Dialogs;

inline const QString kHelpFile = QStringLiteral("Tolvaleikki.chm");

class HelpViewer {
public:
    enum class Outcome { Opened, FileMissing, NoViewer };
    virtual ~HelpViewer() = default;
    // Starts the viewer without waiting for it.
    virtual Outcome open() = 0;
};

// Looks for the help file in the given folders, first hit wins, and hands it
// to the desktop as a file URL (QDesktopServices).  No command line is
// built, so nothing in a path can reach a shell.
class DesktopHelpViewer : public HelpViewer {
public:
    explicit DesktopHelpViewer(QStringList folders) : folders_(std::move(folders)) {}
    Outcome open() override;
    // The help file's full path, or an empty string when no folder has it.
    QString findHelpFile() const;

private:
    QStringList folders_;
};

// Counts the requests and answers from a queue (Opened when it is empty).
class ScriptedHelpViewer : public HelpViewer {
public:
    Outcome open() override;
    int opened = 0;
    QList<Outcome> outcomes;
};

// The help command of the menu and of F1 on a block: open the help, and tell
// the player in a message box when that did not work.
void runHelpCommand(HelpViewer& viewer, Dialogs& dialogs);

}  // namespace shell
