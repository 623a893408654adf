#include "MainWindowTest.h"
#include "TestScreen.h"

#include "app/Globals.h"

#include <QTest>

void MainWindowTest::init() {
    globals::ResetToInitialValues();
    globals::appName = QStringLiteral("Tesselo");
}

TESSELO_TEST_MAIN_ON_SCREEN(MainWindowTest, "1920x1080")
