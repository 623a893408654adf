#include "issue/RunFileNames.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

QString NumberedName(const QString& fileName, int n) {
    const QString suffix = QFileInfo(fileName).suffix();
    const QString base =
        suffix.isEmpty() ? fileName : fileName.chopped(suffix.size() + 1); // +1: the dot
    const QString numbered = QStringLiteral("%1 (%2)").arg(base).arg(n);
    return suffix.isEmpty() ? numbered : numbered + QLatin1Char('.') + suffix;
}

QString RunFileNames::FreePath(const QString& folder, const QString& fileName) const {
    const QString first = QDir(folder).filePath(fileName);
    const QString firstKey = Key(first);
    if (!m_written.contains(firstKey)) {
        return first;
    }
    int& n = m_nextNumber[firstKey];
    n = std::max(n, 2);
    QString path = QDir(folder).filePath(NumberedName(fileName, n));
    while (m_written.contains(Key(path))) {
        path = QDir(folder).filePath(NumberedName(fileName, ++n));
    }
    return path;
}

void RunFileNames::Written(const QString& path) {
    m_written.insert(Key(path));
}

// Letter case is ignored: on a USB stick (FAT) or on the other desktop
// systems "max" and "Max" name the same file.
QString RunFileNames::Key(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath()).toCaseFolded();
}
