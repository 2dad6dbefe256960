#pragma once
// "Tiedosto → Pelaa koodista…": a small box with a field for a puzzle's code,
// filled with the clipboard's text when that reads as a code.  As the player
// types, the box shows the layout the code reads as: its small picture, its
// least drags, and its name where it has one (the game's own start, a puzzle
// of the ladder or its mirror image, today's puzzle), so that a slip of
// typing that happens to name another layout is seen before it is played.
// Enter plays the puzzle of the code (after the question about unsaved
// moves, as the chooser's Pelaa); a text that is no code, or a layout that
// cannot be won or is won already, is told in the box and changes nothing.

#include <QDialog>
#include <QString>
#include <optional>

#include "board/layout.h"
#include "board/puzzlecode.h"
#include "shell/puzzles/layoutpictures.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace shell {

class PuzzleGame;

class PuzzleCodeBox : public QDialog {
    Q_OBJECT
public:
    PuzzleCodeBox(PuzzleGame& puzzles, LayoutPictures pictures, QWidget* parent = nullptr);

    // Comes up with the clipboard's code in the field, or an empty field.
    void showFor(const QString& clipboard);

    QLineEdit* field() const { return field_; }
    QPushButton* playButton() const { return play_; }
    // What is wrong with the code given, as told under the field; empty for nothing.
    QString problem() const;
    QLabel* problemLabel() const { return problem_; }
    void setProblem(const QString& text);

    // The layout the field reads as, shown in the box; none while the text
    // is no code of a layout.
    std::optional<board::Layout> shownLayout() const { return shown_; }
    // What is told beside its picture: the least drags, or why it cannot be
    // played, and its names; empty with no layout.
    QString shownFigures() const;

    // Why a text is no code, in the player's words; empty for a code.
    static QString codeProblem(const board::CodeRead& read);
    // Why a layout is not started; empty for one that can be played.
    static QString layoutProblem(const board::Layout& p);
    // The problem of a text given as a code, either kind; the layout of the
    // code in `layout` when there is none.  A code of a layout that is won
    // already or cannot be won is most likely mistyped, and that is said too.
    static QString readCode(const QString& text, board::Layout& layout);

signals:
    // A code that can be played, with its layout.
    void chosen(const board::Layout& layout);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void playCode();
    // The picture and the figures of the layout the field reads as.
    void showLayout();
    // The box is as high as its texts need at its width: a wrapped text
    // asks for its height only at a width, which a window does not ask by
    // itself, and would otherwise be cut at its top and bottom.
    void fitToText();

    PuzzleGame& puzzles_;
    LayoutPictures pictures_;
    QLineEdit* field_;
    QLabel* picture_;
    QLabel* figures_;
    QLabel* problem_;
    QPushButton* play_;
    QPushButton* cancel_;
    std::optional<board::Layout> shown_;
};

}  // namespace shell
