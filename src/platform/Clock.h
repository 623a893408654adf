#pragma once

#include <QDateTime>

#include <functional>

namespace platform {

// The current local date and time. Tests install a fixed clock.
QDateTime Now();

using ClockSource = std::function<QDateTime()>;
// Replaces the clock; an empty source restores the system clock. Returns the previous one.
ClockSource SetClock(ClockSource source);

} // namespace platform
