#pragma once
// The puzzle chooser ("Näytä → Tehtävät…"): the game's own start and the
// ladder from the easiest puzzle to the hardest, a row each with a small
// picture of the layout, its name, the least number of drags and the
// player's best on it, and "Arvo tehtävä" with the four difficulties.
//
// A window of the game's beside the board, not modal: it blocks nothing.
// The arrows, Home and End move in the list, Enter or a double click plays
// the puzzle of the row, Esc closes.  What is chosen goes to the window
// (chosen), which asks about unsaved moves first and hides the chooser once
// the puzzle is on the board.

#include <QDialog>
#include <QString>
#include <QStringView>

#include "shell/puzzles/layoutpictures.h"
#include "shell/puzzles/puzzlegame.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace shell {

class PuzzleChooser : public QDialog {
    Q_OBJECT
public:
    PuzzleChooser(PuzzleGame& puzzles, LayoutPictures pictures, QWidget* parent = nullptr);
    ~PuzzleChooser() override;

    // Fills the rows with the player's bests (Tehtavat.json, and for the
    // game's own start the best checked result in Tulos.dat), selects the
    // row of `selected` and comes up with the list in the keyboard's hands.
    void showFor(const QString& dataDir, QStringView playerName, const PuzzleChoice& selected);

    // The rows: 0 the game's own start, 1 + k the ladder's puzzle k.
    QListWidget* list() const { return list_; }
    QComboBox* difficulty() const { return difficulty_; }
    QPushButton* playButton() const { return play_; }
    QPushButton* drawButton() const { return draw_; }
    // Why the results could not be read (shown under the list); empty when they were.
    QString problem() const;

signals:
    void chosen(const PuzzleChoice& choice);

protected:
    bool event(QEvent* event) override;

private:
    void buildRows();
    void playRow();
    QString bestText(int moves, float seconds, int leastDrags) const;

    PuzzleGame& puzzles_;
    LayoutPictures pictures_;
    QListWidget* list_;
    QLabel* problem_;
    QPushButton* play_;
    QComboBox* difficulty_;
    QPushButton* draw_;
    QPushButton* close_;
    bool focusListOnActivation_ = false;
};

}  // namespace shell
