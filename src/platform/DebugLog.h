#pragma once

#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcTesselo)

namespace platform {

// One line in the system debug log (the "tesselo" logging category).
void DebugLog(const QString& message);

} // namespace platform
