/*
 * The default Write hands the bytes to the platform's atomic file writer.
 */
#include "issue/Destination.h"

#include "platform/AtomicFile.h"

namespace issue {

Outcome Destination::Write(const QString& path, const QByteArray& bytes) {
    return platform::WriteFileAtomically(path, bytes);
}

} // namespace issue
