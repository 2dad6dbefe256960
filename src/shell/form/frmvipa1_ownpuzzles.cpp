// Puzzles of the player's own: the editor, the codes and their commands,
// reached through the OwnPuzzles room.  A puzzle from any of them replaces
// the game as the chooser's Pelaa does (playPuzzle).
#include "shell/form/frmvipa1.h"

#include "shell/puzzles/ownpuzzles.h"

namespace shell {

void frmVipa1::buildOwnPuzzles()
{
    // The day's puzzle follows the game's clock.
    puzzle_->setToday([this] { return platform.clock.now().date(); });
    ownPuzzles_ = new OwnPuzzles(*puzzle_, boardFrame, faces,
                                 {.boardLayout = [this] { return board::layoutOf(game.board); },
                                  .play = [this](const PuzzleChoice& choice) { playPuzzle(choice); },
                                  .tell = [this](const QString& text) { tell(text); }},
                                 this);
    mnuShow->addAction(ownPuzzles_->editorAction());
    // After the design's own commands, which keep their places.
    mnuTied->addAction(ownPuzzles_->copyAction());
    mnuTied->addAction(ownPuzzles_->codeAction());
    ownPuzzles_->keepKeysInTextBoxes({cboNimi, txtNimi});
    connect(ownPuzzles_->editorAction(), &QAction::triggered, ownPuzzles_, &OwnPuzzles::openEditor);
    connect(ownPuzzles_->copyAction(), &QAction::triggered, ownPuzzles_, &OwnPuzzles::copyCode);
    connect(ownPuzzles_->codeAction(), &QAction::triggered, ownPuzzles_, &OwnPuzzles::openCodeBox);
}

}  // namespace shell
