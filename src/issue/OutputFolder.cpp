/*
 * Every call checks the folder handle opened at construction and fails with that handle's reason
 * when the open failed. Written tells the run's names that a path is taken.
 */
#include "issue/OutputFolder.h"

#include <QDir>
#include <QFileInfo>

namespace issue {

Choice OutputFolder::Choose(const QString& fileName) {
    if (!m_handle.Done()) {
        return Choice::Failed(m_handle.Problem());
    }
    return Choice::At(QDir::cleanPath(m_names.FreePath(m_folder, fileName)));
}

Outcome OutputFolder::Write(const QString& path, const QByteArray& bytes) {
    if (!m_handle.Done()) {
        return Outcome::Failed(path, m_handle.Reason());
    }
    // Writes into the held folder by file name alone, so the folder path is not resolved again.
    return platform::WriteFileAtomicallyIn(m_handle.Value(), QFileInfo(path).fileName(), bytes,
                                           path);
}

void OutputFolder::Written(const QString& path) {
    m_names.Written(path);
}

} // namespace issue
