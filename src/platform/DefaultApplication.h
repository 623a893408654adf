#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace platform {

// An e-mail for the keeper's mail program to show, ready to send.
struct MailMessage {
    QString to;
    QString subject;
    QString body;
    QStringList attachments; // absolute paths
};

// The arguments of xdg-email for message: every part its own argument, so
// that no text of the message is ever read by a shell.
QStringList MailArguments(const MailMessage& message);

// Opening a file with the user's default application for it, a web address
// in the default browser, and an e-mail in the keeper's mail program. Tests
// install recorders instead.
struct OpenHandlers {
    std::function<bool(const QString& path)> openFile;
    std::function<bool(const QUrl& url)> openUrl;
    std::function<bool(const MailMessage& message)> composeMail;
};

// Installs handlers; returns the ones installed before. The window program
// installs the desktop's services at start (installDesktopServices), tests
// install recorders; with nothing installed nothing opens.
OpenHandlers SetOpenHandlers(OpenHandlers handlers);

// Both return false when the platform could not open it.
bool OpenWithDefaultApplication(const QString& path);
bool OpenInBrowser(const QUrl& url);
// False also when no mail program is set up.
bool ComposeMail(const MailMessage& message);

} // namespace platform
