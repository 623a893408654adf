#pragma once

#include "platform/Outcome.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>

// The register's table of pending entries: one row for each entry whose
// certificate's file was not yet in place when the entry was written, with
// the process that writes the file. It sits beside the table "certificates"
// and is made when missing, so that a register of any version may hold it.
namespace pending_entries {

// Whether db holds the table.
bool Exists(QSqlDatabase& db);
// Makes the table when it is missing.
Outcome Create(QSqlDatabase& db);

// The SQL condition that holds back pending entries from a list.
QString NotPendingCondition();

// Marks entry id as pending, written by this process (inside the caller's transaction).
Outcome Mark(QSqlDatabase& db, qint64 id);
// Removes the mark of entry id.
Outcome Unmark(QSqlDatabase& db, qint64 id);

// Whether the certificate file at file carries certificateId.
using CarriesCertificate = std::function<bool(const QString& file, const QString& certificateId)>;

// Settles the entries whose writing process no longer runs: an entry whose
// file exists and carries its certificate id (carries; without it, a file
// that exists is enough) is kept, any other is removed; when that fails, the
// entries stay pending. keep(id) runs for every entry kept, inside the same
// transaction, once it is no longer pending; a failure it returns undoes the
// settling. An entry another program settled meanwhile is left as that
// program settled it.
Outcome Settle(QSqlDatabase& db, const CarriesCertificate& carries,
               const std::function<Outcome(qint64 id)>& keep);

} // namespace pending_entries
