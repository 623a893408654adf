#include "app/FileNames.h"

QString FileNameSafe(const QString& text) {
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    QString safe = text;
    for (QChar& c : safe) {
        if (forbidden.contains(c) || c.category() == QChar::Other_Control) {
            c = QLatin1Char('-');
        }
    }
    // "." and ".." alone would name a folder, not a file.
    if (safe == QLatin1String(".") || safe == QLatin1String("..")) {
        safe.fill(QLatin1Char('-'));
    }
    return safe;
}
