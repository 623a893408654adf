#include "platform/AtomicFile.h"

#include <QSaveFile>

namespace platform {

WriteOutcome WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return WriteOutcome::Failed(file.errorString());
    }
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return WriteOutcome::Failed(reason);
    }
    if (!file.commit()) {
        return WriteOutcome::Failed(file.errorString());
    }
    return WriteOutcome::Written();
}

} // namespace platform
