/*
 * Turns Qt SQL errors from the SQLite register into reasons a keeper can read.
 * RegisterFailureReason() logs the database's own text, takes the primary result code from the
 * native code and maps the known codes to messages. RegisterFailure() pairs that reason with the
 * register's file path as a Failure.
 */
#include "register/RegisterErrors.h"

#include "platform/DebugLog.h"

#include <QCoreApplication>
#include <QUrl>

int SqliteResultCode(const QSqlError& error) {
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    // For example, an extended code of 266 gives 266 & 0xFF = 10, IoError. An empty or non-numeric
    // native code gives 0, which matches no case below.
    return ok ? (code & 0xFF) : 0; // extended codes carry the primary one in the low byte
}

QString RegisterFailureReason(const QSqlError& error, const QString& doing) {
    platform::DebugLog(
        QStringLiteral("Register: %1 failed: %2 (%3; code %4)")
            .arg(doing, error.databaseText(), error.driverText(), error.nativeErrorCode()));
    switch (SqliteResultCode(error)) {
    case sqlite_code::Busy:
    case sqlite_code::Locked:
        return Register::tr("another program kept the register busy for too long; try again");
    case sqlite_code::Perm:
    case sqlite_code::ReadOnly:
        return Register::tr(
            "the register file may not be written (no permission, or a read-only disk)");
    case sqlite_code::IoError:
        return Register::tr("the disk could not be read or written");
    case sqlite_code::Corrupt:
    case sqlite_code::NotADatabase:
        return Register::tr("the register file is damaged or is no database");
    case sqlite_code::Full:
        return Register::tr("the disk is full");
    case sqlite_code::CantOpen:
        return Register::tr("the register file cannot be opened");
    default:
        break;
    }
    // Any unknown code shows as its native text, or "?" when the driver gave none.
    return Register::tr("the database reported an unexpected error (code %1)")
        .arg(error.nativeErrorCode().isEmpty() ? QStringLiteral("?") : error.nativeErrorCode());
}

QString RegisterFileOf(const QSqlDatabase& db) {
    const QString name = db.databaseName();
    // The URI form is turned back into a local path, so the failure names the file rather than the
    // URI.
    if (name.startsWith(QStringLiteral("file:"))) {
        return QUrl(name).toLocalFile();
    }
    return name;
}

Failure RegisterFailure(const QSqlDatabase& db, const QSqlError& error, const QString& doing) {
    // Building the reason also writes the debug log line.
    return {RegisterFileOf(db), RegisterFailureReason(error, doing)};
}
