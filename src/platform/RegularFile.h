#pragma once

#include "platform/Outcome.h"

#include <QByteArray>
#include <QString>

namespace platform {

// The largest file the program reads: a template or the settings are a few
// kilobytes, so anything larger is no such file.
inline constexpr qint64 MaxReadBytes = 1024 * 1024;

// Reads a whole regular file of at most limit bytes; a failure names path
// and says why in words a person understands. A folder, named pipe,
// device or socket (also behind a link) is refused without waiting or reading,
// and so is a larger file, so a pipe cannot block the program and a link to
// /dev/zero cannot fill its memory.
Result<QByteArray> ReadRegularFile(const QString& path, qint64 limit = MaxReadBytes);

// Why a file of this kind (st_mode) is no regular file, in plain words:
// "it is a named pipe, not a regular file".
QString NotRegularReason(unsigned int mode);

} // namespace platform
