#include "register/RegisterSchema.h"

#include "register/CertificateRow.h"
#include "register/CertificateStockEntry.h"
#include "register/RegisterEntry.h"
#include "register/RegisterErrors.h"
#include "register/ReportStore.h"
#include "register/SearchFolding.h"
#include "register/StockBookStore.h"
#include "register/WriteTransaction.h"

#include <QHash>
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

// A column of the table "certificates" and the version that brought it.
struct Column {
    const char* name;
    const char* definition;
    qint64 since;
};

// The table's columns in their order. Every version's table is made of those
// it had, so that the stored table of each version keeps its text.
constexpr Column CertificateColumns[] = {
    {"id", "INTEGER PRIMARY KEY AUTOINCREMENT", 1},
    {"issued_at", "TEXT NOT NULL", 1},
    {"direction", "TEXT NOT NULL CHECK (direction IN ('issued', 'received'))", 2},
    {"certificate_id", "TEXT NOT NULL", 2},
    {"file", "TEXT NOT NULL", 1},
    {"new_owner", "TEXT NOT NULL", 1},
    {"new_owner_address", "TEXT NOT NULL", 1},
    {"sender", "TEXT NOT NULL", 2},
    {"species", "TEXT NOT NULL", 1},
    {"common_name", "TEXT NOT NULL", 1},
    {"quantity", "TEXT NOT NULL", 1},
    {"males", "INTEGER NOT NULL", 1},
    {"females", "INTEGER NOT NULL", 1},
    {"unknown", "INTEGER NOT NULL", 1},
    {"origin", "INTEGER NOT NULL", 1},
    {"document_no", "TEXT NOT NULL", 1},
    {"stockbook_no", "TEXT NOT NULL", 1},
    {"individual_no", "TEXT NOT NULL", 1},
    {"place", "TEXT NOT NULL", 1},
    {"date", "TEXT NOT NULL", 1},
    // Before the long record, so that a search and the list never read the
    // record's pages.
    {"search_text", "TEXT NOT NULL", 1},
    {"record", "TEXT NOT NULL", 1},
};

// Version 2: the stock book of arrivals and departures. The table is made
// anew so that the record stays the last column (a list never reads its
// pages); every earlier entry becomes an issued one with an id of its own and
// its previous owner as sender, and keeps its id number.
QStringList StockBookStep() {
    // What the columns version 2 brought hold for an entry of version 1.
    const QHash<QString, QString> firstValues{
        {QStringLiteral("direction"), QStringLiteral("'issued'")},
        {QStringLiteral("certificate_id"), NewUuidSql},
        {QStringLiteral("sender"),
         QStringLiteral("CASE WHEN json_valid(record) THEN "
                        "coalesce(trim(json_extract(record, '$.OwnerPreviousName')), '') "
                        "ELSE '' END")},
    };
    QStringList columns;
    QStringList values;
    for (const Column& column : CertificateColumns) {
        if (column.since <= 2) {
            const QString name = QLatin1String(column.name);
            columns << name;
            values << (column.since == 2 ? firstValues.value(name) : name);
        }
    }
    return {
        QStringLiteral("ALTER TABLE certificates RENAME TO certificates_v1"),
        CertificatesTable(2),
        QStringLiteral("INSERT INTO certificates (") + columns.join(QStringLiteral(", ")) +
            QStringLiteral(") SELECT ") + values.join(QStringLiteral(", ")) +
            QStringLiteral(" FROM certificates_v1 ORDER BY id"),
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
            CertificatesTable(1),
            QStringLiteral("CREATE INDEX certificates_by_issue ON certificates (issued_at, id)"),
        },
        StockBookStep(),
        // Version 3: the stock book's own entries; importCertificates() fills it.
        stock_book_store::CreateStatements(),
        // Version 4: the entries' species keys; FillSpeciesKeys() gives the
        // entries of version 3 theirs. The search texts are refolded.
        stock_book_store::SpeciesKeyStatements(),
        // Version 5: the entries' format, Tesselo's texts as data and the
        // certificates' rows bound to their entries; BindOlderRows() binds
        // the rows of entries written before.
        stock_book_store::FormatStatements(),
        // Version 6: the reports to the authority, kept as made, and the
        // keeper's choices of which species need them. Nothing to fill.
        report_store::CreateStatements(),
    };
    return steps;
}
// The version that brought the stock book's own entries.
constexpr qint64 StockBookVersion = 3;
// The version that brought the entries' species keys.
constexpr qint64 SpeciesKeyVersion = 4;
// The version that bound the certificates' rows to their entries.
constexpr qint64 RowHashVersion = 5;

