/*
 * Tells whether a process id is alive by sending it signal 0, which tests for the process without
 * delivering anything.
 */
#include "platform/Processes.h"

#include <QCoreApplication>

#include <cerrno>
#include <csignal>

namespace platform {

bool ProcessRuns(qint64 process) {
    if (process == QCoreApplication::applicationPid()) {
        return true;
    }
    // Zero or a negative id would make kill address a process group, not one process.
    if (process <= 0 || process > 0x7fffffff) {
        return false;
    }
    // EPERM: it runs under another user.
    return ::kill(static_cast<pid_t>(process), 0) == 0 || errno != ESRCH;
}

} // namespace platform
