/*
 * Routes opening files, web addresses and mail through one installable set of handlers; each call
 * returns false when its handler is missing or fails. MailArguments builds the mail program's
 * argument list.
 */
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
    // An empty std::function is never called: the && stops first.
    return Handlers().openFile && Handlers().openFile(path);
}

bool OpenInBrowser(const QUrl& url) {
    return Handlers().openUrl && Handlers().openUrl(url);
}

bool ComposeMail(const MailMessage& message) {
    return Handlers().composeMail && Handlers().composeMail(message);
}

QStringList MailArguments(const MailMessage& message) {
    QStringList arguments{QStringLiteral("--utf8"), QStringLiteral("--subject"), message.subject,
                          QStringLiteral("--body"), message.body};
    for (const QString& file : message.attachments) {
        arguments << QStringLiteral("--attach") << file;
    }
    // Without a recipient the address is left out; with one it comes last, percent-encoded with
    // only @ kept, so "a b@x" becomes mailto:a%20b@x.
    if (!message.to.trimmed().isEmpty()) {
        // As a mailto address: a text starting with "-" is then no option.
        arguments << QStringLiteral("mailto:") +
                         QString::fromLatin1(QUrl::toPercentEncoding(message.to.trimmed(), "@"));
    }
    return arguments;
}

} // namespace platform
