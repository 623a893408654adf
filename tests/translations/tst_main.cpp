#include "TranslationsTest.h"

#include "app/Translations.h"
#include "app/modGolbalVariables.h"

#include <QTest>

void TranslationsTest::init() {
    modGolbalVariables::ResetToInitialValues();
    modGolbalVariables::AppName = QStringLiteral("Tesselo");
    App::InstallTranslations(QStringLiteral("en"));
}

void TranslationsTest::cleanup() {
    App::InstallTranslations(QStringLiteral("en"));
}

QTEST_MAIN(TranslationsTest)
