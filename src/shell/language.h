#pragma once
// The game speaks Finnish, or English where the desktop speaks another
// language.  Finnish is the language the texts are written in; English comes
// from the game's own catalogue, built into the program.

#include <QLocale>
#include <QStringList>

class QCoreApplication;

namespace shell {

enum class Language { Finnish, English };

// The game's language on a desktop of this locale: Finnish where Finnish
// comes before English among the desktop's languages, and on a desktop that
// names no language at all (the C and POSIX locales); English otherwise.
Language languageFor(const QLocale& desktop);
// The same from the desktop's language and its languages in the player's
// order of preference ("fi-FI", "en-GB", "sv", ...), as QLocale::system()
// reads them from LANGUAGE, LC_ALL, LC_MESSAGES and LANG.
Language languageFor(QLocale::Language desktopLanguage, const QStringList& uiLanguages);

// Qt's own texts in the game's windows (the buttons of message boxes, the
// menu of a text box) from Qt's Finnish translations.  False when they are
// not installed: those texts then stay in English.
bool installFinnishTranslations(QCoreApplication& app);

// The Finnish forms of the game's texts that count ("1 siirto", "2 siirtoa"):
// the code holds one form of each, the built-in catalogue both.
bool installFinnishPlurals(QCoreApplication& app);

// Puts the game's texts, and Qt's own, into `language`.  Installed before the
// first window is built.  False when a catalogue could not be loaded.
bool installLanguage(QCoreApplication& app, Language language);

}  // namespace shell
