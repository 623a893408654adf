#pragma once

#include <QByteArray>
#include <QString>

#include "platform/WriteOutcome.h"

namespace platform {

// Writes bytes to path so that afterwards either the whole new file is there
// or the old one is untouched: a crash or a full disk never leaves half a
// file. The bytes go to a temporary sibling, are flushed to the disk and
// checked, and only then replace the file.
//
// The sibling is named ".<file name>.tesselo-<process id>-<random>.tmp". One
// left behind by a process that was killed mid-save is removed at the next
// save of the same file.
WriteOutcome WriteFileAtomically(const QString& path, const QByteArray& bytes);

// Whether fileName is a temporary sibling of target's file name.
bool IsTemporarySibling(const QString& fileName, const QString& targetName);

} // namespace platform
