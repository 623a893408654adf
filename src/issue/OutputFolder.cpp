#include "issue/OutputFolder.h"

#include <QDir>
#include <QFileInfo>

namespace issue {

Choice OutputFolder::Choose(const QString& fileName) {
    if (!m_handle.isOpen()) {
        return Choice::Failed({m_folder, m_handle.error()});
    }
    return Choice::At(QDir::cleanPath(m_names.FreePath(m_folder, fileName)));
}

Outcome OutputFolder::Write(const QString& path, const QByteArray& bytes) {
    return platform::WriteFileAtomicallyIn(m_handle, QFileInfo(path).fileName(), bytes, path);
}

void OutputFolder::Written(const QString& path) {
    m_names.Written(path);
}

} // namespace issue
