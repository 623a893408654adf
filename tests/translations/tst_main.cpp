#include "TranslationsTest.h"

#include "TestScreen.h"

#include "app/Translations.h"

#include <QTest>

void TranslationsTest::init() {
    m_settings = {};
    app::InstallTranslations(QStringLiteral("en"));
}

void TranslationsTest::cleanup() {
    app::InstallTranslations(QStringLiteral("en"));
}

// The captions are measured at the windows' own sizes: on Qt's offscreen
// default of 800 x 600 the windows shrink to the screen.
TESSELO_TEST_MAIN_ON_SCREEN(TranslationsTest, "1920x1080")
