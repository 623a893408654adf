/*
 * Binds each certificate row to a SHA-256 of its hashed columns, kept on its stock-book entries,
 * and compares the two. HashOfRow hashes the current row of a query. Hash reads one row by id for
 * it, and BindOlderRows stores that hash on entries whose row_hash is empty. Check builds one
 * Bound per certificate from its entries in number order, then walks the non-pending rows and
 * reports rows added, changed or removed. Hash and Check select HashedColumns in the same order,
 * so both feed HashOfRow alike.
 */
#include "register/CertificateRow.h"

#include "register/PendingEntries.h"
#include "register/RegisterErrors.h"
#include "register/StockBookStore.h"

#include <QCryptographicHash>
#include <QDate>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <map>
#include <utility>

namespace certificate_row {

namespace {

// Every column a certificate's row keeps unchanged, in a fixed order: all but
// the search text.
const QString HashedColumns = QStringLiteral(
    "id, issued_at, direction, certificate_id, file, new_owner, new_owner_address, sender, "
    "species, common_name, quantity, males, females, unknown, origin, document_no, "
    "stockbook_no, individual_no, place, date, record");
// Must equal the number of names in HashedColumns, 21, because HashOfRow reads columns 0 to
// HashedCount-1 by position; a column added to the list without raising this is left out of the
// hash.
constexpr int HashedCount = 21;

// The hash of the row query stands on, whose first HashedCount columns are
// HashedColumns. Each value with its length in front, as the chain writes
// its fields, so that no two rows give the same bytes.
QByteArray HashOfRow(const QSqlQuery& query) {
    // Each value is written as its length or "null", a colon, its UTF-8 bytes and a semicolon:
    // "ab" gives 2:ab;, an empty text 0:; and NULL null:;, so NULL and empty hash apart. The fixed
    // prefix is hashed first, so changing it or this layout changes every row hash, and Check
    // would then report every bound row as changed.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArrayLiteral("tesselo-certificate-row-1;"));
    for (int column = 0; column < HashedCount; ++column) {
        const QVariant value = query.value(column);
        const QByteArray bytes = value.isNull() ? QByteArray() : value.toString().toUtf8();
        hash.addData(value.isNull() ? QByteArrayLiteral("null") : QByteArray::number(bytes.size()));
        hash.addData(QByteArrayLiteral(":"));
        hash.addData(bytes);
        hash.addData(QByteArrayLiteral(";"));
    }
    return hash.result().toHex();
}

// What names a certificate in a finding: taken from its stock-book entry,
// whose words the chain vouches for, and not from the row that was changed.
struct Bound {
    // Stays empty until an entry with a non-empty row_hash is read; empty means no entry binds the
    // row.
    QByteArray rowHash;
    qint64 entry = 0;
    QDate day;
    QString party;
    bool received = false;
};

} // namespace

Result<QByteArray> Hash(QSqlDatabase& db, qint64 id) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT ") + HashedColumns +
                  QStringLiteral(" FROM certificates WHERE id = ?"));
    query.addBindValue(id);
    if (!query.exec()) {
        return RegisterFailure(db, query.lastError(), QStringLiteral("read a certificate row"));
    }
    // A missing row gives an empty array, not a failure; BindOlderRows relies on this to skip rows
    // already gone.
    if (!query.next()) {
        return QByteArray();
    }
    return HashOfRow(query);
}

