// The stock book's part of the register: reading and checking the book,
// entries typed by the keeper, cancellations and the book's papers.
#include "register/CertificateRegister.h"

#include "platform/Clock.h"
#include "register/CertificateRow.h"
#include "register/WriteTransaction.h"
#include "stockbook/StockLedger.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

// Reads the whole book and verifies its hash chain against the stored head count and head hash.
// When the database has the format columns, it adds the findings from checking each certificate
// row, plus one GuardsRemoved finding for each recorded restoration of the guards. Findings come
// back with the entries, and only a read error is a failure.
Result<CheckedStockBook> CertificateRegister::StockBook() const {
    if (!Ready()) {
        return NotReady().Problem();
    }
    QSqlDatabase db = m_db;
    Result<stock_book_store::Book> read = stock_book_store::ReadAll(db);
    if (!read.Done()) {
        return read.Problem();
    }
    stock_book_store::Book& book = read.Value();
    stock_chain::Check check = stock_chain::Verify(book.entries, book.headCount, book.headHash);
    if (stock_book_store::HasFormatColumns(db)) {
        Result<std::vector<stock_chain::Finding>> rows = certificate_row::Check(db);
        if (!rows.Done()) {
            return rows.Problem();
        }
        check.findings.insert(check.findings.end(), rows.Value().begin(), rows.Value().end());
        const Result<QStringList> restored = stock_book_store::GuardsRestored(db);
        if (!restored.Done()) {
            return restored.Problem();
        }
        for (const QString& time : restored.Value()) {
            // This finding carries 0 for both numbers, and only its day is set, from the first ten
            // characters ("yyyy-MM-dd") of the restoration's time stamp.
            stock_chain::Finding guards{stock_chain::Finding::Kind::GuardsRemoved, 0, 0};
            guards.day = QDate::fromString(time.left(10), Qt::ISODate);
            check.findings.push_back(guards);
        }
    }
    return CheckedStockBook{std::move(book.entries), std::move(check)};
}

Outcome CertificateRegister::AddStockEntry(StockEntry& entry) {
    if (!Ready()) {
        return NotReady();
    }
    // The book is read again inside the write transaction, so the ledger check and the append see
    // the latest entries, even ones another program has just written. entry is filled in by
    // Append: CancelStockEntry reads entry.number afterwards.
    return InWriteTransaction(m_db, QStringLiteral("add a stock entry"), [&]() -> Outcome {
        const Result<stock_book_store::Book> book = stock_book_store::ReadAll(m_db);
        if (!book.Done()) {
            return book.Problem();
        }
        if (const Outcome refused = StockLedger(book.Value().entries).CheckNew(entry);
            !refused.Done()) {
            // The ledger's refusal is reported as a failure of this register file, with the
            // ledger's own reason.
            return Outcome::Failed(m_file, refused.Reason());
        }
        // A time stamp the caller set is kept. Only an empty one is stamped with the current time.
        if (entry.recordedAt.isEmpty()) {
            entry.recordedAt = platform::Now().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
        }
        return stock_book_store::Append(m_db, book.Value(), entry);
    });
}

Result<qint64> CertificateRegister::CancelStockEntry(qint64 number, const QDate& day,
                                                     const QString& remark) {
    // The checked book is read only to copy the cancelled entry's species and common name. If
    // number is not found, both stay empty and AddStockEntry's ledger check, run again inside its
    // transaction, decides.
    const Result<CheckedStockBook> book = StockBook();
    if (!book.Done()) {
        return book.Problem();
    }
    StockEntry entry;
    entry.kind = EntryKind::Cancellation;
    entry.cancels = number;
    entry.day = day;
    entry.remark = remark;
    if (const StockEntry* cancelled = StockLedger(book.Value().entries).Find(number)) {
        entry.species = cancelled->species;
        entry.commonName = cancelled->commonName;
    }
    if (const Outcome added = AddStockEntry(entry); !added.Done()) {
        return added.Problem();
    }
    return entry.number;
}

