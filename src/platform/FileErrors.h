#pragma once

#include <QString>

namespace platform {

// The system's own words for an errno value ("No space left on device").
QString SystemErrorText(int errorNumber);

} // namespace platform
