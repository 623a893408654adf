/*
 * Stores the stock book in two SQLite tables and reads it back. Each appended entry gets a running
 * number and a hash chained to the previous entry's hash, and the single head row records the last
 * number and last hash. Schema statements are supplied for versions 3, 4 and 5. The upgrade
 * helpers fill derived columns (species key, row hash) inside the caller's write transaction,
 * dropping the never-change trigger for the updates and recreating it before a successful return.
 * The book can be read whole, as only the entries one species' first in, first out needs, or as
 * its end alone, and Append moves an End past each entry it writes.
 */
#include "register/StockBookStore.h"

#include "register/CertificateRow.h"

#include "platform/Clock.h"
#include "register/RegisterErrors.h"
#include "stockbook/StockLedger.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace stock_book_store {

namespace {

// The order here fixes the column indices EntryFrom reads (0 to 18), with FormatColumns or
// FormatDefaults following as 19 to 22. Append's INSERT lists the same columns in the same order.
const QString Columns = QStringLiteral(
    "number, kind, day, recorded_at, species, common_name, males, females, unknown, marking, "
    "papers, party_name, party_address, parents, remark, certificate_id, cancels, takes, hash");
// The columns version 5 brought, and what they hold for an entry of before.
const QString FormatColumns = QStringLiteral("format, certificate_of, written_again_as, row_hash");
// Selected in place of FormatColumns when the table lacks them, so each older row reads as format
// 1, empty certificate_of and row_hash, and written_again_as 0.
const QString FormatDefaults = QStringLiteral("1, '', 0, ''");

// Turns a null QString into an empty one so the NOT NULL text columns always get a value; an empty
// non-null QString passes through as it is.
QVariant Text(const QString& value) {
    return value.isNull() ? QVariant(QStringLiteral("")) : QVariant(value);
}

// The entries a departure's first in, first out looks at: every entry but a
// departure that took its animals from no arrival (which changes what no
// arrival holds). The index holds just these, so that a keeper who records
// only the certificates issued reads nothing to issue one more. The text is
// that of the index and of the query that uses it (the stored kinds never
// change).
const QString CountsForTakes =
    QStringLiteral("(takes <> '' OR kind NOT IN ('given-away', 'sold', 'died', "
                   "'escaped-or-stolen', 'certificate-issued'))");

// Aborts any UPDATE of an entry. The upgrade helpers drop it and run this exact text to recreate
// it, and RestoreGuards uses it to put the trigger back.
const QString NeverChangedTrigger =
    QStringLiteral("CREATE TRIGGER stock_entries_never_change BEFORE UPDATE ON stock_entries "
                   "BEGIN SELECT RAISE(ABORT, 'stock book entries are never changed'); END");

// Aborts any DELETE of an entry. Nothing here drops it, but RestoreGuards recreates it from this
// text when it is missing.
const QString NeverRemovedTrigger =
    QStringLiteral("CREATE TRIGGER stock_entries_never_removed BEFORE DELETE ON stock_entries "
                   "BEGIN SELECT RAISE(ABORT, 'stock book entries are never removed'); END");

// The entry in the row query stands on, its columns selected as Columns.
StockEntry EntryFrom(const QSqlQuery& query) {
    StockEntry entry;
    entry.number = query.value(0).toLongLong();
    if (!KindFromKey(query.value(1).toString(), entry.kind)) {
        // An unknown kind cannot come from Tesselo: the chain check names it.
        entry.kind = EntryKind::Cancellation;
        entry.cancels = 0;
    }
    // An unparsable stored day gives an invalid QDate rather than a read failure.
    entry.day = QDate::fromString(query.value(2).toString(), Qt::ISODate);
    entry.recordedAt = query.value(3).toString();
    entry.species = query.value(4).toString();
    entry.commonName = query.value(5).toString();
    entry.count = {query.value(6).toLongLong(), query.value(7).toLongLong(),
                   query.value(8).toLongLong()};
    entry.marking = query.value(9).toString();
    entry.papers = query.value(10).toString();
    entry.partyName = query.value(11).toString();
    entry.partyAddress = query.value(12).toString();
    entry.parents = query.value(13).toString();
    entry.remark = query.value(14).toString();
    entry.certificateId = query.value(15).toString();
    entry.cancels = query.value(16).toLongLong();
    entry.takes = TakesOf(query.value(17).toString());
    // The hash is stored as text and turned back into Latin-1 bytes, matching the fromLatin1
    // Append writes it with.
    entry.hash = query.value(18).toString().toLatin1();
    // Indices 19 to 22 come from FormatColumns, or from FormatDefaults' literals when the table is
    // older.
    entry.format = query.value(19).toInt();
    entry.certificateOf = query.value(20).toString();
    entry.writtenAgainAs = query.value(21).toLongLong();
    entry.rowHash = query.value(22).toString().toLatin1();
    return entry;
}

// The species key of the entry numbered number, or a null text when there
// is none (or it has none yet).
Result<QString> StoredKey(QSqlDatabase& db, qint64 number) {
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT species_key FROM stock_entries WHERE number = ?"));
    query.addBindValue(number);
    if (!query.exec()) {
        return RegisterFailure(db, query.lastError(), QStringLiteral("read a species key"));
    }
    // QString() marks "no key", whether because no row has that number or because its species_key
    // is still NULL. KeyOf then falls back to the entry's own species.
    return query.next() ? query.value(0).toString() : QString();
}

// The key entry is stored under: a cancellation counts with the entry it
// cancels (whose key known gives, when it has one), anything else by its
// species.
QString KeyOf(const StockEntry& entry, const QString& cancelledKey) {
    // Example: a cancellation of entry 7 whose stored key is K is stored under K even if its own
    // species text differs. Without a known key it is keyed by its own species.
    if (entry.IsCancellation() && !cancelledKey.isNull()) {
        return cancelledKey;
    }
    return StockLedger::SpeciesKey(entry.species);
}

} // namespace

