#pragma once
// A whole scripted platform for tests: a clock that moves only when told,
// message boxes that answer from a queue, a help viewer that only counts,
// an empty temporary data folder, and no window size from an earlier run.

#include <QTemporaryDir>

#include "shell/platform/platform.h"

namespace shell {

struct ScriptedPlatform {
    ScriptedClock clock;
    ScriptedDialogs dialogs;
    ScriptedHelpViewer help;
    QTemporaryDir dataDir;
    ScriptedWindowSizes windowSizes;

    Platform platform() { return Platform{clock, dialogs, help, dataDir.path(), {}, &windowSizes}; }
};

}  // namespace shell