// Writes every certificate of the register in the new stock book, in the
// order they were issued.
Outcome ImportCertificates(QSqlDatabase& db) {
    QSqlQuery rows(db);
    rows.setForwardOnly(true);
    if (!rows.exec(QStringLiteral(
            "SELECT id, issued_at, new_owner, new_owner_address, species, common_name, males, "
            "females, unknown, document_no, individual_no, date, direction, certificate_id, "
            "sender, record FROM certificates ORDER BY issued_at, id"))) {
        return RegisterFailure(db, rows.lastError(), QStringLiteral("read certificates"));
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
    Result<StockBookRecorder> book = StockBookRecorder::Open(db);
    if (!book.Done()) {
        return book.Problem();
    }
    for (const RegisterEntry& certificate : certificates) {
        if (Outcome recorded = book.Value().Record(certificate); !recorded.Done()) {
            return recorded;
        }
    }
    return {};
}

struct Scalar {
    bool ok = false;
    qint64 value = 0;
    QSqlError error;
};

Scalar QueryScalar(QSqlDatabase& db, const QString& sql) {
    QSqlQuery query(db);
    if (!query.exec(sql) || !query.next()) {
        return {false, 0, query.lastError()};
    }
    return {true, query.value(0).toLongLong(), {}};
}

Outcome Exec(QSqlDatabase& db, const QString& sql) {
    QSqlQuery query(db);
    if (!query.exec(sql)) {
        return RegisterFailure(db, query.lastError(), sql.left(60));
    }
    return {};
}

// The search text of every entry made again from its columns: an upgrade
// adds columns the search looks through.
Outcome RefreshSearchTexts(QSqlDatabase& db) {
    QSqlQuery rows(db);
    rows.setForwardOnly(true);
    if (!rows.exec(QStringLiteral("SELECT id, new_owner, new_owner_address, sender, species, "
                                  "common_name, document_no, stockbook_no, individual_no, place "
                                  "FROM certificates"))) {
        return RegisterFailure(db, rows.lastError(), QStringLiteral("read search texts"));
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
            return RegisterFailure(db, update.lastError(), QStringLiteral("search texts"));
        }
    }
    return {};
}

Result<Identity> IdentifyInside(QSqlDatabase& db) {
    // A file SQLite cannot read as a database is no register of ours, nor
    // anybody's: damaged. Any other error keeps us from knowing.
    auto failed = [&db](const QSqlError& error) -> Result<Identity> {
        const Failure failure = RegisterFailure(db, error, QStringLiteral("identify"));
        const int code = SqliteResultCode(error);
        if (code == sqlite_code::NotADatabase || code == sqlite_code::Corrupt) {
            return Identity{Kind::Damaged, 0};
        }
        return failure;
    };
    const Scalar applicationId = QueryScalar(db, QStringLiteral("PRAGMA application_id"));
    if (!applicationId.ok) {
        return failed(applicationId.error);
    }
    const Scalar version = QueryScalar(db, QStringLiteral("PRAGMA user_version"));
    const Scalar objects = QueryScalar(
        db, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name NOT LIKE 'sqlite\\_%' "
                           "ESCAPE '\\'"));
    if (!version.ok || !objects.ok) {
        return failed(version.ok ? objects.error : version.error);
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
    return identity;
}

// Brings the table from version from to the current one, inside the
// caller's write transaction.
Outcome Upgrade(QSqlDatabase& db, qint64 from) {
    for (qint64 version = from; version < CurrentVersion; ++version) {
        for (const QString& statement : Steps().at(static_cast<size_t>(version))) {
            if (Outcome done = Exec(db, statement); !done.Done()) {
                return done;
            }
        }
    }
    if (from >= 1 && from < 2) {
        if (Outcome refreshed = RefreshSearchTexts(db); !refreshed.Done()) {
            return refreshed;
        }
    }
    if (from < StockBookVersion) {
        if (Outcome imported = ImportCertificates(db); !imported.Done()) {
            return imported;
        }
    }
    if (from >= StockBookVersion && from < SpeciesKeyVersion) {
        if (Outcome filled = stock_book_store::FillSpeciesKeys(db); !filled.Done()) {
            return filled;
        }
    }
    // Entries imported above were written bound already.
    if (from >= StockBookVersion && from < RowHashVersion) {
        if (Outcome bound = certificate_row::BindOlderRows(db); !bound.Done()) {
            return bound;
        }
    }
    // Version 1 made its texts anew above, folded; a new register has none.
    if (from >= 2 && from < FoldedVersion) {
        if (Outcome refolded = register_search::RefoldSearchTexts(db); !refolded.Done()) {
            return refolded;
        }
    }
    if (Outcome marked = Exec(db, QStringLiteral("PRAGMA application_id = %1").arg(ApplicationId));
        !marked.Done()) {
        return marked;
    }
    return Exec(db, QStringLiteral("PRAGMA user_version = %1").arg(CurrentVersion));
}

} // namespace

QString CertificatesTable(qint64 version) {
    QStringList columns;
    for (const Column& column : CertificateColumns) {
        if (column.since <= version) {
            columns << QLatin1Char(' ') + QLatin1String(column.name) + QLatin1Char(' ') +
                           QLatin1String(column.definition);
        }
    }
    return QStringLiteral("CREATE TABLE certificates (") + columns.join(QLatin1Char(',')) +
           QLatin1Char(')');
}

Result<Identity> Identify(QSqlDatabase& db) {
    // One read transaction, so that the three answers come from one state of
    // the file: another program creating the register meanwhile must not
    // make it look like another program's database. Inside Prepare's own
    // transaction this BEGIN fails harmlessly.
    const bool ownTransaction = QSqlQuery(db).exec(QStringLiteral("BEGIN"));
    Result<Identity> found = IdentifyInside(db);
    if (ownTransaction) {
        QSqlQuery(db).exec(QStringLiteral("COMMIT"));
    }
    return found;
}

Outcome Prepare(QSqlDatabase& db) {
    // The write lock is taken at once: a second program creating the same
    // new register waits here and then finds the table made.
    return InWriteTransaction(db, QStringLiteral("prepare the register"), [&db]() -> Outcome {
        const Result<Identity> now = Identify(db);
        if (!now.Done()) {
            return now.Problem();
        }
        switch (now.Value().kind) {
        case Kind::Current:
            return {};
        case Kind::Older:
            return Upgrade(db, now.Value().version);
        case Kind::Empty:
            return Upgrade(db, 0);
        case Kind::Newer:
        case Kind::Foreign:
        case Kind::Damaged:
            break;
        }
        return Outcome::Failed(RegisterFileOf(db), QStringLiteral("changed while opening"));
    });
}

} // namespace register_schema
