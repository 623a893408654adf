/*
 * Now reads an installable clock when one is set and the system's local time otherwise; SetClock
 * swaps sources.
 */
#include "platform/Clock.h"

namespace platform {

namespace {
ClockSource& CurrentClock() {
    static ClockSource source;
    return source;
}
} // namespace

QDateTime Now() {
    const auto& source = CurrentClock();
    return source ? source() : QDateTime::currentDateTime();
}

ClockSource SetClock(ClockSource source) {
    return std::exchange(CurrentClock(), std::move(source));
}

} // namespace platform
