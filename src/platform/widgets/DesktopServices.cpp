#include "platform/widgets/DesktopServices.h"

#include "platform/DefaultApplication.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>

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
         [](const QUrl& url) { return HaveDesktop() && QDesktopServices::openUrl(url); },
         [](const MailMessage& message) {
             // xdg-email hands the message to the mail program the desktop
             // is set up with; without it there is none to hand it to.
             const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
             return HaveDesktop() && !program.isEmpty() &&
                    QProcess::startDetached(program, MailArguments(message));
         }});
}

} // namespace platform
