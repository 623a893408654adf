#include "TranslationsTest.h"

#include "app/Translations.h"

#include <QTest>

void TranslationsTest::init() {
    m_settings = {};
    app::InstallTranslations(QStringLiteral("en"));
}

void TranslationsTest::cleanup() {
    app::InstallTranslations(QStringLiteral("en"));
}

QTEST_MAIN(TranslationsTest)
