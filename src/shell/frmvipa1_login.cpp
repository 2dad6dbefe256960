// Player login: the name box, the password box and changing player.
#include "shell/frmvipa1.h"

namespace shell {

void frmVipa1::cboNimi_KeyPress(int&)
{
}

void frmVipa1::cboNimi_Click()
{
}

void frmVipa1::ssna()
{
}

void frmVipa1::txtNimi_KeyPress(int&)
{
}

void frmVipa1::mnuVP_Click()
{
}

}  // namespace shell
