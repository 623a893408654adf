#include "register/RegisterSchema.h"

#include "register/RegisterErrors.h"

#include <QSqlQuery>
#include <QStringList>

#include <vector>

namespace RegisterSchema {

namespace {

// Steps[n] brings a register from version n to version n + 1.
const std::vector<QStringList>& Steps() {
    static const std::vector<QStringList> steps{
        {
            QStringLiteral("CREATE TABLE certificates ("
                           " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                           " issued_at TEXT NOT NULL,"
                           " file TEXT NOT NULL,"
                           " new_owner TEXT NOT NULL,"
                           " new_owner_address TEXT NOT NULL,"
                           " species TEXT NOT NULL,"
                           " common_name TEXT NOT NULL,"
                           " quantity TEXT NOT NULL,"
                           " males INTEGER NOT NULL,"
                           " females INTEGER NOT NULL,"
                           " unknown INTEGER NOT NULL,"
                           " origin INTEGER NOT NULL,"
                           " document_no TEXT NOT NULL,"
                           " stockbook_no TEXT NOT NULL,"
                           " individual_no TEXT NOT NULL,"
                           " place TEXT NOT NULL,"
                           " date TEXT NOT NULL,"
                           // Before the long record, so that a search and
                           // the list never read the record's pages.
                           " search_text TEXT NOT NULL,"
                           " record TEXT NOT NULL)"),
            QStringLiteral("CREATE INDEX certificates_by_issue ON certificates (issued_at, id)"),
        },
    };
    return steps;
}

struct Scalar {
    bool ok = false;
    qint64 value = 0;
    QSqlError error;
};

Scalar scalar(QSqlDatabase& db, const QString& sql) {
    QSqlQuery query(db);
    if (!query.exec(sql) || !query.next()) {
        return {false, 0, query.lastError()};
    }
    return {true, query.value(0).toLongLong(), {}};
}

bool exec(QSqlDatabase& db, const QString& sql, QString& reason) {
    QSqlQuery query(db);
    if (!query.exec(sql)) {
        reason = RegisterFailureReason(query.lastError(), sql.left(60));
        return false;
    }
    return true;
}

} // namespace

Identified IdentifyInside(QSqlDatabase& db);

Identified Identify(QSqlDatabase& db) {
    // One read transaction, so that the three answers come from one state of
    // the file: another program creating the register meanwhile must not
    // make it look like another program's database. Inside Prepare's own
    // transaction this BEGIN fails harmlessly.
    const bool ownTransaction = QSqlQuery(db).exec(QStringLiteral("BEGIN"));
    const Identified found = IdentifyInside(db);
    if (ownTransaction) {
        QSqlQuery(db).exec(QStringLiteral("COMMIT"));
    }
    return found;
}

Identified IdentifyInside(QSqlDatabase& db) {
    const Scalar applicationId = scalar(db, QStringLiteral("PRAGMA application_id"));
    if (!applicationId.ok) {
        return {false,
                {},
                RegisterFailureReason(applicationId.error, QStringLiteral("identify")),
                SqliteResultCode(applicationId.error)};
    }
    const Scalar version = scalar(db, QStringLiteral("PRAGMA user_version"));
    const Scalar objects = scalar(
        db, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name NOT LIKE 'sqlite\\_%' "
                           "ESCAPE '\\'"));
    if (!version.ok || !objects.ok) {
        const QSqlError& error = version.ok ? objects.error : version.error;
        return {false,
                {},
                RegisterFailureReason(error, QStringLiteral("identify")),
                SqliteResultCode(error)};
    }
    Identity identity{Kind::Foreign, version.value};
    if (applicationId.value == ApplicationId) {
        if (version.value < 0 || (version.value == 0 && objects.value > 0)) {
            // The id, the table and the version are written in one
            // transaction: a file holding the id with no version and yet a
            // table, or a version no Tesselo writes, was changed by something else.
            identity.kind = Kind::Damaged;
        } else if (version.value == CurrentVersion) {
            identity.kind = Kind::Current;
        } else if (version.value > CurrentVersion) {
            identity.kind = Kind::Newer;
        } else {
            identity.kind = Kind::Older;
        }
    } else if (applicationId.value == 0 && version.value == 0 && objects.value == 0) {
        identity.kind = Kind::Empty;
    }
    return {true, identity, {}, 0};
}

QString Prepare(QSqlDatabase& db) {
    QString reason;
    // IMMEDIATE takes the write lock at once: a second program creating the
    // same new register waits here and then finds the table made.
    if (!exec(db, QStringLiteral("BEGIN IMMEDIATE"), reason)) {
        return reason;
    }
    auto rollBack = [&db](const QString& why) {
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        return why;
    };
    const Identified now = Identify(db);
    if (!now.ok) {
        return rollBack(now.reason);
    }
    qint64 from = 0;
    switch (now.identity.kind) {
    case Kind::Current:
        return exec(db, QStringLiteral("COMMIT"), reason) ? QString() : reason;
    case Kind::Older:
        from = now.identity.version;
        break;
    case Kind::Empty:
        from = 0;
        break;
    case Kind::Newer:
    case Kind::Foreign:
    case Kind::Damaged:
        return rollBack(QStringLiteral("changed while opening"));
    }
    for (qint64 version = from; version < CurrentVersion; ++version) {
        for (const QString& statement : Steps().at(static_cast<size_t>(version))) {
            if (!exec(db, statement, reason)) {
                return rollBack(reason);
            }
        }
    }
    if (!exec(db, QStringLiteral("PRAGMA application_id = %1").arg(ApplicationId), reason) ||
        !exec(db, QStringLiteral("PRAGMA user_version = %1").arg(CurrentVersion), reason) ||
        !exec(db, QStringLiteral("COMMIT"), reason)) {
        return rollBack(reason);
    }
    return {};
}

} // namespace RegisterSchema
