#pragma once

#include <QString>

// The application's opening and closing handlers. The executables call
// Opening() once before any window opens and Closing() once when quitting.
namespace App {

// Runs the start-up steps with the name of the running executable.
void Opening();
// The same, for a given executable file name (tests, other front ends).
void Opening(const QString& executableFileName);

// Removes the previews and writes the settings. Runs once when quitting,
// however the program is asked to end (window, menu, SIGTERM/SIGINT/SIGHUP).
void Closing();

// What the shutdown keeps for the next run (the settings), for a session
// manager that asks the program to save its state before the session ends.
void SaveState();

// Start-up's first step: beta from the build's stage and the version text in
// programVersion. Front ends that need no data folder run only this.
void SetVersionGlobals();

// The executable's file name without "Debug" and ".exe", in any letter case.
QString AppNameFromExecutable(const QString& executableFileName);

} // namespace App
