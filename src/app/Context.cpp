/*
 * Places register.sqlite in a data folder; an empty folder gives an empty path.
 */
#include "app/Context.h"

#include <QDir>

namespace app {

QString RegisterFileIn(const QString& dataFolder) {
    return dataFolder.isEmpty() ? QString()
                                : QDir(dataFolder).filePath(QStringLiteral("register.sqlite"));
}

} // namespace app
