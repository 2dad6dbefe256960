// The puzzles: "Tehtävät…" in the Show menu opens the chooser, and the
// puzzle chosen there replaces the game on the board, as UUSI would, from
// the puzzle's layout.  Which puzzle is on the board is the PuzzleGame's.
#include "shell/form/frmvipa1.h"

#include "shell/panels/messagepanel.h"
#include "shell/puzzles/puzzlechooser.h"
#include "shell/look/widgets.h"

namespace shell {

void frmVipa1::openPuzzleChooser(const PuzzleChoice& selected)
{
    if (!rooms_.chooser) {
        rooms_.chooser = new PuzzleChooser(puzzle(), LayoutPictures(boardFrame, faces), this);
        // Pelaa and "Arvo tehtävä" are commands: they replace the game.
        connect(rooms_.chooser, &PuzzleChooser::chosen, this, [this](const PuzzleChoice& choice) {
            gate().run(CommandKind::Replacing, [&] { playPuzzle(choice); });
        });
    }
    rooms_.chooser->showFor(platform.dataDir, playerName, selected);
}

void frmVipa1::playPuzzle(const PuzzleChoice& choice)
{
    if (!mayStartNewGame())
        return;
    const std::optional<board::Layout> start = puzzle().choose(choice);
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
    if (rooms_.chooser)
        rooms_.chooser->hide();  // played from the editor or a code, the chooser may never have come
    activateWindow();
    if (cboNimi->isHidden() && txtNimi->isHidden())
        Pala[0]->setFocus();
}

}  // namespace shell
