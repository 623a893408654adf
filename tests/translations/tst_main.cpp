#include "TranslationsTest.h"

#include "app/Globals.h"
#include "app/Translations.h"

#include <QTest>

void TranslationsTest::init() {
    globals::ResetToInitialValues();
    globals::appName = QStringLiteral("Tesselo");
    App::InstallTranslations(QStringLiteral("en"));
}

void TranslationsTest::cleanup() {
    App::InstallTranslations(QStringLiteral("en"));
}

QTEST_MAIN(TranslationsTest)
