#include "shell/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace shell {

namespace {

// Built into the program from i18n/tolvakokeilu_en.ts and tolvakokeilu_fi.ts.
const QString kEnglishCatalogue = QStringLiteral(":/i18n/tolvakokeilu_en.qm");
const QString kFinnishPlurals = QStringLiteral(":/i18n/tolvakokeilu_fi.qm");

bool installCatalogue(QCoreApplication& app, const QString& path)
{
    auto* texts = new QTranslator(&app);
    if (!texts->load(path)) {
        delete texts;
        return false;
    }
    return app.installTranslator(texts);
}

}  // namespace

Language languageFor(const QLocale& desktop)
{
    return languageFor(desktop.language(), desktop.uiLanguages());
}

Language languageFor(QLocale::Language desktopLanguage, const QStringList& uiLanguages)
{
    if (desktopLanguage == QLocale::C)
        return Language::Finnish;
    // The first of ours in the player's order decides.
    for (const QString& name : uiLanguages) {
        const QLocale::Language language = QLocale(name).language();
        if (language == QLocale::Finnish)
            return Language::Finnish;
        if (language == QLocale::English)
            return Language::English;
    }
    return Language::English;
}

bool installFinnishTranslations(QCoreApplication& app)
{
    auto* qtTexts = new QTranslator(&app);
    if (!qtTexts->load(QStringLiteral("qtbase_fi"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qtTexts;
        return false;
    }
    return app.installTranslator(qtTexts);
}

bool installFinnishPlurals(QCoreApplication& app)
{
    return installCatalogue(app, kFinnishPlurals);
}

bool installLanguage(QCoreApplication& app, Language language)
{
    if (language == Language::Finnish) {
        // The plurals first: without them a count of one would read "1 siirtoa".
        const bool plurals = installFinnishPlurals(app);
        return installFinnishTranslations(app) && plurals;
    }
    // English is Qt's own language: only the game's texts need a catalogue.
    return installCatalogue(app, kEnglishCatalogue);
}

}  // namespace shell
