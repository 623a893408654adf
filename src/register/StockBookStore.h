#pragma once

#include "platform/Outcome.h"
#include "stockbook/StockChain.h"
#include "stockbook/StockEntry.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// The stock book's entries in the register file: the table "stock_entries",
// written only by appending, and "stock_head", which holds how many entries
// the book has written and the last hash. Triggers refuse every change and
// removal of an entry through SQL; a tool can still drop them, which the
// hash chain then shows.
namespace stock_book_store {

// The statements that make the tables, for the register's schema (version 3).
QStringList CreateStatements();
// The statements that give every entry its species key (version 4): the
// key under which StockLedger counts species together, so that a departure
// reads only the entries of its species (see ReadForTakes). A cancellation
// has the key of the entry it cancels. FillSpeciesKeys() then gives the
// entries there their key.
QStringList SpeciesKeyStatements();
// The statements of version 5: an entry's format, the texts Tesselo keeps
// as data (the day a certificate names, the entry that writes a cancelled
// one again), the hash of a certificate's row, and the table that remembers
// when the guards against changes were found removed and put back.
QStringList FormatStatements();
// Sets the row hash of each entry (number, hash), inside the caller's write
// transaction: the upgrade binds the rows of entries written before.
Outcome GiveRowHashes(QSqlDatabase& db, const std::vector<std::pair<qint64, QByteArray>>& hashes);
// Whether the entries have the columns of version 5 (a register of version 3
// or 4 that cannot be written is read as it is).
bool HasFormatColumns(QSqlDatabase& db);
// Whether a trigger that refuses a change or removal of an entry is missing.
bool GuardsMissing(QSqlDatabase& db);
// Puts back the triggers that refuse a change or removal of an entry when a
// tool dropped them, and remembers when, so that the check reports it.
// Inside the caller's write transaction; whether any was put back.
Result<bool> RestoreGuards(QSqlDatabase& db);
// The times (yyyy-MM-ddTHH:mm:ss) the guards were found removed.
Result<QStringList> GuardsRestored(QSqlDatabase& db);
// Gives every entry without a species key its key, inside the caller's write
// transaction.
Outcome FillSpeciesKeys(QSqlDatabase& db);
// Whether an entry a departure's first in, first out looks at has no species
// key: one written by a Tesselo of version 3 that had the register open while
// this one brought it up to date. One look into the index.
bool SpeciesKeysMissing(QSqlDatabase& db);

// The book's entries and its head.
struct Book {
    std::vector<StockEntry> entries; // in running-number order
    qint64 headCount = 0;
    QByteArray headHash;
};
Result<Book> ReadAll(QSqlDatabase& db);
// What a departure of one species (by StockLedger::SpeciesKey) needs to take
// its animals first in, first out: the species' arrivals, its departures
// that take from arrivals, and the cancellations of them, in running-number
// order. Each entry holds number, kind, day, species, common name, count,
// cancels and takes; the other fields are left empty, headCount and
// headHash too. A ledger of them gives every arrival's remainder and ties
// as the whole book does (not the species' stock: departures that took
// from no arrival are left out).
Result<Book> ReadForTakes(QSqlDatabase& db, const QString& speciesKey);

// What the next entry follows: the last entry and the head.
struct End {
    qint64 lastNumber = 0; // the last entry's running number, 0 in an empty book
    QByteArray lastHash;   // its hash; the start hash in an empty book
    qint64 headCount = 0;  // how many entries the head says were written
};
End EndOf(const Book& book);
// The end of the book in the file, without reading its entries.
Result<End> ReadEnd(QSqlDatabase& db);

// Appends entry as the next entry after end: gives it its running number
// and hash, updates the head and moves end past it. Runs inside the
// caller's write transaction. certificate is the register entry
// (certificates.id) the entry records, or 0.
Outcome Append(QSqlDatabase& db, End& end, StockEntry& entry, qint64 certificate = 0);
// The same after the whole book read as book (which stays as it is).
Outcome Append(QSqlDatabase& db, const Book& book, StockEntry& entry, qint64 certificate = 0);

// The takes as stored: "arrival:males,females,unknown" separated by ";".
QString TakesText(const std::vector<Take>& takes);
std::vector<Take> TakesOf(const QString& text);

} // namespace stock_book_store
