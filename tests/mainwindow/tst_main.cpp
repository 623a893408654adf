#include "MainWindowTest.h"

#include "app/modGolbalVariables.h"

#include <QTest>

void MainWindowTest::init() {
    modGolbalVariables::ResetToInitialValues();
    modGolbalVariables::AppName = QStringLiteral("Tesselo");
}

QTEST_MAIN(MainWindowTest)
