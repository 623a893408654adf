#pragma once

#include "app/Settings.h"

#include <QString>

// The application's opening and closing. The window's program calls
// Opening() once before any window opens and Closing() once when quitting.
namespace app {

// The program's name: the window's title and the name of its data folder.
inline const QString ProgramName = QStringLiteral("Tesselo");

// Makes the data folder and its "temp" folder (a failure is logged and the
// program goes on without them) and reads the settings file.
Settings Opening();

// Removes the previews and writes the settings. Runs once when quitting,
// however the program is asked to end (window, menu, SIGTERM/SIGINT/SIGHUP).
void Closing(Settings& settings);

// What the shutdown keeps for the next run (the settings), for a session
// manager that asks the program to save its state before the session ends.
void SaveState(Settings& settings);

} // namespace app
