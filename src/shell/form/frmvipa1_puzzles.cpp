// The puzzles: "Tehtävät…" in the Show menu opens the chooser, and the
// puzzle chosen there replaces the game on the board, as UUSI would, from
// the puzzle's layout.  Which puzzle is on the board is the PuzzleGame's.
#include "shell/form/frmvipa1.h"

#include "shell/panels/messagepanel.h"
#include "shell/puzzles/puzzlechooser.h"
#include "shell/widgets.h"

namespace shell {

void frmVipa1::buildPuzzleMenu()
{
    mnuTehtavat = mnuShow->addAction(tr("Tehtävät…"));
    mnuTehtavat->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    connect(mnuTehtavat, &QAction::triggered, this, &frmVipa1::mnuTehtavat_Click);
}

void frmVipa1::mnuTehtavat_Click()
{
    openPuzzleChooser(puzzle_->current());
}

void frmVipa1::openPuzzleChooser(const PuzzleChoice& selected)
{
    if (!chooser_) {
        chooser_ = new PuzzleChooser(*puzzle_, LayoutPictures(boardFrame, faces), this);
        connect(chooser_, &PuzzleChooser::chosen, this, &frmVipa1::playPuzzle);
    }
    chooser_->showFor(platform.dataDir, playerName, selected);
}

void frmVipa1::hidePuzzleChooser()
{
    if (chooser_)
        chooser_->hide();
}

void frmVipa1::playPuzzle(const PuzzleChoice& choice)
{
    if (!mayStartNewGame())
        return;
    const std::optional<board::Layout> start = puzzle_->choose(choice);
    if (!start)
        return;
    replaceGame({.start = *start});
    List1->hide();  // the saved games listed would replace the puzzle

    // The panel makes way for the board: the intro as its OK takes it away
    // (the name prompt comes), anything else (a pause of the game replaced,
    // a result, a list) is simply put away.
    if (!Tulos->isHidden()) {
        if (panelMode == 0) {
            cmdOK_Click();
        } else {
            Tulos->hide();
            panelMode = 0;
        }
    }
    hidePuzzleChooser();
    activateWindow();
    if (cboNimi->isHidden() && txtNimi->isHidden())
        Pala[0]->setFocus();
}

}  // namespace shell
