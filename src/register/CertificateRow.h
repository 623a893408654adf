#pragma once

#include "platform/Outcome.h"
#include "stockbook/StockChain.h"

#include <QByteArray>
#include <QSqlDatabase>

#include <vector>

// A certificate's row in the register, bound to its stock-book entry: the
// entry carries the SHA-256 of the row's columns and record, so that a row
// changed, added or removed outside Tesselo is named by the book's check.
namespace certificate_row {

// The hash of the row id (64 hex digits): every column but the search
// text, which Tesselo itself makes anew when it folds texts differently.
Result<QByteArray> Hash(QSqlDatabase& db, qint64 id);

// Compares every certificate's row with the hash its newest stock-book
// entry carries: a row that differs is changed, a row no entry is bound to
// was added, an entry whose row is gone names a removed one. Pending rows
// (a certificate being saved) are left out.
Result<std::vector<stock_chain::Finding>> Check(QSqlDatabase& db);

// Gives every entry of a certificate that has no row hash yet the hash of its
// row as it is now: the upgrade of a register made before rows were bound.
// Inside the caller's write transaction.
Outcome BindOlderRows(QSqlDatabase& db);

} // namespace certificate_row
