#pragma once

// The drawing-operation log of a certificate as text, one operation a line:
// compared with the golden files in tests/data/certificates, and between the
// tool's and the window's drawing of the same template.

#include "platform/pdf/GraphicsOperation.h"

#include <QString>

#include <vector>

// Every operation with its position, text and drawing state, numbers with
// digits significant digits (the golden files have 12; 17 tell every double
// apart). The version text in the footer is written as "@VERSION@", so that a
// new version leaves the golden files as they are; an empty version is left
// as drawn.
QString OperationLog(const std::vector<platform::GraphicsOperation>& ops, const QString& version,
                     int digits = 12);

// The first line where two logs differ, for a failure message; empty when
// they are the same.
QString FirstDifference(const QString& expected, const QString& actual);
