#include "register/RegisterSchema.h"

#include "register/CertificateStockEntry.h"
#include "register/RegisterEntry.h"
#include "register/RegisterErrors.h"
#include "register/SearchFolding.h"
#include "register/StockBookStore.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace register_schema {

namespace {

// A new random UUID (version 4) in lower-case text, made by SQLite itself so
// that an upgrade gives every earlier entry its own id in one statement.
const QString NewUuidSql = QStringLiteral(
    "lower(hex(randomblob(4))) || '-' || lower(hex(randomblob(2))) || '-4' || "
    "substr(lower(hex(randomblob(2))), 2) || '-' || substr('89ab', 1 + (abs(random()) % 4), 1) "
    "|| substr(lower(hex(randomblob(2))), 2) || '-' || lower(hex(randomblob(6)))");

// Version 2: the stock book of arrivals and departures. The table is made
// anew so that the record stays the last column (a list never reads its
// pages); every earlier entry becomes an issued one with an id of its own and
// its previous owner as sender, and keeps its id number.
QStringList StockBookStep() {
    return {
        QStringLiteral("ALTER TABLE certificates RENAME TO certificates_v1"),
        QStringLiteral("CREATE TABLE certificates ("
                       " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                       " issued_at TEXT NOT NULL,"
                       " direction TEXT NOT NULL CHECK (direction IN ('issued', 'received')),"
                       " certificate_id TEXT NOT NULL,"
                       " file TEXT NOT NULL,"
                       " new_owner TEXT NOT NULL,"
                       " new_owner_address TEXT NOT NULL,"
                       " sender TEXT NOT NULL,"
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
                       " search_text TEXT NOT NULL,"
                       " record TEXT NOT NULL)"),
        QStringLiteral("INSERT INTO certificates (id, issued_at, direction, certificate_id, file, "
                       "new_owner, new_owner_address, sender, species, common_name, quantity, "
                       "males, females, unknown, origin, document_no, stockbook_no, "
                       "individual_no, place, date, search_text, record) "
                       "SELECT id, issued_at, 'issued', ") +
            NewUuidSql +
            QStringLiteral(", file, new_owner, new_owner_address, "
                           "CASE WHEN json_valid(record) THEN "
                           "coalesce(trim(json_extract(record, '$.OwnerPreviousName')), '') "
                           "ELSE '' END, "
                           "species, common_name, quantity, males, females, unknown, origin, "
                           "document_no, stockbook_no, individual_no, place, date, search_text, "
                           "record FROM certificates_v1 ORDER BY id"),
        // Ids of entries removed at the end are not given again.
        QStringLiteral("UPDATE sqlite_sequence SET seq = (SELECT seq FROM sqlite_sequence WHERE "
                       "name = 'certificates_v1') WHERE name = 'certificates' AND seq < (SELECT "
                       "seq FROM sqlite_sequence WHERE name = 'certificates_v1')"),
        QStringLiteral("DROP TABLE certificates_v1"),
        QStringLiteral("CREATE INDEX certificates_by_issue ON certificates (issued_at, id)"),
        // A certificate is received (or issued) once.
        QStringLiteral("CREATE UNIQUE INDEX certificates_by_certificate_id "
                       "ON certificates (certificate_id, direction)"),
    };
}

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
        StockBookStep(),
        // Version 3: the stock book's own entries; importCertificates() fills it.
        stock_book_store::CreateStatements(),
        // Version 4: the entries' species keys; FillSpeciesKeys() gives the
        // entries of version 3 theirs. The search texts are refolded.
        stock_book_store::SpeciesKeyStatements(),
    };
    return steps;
}
// The version that brought the stock book's own entries.
constexpr qint64 StockBookVersion = 3;
// The version that brought the entries' species keys.
constexpr qint64 SpeciesKeyVersion = 4;

