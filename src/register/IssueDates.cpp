/*
 * Formats the register's issue times for display in a locale's short format, with four-digit
 * years.
 */
#include "register/IssueDates.h"

#include <QDateTime>

namespace {

QString FourDigitYears(QString format) {
    // A format with only a two-digit year, such as dd.MM.yy, becomes dd.MM.yyyy; one that already
    // has yyyy is left alone.
    if (!format.contains(QStringLiteral("yyyy"))) {
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    }
    return format;
}

QDateTime Parsed(const QString& issuedAt) {
    // Only this exact pattern parses; any other text is invalid and both callers return it
    // unchanged.
    return QDateTime::fromString(issuedAt, QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

} // namespace

QString ShownIssueTime(const QString& issuedAt, const QLocale& locale) {
    const QDateTime time = Parsed(issuedAt);
    if (!time.isValid()) {
        return issuedAt;
    }
    return locale.toString(time.date(), FourDigitYears(locale.dateFormat(QLocale::ShortFormat))) +
           QLatin1Char(' ') + locale.toString(time.time(), QLocale::ShortFormat);
}

QString ShownIssueDate(const QString& issuedAt, const QLocale& locale) {
    const QDateTime time = Parsed(issuedAt);
    if (!time.isValid()) {
        return issuedAt;
    }
    return locale.toString(time.date(), FourDigitYears(locale.dateFormat(QLocale::ShortFormat)));
}