// The version 3 schema. The head row is pinned to id 1 by its CHECK and seeded with 0 entries and
// the chain's start hash. The certificate column may be NULL, which is what Append writes when
// there is no certificate.
QStringList CreateStatements() {
    return {
        QStringLiteral("CREATE TABLE stock_entries ("
                       " number INTEGER PRIMARY KEY,"
                       " kind TEXT NOT NULL,"
                       " day TEXT NOT NULL,"
                       " recorded_at TEXT NOT NULL,"
                       " species TEXT NOT NULL,"
                       " common_name TEXT NOT NULL,"
                       " males INTEGER NOT NULL,"
                       " females INTEGER NOT NULL,"
                       " unknown INTEGER NOT NULL,"
                       " marking TEXT NOT NULL,"
                       " papers TEXT NOT NULL,"
                       " party_name TEXT NOT NULL,"
                       " party_address TEXT NOT NULL,"
                       " parents TEXT NOT NULL,"
                       " remark TEXT NOT NULL,"
                       " certificate_id TEXT NOT NULL,"
                       " certificate INTEGER,"
                       " cancels INTEGER NOT NULL,"
                       " takes TEXT NOT NULL,"
                       " hash TEXT NOT NULL)"),
        QStringLiteral("CREATE INDEX stock_entries_by_certificate ON stock_entries (certificate)"),
        QStringLiteral("CREATE TABLE stock_head ("
                       " id INTEGER PRIMARY KEY CHECK (id = 1),"
                       " entries INTEGER NOT NULL,"
                       " last_hash TEXT NOT NULL)"),
        QStringLiteral("INSERT INTO stock_head (id, entries, last_hash) VALUES (1, 0, '%1')")
            .arg(QString::fromLatin1(stock_chain::StartHash())),
        NeverChangedTrigger,
        NeverRemovedTrigger,
    };
}

