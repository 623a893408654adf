#pragma once

#include "register/RegisterEntry.h"
#include "register/StockBookStore.h"
#include "stockbook/StockEntry.h"

// The stock book's entry for a certificate of the register: an issued
// certificate is a departure to its new owner, a received one an arrival
// from its sender. The running number, the hash and, for a departure, the
// arrivals it takes from are given when the entry is written.
StockEntry StockEntryFor(const RegisterEntry& certificate);

// Writes the entry of certificate (already in the register, with its id) as
// the next entry of book, inside the caller's write transaction; a departure
// takes its animals first in, first out. book grows by the entry. Returns
// why it failed, or empty.
QString RecordInStockBook(QSqlDatabase& db, const RegisterEntry& certificate,
                          StockBookStore::Read& book);
