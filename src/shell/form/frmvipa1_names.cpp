// The player name list: every known name from the two data files, the most
// recent player preselected.
#include "shell/form/frmvipa1.h"

#include <QTimer>

#include "records/namescan.h"
#include "shell/look/widgets.h"

namespace shell {

void frmVipa1::nimet()
{
    const records::NameScan scan = records::scanNames(platform.dataDir);
    // The first name put into an empty list would also fill the edit field;
    // only the latest player's name goes there.
    const QString typed = cboNimi->currentText();
    for (const QString& name : scan.names) {
        // Exact comparison: "Anna" and "anna" are two players.
        bool listed = false;
        for (int i = 0; i < cboNimi->count() && !listed; ++i)
            listed = cboNimi->itemText(i) == name;
        if (!listed)
            cboNimi->addName(name);
    }
    // This runs at every resize, the zoom keys' too: a name the player is
    // typing stays as typed, and the next key does not wipe it.
    cboNimi->offer(scan.hasLatest ? scan.latestName : typed);

    // This runs on every resize: a file that cannot be read is told once,
    // after the resize, and again only when the trouble changes.  A data
    // folder that cannot take the files at all is told in its place.
    const QString trouble = platform.dataProblem.isEmpty() ? scan.error : platform.dataProblem;
    if (trouble != namesError_) {
        namesError_ = trouble;
        if (!namesError_.isEmpty())
            QTimer::singleShot(0, this, [this, message = namesError_] { platform.dialogs.ok(message); });
    }
}

}  // namespace shell
