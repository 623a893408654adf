#include "register/RegisterCsv.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("Register", text);
}

const QString LineEnd = QStringLiteral("\r\n");

QString line(const QStringList& fields) {
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString& field : fields) {
        quoted << CsvField(field);
    }
    return quoted.join(QLatin1Char(',')) + LineEnd;
}

} // namespace

QString CsvField(const QString& text) {
    static const QString needsQuotes = QStringLiteral(",\"\r\n");
    for (const QChar c : text) {
        if (needsQuotes.contains(c)) {
            return QLatin1Char('"') +
                   QString(text).replace(QStringLiteral("\""), QStringLiteral("\"\"")) +
                   QLatin1Char('"');
        }
    }
    return text;
}

QByteArray RegisterCsv(const std::vector<RegisterEntry>& entries) {
    QString text =
        line({tr("Direction"), tr("Issued or received"), tr("Certificate id"),
              tr("From (previous owner)"), tr("New owner"), tr("Address of the new owner"),
              tr("Species"), tr("Common name"), tr("Quantity"), tr("Males"), tr("Females"),
              tr("Unknown sex"), tr("Origin"), tr("Document no."), tr("Stock book no."),
              tr("Individual no."), tr("Place"), tr("Date"), tr("File")});
    for (const RegisterEntry& e : entries) {
        text += line({DirectionName(e.direction),
                      QString(e.issuedAt).replace(QLatin1Char('T'), QLatin1Char(' ')),
                      e.certificateId, e.sender, e.newOwner, e.newOwnerAddress, e.species,
                      e.commonName, e.quantity, QString::number(e.males),
                      QString::number(e.females), QString::number(e.unknown), OriginName(e.origin),
                      e.documentNo, e.stockbookNo, e.individualNo, e.place, e.date, e.file});
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}