Result<std::vector<stock_chain::Finding>> Check(QSqlDatabase& db) {
    using Kind = stock_chain::Finding::Kind;
    std::map<qint64, Bound> bound;
    {
        QSqlQuery entries(db);
        entries.setForwardOnly(true);
        if (!entries.exec(QStringLiteral(
                "SELECT certificate, row_hash, number, day, party_name, kind FROM stock_entries "
                "WHERE certificate IS NOT NULL ORDER BY number"))) {
            return RegisterFailure(db, entries.lastError(), QStringLiteral("read stock book"));
        }
        while (entries.next()) {
            // The newest entry of a certificate holds its row as it is now.
            Bound& certificate = bound[entries.value(0).toLongLong()];
            const QByteArray rowHash = entries.value(1).toString().toLatin1();
            // An empty hash does not erase a hash from an earlier entry, so the last non-empty
            // hash wins, while entry, day, party and kind always come from the last entry.
            if (!rowHash.isEmpty()) {
                certificate.rowHash = rowHash;
            }
            certificate.entry = entries.value(2).toLongLong();
            certificate.day = QDate::fromString(entries.value(3).toString(), Qt::ISODate);
            certificate.party = entries.value(4).toString().trimmed();
            certificate.received =
                entries.value(5).toString() == KindKey(EntryKind::CertificateReceived);
        }
    }
    // Pending rows are left out of the listing, so a row being saved is neither reported as added
    // nor compared.
    const bool pendingTable = pending_entries::Exists(db);
    QSqlQuery rows(db);
    rows.setForwardOnly(true);
    if (!rows.exec(
            QStringLiteral("SELECT ") + HashedColumns + QStringLiteral(" FROM certificates") +
            (pendingTable ? QStringLiteral(" WHERE ") + pending_entries::NotPendingCondition()
                          : QString()) +
            QStringLiteral(" ORDER BY id"))) {
        return RegisterFailure(db, rows.lastError(), QStringLiteral("read the certificates"));
    }
    std::vector<stock_chain::Finding> findings;
    QHash<qint64, bool> present;
    while (rows.next()) {
        const qint64 id = rows.value(0).toLongLong();
        present.insert(id, true);
        const auto certificate = bound.find(id);
        if (certificate == bound.end() || certificate->second.rowHash.isEmpty()) {
            // No entry vouches for it: named by what the row itself says.
            stock_chain::Finding added{Kind::CertificateAdded, 0, 0};
            // Positions follow HashedColumns: 1 is issued_at, 2 direction, 5 new_owner, 7 sender.
            // The day is the first ten characters of issued_at, its date part.
            added.day = QDate::fromString(rows.value(1).toString().left(10), Qt::ISODate);
            added.received = rows.value(2).toString() == QStringLiteral("received");
            added.party = (added.received ? rows.value(7) : rows.value(5)).toString().trimmed();
            findings.push_back(added);
            continue;
        }
        if (HashOfRow(rows) != certificate->second.rowHash) {
            const Bound& entry = certificate->second;
            stock_chain::Finding changed{Kind::CertificateChanged, entry.entry, entry.entry};
            changed.day = entry.day;
            changed.party = entry.party;
            changed.received = entry.received;
            findings.push_back(changed);
        }
    }
    // Ends the listing before the per-id queries below run on the same connection.
    rows.finish();
    // An id bound by some entry but absent from the listed rows may be a removed row; the map is
    // walked in ascending id order.
    for (const auto& [id, entry] : bound) {
        if (present.contains(id)) {
            continue;
        }
        // Rows held back by NotPendingCondition never reach present, so each is looked up directly
        // by id.
        if (pendingTable) {
            // A row being saved right now is no removed one.
            QSqlQuery pending(db);
            pending.prepare(QStringLiteral("SELECT 1 FROM certificates WHERE id = ?"));
            pending.addBindValue(id);
            if (pending.exec() && pending.next()) {
                continue;
            }
        }
        stock_chain::Finding removed{Kind::CertificateRemoved, entry.entry, entry.entry};
        removed.day = entry.day;
        removed.party = entry.party;
        removed.received = entry.received;
        findings.push_back(removed);
    }
    return findings;
}

Outcome BindOlderRows(QSqlDatabase& db) {
    QSqlQuery entries(db);
    entries.setForwardOnly(true);
    if (!entries.exec(
            QStringLiteral("SELECT number, certificate FROM stock_entries WHERE "
                           "certificate IS NOT NULL AND row_hash = '' ORDER BY number"))) {
        return RegisterFailure(db, entries.lastError(), QStringLiteral("bind certificate rows"));
    }
    // Entry numbers and certificate ids are gathered and the query finished before Hash runs its
    // own queries on db.
    std::vector<std::pair<qint64, qint64>> unbound;
    while (entries.next()) {
        unbound.emplace_back(entries.value(0).toLongLong(), entries.value(1).toLongLong());
    }
    entries.finish();
    std::vector<std::pair<qint64, QByteArray>> hashes;
    // Several unbound entries of one certificate all receive the same current hash.
    for (const auto& [number, certificate] : unbound) {
        Result<QByteArray> row = Hash(db, certificate);
        if (!row.Done()) {
            return row.Problem();
        }
        // A row already gone stays unbound, and the check names it.
        if (!row.Value().isEmpty()) {
            hashes.emplace_back(number, row.Value());
        }
    }
    return stock_book_store::GiveRowHashes(db, hashes);
}

} // namespace certificate_row
