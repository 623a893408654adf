#include "platform/DebugLog.h"

Q_LOGGING_CATEGORY(lcTesselo, "tesselo")

namespace platform {

void DebugLog(const QString& message) {
    // The log goes to stderr, a terminal often: file names and received
    // texts in a line must not reach it as commands.
    QString line = message;
    for (QChar& c : line) {
        if (c.category() == QChar::Other_Control) {
            c = QLatin1Char('?');
        }
    }
    qCWarning(lcTesselo).noquote() << line;
}

} // namespace platform
