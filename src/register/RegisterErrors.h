#pragma once

#include <QSqlError>
#include <QString>

// Turns a database error into words a keeper understands. The database's own
// message goes to the debug log together with what was being done.
QString RegisterFailureReason(const QSqlError& error, const QString& doing);

// The SQLite result code of error (its primary code), or 0 when it has none.
int SqliteResultCode(const QSqlError& error);

// SQLite result codes the register tells apart.
namespace SqliteCode {
inline constexpr int Perm = 3;
inline constexpr int Busy = 5;
inline constexpr int Locked = 6;
inline constexpr int ReadOnly = 8;
inline constexpr int IoError = 10;
inline constexpr int Corrupt = 11;
inline constexpr int Full = 13;
inline constexpr int CantOpen = 14;
inline constexpr int NotADatabase = 26;
} // namespace SqliteCode
