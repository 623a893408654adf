#include "platform/Clock.h"

namespace platform {

namespace {
ClockSource& clockSource() {
    static ClockSource source;
    return source;
}
} // namespace

QDateTime now() {
    const auto& source = clockSource();
    return source ? source() : QDateTime::currentDateTime();
}

ClockSource setClock(ClockSource source) {
    return std::exchange(clockSource(), std::move(source));
}

} // namespace platform
