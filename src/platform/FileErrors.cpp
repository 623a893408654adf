#include "platform/FileErrors.h"

#include <system_error>

namespace platform {

QString SystemErrorText(int errorNumber) {
    return QString::fromStdString(std::generic_category().message(errorNumber));
}

} // namespace platform
