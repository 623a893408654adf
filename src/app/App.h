#pragma once

#include <QString>

// The application's opening and closing handlers. The executables call
// Opening() once before any window opens and Closing() once when quitting.
namespace App {

// Runs the start-up steps with the name of the running executable.
void Opening();
// The same, for a given executable file name (tests, other front ends).
void Opening(const QString& executableFileName);

void Closing();

// Start-up's first step: BETA from the build's stage and the version text in
// ProgrammVersion. Front ends that need no data folder run only this.
void SetVersionGlobals();

// The executable's file name without "Debug" and ".exe", in any letter case.
QString AppNameFromExecutable(const QString& executableFileName);

} // namespace App
