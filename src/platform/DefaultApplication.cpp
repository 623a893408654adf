#include "platform/DefaultApplication.h"

#include <QDesktopServices>
#include <QGuiApplication>

namespace platform {

namespace {
OpenHandlers& handlers() {
    static OpenHandlers installed;
    return installed;
}

bool haveDesktop() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}
} // namespace

OpenHandlers setOpenHandlers(OpenHandlers replacement) {
    return std::exchange(handlers(), std::move(replacement));
}

bool openWithDefaultApplication(const QString& path) {
    if (handlers().openFile) {
        return handlers().openFile(path);
    }
    return haveDesktop() && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool openInBrowser(const QUrl& url) {
    if (handlers().openUrl) {
        return handlers().openUrl(url);
    }
    return haveDesktop() && QDesktopServices::openUrl(url);
}

} // namespace platform
