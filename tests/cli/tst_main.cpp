#include "CliTest.h"

#include "app/modGolbalVariables.h"

#include <QTest>

void CliTest::init() {
    modGolbalVariables::ResetToInitialValues();
}

// The batch needs no QApplication; the cross-check with the window does.
QTEST_MAIN(CliTest)
