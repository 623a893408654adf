#pragma once

// Helpers shared by the main window's tests.

#include "record/clsStructure.h"
#include "ui/frmMainWindow.h"

#include <QStringList>

// One line per control of the form: its name, what it holds, whether it is
// enabled and whether it shows; plus the three counters. Two windows in the
// same state give the same lines.
QStringList FormState(const frmMainWindow& window);

// A record in which every field holds something, for the given origin.
clsStructure FilledRecord(int origin);

// The window's control of that name, of type T, or nullptr.
template <typename T> T* Control(const frmMainWindow& window, const QString& name) {
    return window.findChild<T*>(name);
}
