/*
 * Removes a folder tree by recursion: each folder's entries are listed first, then its files are
 * removed, its sub-folders are emptied the same way, and the folder itself goes last; the removal
 * step is passed in, and the first failure is carried back up as the result.
 */
#include "app/RemoveFolder.h"

#include "platform/FileErrors.h"

#include <optional>
#include <vector>

namespace fs = std::filesystem;

namespace folders {

namespace {

Failure FailureAt(const fs::path& path, const std::error_code& error) {
    return {QString::fromStdString(path.string()), platform::SystemErrorText(error.value())};
}

// The first failure, or none.
std::optional<Failure> RemoveTree(const fs::path& folder, bool keepGoingOnError,
                                  const RemoveEntry& remove) {
    std::error_code ec;
    // symlink_status: a link to a folder is not a folder to descend into.
    if (!fs::is_directory(fs::symlink_status(folder, ec))) {
        return std::nullopt;
    }

    std::vector<fs::path> subFolders;
    std::vector<fs::path> files;
    // The listing is finished before anything is removed, so no removal changes the folder while
    // it is being walked; entries whose status cannot be read, or that have vanished, are skipped.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code statusError;
        const fs::file_status status = it->symlink_status(statusError);
        if (statusError || !fs::exists(status)) {
            continue;
        }
        (fs::is_directory(status) ? subFolders : files).push_back(it->path());
    }
    if (ec) {
        return FailureAt(folder, ec);
    }

    std::optional<Failure> remembered;
    const auto failed = [&](Failure failure) {
        if (!remembered) {
            remembered = std::move(failure);
        }
    };
    for (const auto& file : files) {
        std::error_code removeError;
        remove(file, removeError);
        if (removeError) {
            if (!keepGoingOnError) {
                return FailureAt(file, removeError);
            }
            failed(FailureAt(file, removeError));
        }
    }

    for (const auto& subFolder : subFolders) {
        if (std::optional<Failure> result = RemoveTree(subFolder, keepGoingOnError, remove)) {
            if (!keepGoingOnError) {
                return result;
            }
            failed(std::move(*result));
        }
    }

    // A folder is removed only when nothing below it failed: with keepGoingOnError, one file that
    // stays keeps its folder and every folder above it, and the first failure is the one reported.
    if (!remembered) {
        std::error_code removeError;
        remove(folder, removeError);
        if (removeError) {
            remembered = FailureAt(folder, removeError);
        }
    }
    return remembered;
}

void RemoveOne(const fs::path& path, std::error_code& ec) {
    fs::remove(path, ec);
}
} // namespace

Outcome RemoveEntireFolder(const QString& folder, bool keepGoingOnError) {
    return RemoveEntireFolder(folder, keepGoingOnError, RemoveOne);
}

Outcome RemoveEntireFolder(const QString& folder, bool keepGoingOnError,
                           const RemoveEntry& remove) {
    if (folder.isEmpty()) {
        return Outcome::Success();
    }
    if (std::optional<Failure> failure =
            RemoveTree(fs::path(folder.toStdString()), keepGoingOnError, remove)) {
        return *failure;
    }
    return Outcome::Success();
}

} // namespace folders
