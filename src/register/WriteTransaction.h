#pragma once

#include "platform/Outcome.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>

// Runs change inside one immediate write transaction on db: committed when
// change is done, rolled back when it fails (or the commit does), so that a
// change that fails midway leaves the register as it was. IMMEDIATE takes
// the write lock at once, so two programs never both read and then write.
// A transaction cannot begin inside another; that fails and leaves the other
// as it is. doing names the change for the debug log ("add entries").
Outcome InWriteTransaction(QSqlDatabase& db, const QString& doing,
                           const std::function<Outcome()>& change);