// species_key is added without a default, so rows written before hold NULL until FillSpeciesKeys
// runs. The index is partial on CountsForTakes, the same text ReadForTakes and SpeciesKeysMissing
// append, so their WHERE matches the index's.
QStringList SpeciesKeyStatements() {
    return {
        QStringLiteral("ALTER TABLE stock_entries ADD COLUMN species_key TEXT"),
        QStringLiteral("CREATE INDEX stock_entries_for_takes ON stock_entries (species_key, "
                       "number) WHERE ") +
            CountsForTakes,
    };
}

// The defaults give every existing row the same values FormatDefaults supplies when reading a
// table without these columns.
QStringList FormatStatements() {
    return {
        QStringLiteral("ALTER TABLE stock_entries ADD COLUMN format INTEGER NOT NULL DEFAULT 1"),
        QStringLiteral(
            "ALTER TABLE stock_entries ADD COLUMN certificate_of TEXT NOT NULL DEFAULT ''"),
        QStringLiteral(
            "ALTER TABLE stock_entries ADD COLUMN written_again_as INTEGER NOT NULL DEFAULT 0"),
        QStringLiteral("ALTER TABLE stock_entries ADD COLUMN row_hash TEXT NOT NULL DEFAULT ''"),
        QStringLiteral("CREATE TABLE stock_guards_restored (restored_at TEXT NOT NULL)"),
    };
}

Outcome GiveRowHashes(QSqlDatabase& db, const std::vector<std::pair<qint64, QByteArray>>& hashes) {
    // Nothing to set: the trigger is left untouched.
    if (hashes.empty()) {
        return {};
    }
    // The trigger refuses every change; a row hash given afterwards is no
    // part of an older entry's content, and the trigger is back before the
    // commit.
    QSqlQuery statement(db);
    if (!statement.exec(QStringLiteral("DROP TRIGGER IF EXISTS stock_entries_never_change"))) {
        return RegisterFailure(db, statement.lastError(), QStringLiteral("bind certificate rows"));
    }
    QSqlQuery update(db);
    update.prepare(QStringLiteral("UPDATE stock_entries SET row_hash = ? WHERE number = ?"));
    // Each pair binds the hash, then the number, in placeholder order. A number with no row
    // updates nothing and is not treated as an error.
    for (const auto& [number, hash] : hashes) {
        update.addBindValue(QString::fromLatin1(hash));
        update.addBindValue(number);
        if (!update.exec()) {
            return RegisterFailure(db, update.lastError(), QStringLiteral("bind certificate rows"));
        }
    }
    // A failure before this point returns with the trigger still dropped, which leaves bringing it
    // back to the rollback of the caller's transaction.
    if (!statement.exec(NeverChangedTrigger)) {
        return RegisterFailure(db, statement.lastError(), QStringLiteral("bind certificate rows"));
    }
    return {};
}

// Only row_hash, the last of the four version 5 columns, is checked. A failed query reads as "no".
bool HasFormatColumns(QSqlDatabase& db) {
    QSqlQuery query(db);
    return query.exec(QStringLiteral(
               "SELECT 1 FROM pragma_table_info('stock_entries') WHERE name = 'row_hash'")) &&
           query.next();
}

// Fewer than 2 matching trigger names means at least one guard is gone. A failed query reads as
// "none missing".
bool GuardsMissing(QSqlDatabase& db) {
    QSqlQuery query(db);
    return query.exec(QStringLiteral(
               "SELECT count(*) FROM sqlite_master WHERE type = 'trigger' AND name IN "
               "('stock_entries_never_change', 'stock_entries_never_removed')")) &&
           query.next() && query.value(0).toInt() < 2;
}

