/*
 * Looks up the user's standard folders through QStandardPaths and picks where file dialogs start,
 * falling back to the home folder when no candidate exists.
 */
#include "platform/SpecialFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

QString ApplicationDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString DesktopFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

QString DocumentsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString ProposedFolder(const QString& remembered) {
    // The first candidate that is an existing folder wins, returned absolute and cleaned. An empty
    // remembered path is skipped.
    for (const QString& folder : {remembered, DesktopFolder(), DocumentsFolder()}) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
            return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
        }
    }
    return QDir::homePath();
}

QString NearestExistingFolder(const QString& folder) {
    QString path =
        folder.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // Walks up one parent at a time. Stopping at the root means a path whose only existing
    // ancestor is "/" yields the home folder.
    while (!path.isEmpty() && !QDir(path).isRoot()) {
        if (QFileInfo(path).isDir()) {
            return path;
        }
        const QString parent = QFileInfo(path).absolutePath();
        // A path that is its own parent would otherwise loop forever.
        if (parent == path) {
            break;
        }
        path = parent;
    }
    return QDir::homePath();
}

} // namespace platform
