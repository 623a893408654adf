#pragma once

#include "platform/Outcome.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

// The register's texts for the translation: Register::tr("…") is seen by
// lupdate under the context "Register".
class Register {
    Q_DECLARE_TR_FUNCTIONS(Register)
};

// Turns a database error into words a keeper understands. The database's own
// message goes to the debug log together with what was being done.
QString RegisterFailureReason(const QSqlError& error, const QString& doing);
// The same as a failure of the register file db is open on.
Failure RegisterFailure(const QSqlDatabase& db, const QSqlError& error, const QString& doing);
// The register file db is open on (a read-only register is opened through a URI).
QString RegisterFileOf(const QSqlDatabase& db);

// The SQLite result code of error (its primary code), or 0 when it has none.
int SqliteResultCode(const QSqlError& error);

// SQLite result codes the register tells apart.
namespace sqlite_code {
inline constexpr int Perm = 3;
inline constexpr int Busy = 5;
inline constexpr int Locked = 6;
inline constexpr int ReadOnly = 8;
inline constexpr int IoError = 10;
inline constexpr int Corrupt = 11;
inline constexpr int Full = 13;
inline constexpr int CantOpen = 14;
inline constexpr int NotADatabase = 26;
} // namespace sqlite_code
