// Game clock, pause and the message panel's OK: the clock display, the
// start delay, TAUKO and what OK does in each panel mode.
#include "shell/form/frmvipa1.h"

#include <algorithm>
#include <cmath>

#include "shell/panels/messagepanel.h"
#include "shell/look/widgets.h"

namespace shell {

namespace {

// Switches a timer on without restarting it when it already runs: a timer
// that is switched on again keeps counting towards its next tick.
void enable(QTimer* timer)
{
    if (!timer->isActive())
        timer->start();
}

// How long after a whole second of the game its tick comes: the game's
// time is read from a 4-byte float of the time of day, a few milliseconds
// coarse, and the tick must not read the second before.
constexpr int kTickAfterSecondMs = 25;

// The counter's whole seconds.  A clock set from a damaged saved game could
// hold any time; the conversion to an integer stays within its range.
long long wholeSeconds(float elapsed)
{
    constexpr double kLimit = 1e15;
    const double s = std::floor(double(elapsed));
    return std::isnan(s) ? 0 : static_cast<long long>(std::clamp(s, -kLimit, kLimit));
}

}  // namespace

void frmVipa1::Timer1_Timer()
{
    const float elapsed = game.elapsedAt(now());
    if (Timer1->isActive())
        armClockTick();
    // A continued game shows its saved seconds until its time catches up.
    if (std::floor(elapsed) < std::floor(game.baseTime))
        return;
    lblAsek->setText(QString::number(wholeSeconds(elapsed)));
}

void frmVipa1::armClockTick()
{
    // Only the fraction of a second counts, and a day is whole seconds: the
    // start is read as it stands, a midnight passed or not.  (The first
    // seconds of a continued game read below zero.)
    const double elapsed = double(now()) - double(game.startTime);
    const double toNextSecond = std::clamp(std::floor(elapsed) + 1.0 - elapsed, 0.0, 1.0);
    Timer1->start(int(std::ceil(toNextSecond * 1000.0)) + kTickAfterSecondMs);
}

void frmVipa1::Timer2_Timer()
{
    Timer2->stop();  // the start delay fires once
    // It only takes the intro away while the panel still shows it; once the
    // player has dismissed the intro, whatever is up now (a pause, a list,
    // the password prompt) stays as it is.
    if (panelMode == 0 && !Tulos->isHidden())
        cmdOK_Click();
}

void frmVipa1::cmdTauko_Click()
{
    // TAUKO keeps the keyboard's focus under its panel: pressed again while
    // the pause is pending (its panel up, or a list opened over it), it
    // would take the time afresh with the pause in it.  The pause stands.
    if (game.startTime != 0.0f && game.paused)
        return;
    // A pause just after midnight freezes the right time too.
    game.pauseTime = game.elapsedAt(now());
    game.paused = true;
    showPausePanel();
}

void frmVipa1::showPausePanel()
{
    // The pause keeps the panel's text colour as its last user left it.
    Tulos->setFontSize(48);
    Tulos->clear();
    Tulos->endLine();
    //: At 48 points on the panel, four blanks in from its left edge.
    Tulos->print(tr("    TAUKO"));
    Tulos->endLine();
    Tulos->show();
    panelMode = 1;
}

void frmVipa1::cmdOK_Click()
{
    switch (panelMode) {
    case 0:
        // The intro is gone: ask for the name, and let the demonstration
        // start if the name box is left untouched.
        Timer2->stop();
        Tulos->hide();
        cboNimi->show();
        cboNimi->setFocus();
        enable(Timer3);
        break;
    case 1:
        resumeFromPause();
        Tulos->hide();
        keyboard().focusBlockAgain();
        break;
    case 2:
        if (puzzle().onPuzzle()) {
            // A puzzle's win: on to the next puzzle, the board ready behind.
            Tulos->hide();
            panelMode = 0;
            openPuzzleChooser(puzzle().next());
        } else {
            mnuOT_Click();  // the player's own results, panel mode 3
        }
        break;
    case 3:
        // A list opened over the pause ends the pause with it; the game
        // time does not go on counting the pause.
        if (game.startTime != 0.0f)
            resumeFromPause();
        Tulos->hide();
        panelMode = 0;
        keyboard().focusBlockAgain();
        break;
    default:
        break;
    }
}

void frmVipa1::resumeFromPause()
{
    // The clock goes on from the time frozen at the pause.
    if (game.paused) {
        game.startTime = now() - game.pauseTime;
        game.pauseTime = 0.0f;
        game.paused = false;
        if (Timer1->isActive())
            armClockTick();
    }
}


}  // namespace shell
