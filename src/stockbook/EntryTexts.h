#pragma once

#include "stockbook/StockEntry.h"

#include <QString>

// An entry's papers and remark as the keeper reads them: what was typed,
// followed by what Tesselo says of the entry, worded in the interface
// language when it is shown or printed. Entries of the first format hold
// Tesselo's words in the typed text already and are shown as written.
namespace entry_texts {

// "HB-7; Certificate of origin of 13.12.2026".
QString Papers(const StockEntry& entry);
// The typed remark, then "Written again as entry 17 with the arrivals chosen anew."
QString Remark(const StockEntry& entry);

// The day a certificate's date field names, kept as yyyy-MM-dd when it reads
// as a day in one of the forms Tesselo writes (dd.MM.yyyy, yyyy-MM-dd,
// MM/dd/yyyy is not guessed), else as written.
QString CertificateDay(const QString& dateField);

} // namespace entry_texts
