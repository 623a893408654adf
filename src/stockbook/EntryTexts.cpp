/*
 * Builds an entry's papers and remark texts by joining what the keeper typed, trimmed, with a
 * sentence worded in the interface language. It also brings a certificate's date field to the
 * yyyy-MM-dd form when it can be read as a day.
 */
#include "stockbook/EntryTexts.h"

#include "stockbook/BookPeriod.h"

#include <QCoreApplication>
#include <QDate>
#include <QStringList>

namespace entry_texts {

namespace {

// The typed text is trimmed and dropped when it is blank, while said is added as it is. When only
// one of them is present, no separator appears.
QString Joined(const QString& typed, const QString& said, const QString& separator) {
    QStringList parts;
    if (!typed.trimmed().isEmpty()) {
        parts.append(typed.trimmed());
    }
    if (!said.isEmpty()) {
        parts.append(said);
    }
    return parts.join(separator);
}

} // namespace

QString Papers(const StockEntry& entry) {
    QString said;
    if (!entry.certificateOf.trimmed().isEmpty()) {
        // An ISO date is reworded in the DayText form, and any other text is quoted trimmed, as it
        // was written.
        const QDate day = QDate::fromString(entry.certificateOf.trimmed(), Qt::ISODate);
        said = QCoreApplication::translate("StockBook", "Certificate of origin of %1")
                   .arg(day.isValid() ? DayText(day) : entry.certificateOf.trimmed());
    }
    return Joined(entry.papers, said, QStringLiteral("; "));
}

QString Remark(const StockEntry& entry) {
    QString said;
    // A writtenAgainAs of zero or below adds no sentence.
    if (entry.writtenAgainAs > 0) {
        said = QCoreApplication::translate(
                   "StockBook", "Written again as entry %1 with the arrivals chosen anew.")
                   .arg(entry.writtenAgainAs);
    }
    return Joined(entry.remark, said, QStringLiteral(" "));
}

QString CertificateDay(const QString& dateField) {
    const QString text = dateField.trimmed();
    // The forms are tried in order and the first valid one wins. For example, "5.3.2024" fails the
    // two-digit forms and becomes "2024-03-05".
    for (const QString& form :
         {QStringLiteral("yyyy-MM-dd"), QStringLiteral("dd.MM.yyyy"), QStringLiteral("d.M.yyyy")}) {
        const QDate day = QDate::fromString(text, form);
        if (day.isValid()) {
            return day.toString(Qt::ISODate);
        }
    }
    return text;
}

} // namespace entry_texts
