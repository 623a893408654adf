#pragma once

#include <QString>

// Text from the form (an owner's name) that goes into a suggested file name:
// a path separator, a control or format character (U+202E would disguise
// the extension) or any other character a file name cannot hold becomes "-",
// so the name can never point into another folder or pass for another kind.
QString FileNameSafe(const QString& text);