Result<bool> RestoreGuards(QSqlDatabase& db) {
    QSqlQuery present(db);
    if (!present.exec(
            QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'trigger' AND name IN "
                           "('stock_entries_never_change', 'stock_entries_never_removed')"))) {
        return RegisterFailure(db, present.lastError(), QStringLiteral("look at the guards"));
    }
    QStringList names;
    while (present.next()) {
        names.append(present.value(0).toString());
    }
    // Releases the read before the CREATE TRIGGER statements run on the same connection.
    present.finish();
    QStringList missing;
    if (!names.contains(QStringLiteral("stock_entries_never_change"))) {
        missing.append(NeverChangedTrigger);
    }
    if (!names.contains(QStringLiteral("stock_entries_never_removed"))) {
        missing.append(NeverRemovedTrigger);
    }
    if (missing.isEmpty()) {
        // Both guards are present: nothing is created and no time is recorded.
        return false;
    }
    QSqlQuery statement(db);
    for (const QString& trigger : missing) {
        if (!statement.exec(trigger)) {
            return RegisterFailure(db, statement.lastError(),
                                   QStringLiteral("put back the guards"));
        }
    }
    // One row is recorded per restoration, whether one trigger or both went back. The time is
    // local from platform::Now and carries no zone.
    statement.prepare(QStringLiteral("INSERT INTO stock_guards_restored (restored_at) VALUES (?)"));
    statement.addBindValue(platform::Now().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
    if (!statement.exec()) {
        return RegisterFailure(db, statement.lastError(), QStringLiteral("put back the guards"));
    }
    return true;
}

Result<QStringList> GuardsRestored(QSqlDatabase& db) {
    QSqlQuery query(db);
    QStringList times;
    if (!query.exec(
            QStringLiteral("SELECT restored_at FROM stock_guards_restored ORDER BY rowid"))) {
        // A register of version 3 or 4 read as it is has no such table.
        QSqlQuery table(db);
        // The error counts as "nothing restored yet" only when the table is confirmed absent. If
        // the table exists, or this lookup fails too, the first query's error is reported.
        if (table.exec(QStringLiteral("SELECT 1 FROM sqlite_master WHERE name = "
                                      "'stock_guards_restored'")) &&
            !table.next()) {
            return times;
        }
        return RegisterFailure(db, query.lastError(), QStringLiteral("read stock book"));
    }
    while (query.next()) {
        times.append(query.value(0).toString());
    }
    return times;
}

// Reads only rows whose species_key is NULL, so running it again after success finds nothing and
// does no updates.
Outcome FillSpeciesKeys(QSqlDatabase& db) {
    QSqlQuery rows(db);
    rows.setForwardOnly(true);
    if (!rows.exec(QStringLiteral("SELECT number, kind, species, cancels FROM stock_entries "
                                  "WHERE species_key IS NULL ORDER BY number"))) {
        return RegisterFailure(db, rows.lastError(), QStringLiteral("read species"));
    }
    // A cancellation comes after the entry it cancels, so in running-number
    // order that entry's key is known first.
    QHash<qint64, QString> keys;
    std::vector<std::pair<qint64, QString>> filled;
    while (rows.next()) {
        StockEntry entry;
        entry.number = rows.value(0).toLongLong();
        if (!KindFromKey(rows.value(1).toString(), entry.kind)) {
            entry.kind = EntryKind::Acquired; // counted by its own species, as the ledger reads it
        }
        entry.species = rows.value(2).toString();
        entry.cancels = rows.value(3).toLongLong();
        QString cancelledKey;
        if (entry.IsCancellation()) {
            // A cancelled entry that already had a key is not among the rows read, so it is
            // missing from keys and is read from the table. Example: entry 3 is keyed and entry 9
            // (cancels 3) is not; keys lacks 3, so StoredKey supplies 3's key for 9.
            cancelledKey = keys.value(entry.cancels);
            if (cancelledKey.isNull()) {
                const Result<QString> stored = StoredKey(db, entry.cancels);
                if (!stored.Done()) {
                    return stored.Problem();
                }
                cancelledKey = stored.Value();
            }
        }
        const QString key = KeyOf(entry, cancelledKey);
        keys.insert(entry.number, key);
        filled.emplace_back(entry.number, key);
    }
    // The read must be finished before the trigger is dropped and the updates run.
    rows.finish();
    // Every row already had a key: the trigger is left untouched.
    if (filled.empty()) {
        return {};
    }
    // The trigger refuses every change; the key is no part of the entry's
    // content (nor of its hash), and the trigger is back before the commit.
    QSqlQuery statement(db);
    if (!statement.exec(QStringLiteral("DROP TRIGGER IF EXISTS stock_entries_never_change"))) {
        return RegisterFailure(db, statement.lastError(), QStringLiteral("give species keys"));
    }
    QSqlQuery update(db);
    update.prepare(QStringLiteral("UPDATE stock_entries SET species_key = ? WHERE number = ?"));
    // Each pair binds the key, then the number, in placeholder order.
    for (const auto& [number, key] : filled) {
        update.addBindValue(key);
        update.addBindValue(number);
        if (!update.exec()) {
            return RegisterFailure(db, update.lastError(), QStringLiteral("give species keys"));
        }
    }
    if (!statement.exec(NeverChangedTrigger)) {
        return RegisterFailure(db, statement.lastError(), QStringLiteral("give species keys"));
    }
    return {};
}

