#include "platform/DefaultApplication.h"

namespace platform {

namespace {
OpenHandlers& handlers() {
    static OpenHandlers installed;
    return installed;
}
} // namespace

OpenHandlers setOpenHandlers(OpenHandlers replacement) {
    return std::exchange(handlers(), std::move(replacement));
}

bool openWithDefaultApplication(const QString& path) {
    return handlers().openFile && handlers().openFile(path);
}

bool openInBrowser(const QUrl& url) {
    return handlers().openUrl && handlers().openUrl(url);
}

} // namespace platform
