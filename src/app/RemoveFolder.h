#pragma once

#include "platform/Outcome.h"

#include <QString>

#include <filesystem>
#include <functional>
#include <system_error>

namespace folders {

// Removes a folder with everything in it: files before sub-folders, each
// sub-folder emptied depth first. Done when the folder is gone or was never
// there, otherwise the first removal that failed: its path and why.
// With keepGoingOnError false the first failure ends the removal; with true
// everything removable goes and the folders on a failing path stay.
// A symbolic link is removed as a link; what it points to is never touched.
Outcome RemoveEntireFolder(const QString& folder, bool keepGoingOnError);

// The single removal step, replaceable so that a failing removal can be
// shown without depending on file permissions (which do not bind root).
using RemoveEntry = std::function<void(const std::filesystem::path&, std::error_code&)>;
Outcome RemoveEntireFolder(const QString& folder, bool keepGoingOnError, const RemoveEntry& remove);

} // namespace folders
