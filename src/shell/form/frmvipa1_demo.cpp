// The demonstration: the step script run by Timer3, its glides on the block
// animator, starting on request and stopping by a click; the game put aside
// while it plays, and the win's exit glide that ends in the reset of step 18.
#include "shell/form/frmvipa1.h"

#include <QLabel>

#include "shell/panels/messagepanel.h"
#include "shell/look/widgets.h"

namespace shell {

namespace {

constexpr int kWaitBeforeDemo = 15000;  // ms at the name prompt before it starts
constexpr int kTickOfDemoFromMenu = 20;
constexpr int kTickOfExitGlide = 10;

// The step timer after a step: on with the given interval, or off with the
// interval left set for a later step.  A new interval restarts the count.
void stepTimer(QTimer* timer, bool on, int intervalMs)
{
    timer->setInterval(intervalMs);
    if (!on)
        timer->stop();
    else if (!timer->isActive())
        timer->start();
}

// Starts a glide of the listed blocks, `limit` + 1 ticks of (dx, dy) each;
// the step in demoStep runs when it ends.
void startGlide(frmVipa1& w, const char* pieces, int dx, int dy, int limit)
{
    w.animator().start({board::Glide{pieces, dx, dy, limit + 1}}, [&w] { w.Timer3_Timer(); });
}

}  // namespace

void frmVipa1::Timer3_Timer()
{
    Tulos->hide();
    const int step = demoStep;
    if (step <= 16)
        ++demoStep;
    auto& left = game.board.left;
    switch (step) {
    case 0:
        // The script's glides are made for the start layout.  A game on the
        // board is put aside; a demonstration begun again from the menu
        // starts over from the start layout.
        if (gameAside_)
            game.alku();
        else
            parkGame();
        imgC[0]->show();
        //: The demonstration's texts follow each other in its narrow frame
        //: ("... a block " "one step ...   " "or two."); the Finnish splits
        //: its long words by hand ("palik- kaa") for the frame's width.
        lblEs->setText(tr("Voit siirtää palik- kaa "));
        Frame1->show();
        stepTimer(Timer3, true, 3000);
        break;
    case 1:  // one cell, or a little more
        lblEs->setText(lblEs->text() + tr("askeleen ...   "));
        stepTimer(Timer3, false, 500);
        startGlide(*this, "0", 1, 0, 70);
        break;
    case 2:  // it settles on the nearest cell
        imgC[0]->hide();
        left[0] = 50;
        stepTimer(Timer3, true, 2000);
        break;
    case 3:
        left[0] = 0;
        stepTimer(Timer3, true, 2000);
        break;
    case 4:  // two cells, or a little less
        imgC[0]->show();
        lblEs->setText(lblEs->text() + tr("tai kaksi."));
        stepTimer(Timer3, false, 500);
        startGlide(*this, "0", 1, 0, 80);
        break;
    case 5:
        imgC[0]->hide();
        lblEs->setText(lblEs->text() + QStringLiteral("\r\n")
                       + tr("Siirron jälkeen pa- likka kohdistuu lä- himpään ruutuun."));
        left[0] = 100;
        stepTimer(Timer3, true, 5000);
        break;
    case 6:
        imgC[3]->show();
        lblEs->setText(tr("Voit työntää toista palikkaa edellä ... "));
        stepTimer(Timer3, true, 3000);
        break;
    case 7:  // block 3 pushes block 0 two cells left
        imgC[3]->show();
        stepTimer(Timer3, false, 2000);
        startGlide(*this, "03", -1, 0, 99);
        break;
    case 8:
        imgC[3]->hide();
        lblEs->setText(lblEs->text() + tr("tai siirtää palikan kulman taa."));
        stepTimer(Timer3, true, 3000);
        break;
    case 9:  // block 2 down ...
        imgC[2]->show();
        stepTimer(Timer3, false, 20);
        startGlide(*this, "2", 0, 1, 49);
        break;
    case 10:  // ... and around the corner to the right
        stepTimer(Timer3, false, 2000);
        startGlide(*this, "2", 1, 0, 49);
        break;
    case 11:
        imgC[2]->hide();
        stepTimer(Timer3, true, 2000);
        break;
    case 12:  // block 3 right ...
        imgC[3]->show();
        stepTimer(Timer3, false, 20);
        startGlide(*this, "3", 1, 0, 49);
        break;
    case 13:  // ... and up around the corner
        stepTimer(Timer3, false, 3000);
        startGlide(*this, "3", 0, -1, 49);
        break;
    case 14:
        imgC[3]->hide();
        imgC[4]->show();
        lblEs->setText(tr("Tai voit tehdä tyhmän siirron, josta ei voi jatkaa."));
        stepTimer(Timer3, true, 3000);
        break;
    case 15:  // the big block comes down with three others: no way on
        stepTimer(Timer3, false, 3000);
        startGlide(*this, "9813", 0, 1, 49);
        break;
    case 16:
        imgC[4]->hide();
        stepTimer(Timer3, true, 3000);
        break;
    case 17:  // end of a cycle: the next one starts after the usual wait
        demoStep = 0;
        Timer3->setInterval(kWaitBeforeDemo);
        Frame1->hide();
        animator().Timer4->setInterval(kTickOfExitGlide);
        if (unparkGame()) {
            // A game came back: the demonstration does not start again by
            // itself over it, and the player goes on where the game stood.
            Timer3->stop();
        } else {
            cboNimi->show();
        }
        break;
    case kAfterWinStep:  // the big block has left: the result, and a new game
        Tulos->show();
        demoStep = 0;
        Timer3->stop();
        panelMode = 2;
        replaceGame({.start = game.home()});
        rooms_.note->show(InstructionNote::Owner::Ready, tr("Voit aloittaa"));
        break;
    default:
        break;
    }
    placeBlocks();
    if (step == kAfterWinStep)
        showWinNotice();  // over the result, once the board is reset
}

void frmVipa1::mnuSA_Click()
{
    panelMode = 0;
    demoStep = 0;
    Timer3->start();
    Timer3_Timer();
    animator().stop();
    animator().Timer4->setInterval(kTickOfDemoFromMenu);
}

void frmVipa1::Frame1_Click()
{
    for (QLabel* pointer : imgC)
        pointer->hide();
    Frame1->hide();
    Timer3->stop();
    animator().stop();
    unparkGame();
    demoStep = 0;
    Timer3->setInterval(kWaitBeforeDemo);
    placeBlocks();
}

void frmVipa1::lblEs_Click()
{
    Frame1_Click();
}

void frmVipa1::parkGame()
{
    GameAside aside;
    const bool timed = game.startTime != 0.0f;
    aside.inProgress = timed || game.hist.moveCount > 0;
    if (timed && game.paused)
        aside.elapsed = game.pauseTime;
    else if (timed)
        aside.elapsed = game.elapsedAt(now());
    aside.game = gameAsItStands();
    gameAside_ = std::move(aside);

    // The demonstration's board: the design's start, no moves, no clock.
    // The counters keep showing the game put aside, whose help mark holds.
    replaceGame({.moves = lblSkpl->text(), .seconds = lblAsek->text(), .helped = hints().helped()});
}

bool frmVipa1::unparkGame()
{
    if (!gameAside_)
        return false;
    GameAside aside = std::move(*gameAside_);
    gameAside_.reset();
    // The time the demonstration took does not count.
    if (aside.game.startTime != 0.0f)
        aside.game.startTime = now() - aside.elapsed;
    replaceGame(aside.game);
    return aside.inProgress;
}

void frmVipa1::endDemoOverGame()
{
    if (gameAside_ && gameAside_->inProgress)
        demoOutsideStop();
}

void frmVipa1::demoOutsideStop()
{
    if (boardFacts().has(Fact::Demo))
        Frame1_Click();
    else
        Timer3->stop();  // a pending start, nothing on the board yet
}

void frmVipa1::startExitGlide()
{
    // Nothing may grab a block while it leaves.
    game.board.boardEnabled = false;
    animator().Timer4->setInterval(kTickOfExitGlide);
    demoStep = kAfterWinStep;
    startGlide(*this, "9", 0, 1, 120);
    placeBlocks();
}

}  // namespace shell
