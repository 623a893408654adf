#pragma once

#include <QString>

namespace platform {

// The user's special folders, as absolute paths. On Linux these follow the
// XDG variables and HOME, which is how tests point them at a temporary home.
QString applicationDataFolder(); // ~/.local/share
QString desktopFolder();
QString documentsFolder();

} // namespace platform
