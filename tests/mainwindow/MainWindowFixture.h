#pragma once

// Helpers shared by the main window's tests.

#include "record/CertificateRecord.h"
#include "ui/MainWindow.h"

#include <QStringList>

// One line per control of the form: its name, what it holds, whether it is
// enabled and whether it shows; plus the three counters. Two windows in the
// same state give the same lines.
QStringList FormState(const MainWindow& window);

// A record in which every field holds something, for the given origin.
CertificateRecord FilledRecord(int origin);

// The window's control of that name, of type T, or nullptr.
template <typename T> T* Control(const MainWindow& window, const QString& name) {
    return window.findChild<T*>(name);
}
