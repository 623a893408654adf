#pragma once

// Helpers shared by the main window's tests.

#include "TestControls.h"
#include "TestRecords.h"

#include "record/CertificateRecord.h"
#include "ui/MainWindow.h"

#include <QStringList>

// One line per control of the form: its name, what it holds, whether it is
// enabled and whether it shows; plus the three counters. Two windows in the
// same state give the same lines.
QStringList FormState(const MainWindow& window);