// Writes every certificate of the register in the new stock book, in the
// order they were issued.
bool importCertificates(QSqlDatabase& db, QString& reason) {
    QSqlQuery rows(db);
    rows.setForwardOnly(true);
    if (!rows.exec(QStringLiteral(
            "SELECT id, issued_at, new_owner, new_owner_address, species, common_name, males, "
            "females, unknown, document_no, individual_no, date, direction, certificate_id, "
            "sender, record FROM certificates ORDER BY issued_at, id"))) {
        reason = RegisterFailureReason(rows.lastError(), QStringLiteral("read certificates"));
        return false;
    }
    std::vector<RegisterEntry> certificates;
    while (rows.next()) {
        RegisterEntry entry;
        entry.id = rows.value(0).toLongLong();
        entry.issuedAt = rows.value(1).toString();
        entry.newOwner = rows.value(2).toString();
        entry.newOwnerAddress = rows.value(3).toString();
        entry.species = rows.value(4).toString();
        entry.commonName = rows.value(5).toString();
        entry.males = rows.value(6).toLongLong();
        entry.females = rows.value(7).toLongLong();
        entry.unknown = rows.value(8).toLongLong();
        entry.documentNo = rows.value(9).toString();
        entry.individualNo = rows.value(10).toString();
        entry.date = rows.value(11).toString();
        entry.direction = DirectionOfKey(rows.value(12).toString());
        entry.certificateId = rows.value(13).toString();
        entry.sender = rows.value(14).toString();
        entry.record = rows.value(15).toString();
        certificates.push_back(std::move(entry));
    }
    StockBookRecorder book(db);
    for (const RegisterEntry& certificate : certificates) {
        if (const QString failed = book.Record(certificate); !failed.isEmpty()) {
            reason = failed;
            return false;
        }
    }
    return true;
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

// The search text of every entry made again from its columns: an upgrade
// adds columns the search looks through.
bool refreshSearchTexts(QSqlDatabase& db, QString& reason) {
    QSqlQuery rows(db);
    rows.setForwardOnly(true);
    if (!rows.exec(QStringLiteral("SELECT id, new_owner, new_owner_address, sender, species, "
                                  "common_name, document_no, stockbook_no, individual_no, place "
                                  "FROM certificates"))) {
        reason = RegisterFailureReason(rows.lastError(), QStringLiteral("read search texts"));
        return false;
    }
    std::vector<std::pair<qint64, QString>> texts;
    while (rows.next()) {
        RegisterEntry entry;
        entry.newOwner = rows.value(1).toString();
        entry.newOwnerAddress = rows.value(2).toString();
        entry.sender = rows.value(3).toString();
        entry.species = rows.value(4).toString();
        entry.commonName = rows.value(5).toString();
        entry.documentNo = rows.value(6).toString();
        entry.stockbookNo = rows.value(7).toString();
        entry.individualNo = rows.value(8).toString();
        entry.place = rows.value(9).toString();
        texts.emplace_back(rows.value(0).toLongLong(), SearchText(entry));
    }
    QSqlQuery update(db);
    update.prepare(QStringLiteral("UPDATE certificates SET search_text = ? WHERE id = ?"));
    for (const auto& [id, text] : texts) {
        update.addBindValue(text);
        update.addBindValue(id);
        if (!update.exec()) {
            reason = RegisterFailureReason(update.lastError(), QStringLiteral("search texts"));
            return false;
        }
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
    if (from >= 1 && from < 2 && !refreshSearchTexts(db, reason)) {
        return rollBack(reason);
    }
    if (from < StockBookVersion && !importCertificates(db, reason)) {
        return rollBack(reason);
    }
    if (from >= StockBookVersion && from < SpeciesKeyVersion) {
        if (const QString failed = stock_book_store::FillSpeciesKeys(db); !failed.isEmpty()) {
            return rollBack(failed);
        }
    }
    // Version 1 made its texts anew above, folded; a new register has none.
    if (from >= 2 && from < FoldedVersion) {
        if (const QString failed = register_search::RefoldSearchTexts(db); !failed.isEmpty()) {
            return rollBack(failed);
        }
    }
    if (!exec(db, QStringLiteral("PRAGMA application_id = %1").arg(ApplicationId), reason) ||
        !exec(db, QStringLiteral("PRAGMA user_version = %1").arg(CurrentVersion), reason) ||
        !exec(db, QStringLiteral("COMMIT"), reason)) {
        return rollBack(reason);
    }
    return {};
}

} // namespace register_schema
