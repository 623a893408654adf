#pragma once

namespace platform {

// Qt works in UTF-8: a process started where the environment names no
// locale or the plain C one (cron, a bare shell, a service) is switched to
// C.UTF-8 by Qt, with a warning on stderr at every start. Called first in
// main(), before the application object, this makes the same switch
// quietly. A locale the environment names otherwise is left to Qt.
void PreferUtf8Characters();

} // namespace platform
