#pragma once
// The game's own help: Finnish pages built into the program, shown in a
// window beside the game that leaves the keyboard focus where it was, so the
// player can read and go on playing.

#include <QPointer>
#include <QTextBrowser>

namespace shell {

// Where the pages lie among the program's resources.
inline const QString kHelpPage = QStringLiteral("qrc:/ohje/ohje.html");

class HelpWindow : public QTextBrowser {
    Q_OBJECT
public:
    HelpWindow();

    // Shows the help beside `game`, or raises it when it is up already,
    // without taking the activation from the window that has it.
    void showBeside(QWidget* game);

protected:
    void changeEvent(QEvent* event) override;

private:
    // The window that had the activation when the help was shown: a desktop
    // that activates the new window anyway hands it back.
    QPointer<QWidget> returnTo_;
    bool justShown_ = false;
};

}  // namespace shell
