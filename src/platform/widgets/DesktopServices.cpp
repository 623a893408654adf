#include "platform/widgets/DesktopServices.h"

#include "platform/DefaultApplication.h"

#include <QDesktopServices>
#include <QGuiApplication>

namespace platform {

namespace {
bool haveDesktop() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}
} // namespace

void installDesktopServices() {
    setOpenHandlers(
        {[](const QString& path) {
             return haveDesktop() && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
         },
         [](const QUrl& url) { return haveDesktop() && QDesktopServices::openUrl(url); }});
}

} // namespace platform
