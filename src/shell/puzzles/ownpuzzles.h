#pragma once
// Puzzles of the player's own: the editor ("Näytä → Oma tehtävä…", Ctrl+E),
// a puzzle's code copied ("Tiedosto → Kopioi tehtävän koodi", Ctrl+Shift+C)
// and a puzzle played from a code ("Tiedosto → Pelaa koodista…", Ctrl+L, or
// the command line once the player has logged in).
//
// The room keeps its commands, the editor window and the code box.  It
// meets the window through a few hooks: the layout on the board, the one way
// a puzzle replaces the game (after the question about unsaved moves, as
// the chooser's Pelaa), and a box that tells the player something.

#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <initializer_list>

#include "board/layout.h"
#include "shell/puzzles/puzzlegame.h"

class QAction;
class QImage;
class QWidget;

namespace shell {

class LayoutEditorWindow;
class PuzzleCodeBox;

struct OwnPuzzlesHooks {
    // The layout the editor starts from: the start of the game on the board.
    std::function<board::Layout()> boardLayout;
    // Puts the puzzle on the board as the chooser's Pelaa does.
    std::function<void(const PuzzleChoice&)> play;
    // Tells the player something in a box with OK.
    std::function<void(const QString&)> tell;
};

class OwnPuzzles : public QObject {
    Q_OBJECT
public:
    OwnPuzzles(PuzzleGame& puzzle, const QImage& frame, const std::array<QImage, board::kPieces>& faces,
               OwnPuzzlesHooks hooks, QWidget* window);
    ~OwnPuzzles() override;

    // The menu commands, with their shortcuts.
    QAction* editorAction() const { return editorAction_; }
    QAction* copyAction() const { return copyAction_; }
    QAction* codeAction() const { return codeAction_; }

    // Ctrl+E: the editor, starting from the start of the game on the board
    // (a window already open keeps what is set up in it).
    void openEditor();
    // Ctrl+Shift+C: the code of the puzzle on the board (its start) on the
    // clipboard.
    void copyCode();
    // Ctrl+L: the code box, with the clipboard's code when it holds one.
    void openCodeBox();
    // The puzzle of a code, after the question about unsaved moves (for the
    // command line, once the player has logged in).  A code that is not one,
    // or a layout that cannot be played, is told and changes nothing.  True
    // when the puzzle is on the board.
    bool playCode(const QString& code);
    // A code to play once the player has logged in (the command line's).
    void playAfterLogin(const QString& code) { codeAfterLogin_ = code; }
    // The player has logged in: the code waiting for it, if any, is played, once.
    void loggedIn();

    // In the name and password boxes the commands' shortcuts keep their
    // meaning as text-box keys.
    void keepKeysInTextBoxes(std::initializer_list<QWidget*> boxes);

    // Made at their first showing (none before).
    LayoutEditorWindow* editor() const;
    PuzzleCodeBox* codeBox() const;

private:
    // The layout replaces the game; true when it did (not cancelled).
    bool playLayout(const board::Layout& layout);

    PuzzleGame& puzzle_;
    const QImage& frame_;
    const std::array<QImage, board::kPieces>& faces_;
    OwnPuzzlesHooks hooks_;
    QWidget* window_;
    QAction* editorAction_;
    QAction* copyAction_;
    QAction* codeAction_;
    QPointer<LayoutEditorWindow> editor_;
    QPointer<PuzzleCodeBox> codeBox_;
    QString codeAfterLogin_;
};

}  // namespace shell
