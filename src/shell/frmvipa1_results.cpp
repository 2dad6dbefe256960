// Win scoring and the result lists: the score and result record of a won
// game, the Top Ten and the player's own results.
#include "shell/frmvipa1.h"

namespace shell {

void frmVipa1::points()
{
}

void frmVipa1::mnuTT_Click()
{
}

void frmVipa1::mnuOT_Click()
{
}

}  // namespace shell
