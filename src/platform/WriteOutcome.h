#pragma once

#include <QString>

namespace platform {

// What became of writing a file: written, or the reason it was not.
struct [[nodiscard]] WriteOutcome {
    bool written = false;
    QString reason; // why not, when not written

    static WriteOutcome Written() { return {true, {}}; }
    static WriteOutcome Failed(const QString& reason) { return {false, reason}; }
};

} // namespace platform
