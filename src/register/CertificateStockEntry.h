#pragma once

#include "register/RegisterEntry.h"
#include "register/StockBookStore.h"
#include "stockbook/StockEntry.h"

#include <map>
#include <vector>

// The stock book's entry for a certificate of the register: an issued
// certificate is a departure to its new owner, a received one an arrival
// from its sender. The running number, the hash and, for a departure, the
// arrivals it takes from are given when the entry is written.
StockEntry StockEntryFor(const RegisterEntry& certificate);

// Writes the entries of certificates (already in the register, with their
// ids) as the next entries of the stock book, inside the caller's write
// transaction; a departure takes its animals first in, first out. A
// departure reads only what that needs of its species (stock_book_store::
// ReadForTakes; each species once, what is written meanwhile is added), so
// the cost does not grow with the rest of the book.
class StockBookRecorder {
public:
    // A recorder for the book in db, once it has read where the book ends.
    static Result<StockBookRecorder> Open(const QSqlDatabase& db);

    // Writes the entry of certificate.
    // A departure takes its animals first from fromArrival (a certificate
    // handing on the animals of that arrival) as far as it still holds them
    // and is of the species, the rest first in, first out.
    Outcome Record(const RegisterEntry& certificate, qint64 fromArrival = 0);

private:
    StockBookRecorder(const QSqlDatabase& db, const stock_book_store::End& end);

    QSqlDatabase m_db;
    stock_book_store::End m_end;
    // The entries of each species read so far, by species key.
    std::map<QString, std::vector<StockEntry>> m_species;
};
