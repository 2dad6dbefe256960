// Game clock, pause and the message panel's OK: the clock display, the
// start delay, TAUKO and what OK does in each panel mode.
#include "shell/frmvipa1.h"

namespace shell {

void frmVipa1::Timer1_Timer()
{
}

void frmVipa1::Timer2_Timer()
{
}

void frmVipa1::cmdTauko_Click()
{
}

void frmVipa1::cmdOK_Click()
{
}

}  // namespace shell
