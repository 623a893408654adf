#include "register/StockBookStore.h"

#include "register/RegisterErrors.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace StockBookStore {

namespace {

const QString Columns = QStringLiteral(
    "number, kind, day, recorded_at, species, common_name, males, females, unknown, marking, "
    "papers, party_name, party_address, parents, remark, certificate_id, cancels, takes, hash");

QVariant text(const QString& value) {
    return value.isNull() ? QVariant(QStringLiteral("")) : QVariant(value);
}

} // namespace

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
            .arg(QString::fromLatin1(StockChain::StartHash())),
        QStringLiteral("CREATE TRIGGER stock_entries_never_change BEFORE UPDATE ON stock_entries "
                       "BEGIN SELECT RAISE(ABORT, 'stock book entries are never changed'); END"),
        QStringLiteral("CREATE TRIGGER stock_entries_never_removed BEFORE DELETE ON stock_entries "
                       "BEGIN SELECT RAISE(ABORT, 'stock book entries are never removed'); END"),
    };
}

Read ReadAll(QSqlDatabase& db) {
    Read book;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT ") + Columns +
                    QStringLiteral(" FROM stock_entries ORDER BY number"))) {
        book.error = RegisterFailureReason(query.lastError(), QStringLiteral("read stock book"));
        return book;
    }
    while (query.next()) {
        StockEntry entry;
        entry.number = query.value(0).toLongLong();
        if (!KindFromKey(query.value(1).toString(), entry.kind)) {
            // An unknown kind cannot come from Tesselo: the chain check names it.
            entry.kind = EntryKind::Cancellation;
            entry.cancels = 0;
        }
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
        entry.hash = query.value(18).toString().toLatin1();
        book.entries.push_back(std::move(entry));
    }
    QSqlQuery head(db);
    if (!head.exec(QStringLiteral("SELECT entries, last_hash FROM stock_head WHERE id = 1"))) {
        book.error = RegisterFailureReason(head.lastError(), QStringLiteral("read stock head"));
        return book;
    }
    if (head.next()) {
        book.headCount = head.value(0).toLongLong();
        book.headHash = head.value(1).toString().toLatin1();
    } else {
        // The head row itself was removed: every entry counts as written elsewhere.
        book.headCount = 0;
        book.headHash = StockChain::StartHash();
    }
    return book;
}

QString Append(QSqlDatabase& db, const Read& book, StockEntry& entry, qint64 certificate) {
    // Numbers go on from the head, so that a number removed at the end is
    // never given again.
    const qint64 last = book.entries.empty() ? 0 : book.entries.back().number;
    entry.number = std::max(last, book.headCount) + 1;
    entry.hash = StockChain::Hash(entry, book.entries.empty() ? StockChain::StartHash()
                                                              : book.entries.back().hash);
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral("INSERT INTO stock_entries (") + Columns +
                   QStringLiteral(", certificate) VALUES "
                                  "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    insert.addBindValue(entry.number);
    insert.addBindValue(KindKey(entry.kind));
    insert.addBindValue(entry.day.toString(Qt::ISODate));
    insert.addBindValue(text(entry.recordedAt));
    insert.addBindValue(text(entry.species));
    insert.addBindValue(text(entry.commonName));
    insert.addBindValue(entry.count.males);
    insert.addBindValue(entry.count.females);
    insert.addBindValue(entry.count.unknown);
    insert.addBindValue(text(entry.marking));
    insert.addBindValue(text(entry.papers));
    insert.addBindValue(text(entry.partyName));
    insert.addBindValue(text(entry.partyAddress));
    insert.addBindValue(text(entry.parents));
    insert.addBindValue(text(entry.remark));
    insert.addBindValue(text(entry.certificateId));
    insert.addBindValue(entry.cancels);
    insert.addBindValue(text(TakesText(entry.takes)));
    insert.addBindValue(QString::fromLatin1(entry.hash));
    insert.addBindValue(certificate == 0 ? QVariant() : QVariant(certificate));
    if (!insert.exec()) {
        return RegisterFailureReason(insert.lastError(), QStringLiteral("add stock entry"));
    }
    QSqlQuery head(db);
    head.prepare(QStringLiteral("INSERT OR REPLACE INTO stock_head (id, entries, last_hash) "
                                "VALUES (1, ?, ?)"));
    head.addBindValue(entry.number);
    head.addBindValue(QString::fromLatin1(entry.hash));
    if (!head.exec()) {
        return RegisterFailureReason(head.lastError(), QStringLiteral("update stock head"));
    }
    return {};
}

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

} // namespace StockBookStore
