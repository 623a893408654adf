#pragma once

#include <QByteArray>
#include <QString>

#include "platform/WriteOutcome.h"

namespace platform {

// Writes bytes to path so that afterwards either the whole new file is there
// or the old one is untouched: a crash or a full disk never leaves half a
// file.
WriteOutcome WriteFileAtomically(const QString& path, const QByteArray& bytes);

} // namespace platform
