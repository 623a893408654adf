/*
 * Writes the register as CSV text. Line() passes each field through CsvField() and ends the line
 * with CRLF. RegisterCsv() writes the caption line first, then one line per entry built from the
 * cells' texts only, and puts three fixed bytes before the UTF-8 encoding of the whole text.
 */
#include "register/RegisterCsv.h"

#include "register/RegisterColumns.h"

#include <QStringList>

namespace {

const QString LineEnd = QStringLiteral("\r\n");

QString Line(const QStringList& fields) {
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString& field : fields) {
        quoted << CsvField(field);
    }
    return quoted.join(QLatin1Char(',')) + LineEnd;
}

} // namespace

QString CsvField(const QString& text) {
    // Any one of comma, quote, CR or LF makes the field quoted, e.g. 1,2 becomes "1,2" and a"b
    // becomes "a""b". Text without them, including an empty field, is returned as it stands.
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
    QString text = Line(RegisterColumnCaptions());
    for (const RegisterEntry& entry : entries) {
        QStringList fields;
        for (const RegisterCell& cell : RegisterCells(entry)) {
            // Counts go out as their text, so the number part of the cell goes unused here.
            fields << cell.text;
        }
        text += Line(fields);
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}
