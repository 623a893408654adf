/*
 * Formats days and times for display from the current QLocale, with a fixed German form and a
 * four-digit year elsewhere.
 */
#include "ui/DateTexts.h"

#include <QLocale>

namespace {

bool German() {
    return QLocale().language() == QLocale::German;
}

QString TimeFormat() {
    return German() ? QStringLiteral("HH:mm") : QLocale().timeFormat(QLocale::ShortFormat);
}

} // namespace

QString DateEntryFormat() {
    if (German()) {
        return QStringLiteral("dd.MM.yyyy");
    }
    // For example, a short format of "M/d/yy" becomes "M/d/yyyy".
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    // A two-digit year leaves the century to guess.
    if (!format.contains(QStringLiteral("yyyy"))) {
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    }
    return format;
}

QString ShownDate(const QDate& day) {
    return QLocale().toString(day, DateEntryFormat());
}

QString ShownDateTime(const QDateTime& time) {
    return QLocale().toString(time.date(), DateEntryFormat()) + QLatin1Char(' ') +
           QLocale().toString(time.time(), TimeFormat());
}

QString ShownStoredTime(const QString& stored) {
    // Only the first 19 characters are parsed, so fractional seconds or a zone suffix after the
    // seconds are ignored; an unparsable text is returned unchanged.
    const QDateTime time = QDateTime::fromString(stored.left(19), Qt::ISODate);
    return time.isValid() ? ShownDateTime(time) : stored;
}
