#pragma once

#include <QString>
#include <QStringList>

// The language of the interface. Tesselo's texts are written in English; a
// translation of them, and Qt's own translation of its dialogs and buttons,
// are installed for the first of the person's preferred languages that
// Tesselo has been translated into.
namespace app {

// The language code ("de") the interface speaks for these preferred languages
// (best first, as QLocale::uiLanguages() gives them): the first one Tesselo
// has a translation for; "en" when none has one, or English comes first.
QString InterfaceLanguage(const QStringList& preferredLanguages);

// Installs the translators for language and removes those of an earlier
// call; "en" (or any language without a translation) leaves the English texts.
// Returns the language now spoken.
QString InstallTranslations(const QString& language);

// Both together, for the system's preferred languages.
QString InstallSystemTranslations();

// The language chosen in Settings (Settings::interfaceLanguage), or the
// system's when none is chosen (""). Returns the language now spoken.
QString InstallChosenTranslations(const QString& chosenLanguage);

// The languages Settings offers: the code ("" for the system's) and the name.
struct LanguageChoice {
    QString code;
    QString name;
};
QList<LanguageChoice> LanguageChoices();

} // namespace app
