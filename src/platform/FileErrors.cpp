#include "platform/FileErrors.h"

#include <QCoreApplication>

#include <system_error>

namespace platform {

namespace {
// The system's words for the failures a keeper meets, marked for the
// translation; any other failure keeps the system's own words.
[[maybe_unused]] constexpr const char* TranslatedSystemErrors[] = {
    QT_TRANSLATE_NOOP("FileErrors", "No space left on device"),
    QT_TRANSLATE_NOOP("FileErrors", "Disk quota exceeded"),
    QT_TRANSLATE_NOOP("FileErrors", "Permission denied"),
    QT_TRANSLATE_NOOP("FileErrors", "Operation not permitted"),
    QT_TRANSLATE_NOOP("FileErrors", "Read-only file system"),
    QT_TRANSLATE_NOOP("FileErrors", "No such file or directory"),
    QT_TRANSLATE_NOOP("FileErrors", "Is a directory"),
    QT_TRANSLATE_NOOP("FileErrors", "Not a directory"),
    QT_TRANSLATE_NOOP("FileErrors", "File exists"),
    QT_TRANSLATE_NOOP("FileErrors", "Input/output error"),
    QT_TRANSLATE_NOOP("FileErrors", "File name too long"),
};
} // namespace

QString SystemErrorText(int errorNumber) {
    const std::string text = std::generic_category().message(errorNumber);
    return QCoreApplication::translate("FileErrors", text.c_str());
}

} // namespace platform