// Changes which arrivals a departure takes without changing any stored entry. It appends a
// cancellation of the departure, then the same departure again with the new takes, in one
// transaction, so either both are stored or neither.
Result<Rewritten> CertificateRegister::ChooseArrivals(qint64 number, const std::vector<Take>& takes,
                                                      const QDate& day) {
    if (!Ready()) {
        return NotReady().Problem();
    }
    Rewritten rewritten;
    const Outcome written =
        InWriteTransaction(m_db, QStringLiteral("add a stock entry"), [&]() -> Outcome {
            Result<stock_book_store::Book> read = stock_book_store::ReadAll(m_db);
            if (!read.Done()) {
                return read.Problem();
            }
            stock_book_store::Book& book = read.Value();
            const StockLedger ledger(book.entries);
            const StockEntry* original = ledger.Find(number);
            auto refuse = [this](const QString& reason) { return Outcome::Failed(m_file, reason); };
            if (original == nullptr || !original->IsDeparture()) {
                return refuse(QCoreApplication::translate("StockBook", "Entry %1 is no departure.")
                                  .arg(number));
            }
            // Unchanged takes are refused, so a rewrite always changes something.
            if (original->takes == takes) {
                return refuse(
                    QCoreApplication::translate(
                        "StockBook", "Entry %1 already takes its animals from these arrivals.")
                        .arg(number));
            }
            const QString now = platform::Now().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
            // Numbers go on from the head (see stock_book_store::Append).
            const qint64 last = book.entries.empty() ? 0 : book.entries.back().number;
            // The rewrite must be the entry right after the cancellation, so its number is taken
            // as two past the larger of the last number and the head count. With both at 41, the
            // cancellation gets 42 and writtenAgainAs is 43.
            const qint64 againNumber = std::max(last, book.headCount) + 2;
            StockEntry cancel;
            cancel.kind = EntryKind::Cancellation;
            cancel.cancels = number;
            cancel.day = day;
            cancel.recordedAt = now;
            cancel.species = original->species;
            cancel.commonName = original->commonName;
            cancel.writtenAgainAs = againNumber;
            // The departure again, as it was, with the arrivals chosen.
            StockEntry again = *original;
            again.takes = takes;
            again.recordedAt = now;
            // The hash is cleared so the rewrite is hashed anew at its own place in the chain
            // rather than carrying the original's hash.
            again.hash.clear();
            // Both entries are checked before anything is written, and the rewrite is checked
            // against the ledger as it will be once the cancellation is in.
            if (const Outcome refused = ledger.CheckNew(cancel); !refused.Done()) {
                return refuse(refused.Reason());
            }
            if (const Outcome refused = ledger.With(cancel).CheckNew(again); !refused.Done()) {
                return refuse(refused.Reason());
            }
            // The departure of a certificate stays the certificate's entry.
            QSqlQuery certificate(m_db);
            certificate.prepare(
                QStringLiteral("SELECT certificate FROM stock_entries WHERE number = ?"));
            certificate.addBindValue(number);
            if (!certificate.exec()) {
                return Failed(certificate.lastError(),
                              QStringLiteral("read a stock entry's certificate"));
            }
            // 0 when the departure has no row or no certificate, since a NULL reads as 0.
            const qint64 certificateId = certificate.next() ? certificate.value(0).toLongLong() : 0;
            if (Outcome appended = stock_book_store::Append(m_db, book, cancel); !appended.Done()) {
                return appended;
            }
            // The head and the entries are moved on to the cancellation, so the second Append
            // chains from it and numbers the rewrite after it.
            book.headCount = cancel.number;
            book.headHash = cancel.hash;
            book.entries.push_back(cancel);
            if (Outcome appended = stock_book_store::Append(m_db, book, again, certificateId);
                !appended.Done()) {
                return appended;
            }
            rewritten = {cancel.number, again.number};
            return {};
        });
    if (!written.Done()) {
        return written.Problem();
    }
    return rewritten;
}

Result<qint64> CertificateRegister::StockEntryOf(qint64 id) const {
    if (!Ready()) {
        return NotReady().Problem();
    }
    QSqlQuery query(m_db);
    // After ChooseArrivals, a certificate is tied to both the original departure and its rewrite,
    // and MAX picks the latest. With no entry, MAX gives NULL, which reads as 0.
    query.prepare(QStringLiteral("SELECT MAX(number) FROM stock_entries WHERE certificate = ?"));
    query.addBindValue(id);
    if (!query.exec()) {
        return Failed(query.lastError(), QStringLiteral("find a certificate's stock entry"));
    }
    return query.next() ? query.value(0).toLongLong() : qint64(0);
}

Result<std::vector<BookPaper>> CertificateRegister::BookPapers() const {
    if (!Ready()) {
        return NotReady().Problem();
    }
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // The inner join keeps only entries whose certificate row exists, in running-number order. A
    // rewritten departure lists its certificate's file twice.
    if (!query.exec(QStringLiteral("SELECT s.number, c.file FROM stock_entries s JOIN "
                                   "certificates c ON c.id = s.certificate ORDER BY s.number"))) {
        return Failed(query.lastError(), QStringLiteral("read book papers"));
    }
    std::vector<BookPaper> papers;
    while (query.next()) {
        papers.push_back({query.value(0).toLongLong(), query.value(1).toString()});
    }
    return papers;
}
