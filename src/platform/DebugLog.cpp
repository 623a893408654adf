#include "platform/DebugLog.h"

Q_LOGGING_CATEGORY(lcTesselo, "tesselo")

namespace platform {

void debugLog(const QString& message) {
    qCWarning(lcTesselo).noquote() << message;
}

} // namespace platform
