#pragma once
// The puzzle chooser ("Näytä → Tehtävät…"): the game's own start, the day's
// puzzle, the ladder from the easiest puzzle to the hardest, and below it
// the other layouts the player has won (newest win first), a row each with
// a small picture of the layout, its name, the least number of drags and
// the player's best on it, and "Arvo tehtävä" with the four difficulties.
//
// The day's row follows the date: a chooser left open over midnight shows
// the new day's puzzle on it, as its Pelaa plays it.
//
// A window of the game's beside the board, not modal: it blocks nothing.
// The arrows, Home and End move in the list, Enter or a double click plays
// the puzzle of the row, Esc closes.  What is chosen goes to the window
// (chosen), which asks about unsaved moves first and hides the chooser once
// the puzzle is on the board.

#include <QDate>
#include <QDialog>
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

#include "board/classkey.h"

#include "shell/puzzles/layoutpictures.h"
#include "records/puzzleresults.h"
#include "shell/puzzles/puzzlegame.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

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

    // The rows: 0 the game's own start, 1 the day's puzzle, ladderRow(k)
    // the ladder's puzzle k, then the player's other layouts won.
    QListWidget* list() const { return list_; }
    static constexpr int kDailyRow = 1;
    static int ladderRow(std::size_t k) { return int(k) + 2; }
    // The layouts of the rows below the ladder, as shown.
    const std::vector<board::ClassKey>& ownLayouts() const { return ownLayouts_; }
    QComboBox* difficulty() const { return difficulty_; }
    QPushButton* playButton() const { return play_; }
    QPushButton* drawButton() const { return draw_; }
    // Why the results could not be read (shown under the list); empty when they were.
    QString problem() const;

signals:
    void chosen(const PuzzleChoice& choice);

protected:
    bool event(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void buildRows();
    // The rows' texts and the player's layouts won, from the results read
    // afresh, for the day's puzzle of today.
    void fillRows();
    // Selects the row of a choice.
    void select(const PuzzleChoice& selected);
    // What the row plays; none for no row.
    std::optional<PuzzleChoice> rowChoice(int row) const;
    // A new date since the rows were filled: they are filled again, the
    // selection kept.
    void followTheDate();
    // The rows below the ladder: the player's other layouts won, newest first.
    void fillOwnRows(const records::PuzzleBests& bests);
    void playRow();
    QString bestText(int moves, float seconds, int leastDrags) const;

    PuzzleGame& puzzles_;
    LayoutPictures pictures_;
    std::vector<board::ClassKey> ownLayouts_;
    QListWidget* list_;
    QLabel* problem_;
    QPushButton* play_;
    QComboBox* difficulty_;
    QPushButton* draw_;
    QPushButton* close_;
    QTimer* dateTimer_;
    bool focusListOnActivation_ = false;
    // Whose bests the rows show, from where, and the date of their day's puzzle.
    QString dataDir_;
    QString playerName_;
    QDate shownDate_;
};

}  // namespace shell
