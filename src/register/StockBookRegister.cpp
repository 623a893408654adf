// The stock book's part of the register: reading and checking the book,
// entries typed by the keeper, cancellations and the book's papers.
#include "register/CertificateRegister.h"

#include "platform/Clock.h"
#include "register/RegisterErrors.h"
#include "register/WriteTransaction.h"
#include "stockbook/StockLedger.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

StockBookRead CertificateRegister::StockBook() const {
    if (!ready()) {
        return {{}, {}, notReady()};
    }
    QSqlDatabase db = m_db;
    stock_book_store::Read book = stock_book_store::ReadAll(db);
    if (!book.error.isEmpty()) {
        return {{}, {}, Outcome::Failed(m_file, book.error)};
    }
    stock_chain::Check check = stock_chain::Verify(book.entries, book.headCount, book.headHash);
    return {std::move(book.entries), std::move(check), {}};
}

Outcome CertificateRegister::AddStockEntry(StockEntry& entry) {
    if (!ready()) {
        return notReady();
    }
    WriteTransaction transaction(m_db, QStringLiteral("add a stock entry"));
    if (!transaction.notBegun().isEmpty()) {
        return Outcome::Failed(m_file, transaction.notBegun());
    }
    // What fails rolls the transaction back as it goes out of scope.
    auto fail = [this](const QString& reason) { return Outcome::Failed(m_file, reason); };
    const stock_book_store::Read book = stock_book_store::ReadAll(m_db);
    if (!book.error.isEmpty()) {
        return fail(book.error);
    }
    if (const QString refused = StockLedger(book.entries).CheckNew(entry); !refused.isEmpty()) {
        return fail(refused);
    }
    if (entry.recordedAt.isEmpty()) {
        entry.recordedAt = platform::now().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    }
    if (const QString failed = stock_book_store::Append(m_db, book, entry); !failed.isEmpty()) {
        return fail(failed);
    }
    if (const QString failed = transaction.Commit(); !failed.isEmpty()) {
        return fail(failed);
    }
    return {};
}

Outcome CertificateRegister::CancelStockEntry(qint64 number, const QDate& day,
                                              const QString& remark, qint64* cancellation) {
    const StockBookRead book = StockBook();
    if (!book.outcome.done()) {
        return book.outcome;
    }
    StockEntry entry;
    entry.kind = EntryKind::Cancellation;
    entry.cancels = number;
    entry.day = day;
    entry.remark = remark;
    if (const StockEntry* cancelled = StockLedger(book.entries).Find(number)) {
        entry.species = cancelled->species;
        entry.commonName = cancelled->commonName;
    }
    const Outcome added = AddStockEntry(entry);
    if (added.done() && cancellation != nullptr) {
        *cancellation = entry.number;
    }
    return added;
}

Outcome CertificateRegister::ChooseArrivals(qint64 number, const std::vector<Take>& takes,
                                            const QDate& day, qint64* cancellation,
                                            qint64* departure) {
    if (!ready()) {
        return notReady();
    }
    WriteTransaction transaction(m_db, QStringLiteral("add a stock entry"));
    if (!transaction.notBegun().isEmpty()) {
        return Outcome::Failed(m_file, transaction.notBegun());
    }
    // What fails rolls the transaction back as it goes out of scope.
    auto fail = [this](const QString& reason) { return Outcome::Failed(m_file, reason); };
    stock_book_store::Read book = stock_book_store::ReadAll(m_db);
    if (!book.error.isEmpty()) {
        return fail(book.error);
    }
    const StockLedger ledger(book.entries);
    const StockEntry* original = ledger.Find(number);
    if (original == nullptr || !original->isDeparture()) {
        return fail(
            QCoreApplication::translate("StockBook", "Entry %1 is no departure.").arg(number));
    }
    if (original->takes == takes) {
        return fail(QCoreApplication::translate(
                        "StockBook", "Entry %1 already takes its animals from these arrivals.")
                        .arg(number));
    }
    const QString now = platform::now().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    // Numbers go on from the head (see stock_book_store::Append).
    const qint64 last = book.entries.empty() ? 0 : book.entries.back().number;
    const qint64 againNumber = std::max(last, book.headCount) + 2;
    StockEntry cancel;
    cancel.kind = EntryKind::Cancellation;
    cancel.cancels = number;
    cancel.day = day;
    cancel.recordedAt = now;
    cancel.species = original->species;
    cancel.commonName = original->commonName;
    cancel.remark = QCoreApplication::translate(
                        "StockBook", "Written again as entry %1 with the arrivals chosen anew.")
                        .arg(againNumber);
    // The departure again, as it was, with the arrivals chosen.
    StockEntry again = *original;
    again.takes = takes;
    again.recordedAt = now;
    again.hash.clear();
    if (QString refused = ledger.CheckNew(cancel); !refused.isEmpty()) {
        return fail(refused);
    }
    if (QString refused = ledger.With(cancel).CheckNew(again); !refused.isEmpty()) {
        return fail(refused);
    }
    // The departure of a certificate stays the certificate's entry.
    QSqlQuery certificate(m_db);
    certificate.prepare(QStringLiteral("SELECT certificate FROM stock_entries WHERE number = ?"));
    certificate.addBindValue(number);
    if (!certificate.exec()) {
        return fail(RegisterFailureReason(certificate.lastError(),
                                          QStringLiteral("read a stock entry's certificate")));
    }
    const qint64 certificateId = certificate.next() ? certificate.value(0).toLongLong() : 0;
    if (QString failed = stock_book_store::Append(m_db, book, cancel); !failed.isEmpty()) {
        return fail(failed);
    }
    book.headCount = cancel.number;
    book.headHash = cancel.hash;
    book.entries.push_back(cancel);
    if (QString failed = stock_book_store::Append(m_db, book, again, certificateId);
        !failed.isEmpty()) {
        return fail(failed);
    }
    if (const QString failed = transaction.Commit(); !failed.isEmpty()) {
        return fail(failed);
    }
    if (cancellation != nullptr) {
        *cancellation = cancel.number;
    }
    if (departure != nullptr) {
        *departure = again.number;
    }
    return {};
}

qint64 CertificateRegister::StockEntryOf(qint64 id) const {
    if (!ready()) {
        return 0;
    }
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT MAX(number) FROM stock_entries WHERE certificate = ?"));
    query.addBindValue(id);
    return query.exec() && query.next() ? query.value(0).toLongLong() : 0;
}

std::vector<BookPaper> CertificateRegister::BookPapers() const {
    std::vector<BookPaper> papers;
    if (!ready()) {
        return papers;
    }
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT s.number, c.file FROM stock_entries s JOIN "
                                   "certificates c ON c.id = s.certificate ORDER BY s.number"))) {
        (void)RegisterFailureReason(query.lastError(), QStringLiteral("read book papers"));
        return papers;
    }
    while (query.next()) {
        papers.push_back({query.value(0).toLongLong(), query.value(1).toString()});
    }
    return papers;
}