// Looks only at the rows the partial index covers, so a NULL key on a departure that took from no
// arrival does not count. LIMIT 1 stops at the first one found.
bool SpeciesKeysMissing(QSqlDatabase& db) {
    QSqlQuery query(db);
    return query.exec(QStringLiteral("SELECT 1 FROM stock_entries WHERE species_key IS NULL AND ") +
                      CountsForTakes + QStringLiteral(" LIMIT 1")) &&
           query.next();
}

Result<Book> ReadAll(QSqlDatabase& db) {
    Book book;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // A register of version 3 or 4 that cannot be written is read as it is.
    const bool formatted = HasFormatColumns(db);
    // With FormatDefaults the literals fill indices 19 to 22 for every row, so EntryFrom reads
    // both layouts alike.
    if (!query.exec(QStringLiteral("SELECT ") + Columns + QStringLiteral(", ") +
                    (formatted ? FormatColumns : FormatDefaults) +
                    QStringLiteral(" FROM stock_entries ORDER BY number"))) {
        return RegisterFailure(db, query.lastError(), QStringLiteral("read stock book"));
    }
    while (query.next()) {
        book.entries.push_back(EntryFrom(query));
    }
    QSqlQuery head(db);
    if (!head.exec(QStringLiteral("SELECT entries, last_hash FROM stock_head WHERE id = 1"))) {
        return RegisterFailure(db, head.lastError(), QStringLiteral("read stock head"));
    }
    // The head's count and hash may differ from the last entry's number and hash; both are handed
    // to the caller unchanged.
    if (head.next()) {
        book.headCount = head.value(0).toLongLong();
        book.headHash = head.value(1).toString().toLatin1();
    } else {
        // The head row itself was removed: every entry counts as written elsewhere.
        book.headCount = 0;
        book.headHash = stock_chain::StartHash();
    }
    return book;
}

Result<Book> ReadForTakes(QSqlDatabase& db, const QString& speciesKey) {
    Book book;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // These column indices differ from Columns: 8 is cancels and 9 is takes. The fields not
    // selected keep their defaults.
    query.prepare(QStringLiteral("SELECT number, kind, day, species, common_name, males, "
                                 "females, unknown, cancels, takes FROM stock_entries "
                                 "WHERE species_key = ? AND ") +
                  CountsForTakes + QStringLiteral(" ORDER BY number"));
    query.addBindValue(speciesKey);
    if (!query.exec()) {
        return RegisterFailure(db, query.lastError(), QStringLiteral("read stock book"));
    }
    while (query.next()) {
        StockEntry entry;
        entry.number = query.value(0).toLongLong();
        if (!KindFromKey(query.value(1).toString(), entry.kind)) {
            entry.kind = EntryKind::Cancellation; // as ReadAll reads it
            entry.cancels = 0;
        } else {
            entry.cancels = query.value(8).toLongLong();
        }
        entry.day = QDate::fromString(query.value(2).toString(), Qt::ISODate);
        entry.species = query.value(3).toString();
        entry.commonName = query.value(4).toString();
        entry.count = {query.value(5).toLongLong(), query.value(6).toLongLong(),
                       query.value(7).toLongLong()};
        entry.takes = TakesOf(query.value(9).toString());
        book.entries.push_back(std::move(entry));
    }
    return book;
}

