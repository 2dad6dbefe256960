// Pelin kulku, wired to the window: the command in the Show menu through the
// gate, the help mark it sets, and a step from the chart shown as a history
// key's step is.
#include "shell/form/frmvipa1.h"

#include "shell/puzzles/gamepath.h"

namespace shell {

void frmVipa1::buildGamePath()
{
    rooms_.path = std::make_unique<GamePath>(
        game, gate(), boxes_, formScale(),
        GamePathHooks{.helped = [this] { return hints().helped(); },
                      .markHelped = [this] { hints().markHelped(); },
                      .stepped =
                          [this] {
                              hints().hideCount();
                              List1->hide();  // stepping through the game on the board, as a grab does
                              placeBlocks();
                          },
                      .controls =
                          [this] {
                              // What the help avoids too where it has to lie over the game.
                              const QRect controls = lblSiirrot->geometry() | lblAsek->geometry()
                                                     | cmdTauko->geometry() | cmdUusi->geometry();
                              return QRect(centralWidget()->mapToGlobal(controls.topLeft()), controls.size());
                          }},
        this);
    GamePath& path = *rooms_.path;
    mnuShow->addAction(path.action());
    gate().connect(path.action(), CommandKind::Plain, [&path] { path.open(); });
}

}  // namespace shell
