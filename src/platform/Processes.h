#pragma once

#include <QtGlobal>

namespace platform {

// Whether a process with this id runs on this machine (also under another
// user). This process always runs.
bool ProcessRuns(qint64 process);

} // namespace platform
