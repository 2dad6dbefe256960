#pragma once
// A whole scripted platform for tests: a clock that moves only when told,
// message boxes that answer from a queue, a help viewer that only counts,
// and an empty temporary data folder.

#include <QTemporaryDir>

#include "shell/platform/platform.h"

namespace shell {

struct ScriptedPlatform {
    ScriptedClock clock;
    ScriptedDialogs dialogs;
    ScriptedHelpViewer help;
    QTemporaryDir dataDir;

    Platform platform() { return Platform{clock, dialogs, help, dataDir.path()}; }
};

}  // namespace shell
