#pragma once

#include "reports/ReportPaper.h"

#include <QString>
#include <QStringList>

// What goes to the authority besides the paper: the e-mail's subject and
// body, and the labelled lines for typing into a Land's online portal.
// German, as the paper is.

// "Anzeige nach § 7 Abs. 2 BArtSchV – Abgang: 1.1 Testudo hermanni".
QString ReportSubject(const ReportPaper& paper);
// A short body naming the report and its enclosures, signed by the keeper.
QString ReportBody(const ReportPaper& paper);
// "Label: value" lines of everything the paper says, one field a line.
QString PortalText(const ReportPaper& paper);
