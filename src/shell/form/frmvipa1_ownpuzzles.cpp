// Puzzles of the player's own: the editor, the codes and their commands,
// reached through the OwnPuzzles room.  A puzzle from any of them replaces
// the game as the chooser's Pelaa does (playPuzzle).
#include "shell/form/frmvipa1.h"

#include "shell/look/widgets.h"
#include "shell/puzzles/ownpuzzles.h"

namespace shell {

void frmVipa1::buildOwnPuzzles()
{
    // The day's puzzle follows the game's clock.
    puzzle().setToday([this] { return platform.clock.now().date(); });
    // The editor starts from the start of the game on the board (of the game
    // put aside while the demonstration plays): a later position of a game
    // in progress, with its least drags and its way out, would be a hint
    // that leaves no mark.
    auto* own = new OwnPuzzles(puzzle(), boardFrame, faces,
                               {.boardLayout = [this] { return gameAside_ ? gameAside_->game.start : game.home(); },
                                // A puzzle played from the editor or a code replaces the game: a command.
                                .play =
                                    [this](const PuzzleChoice& choice) {
                                        gate().run(CommandKind::Replacing, [&] { playPuzzle(choice); });
                                    },
                                .tell = [this](const QString& text) { platform.dialogs.ok(text); }},
                               this);
    rooms_.ownPuzzles = own;
    mnuShow->addAction(own->editorAction());
    // After the design's own commands, which keep their places.
    mnuTied->addAction(own->copyAction());
    mnuTied->addAction(own->codeAction());
    own->keepKeysInTextBoxes({cboNimi, txtNimi});
    BoardGate& g = gate();
    g.connect(own->editorAction(), CommandKind::Viewing, [own] { own->openEditor(); });
    g.connect(own->copyAction(), CommandKind::Plain, [own] { own->copyCode(); });
    g.connect(own->codeAction(), CommandKind::Plain, [own] { own->openCodeBox(); });
}

}  // namespace shell
