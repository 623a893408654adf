#pragma once

#include <QString>
#include <QUrl>

#include <functional>

namespace platform {

// Opening a file with the user's default application for it, and a web
// address in the default browser. Tests install recorders instead.
struct OpenHandlers {
    std::function<bool(const QString& path)> openFile;
    std::function<bool(const QUrl& url)> openUrl;
};

// Installs handlers; returns the ones installed before. The window program
// installs the desktop's services at start (installDesktopServices), tests
// install recorders; with nothing installed nothing opens.
OpenHandlers SetOpenHandlers(OpenHandlers handlers);

// Both return false when the platform could not open it.
bool OpenWithDefaultApplication(const QString& path);
bool OpenInBrowser(const QUrl& url);

} // namespace platform
