#pragma once

#include <QString>

// Text from the form (an owner's name) that goes into a suggested file name:
// a path separator or any other character a file name cannot hold becomes
// "-", so the name can never point into another folder.
QString FileNameSafe(const QString& text);
