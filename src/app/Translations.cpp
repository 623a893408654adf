/*
 * Chooses and installs the interface's language. It picks the first preferred language that has a
 * Tesselo translation in the resources, loads that translation and Qt's own for the same language,
 * and sets the default locale to match. The two translators are held in function-local statics, so
 * each install first removes and frees the earlier pair. The language returned is the one actually
 * spoken, and it falls back to English when Tesselo's own translation cannot be loaded.
 */
#include "app/Translations.h"

#include "platform/DebugLog.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace app {

namespace {

const QString SourceLanguage = QStringLiteral("en");

QString TesseloTranslationFile(const QString& language) {
    return QStringLiteral(":/i18n/tesselo_%1.qm").arg(language);
}

// The translators live as long as the application uses them.
std::unique_ptr<QTranslator>& TesseloTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

std::unique_ptr<QTranslator>& QtTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

void RemoveTranslator(std::unique_ptr<QTranslator>& translator) {
    if (translator) {
        QCoreApplication::removeTranslator(translator.get());
        translator.reset();
    }
}

} // namespace

QString InterfaceLanguage(const QStringList& preferredLanguages) {
    for (const QString& preferred : preferredLanguages) {
        const QLocale locale(preferred);
        // English anywhere in the list ends the search. For ["en-GB", "de-DE"] the answer is "en",
        // even when a German file exists.
        if (locale.language() == QLocale::English) {
            return SourceLanguage;
        }
        // Entries that QLocale cannot place are skipped instead of ending the search.
        if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage) {
            continue;
        }
        const QString code = QLocale::languageToCode(locale.language());
        // A language counts only when its .qm resource is present. For ["fr-FR", "de-DE"] with no
        // French file, "de" is chosen if its file exists.
        if (QFile::exists(TesseloTranslationFile(code))) {
            return code;
        }
    }
    return SourceLanguage;
}

namespace {

// Dates and numbers in the interface's language: the system's own
// conventions when it speaks that language (en_GB stays British), that
// language's otherwise.
void UseLocaleOf(const QString& language) {
    const QLocale system = QLocale::system();
    // Only the language codes are compared. With a de_AT system and "de" chosen, the Austrian
    // locale is kept. With an en_US system and "de" chosen, plain German conventions are used.
    QLocale::setDefault(QLocale::languageToCode(system.language()) == language ? system
                                                                               : QLocale(language));
}

QString InstallTranslators(const QString& language) {
    // Both earlier translators are removed before anything new is loaded, so a switch to English
    // leaves none installed.
    RemoveTranslator(TesseloTranslator());
    RemoveTranslator(QtTranslator());
    if (language == SourceLanguage) {
        return SourceLanguage;
    }

    auto own = std::make_unique<QTranslator>();
    if (!own->load(TesseloTranslationFile(language))) {
        platform::DebugLog(QStringLiteral("No translation of Tesselo for \"%1\"").arg(language));
        return SourceLanguage;
    }
    QCoreApplication::installTranslator(own.get());
    TesseloTranslator() = std::move(own);

    // Qt's own texts: the file dialog, the buttons of message boxes, the
    // command-line help. Without them those stay in English.
    auto qt = std::make_unique<QTranslator>();
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Qt's file is looked up in Qt's installed translations folder. If it is missing, Qt's own
    // texts stay in English, but the returned language does not change.
    if (qt->load(QStringLiteral("qtbase_%1").arg(language), folder)) {
        QCoreApplication::installTranslator(qt.get());
        QtTranslator() = std::move(qt);
    } else {
        platform::DebugLog(
            QStringLiteral("No Qt translation for \"%1\" in %2").arg(language, folder));
    }
    return language;
}

} // namespace

QString InstallTranslations(const QString& language) {
    const QString spoken = InstallTranslators(language);
    // The locale follows the language that was actually installed, so a failed load also gives
    // English conventions.
    UseLocaleOf(spoken);
    return spoken;
}

QString InstallSystemTranslations() {
    return InstallTranslations(InterfaceLanguage(QLocale::system().uiLanguages()));
}

QString InstallChosenTranslations(const QString& chosenLanguage) {
    return chosenLanguage.isEmpty() ? InstallSystemTranslations()
                                    : InstallTranslations(chosenLanguage);
}

QList<LanguageChoice> LanguageChoices() {
    return {{QString(), QCoreApplication::translate("Settings", "The system's language")},
            // Each language by its own name, as language menus do.
            {QStringLiteral("en"), QStringLiteral("English")},
            {QStringLiteral("de"), QStringLiteral("Deutsch")}};
}

} // namespace app
