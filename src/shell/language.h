#pragma once
// The game speaks Finnish whatever the desktop's language.

class QCoreApplication;

namespace shell {

// Qt's own texts in the game's windows (the buttons of message boxes, the
// menu of a text box) from Qt's Finnish translations.  False when they are
// not installed: those texts then stay in English.
bool installFinnishTranslations(QCoreApplication& app);

}  // namespace shell
