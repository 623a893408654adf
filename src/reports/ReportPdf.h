#pragma once

#include "platform/pdf/PagedPdfDocument.h"
#include "reports/ReportPaper.h"

#include <QString>

// The title every report carries.
QString ReportTitle();

// The report on A4 pages, in German: the keeper and the authority, the kind
// of report, the purpose, the keeping location and the reference; one block
// per line (or a table of the stock); the numbered enclosures; place, date
// and a signature line. A field Tesselo does not hold is a blank rule.
platform::PagedPdfDocument DrawReport(const ReportPaper& paper);

// The report's file name, without folder: "Anzeige_<number>_<yyyy-MM-dd>.pdf".
QString ReportFileName(const ReportPaper& paper);
