#pragma once

#include <QSqlDatabase>
#include <QString>

// The register's table of pending entries: one row for each entry whose
// certificate's file was not yet in place when the entry was written, with
// the process that writes the file. It sits beside the table "certificates"
// and is made when missing, so that a register of any version may hold it.
namespace PendingEntries {

// Whether db holds the table.
bool Exists(QSqlDatabase& db);
// Makes the table when it is missing; the reason when that failed.
QString Create(QSqlDatabase& db);

// The SQL condition that holds back pending entries from a list.
QString NotPendingCondition();

// Marks entry id as pending, written by this process (inside the caller's transaction).
QString Mark(QSqlDatabase& db, qint64 id);
// Removes the mark of entry id.
QString Unmark(QSqlDatabase& db, qint64 id);

// Settles the entries whose writing process no longer runs: an entry whose
// file exists is kept, one whose file is missing is removed. Returns the
// reason when that failed (the entries then stay pending).
QString Settle(QSqlDatabase& db);

} // namespace PendingEntries
