#pragma once

#include <QApplication>
#include <QTest>

// The screen the window tests run on. Qt's offscreen platform (the tests'
// own) has one screen of 800 × 600 unless told otherwise; the main window
// needs more than that to show whole. Named after its size in the folder
// tests/support/screens.
//
// Must run before the application object exists. Leaves any other platform
// (a real display under xvfb-run, for instance) alone.
void UseOffscreenScreen(const char* screenFile);

// QTEST_MAIN on a screen of the given file ("1920x1080").
#define TESSELO_TEST_MAIN_ON_SCREEN(TestObject, screenFile)                                        \
    int main(int argc, char* argv[]) {                                                             \
        UseOffscreenScreen(screenFile);                                                            \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
