#include "CliTest.h"

#include "app/Globals.h"

#include <QTest>

void CliTest::init() {
    globals::ResetToInitialValues();
}

// The batch needs no QApplication; the cross-check with the window does.
QTEST_MAIN(CliTest)
