/*
 * QTest runs init before every test function, so each test starts from default m_settings; the
 * macro below defines the test's entry point.
 */
#include "MainWindowTest.h"
#include "TestScreen.h"

#include <QTest>

void MainWindowTest::init() {
    m_settings = {};
}

TESSELO_TEST_MAIN_ON_SCREEN(MainWindowTest, "1920x1080")
