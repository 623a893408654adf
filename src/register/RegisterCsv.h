#pragma once

#include "register/RegisterEntry.h"

#include <QByteArray>
#include <QString>

#include <vector>

// The entries as CSV for a stock book or a spreadsheet: UTF-8 with a byte
// order mark (so that spreadsheets read names such as Dvořák right), a header
// line, one line per certificate, fields separated by commas and lines by
// CRLF; a field holding a comma, a quote or a line break is quoted, its
// quotes doubled (RFC 4180).
QByteArray RegisterCsv(const std::vector<RegisterEntry>& entries);

// One field as it stands in the CSV text.
QString CsvField(const QString& text);
