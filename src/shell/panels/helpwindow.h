#pragma once
// The game's own help: pages built into the program, Finnish and English,
// shown in a window beside the game that leaves the keyboard focus where it
// was, so the player can read and go on playing.

#include <QPointer>
#include <QTextBrowser>

namespace shell {

// Where the Finnish page lies among the program's resources.  The page of
// the game's language is the one its catalogue names in its place.
//: The help page in this language, among the program's resources.
inline constexpr char kHelpPageSource[] = QT_TRANSLATE_NOOP("shell::HelpWindow", "qrc:/ohje/ohje.html");
inline const QString kHelpPage = QString::fromLatin1(kHelpPageSource);

// A window holding the help as a document: a screen reader meets a window
// titled "Tolvakokeilu – ohje" and, in it, the page.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    HelpWindow();

    // The page shown, and its text.
    QTextBrowser* browser() const { return browser_; }
    QUrl source() const { return browser_->source(); }
    QString toPlainText() const { return browser_->toPlainText(); }

    // The help page in the game's language.
    static QString page();

    // Shows the help beside `game`, or raises it when it is up already,
    // without taking the activation from the window that has it.  Where the
    // screen has no room beside the game, the help covers as little of
    // `avoid` (the counters and buttons, in screen coordinates) as it can.
    void showBeside(QWidget* game, const QRect& avoid = {});

    // Where a help window of `size` (its frame) goes beside the frame `game`
    // on the screen's `area`.
    static QPoint placeBeside(const QRect& game, const QRect& avoid, const QRect& area, QSize size);

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The window that had the activation when the help was shown: a desktop
    // that activates the new window anyway hands it back.
    QPointer<QWidget> returnTo_;
    bool justShown_ = false;
    QTextBrowser* browser_;
};

}  // namespace shell
