#include "platform/widgets/DesktopServices.h"

#include "platform/DefaultApplication.h"

#include <QDesktopServices>
#include <QGuiApplication>

namespace platform {

namespace {
bool HaveDesktop() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}
} // namespace

void InstallDesktopServices() {
    SetOpenHandlers(
        {[](const QString& path) {
             return HaveDesktop() && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
         },
         [](const QUrl& url) { return HaveDesktop() && QDesktopServices::openUrl(url); }});
}

} // namespace platform