// An empty book gives lastNumber 0 and the start hash, but headCount is still copied, so numbering
// continues past entries that were removed.
End EndOf(const Book& book) {
    End end;
    end.headCount = book.headCount;
    if (book.entries.empty()) {
        end.lastHash = stock_chain::StartHash();
    } else {
        end.lastNumber = book.entries.back().number;
        end.lastHash = book.entries.back().hash;
    }
    return end;
}

// Reads only the highest-numbered row and the head's count; the head's hash is not used here.
Result<End> ReadEnd(QSqlDatabase& db) {
    End end;
    end.lastHash = stock_chain::StartHash();
    QSqlQuery last(db);
    if (!last.exec(QStringLiteral(
            "SELECT number, hash FROM stock_entries ORDER BY number DESC LIMIT 1"))) {
        return RegisterFailure(db, last.lastError(), QStringLiteral("read stock book"));
    }
    // An empty table leaves lastNumber 0 and the start hash set above.
    if (last.next()) {
        end.lastNumber = last.value(0).toLongLong();
        end.lastHash = last.value(1).toString().toLatin1();
    }
    QSqlQuery head(db);
    if (!head.exec(QStringLiteral("SELECT entries FROM stock_head WHERE id = 1"))) {
        return RegisterFailure(db, head.lastError(), QStringLiteral("read stock head"));
    }
    // Without the head row every entry counts as written elsewhere (as ReadAll reads it).
    end.headCount = head.next() ? head.value(0).toLongLong() : 0;
    return end;
}

// The End is built from the book in memory and the book is not updated, so a second append needs a
// fresh read or the End overload.
Outcome Append(QSqlDatabase& db, const Book& book, StockEntry& entry, qint64 certificate) {
    End end = EndOf(book);
    return Append(db, end, entry, certificate);
}

