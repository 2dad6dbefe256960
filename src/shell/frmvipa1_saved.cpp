// Saved games: saving the moves, the list of the player's saved games,
// continuing one, and the save question when the window closes.
#include "shell/frmvipa1.h"

namespace shell {

void frmVipa1::mnuSave_Click()
{
}

void frmVipa1::Tall()
{
}

void frmVipa1::mnuAvaa_Click()
{
}

void frmVipa1::List1_Click()
{
}

void frmVipa1::List1_KeyPress(int&)
{
}

void frmVipa1::jatko()
{
}

bool frmVipa1::Form_Unload()
{
    return true;
}

}  // namespace shell
