/*
 * Points Qt's offscreen platform at a screen configuration file, which must happen before the
 * application object exists.
 */
#include "TestScreen.h"

#include <QByteArray>

void UseOffscreenScreen(const char* screenFile) {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    // An unset or offscreen platform gets the configuration; any other platform is left as set.
    if (!platform.isEmpty() && platform != "offscreen") {
        return;
    }
    qputenv("QT_QPA_PLATFORM",
            QByteArray("offscreen:configfile=") + TESSELO_SCREENS_DIR "/" + screenFile + ".json");
}
