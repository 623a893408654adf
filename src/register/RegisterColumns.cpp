/*
 * Builds the shared column layout for exported lists: the translated header captions, the cells of
 * one entry and the sheet's name. The captions and the cells are read side by side, the nineteen
 * captions matching the nineteen cells position by position, so a new column needs a caption and a
 * cell at the same index. A count cell keeps its value as a number beside its text, so that a
 * spreadsheet writer can store it as a number.
 */
#include "register/RegisterColumns.h"

#include "register/RegisterErrors.h"

QStringList RegisterColumnCaptions() {
    // The order here is the order of the cells in RegisterCells(); moving one caption without its
    // cell shifts every later column under the wrong header.
    return {Register::tr("Direction"),
            Register::tr("Issued or received"),
            Register::tr("Certificate id"),
            Register::tr("From (previous owner)"),
            Register::tr("New owner"),
            Register::tr("Address of the new owner"),
            Register::tr("Species"),
            Register::tr("Common name"),
            Register::tr("Quantity"),
            Register::tr("Males"),
            Register::tr("Females"),
            Register::tr("Unknown sex"),
            Register::tr("Origin"),
            Register::tr("Document no."),
            Register::tr("Stock book no."),
            Register::tr("Individual no."),
            Register::tr("Place"),
            Register::tr("Date"),
            Register::tr("File")};
}

// Cells are built in caption order. The stored "yyyy-MM-ddTHH:mm:ss" time is shown as "yyyy-MM-dd
// HH:mm:ss", and the origin is put into words with the sender's name where OriginText() calls for
// it.
std::vector<RegisterCell> RegisterCells(const RegisterEntry& e) {
    // Text cells leave number empty, so a writer that checks it stores them as text.
    auto text = [](const QString& value) { return RegisterCell{value, std::nullopt}; };
    // Count cells carry the same value as text and as number, so the CSV, which reads only the
    // text, and a spreadsheet that can read the number agree.
    auto number = [](qint64 value) { return RegisterCell{QString::number(value), value}; };
    // A cancelled certificate must not pass for a valid one in an export either.
    return {text(e.cancelled ? Register::tr("%1, cancelled").arg(DirectionName(e.direction))
                             : DirectionName(e.direction)),
            text(QString(e.issuedAt).replace(QLatin1Char('T'), QLatin1Char(' '))),
            text(e.certificateId),
            text(e.sender),
            text(e.newOwner),
            text(e.newOwnerAddress),
            text(e.species),
            text(e.commonName),
            text(e.quantity),
            number(e.males),
            number(e.females),
            number(e.unknown),
            text(OriginText(e.origin, e.direction, e.sender)),
            text(e.documentNo),
            text(e.stockbookNo),
            text(e.individualNo),
            text(e.place),
            text(e.date),
            text(e.file)};
}

// Translated like the captions, so the table name follows the interface's language.
QString RegisterSheetName() {
    return Register::tr("Stock Book");
}
