#include "RegisterTest.h"

#include <QApplication>
#include <QTest>

void RegisterTest::init() {}

void RegisterTest::cleanup() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        widget->close();
    }
    // Closed windows are deleted later; their connections go with them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QTEST_MAIN(RegisterTest)
