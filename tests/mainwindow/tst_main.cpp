#include "MainWindowTest.h"
#include "TestScreen.h"

#include "app/modGolbalVariables.h"

#include <QTest>

void MainWindowTest::init() {
    modGolbalVariables::ResetToInitialValues();
    modGolbalVariables::AppName = QStringLiteral("Tesselo");
}

TESSELO_TEST_MAIN_ON_SCREEN(MainWindowTest, "1920x1080")
