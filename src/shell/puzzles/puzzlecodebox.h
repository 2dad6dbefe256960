#pragma once
// "Tiedosto → Pelaa koodista…": a small box with a field for a puzzle's code,
// filled with the clipboard's text when that reads as a code.  Enter plays
// the puzzle of the code (after the question about unsaved moves, as the
// chooser's Pelaa); a text that is no code, or a layout that cannot be won
// or is won already, is told in the box and changes nothing.

#include <QDialog>
#include <QString>

#include "board/layout.h"
#include "board/puzzlecode.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace shell {

class PuzzleCodeBox : public QDialog {
    Q_OBJECT
public:
    explicit PuzzleCodeBox(QWidget* parent = nullptr);

    // Comes up with the clipboard's code in the field, or an empty field.
    void showFor(const QString& clipboard);

    QLineEdit* field() const { return field_; }
    QPushButton* playButton() const { return play_; }
    // What is wrong with the code given, as told under the field; empty for nothing.
    QString problem() const;
    void setProblem(const QString& text);

    // Why a text is no code, in the player's words; empty for a code.
    static QString codeProblem(const board::CodeRead& read);
    // Why a layout is not started; empty for one that can be played.
    static QString layoutProblem(const board::Layout& p);
    // The problem of a text given as a code, either kind; the layout of the
    // code in `layout` when there is none.
    static QString readCode(const QString& text, board::Layout& layout);

signals:
    // A code that can be played, with its layout.
    void chosen(const board::Layout& layout);

private:
    void playCode();

    QLineEdit* field_;
    QLabel* problem_;
    QPushButton* play_;
    QPushButton* cancel_;
};

}  // namespace shell
