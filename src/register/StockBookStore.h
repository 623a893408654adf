#pragma once

#include "stockbook/StockChain.h"
#include "stockbook/StockEntry.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <vector>

// The stock book's entries in the register file: the table "stock_entries",
// written only by appending, and "stock_head", which holds how many entries
// the book has written and the last hash. Triggers refuse every change and
// removal of an entry through SQL; a tool can still drop them, which the
// hash chain then shows.
namespace StockBookStore {

// The statements that make the tables, for the register's schema.
QStringList CreateStatements();

struct [[nodiscard]] Read {
    std::vector<StockEntry> entries; // in running-number order
    qint64 headCount = 0;
    QByteArray headHash;
    QString error; // why it could not be read, in the keeper's words; empty when read
};
Read ReadAll(QSqlDatabase& db);

// Appends entry as the next entry of the book read as book: gives it its
// running number and hash and updates the head. Runs inside the caller's
// write transaction. certificate is the register entry (certificates.id)
// the entry records, or 0. Returns why it failed, or empty.
QString Append(QSqlDatabase& db, const Read& book, StockEntry& entry, qint64 certificate = 0);

// The takes as stored: "arrival:males,females,unknown" separated by ";".
QString TakesText(const std::vector<Take>& takes);
std::vector<Take> TakesOf(const QString& text);

} // namespace StockBookStore
