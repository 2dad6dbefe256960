// The window's side of the rooms beside it: what the gate, the move player
// and the keyboard play ask of the window.
#include "shell/form/frmvipa1.h"

#include "shell/panels/messagepanel.h"
#include "shell/look/widgets.h"

namespace shell {

// ---- GateHost ------------------------------------------------------------------

BoardFacts frmVipa1::boardFacts()
{
    const FormRooms& r = rooms_;
    const bool hinted = r.moves->playing();
    const bool keyHold = r.keys->held() >= 0;
    const bool glide = r.animator->running();
    // The game is won: from the win until the reset after it the board
    // takes nothing, while the big block glides out.
    const bool exitGlide = (glide && demoStep == kAfterWinStep) || !game.board.boardEnabled;
    // The demonstration: its frame is shown, a step of its script is due or
    // one of its glides is under way.
    const bool demo = !Frame1->isHidden() || (glide && !exitGlide && !hinted) || (demoStep >= 1 && demoStep <= 17);
    BoardFacts facts;
    facts.set(Fact::MouseDrag, game.dragging() && !hinted && !keyHold)
        .set(Fact::KeyHold, keyHold)
        .set(Fact::HintedDrag, hinted)
        .set(Fact::Demo, demo)
        .set(Fact::DemoPending, !demo && Timer3->isActive() && demoStep == 0)
        .set(Fact::ExitGlide, exitGlide)
        .set(Fact::Pause, !Tulos->isHidden() && panelMode == 1)
        .set(Fact::Panel, !Tulos->isHidden())
        .set(Fact::Box, boxes_.up())
        .set(Fact::SavedList, !List1->isHidden());
    return facts;
}

void frmVipa1::endDragUnderWay()
{
    const FormRooms& r = rooms_;
    r.gate->pressEnded();
    r.keys->drop();  // a block held by keys goes back, its frame too
    if (game.dragging() && !r.moves->playing())
        r.moves->cancel();
}

void frmVipa1::settleHints()
{
    hints().settle();
}

void frmVipa1::grabMeetsDemo(bool running)
{
    if (running)
        Frame1_Click();
    else
        Timer3->stop();  // the automatic demonstration never starts over a game
}

// ---- MoveHost ------------------------------------------------------------------

void frmVipa1::grab(int piece, int button, float x, float y)
{
    // The press grabs the block that the latest pointer movement named.  A
    // pointer always moves onto a block before it presses it, but Qt does
    // not promise that event (a block may have been moved under a still
    // pointer), so the press names its own block first.
    game.mouseMove(piece, 0, x, y);
    game.mouseDown(x, y, button);
    // The game on the board is played on: the saved-games list goes, as Esc
    // takes it away.
    List1->hide();
    // The notes that wait for play go at the first grab.  The clock's start
    // hides them in a new game; a continued or just saved game's clock runs.
    rooms_.note->hide(InstructionNote::Owner::Ready);
    rooms_.note->hide(InstructionNote::Owner::Saved);
    // The first grab starts the game's time, a grab after continuing may
    // lift it: the next tick follows the new start.
    if (Timer1->isActive())
        armClockTick();
}

void frmVipa1::blocksMoved()
{
    placeBlocks();
}

// ---- KeyboardHost --------------------------------------------------------------

void frmVipa1::helpWanted()
{
    helpCommand();
}

bool frmVipa1::loginWaits()
{
    return !cboNimi->isHidden() || !txtNimi->isHidden();
}

}  // namespace shell
