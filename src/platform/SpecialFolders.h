#pragma once

#include <QString>

namespace platform {

// The user's special folders, as absolute paths. On Linux these follow the
// XDG variables and HOME, which is how tests point them at a temporary home.
QString ApplicationDataFolder(); // ~/.local/share
QString DesktopFolder();
QString DocumentsFolder();

// Where a file dialog for folder starts: folder itself when it exists,
// otherwise its nearest parent that exists, and the home folder when only
// the root is left (a missing ~/Desktop gives the home folder). Nothing is
// made on the way.
QString NearestExistingFolder(const QString& folder);

} // namespace platform