Outcome Append(QSqlDatabase& db, End& end, StockEntry& entry, qint64 certificate) {
    // Numbers go on from the head, so that a number removed at the end is
    // never given again.
    entry.number = std::max(end.lastNumber, end.headCount) + 1;
    // Format and row hash are set before stock_chain::Hash sees the entry, so the hash is computed
    // over the values that are then stored.
    entry.format = StockEntry::CurrentFormat;
    entry.rowHash.clear();
    if (certificate != 0) {
        // The certificate's row as it stands now is bound into the chain.
        Result<QByteArray> row = certificate_row::Hash(db, certificate);
        if (!row.Done()) {
            return row.Problem();
        }
        entry.rowHash = row.Value();
    }
    // Chained on end.lastHash, which is the start hash for an empty book.
    entry.hash = stock_chain::Hash(entry, end.lastHash);
    QString cancelledKey;
    // A cancellation of entry 0 is not looked up. Like one whose target has no key, it is then
    // keyed by its own species.
    if (entry.IsCancellation() && entry.cancels != 0) {
        const Result<QString> stored = StoredKey(db, entry.cancels);
        if (!stored.Done()) {
            return stored.Problem();
        }
        cancelledKey = stored.Value();
    }
    QSqlQuery insert(db);
    // 25 placeholders: the 19 of Columns, the 4 of FormatColumns, then certificate and
    // species_key.
    insert.prepare(
        QStringLiteral("INSERT INTO stock_entries (") + Columns + QStringLiteral(", ") +
        FormatColumns +
        QStringLiteral(", certificate, species_key) VALUES "
                       "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                       "?, ?)"));
    insert.addBindValue(entry.number);
    insert.addBindValue(KindKey(entry.kind));
    insert.addBindValue(entry.day.toString(Qt::ISODate));
    insert.addBindValue(Text(entry.recordedAt));
    insert.addBindValue(Text(entry.species));
    insert.addBindValue(Text(entry.commonName));
    insert.addBindValue(entry.count.males);
    insert.addBindValue(entry.count.females);
    insert.addBindValue(entry.count.unknown);
    insert.addBindValue(Text(entry.marking));
    insert.addBindValue(Text(entry.papers));
    insert.addBindValue(Text(entry.partyName));
    insert.addBindValue(Text(entry.partyAddress));
    insert.addBindValue(Text(entry.parents));
    insert.addBindValue(Text(entry.remark));
    insert.addBindValue(Text(entry.certificateId));
    insert.addBindValue(entry.cancels);
    insert.addBindValue(Text(TakesText(entry.takes)));
    insert.addBindValue(QString::fromLatin1(entry.hash));
    insert.addBindValue(entry.format);
    insert.addBindValue(Text(entry.certificateOf));
    insert.addBindValue(entry.writtenAgainAs);
    insert.addBindValue(Text(QString::fromLatin1(entry.rowHash)));
    // A certificate of 0 is stored as NULL, leaving the entry out of any certificate match.
    insert.addBindValue(certificate == 0 ? QVariant() : QVariant(certificate));
    insert.addBindValue(KeyOf(entry, cancelledKey));
    if (!insert.exec()) {
        return RegisterFailure(db, insert.lastError(), QStringLiteral("add stock entry"));
    }
    QSqlQuery head(db);
    // INSERT OR REPLACE also recreates a head row that was removed. entries takes the new entry's
    // number, which can exceed the count of rows after removals.
    head.prepare(QStringLiteral("INSERT OR REPLACE INTO stock_head (id, entries, last_hash) "
                                "VALUES (1, ?, ?)"));
    head.addBindValue(entry.number);
    head.addBindValue(QString::fromLatin1(entry.hash));
    if (!head.exec()) {
        return RegisterFailure(db, head.lastError(), QStringLiteral("update stock head"));
    }
    // end moves only after both writes succeed. entry already holds its new number and hashes even
    // when a write fails.
    end.lastNumber = entry.number;
    end.lastHash = entry.hash;
    end.headCount = entry.number;
    return {};
}

// Example: takes {arrival 5, counts 1,2,0} and {arrival 8, counts 0,0,3} give "5:1,2,0;8:0,0,3".
// No takes give an empty text.
QString TakesText(const std::vector<Take>& takes) {
    QStringList parts;
    for (const Take& take : takes) {
        parts.append(QString::number(take.arrival) + QLatin1Char(':') +
                     QString::number(take.count.males) + QLatin1Char(',') +
                     QString::number(take.count.females) + QLatin1Char(',') +
                     QString::number(take.count.unknown));
    }
    return parts.join(QLatin1Char(';'));
}

// Reverses TakesText. Empty parts are skipped, and a missing or non-numeric field reads as 0.
// Example: "5:1" gives arrival 5 with counts 1, 0, 0.
std::vector<Take> TakesOf(const QString& text) {
    std::vector<Take> takes;
    for (const QString& part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList arrivalAndCount = part.split(QLatin1Char(':'));
        const QStringList counts = arrivalAndCount.value(1).split(QLatin1Char(','));
        takes.push_back({arrivalAndCount.value(0).toLongLong(),
                         {counts.value(0).toLongLong(), counts.value(1).toLongLong(),
                          counts.value(2).toLongLong()}});
    }
    return takes;
}

} // namespace stock_book_store
