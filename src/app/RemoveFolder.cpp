#include "app/RemoveFolder.h"

#include <vector>

namespace fs = std::filesystem;

namespace folders {

namespace {
qint64 removeTree(const fs::path& folder, bool keepGoingOnError, const RemoveEntry& remove) {
    std::error_code ec;
    // symlink_status: a link to a folder is not a folder to descend into.
    if (!fs::is_directory(fs::symlink_status(folder, ec))) {
        return 0;
    }

    std::vector<fs::path> subFolders;
    std::vector<fs::path> files;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code statusError;
        const fs::file_status status = it->symlink_status(statusError);
        if (statusError || !fs::exists(status)) {
            continue;
        }
        (fs::is_directory(status) ? subFolders : files).push_back(it->path());
    }
    if (ec) {
        return ec.value();
    }

    qint64 remembered = 0;
    for (const auto& file : files) {
        std::error_code removeError;
        remove(file, removeError);
        if (removeError && removeError.value() != 0) {
            if (!keepGoingOnError) {
                return removeError.value();
            }
            if (remembered == 0) {
                remembered = removeError.value();
            }
        }
    }

    for (const auto& subFolder : subFolders) {
        const qint64 result = removeTree(subFolder, keepGoingOnError, remove);
        if (result != 0) {
            if (!keepGoingOnError) {
                return result;
            }
            if (remembered == 0) {
                remembered = result;
            }
        }
    }

    if (remembered == 0) {
        std::error_code removeError;
        remove(folder, removeError);
        if (removeError) {
            remembered = removeError.value();
        }
    }
    return remembered;
}

void removeOne(const fs::path& path, std::error_code& ec) {
    fs::remove(path, ec);
}
} // namespace

qint64 RemoveEntireFolder(const QString& folder, bool keepGoingOnError) {
    return RemoveEntireFolder(folder, keepGoingOnError, removeOne);
}

qint64 RemoveEntireFolder(const QString& folder, bool keepGoingOnError, const RemoveEntry& remove) {
    if (folder.isEmpty()) {
        return 0;
    }
    return removeTree(fs::path(folder.toStdString()), keepGoingOnError, remove);
}

} // namespace folders
