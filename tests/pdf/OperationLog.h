#pragma once

// The drawing-operation log of a certificate as text, one operation a line,
// compared with the golden files in tests/data/certificates.

#include "platform/pdf/GraphicsOperation.h"

#include <QString>

#include <vector>

// Every operation with its position, text and drawing state. The version text
// in the footer is written as "@VERSION@", so that a new version leaves the
// golden files as they are.
QString OperationLog(const std::vector<platform::GraphicsOperation>& ops, const QString& version);

// The first line where two logs differ, for a failure message.
QString FirstDifference(const QString& expected, const QString& actual);
