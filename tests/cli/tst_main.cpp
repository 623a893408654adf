#include "CliTest.h"

#include "app/modGolbalVariables.h"

#include <QTest>

void CliTest::init() {
    modGolbalVariables::ResetToInitialValues();
}

// The batch needs a QApplication for its hidden window.
QTEST_MAIN(CliTest)
