/*
 * Keeps the pending_certificates table, which maps a certificate row id to the id of the process
 * that wrote it. Mark and Unmark add and drop a row around a save, and NotPendingCondition filters
 * marked rows out of queries on certificates. Settle resolves marks left by processes that no
 * longer run. It reads the table and checks the files outside any lock, then deletes marks and
 * rows inside one write transaction.
 */
#include "register/PendingEntries.h"

#include "platform/DebugLog.h"
#include "platform/Processes.h"
#include "register/RegisterErrors.h"
#include "register/WriteTransaction.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlQuery>
#include <QVariant>

#include <vector>

namespace pending_entries {

namespace {

Outcome Run(QSqlQuery& query, QSqlDatabase& db, const QString& doing) {
    if (!query.exec()) {
        return RegisterFailure(db, query.lastError(), doing);
    }
    return {};
}

struct Pending {
    qint64 id = 0;
    QString file; // empty when the entry itself is gone
    QString certificateId;
    bool saved = false; // the file at its name carries its certificate
};

} // namespace

bool Exists(QSqlDatabase& db) {
    QSqlQuery query(db);
    // Looks in sqlite_master; the result is false when the query fails as well as when the table
    // is missing.
    return query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' "
                                     "AND name = 'pending_certificates'")) &&
           query.next() && query.value(0).toLongLong() > 0;
}

Outcome Create(QSqlDatabase& db) {
    QSqlQuery query(db);
    query.prepare(QStringLiteral("CREATE TABLE IF NOT EXISTS pending_certificates ("
                                 " certificate_id INTEGER PRIMARY KEY,"
                                 " process INTEGER NOT NULL)"));
    return Run(query, db, QStringLiteral("make the table of pending entries"));
}

QString NotPendingCondition() {
    // Refers to the id column of the outer query, so it fits only a query on certificates.
    return QStringLiteral("id NOT IN (SELECT certificate_id FROM pending_certificates)");
}

Outcome Mark(QSqlDatabase& db, qint64 id) {
    QSqlQuery query(db);
    // INSERT OR REPLACE lets a second mark of the same id update its process instead of failing.
    query.prepare(QStringLiteral(
        "INSERT OR REPLACE INTO pending_certificates (certificate_id, process) VALUES (?, ?)"));
    query.addBindValue(id);
    query.addBindValue(QCoreApplication::applicationPid());
    return Run(query, db, QStringLiteral("mark an entry as pending"));
}

Outcome Unmark(QSqlDatabase& db, qint64 id) {
    QSqlQuery query(db);
    query.prepare(QStringLiteral("DELETE FROM pending_certificates WHERE certificate_id = ?"));
    query.addBindValue(id);
    return Run(query, db, QStringLiteral("complete a pending entry"));
}

Outcome Settle(QSqlDatabase& db, const CarriesCertificate& carries,
               const std::function<Outcome(qint64 id)>& keep) {
    QSqlQuery list(db);
    list.setForwardOnly(true);
    // The LEFT JOIN keeps marks whose certificate row is gone; their file reads as NULL, which
    // becomes an empty text and counts as not saved.
    list.prepare(QStringLiteral("SELECT p.certificate_id, p.process, c.file, c.certificate_id "
                                "FROM pending_certificates p "
                                "LEFT JOIN certificates c ON c.id = p.certificate_id"));
    if (Outcome listed = Run(list, db, QStringLiteral("list pending entries")); !listed.Done()) {
        return listed;
    }
    std::vector<Pending> settled;
    while (list.next()) {
        // A running process may still be about to put its file in place.
        if (!platform::ProcessRuns(list.value(1).toLongLong())) {
            settled.push_back({list.value(0).toLongLong(), list.value(2).toString(),
                               list.value(3).toString(), false});
        }
    }
    list.finish();
    // With nothing to settle, no write transaction is opened.
    if (settled.empty()) {
        return {};
    }
    // The files are read before the register is locked. A file at the
    // entry's name is not enough: a kill before the rename leaves an older
    // certificate of the same name there, which is not this entry's.
    for (Pending& entry : settled) {
        entry.saved = !entry.file.isEmpty() && QFileInfo(entry.file).isFile() &&
                      (!carries || carries(entry.file, entry.certificateId));
    }

    return InWriteTransaction(db, QStringLiteral("settle pending entries"), [&]() -> Outcome {
        for (const Pending& entry : settled) {
            // Another program may have settled the entry meanwhile: once is enough.
            QSqlQuery unmark(db);
            unmark.prepare(
                QStringLiteral("DELETE FROM pending_certificates WHERE certificate_id = ?"));
            unmark.addBindValue(entry.id);
            if (Outcome done = Run(unmark, db, QStringLiteral("complete a pending entry"));
                !done.Done()) {
                return done;
            }
            // No deleted row means another program removed the mark after the listing, so this
            // entry is neither removed nor kept a second time.
            if (unmark.numRowsAffected() == 0) {
                continue;
            }
            if (!entry.saved) {
                // Its stock book entry waits for the file, so the entry goes alone.
                QSqlQuery remove(db);
                remove.prepare(QStringLiteral("DELETE FROM certificates WHERE id = ?"));
                remove.addBindValue(entry.id);
                if (Outcome removed =
                        Run(remove, db, QStringLiteral("remove an entry without its file"));
                    !removed.Done()) {
                    return removed;
                }
            } else if (keep) {
                if (Outcome kept = keep(entry.id); !kept.Done()) {
                    return kept;
                }
            }
            // Logged only for entries this program settled.
            platform::DebugLog(
                QStringLiteral("Register: entry %1 for %2 was pending: %3")
                    .arg(entry.id)
                    .arg(entry.file,
                         entry.saved ? QStringLiteral("kept, the file carries its certificate")
                                     : QStringLiteral("removed, no file carries its certificate")));
        }
        return {};
    });
}

} // namespace pending_entries
