#pragma once

namespace platform {

// Opens files and web addresses with the desktop's default applications
// (the open handlers of DefaultApplication.h).
void InstallDesktopServices();

} // namespace platform
