#pragma once

#include <QByteArray>
#include <QString>

// Shared set-up of the harnesses: a Qt application object, the debug log
// silenced (it would write a line for every bad input) and a scratch folder
// in memory (/dev/shm when there is one).
void FuzzSetUp();

// A file name in the scratch folder.
QString ScratchFile(const QString& name);

// Writes bytes to path, replacing it.
void WriteScratch(const QString& path, const QByteArray& bytes);

// Ends the run as a crash the fuzzer records, with why.
[[noreturn]] void FuzzFailure(const char* what);
