#pragma once

#include "register/RegisterEntry.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The columns of an exported list, shared by the CSV and the spreadsheet.
struct RegisterCell {
    QString text;
    std::optional<qint64> number; // set for the counts
};

// The header captions, in the interface's language.
QStringList RegisterColumnCaptions();
// The cells of one entry, in the order of the captions.
std::vector<RegisterCell> RegisterCells(const RegisterEntry& entry);
// The name of the spreadsheet's table.
QString RegisterSheetName();
