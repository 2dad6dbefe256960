// The demonstration and the block animator: the step script run by Timer3,
// the glides run by Timer4, starting on request and stopping by a click.
#include "shell/frmvipa1.h"

namespace shell {

void frmVipa1::Timer3_Timer()
{
}

void frmVipa1::Timer4_Timer()
{
}

void frmVipa1::mnuSA_Click()
{
}

void frmVipa1::Frame1_Click()
{
}

void frmVipa1::lblEs_Click()
{
}

}  // namespace shell
