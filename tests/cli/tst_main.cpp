#include "CliTest.h"

#include <QTest>

// The batch needs no QApplication; the cross-check with the window does.
QTEST_MAIN(CliTest)
