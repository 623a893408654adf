#include "platform/DefaultApplication.h"

namespace platform {

namespace {
OpenHandlers& Handlers() {
    static OpenHandlers installed;
    return installed;
}
} // namespace

OpenHandlers SetOpenHandlers(OpenHandlers replacement) {
    return std::exchange(Handlers(), std::move(replacement));
}

bool OpenWithDefaultApplication(const QString& path) {
    return Handlers().openFile && Handlers().openFile(path);
}

bool OpenInBrowser(const QUrl& url) {
    return Handlers().openUrl && Handlers().openUrl(url);
}

} // namespace platform
