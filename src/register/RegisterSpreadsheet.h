#pragma once

#include "register/RegisterEntry.h"

#include <QByteArray>

#include <vector>

// The entries as an OpenDocument spreadsheet in one XML file (flat ODS,
// ".fods"), with the columns of the CSV export. Every cell says what it is:
// the counts are numbers, everything else is text, so a spreadsheet keeps
// "1,0", "0,0,1", a 15-digit transponder number or a date exactly as
// written, whatever language it is set to. A CSV file cannot say that.
QByteArray RegisterSpreadsheet(const std::vector<RegisterEntry>& entries);
