#include "issue/OutputFolder.h"

#include <QDir>

namespace issue {

Choice OutputFolder::Choose(const QString& fileName) {
    return Choice::At(QDir::cleanPath(m_names.FreePath(m_folder, fileName)));
}

void OutputFolder::Written(const QString& path) {
    m_names.Written(path);
}

} // namespace issue
