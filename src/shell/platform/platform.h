#pragma once
// Everything the game takes from its surroundings, handed to the main window
// as one bundle: the real things in the program, scripted ones in tests.

#include <QString>

#include "shell/platform/clock.h"
#include "shell/platform/dialogs.h"
#include "shell/platform/helpviewer.h"
#include "shell/platform/windowsize.h"

namespace shell {

struct Platform {
    Clock& clock;
    Dialogs& dialogs;
    HelpViewer& help;
    // Where Vipa1.dat and Tulos.dat live (see datafolder.h).
    QString dataDir;
    // Why that folder cannot take the files, told at start; empty when it can.
    QString dataProblem = {};
    // The window's size from the last start, and kept for the next; none
    // keeps nothing.
    WindowSizes* windowSizes = nullptr;
};

}  // namespace shell
