// Which language the interface speaks, and switching it.
#include "TranslationsTest.h"

#include "app/Translations.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

// Each row pairs the user's preferred locale names, most preferred first, with the language the
// interface should take. The rows cover region suffixes written with a hyphen or an underscore,
// the order of preference, and skipping languages that have no translation. They also cover the C
// locale and an empty list, both of which fall back to English.
void TranslationsTest::interfaceLanguage_data() {
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<QString>("language");

    QTest::newRow("German") << QStringList{"de"} << "de";
    QTest::newRow("German of Germany") << QStringList{"de-DE", "de"} << "de";
    QTest::newRow("German of Austria") << QStringList{"de-AT"} << "de";
    QTest::newRow("Swiss German, underscore") << QStringList{"de_CH"} << "de";
    QTest::newRow("English") << QStringList{"en-US"} << "en";
    QTest::newRow("English before German") << QStringList{"en-GB", "de-DE"} << "en";
    QTest::newRow("untranslated before German") << QStringList{"fr-FR", "fr", "de"} << "de";
    QTest::newRow("untranslated only") << QStringList{"fr-FR", "it"} << "en";
    QTest::newRow("C locale") << QStringList{"C"} << "en";
    QTest::newRow("none") << QStringList{} << "en";
}

// InterfaceLanguage only chooses from the list and installs nothing, so this test needs no
// translators.
void TranslationsTest::interfaceLanguage() {
    QFETCH(QStringList, preferred);
    QFETCH(QString, language);
    QCOMPARE(app::InterfaceLanguage(preferred), language);
}

// The value InstallTranslations returns is the language it actually installed, so every call is
// checked as well as the text it yields.
void TranslationsTest::installSwitchesBackToEnglish() {
    const auto loadTemplate = [] {
        return QCoreApplication::translate("MainWindow", "&Load Template");
    };
    QCOMPARE(app::InstallTranslations(QStringLiteral("de")), QStringLiteral("de"));
    QCOMPARE(loadTemplate(), QStringLiteral("&Vorlage laden"));
    // Installing again replaces the translators instead of stacking them.
    QCOMPARE(app::InstallTranslations(QStringLiteral("de")), QStringLiteral("de"));
    // English is the source language, so switching to it must remove the German translators rather
    // than add an English one.
    QCOMPARE(app::InstallTranslations(QStringLiteral("en")), QStringLiteral("en"));
    QCOMPARE(loadTemplate(), QStringLiteral("&Load Template"));

    QCOMPARE(app::InstallTranslations(QStringLiteral("de")), QStringLiteral("de"));
    // A language without a translation leaves English, not the earlier language.
    QCOMPARE(app::InstallTranslations(QStringLiteral("fr")), QStringLiteral("en"));
    // The source text comes back, so the failed French install also removed the German translators
    // installed just before.
    QCOMPARE(loadTemplate(), QStringLiteral("&Load Template"));
}

// Qt's own texts must follow the install too. This is checked through a standard Cancel button and
// a QFileDialog text looked up directly in Qt's context. The lambda builds a fresh button box on
// each call, so the caption reflects the translators installed at that moment.
void TranslationsTest::qtOwnTextsFollow() {
    const auto cancelCaption = [] {
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        return box.button(QDialogButtonBox::Cancel)->text();
    };
    // init() installs English before every test, so Qt's caption starts in English here.
    QCOMPARE(cancelCaption(), QStringLiteral("Cancel"));
    app::InstallTranslations(QStringLiteral("de"));
    QCOMPARE(cancelCaption(), QStringLiteral("Abbrechen"));
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Suchen in:"));
}
