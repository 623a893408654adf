#include "issue/RunFileNames.h"

#include <QDir>
#include <QFileInfo>

QString NumberedName(const QString& fileName, int n) {
    const QString suffix = QFileInfo(fileName).suffix();
    const QString base =
        suffix.isEmpty() ? fileName : fileName.chopped(suffix.size() + 1); // +1: the dot
    const QString numbered = QStringLiteral("%1 (%2)").arg(base).arg(n);
    return suffix.isEmpty() ? numbered : numbered + QLatin1Char('.') + suffix;
}

QString RunFileNames::FreePath(const QString& folder, const QString& fileName) const {
    QString path = QDir(folder).filePath(fileName);
    for (int n = 2; m_written.contains(Key(path)); ++n) {
        path = QDir(folder).filePath(NumberedName(fileName, n));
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
