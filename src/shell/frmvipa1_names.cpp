// The player name list: every known name from the two data files, the most
// recent player preselected.
#include "shell/frmvipa1.h"

namespace shell {

void frmVipa1::nimet()
{
}

}  // namespace shell
