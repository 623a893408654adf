// bench_stockbook: a stock book of 10,000 entries over 200 species in a
// register file. The stock view, the chain check and a year's printed book,
// each from the file as the window reads it.
//
// CPU medians on a shared 2-core machine under a load of about 5 (docs/performance.md
// has the whole table): the year's book 1.41-1.60 s before each text was laid
// out once and the grid drawn once a table, 0.98-1.08 s after (0.87 s and
// 0.62 s when the machine was quieter); the chain check 167-212 ms before the
// hashing from one buffer, 159-179 ms after; the stock view 110-124 ms.
#include "register/StockBookStore.h"
#include "stockbook/StockBookPdf.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <deque>
#include <memory>

namespace {

constexpr int Entries = 10000;
constexpr int SpeciesCount = 200;

// Five years of a busy keeper: about two arrivals to each departure, the
// departures taking first in first out.
std::vector<StockEntry> bookEntries() {
    struct Held {
        qint64 arrival;
        qint64 left;
    };
    std::vector<std::deque<Held>> held(SpeciesCount);
    std::vector<StockEntry> entries;
    const QDate start(2022, 1, 1);
    for (int i = 0; i < Entries; ++i) {
        StockEntry entry;
        entry.number = i + 1;
        const int species = (i * 7919) % SpeciesCount;
        entry.species = QStringLiteral("Genus%1 species%2").arg(species / 10).arg(species);
        entry.commonName = QStringLiteral("Common name %1").arg(species);
        entry.day = start.addDays(i * 5 * 365 / Entries);
        entry.recordedAt = entry.day.toString(Qt::ISODate) + QStringLiteral("T10:00:00");
        std::deque<Held>& stock = held[static_cast<size_t>(species)];
        if (i % 3 == 2 && !stock.empty()) {
            entry.kind = i % 2 == 0 ? EntryKind::Sold : EntryKind::CertificateIssued;
            entry.count.unknown = std::min<qint64>(2, stock.front().left);
            entry.takes.push_back({stock.front().arrival, entry.count});
            if ((stock.front().left -= entry.count.unknown) == 0) {
                stock.pop_front();
            }
            entry.partyName = QStringLiteral("Jiří Dvořák %1").arg(i);
            entry.partyAddress = QStringLiteral("Na Příkopě %1\n110 00 Praha").arg(i % 90);
        } else {
            entry.kind = i % 2 == 0 ? EntryKind::OwnBreeding : EntryKind::Acquired;
            entry.count.unknown = 3;
            entry.parents = entry.kind == EntryKind::OwnBreeding ? QStringLiteral("12, 13") : "";
            entry.partyName = QStringLiteral("Νίκος Παπαδόπουλος %1").arg(i);
            entry.partyAddress = QStringLiteral("Οδός Αιόλου %1\n105 51 Αθήνα").arg(i % 90);
            entry.marking = QStringLiteral("Photo documentation");
            entry.papers = QStringLiteral("Certificate 2026/%1").arg(i);
            stock.push_back({entry.number, 3});
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

// A register file holding the book, made once.
QSqlDatabase& database() {
    static std::unique_ptr<QTemporaryDir> folder;
    static QSqlDatabase db;
    if (!folder) {
        folder = std::make_unique<QTemporaryDir>();
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
        db.setDatabaseName(folder->filePath(QStringLiteral("register.sqlite")));
        db.open();
        QSqlQuery(db).exec(QStringLiteral("BEGIN"));
        for (const QString& statement :
             stock_book_store::CreateStatements() + stock_book_store::SpeciesKeyStatements()) {
            QSqlQuery(db).exec(statement);
        }
        stock_book_store::Book book;
        book.headHash = stock_chain::StartHash();
        for (StockEntry& entry : bookEntries()) {
            if (const Outcome appended = stock_book_store::Append(db, book, entry);
                !appended.Done()) {
                qFatal("%s", qPrintable(appended.Reason()));
            }
            book.headCount = entry.number;
            book.entries.push_back(std::move(entry));
        }
        QSqlQuery(db).exec(QStringLiteral("COMMIT"));
    }
    return db;
}

void BM_StockView(benchmark::State& state) {
    QSqlDatabase& db = database();
    for (auto _ : state) {
        const Result<stock_book_store::Book> read = stock_book_store::ReadAll(db);
        const stock_book_store::Book& book = read.Value();
        const std::vector<SpeciesStock> stock = StockLedger(book.entries).Stock();
        benchmark::DoNotOptimize(stock.data());
        if (stock.size() != SpeciesCount) {
            state.SkipWithError("wrong species count");
        }
    }
}
BENCHMARK(BM_StockView)->Unit(benchmark::kMillisecond);

void BM_ChainCheck(benchmark::State& state) {
    QSqlDatabase& db = database();
    for (auto _ : state) {
        const Result<stock_book_store::Book> read = stock_book_store::ReadAll(db);
        const stock_book_store::Book& book = read.Value();
        const stock_chain::Check check =
            stock_chain::Verify(book.entries, book.headCount, book.headHash);
        if (!check.Intact()) {
            state.SkipWithError("chain broken");
        }
    }
}
BENCHMARK(BM_ChainCheck)->Unit(benchmark::kMillisecond);

void BM_YearBookPrinted(benchmark::State& state) {
    QSqlDatabase& db = database();
    int pages = 0;
    for (auto _ : state) {
        const Result<stock_book_store::Book> read = stock_book_store::ReadAll(db);
        const stock_book_store::Book& book = read.Value();
        StockBookPrint print;
        print.keeperName = QStringLiteral("Eva Nováková");
        print.keeperAddress = QStringLiteral("Hauptstraße 1\n12345 Musterstadt");
        print.period = BookPeriod::Year(2025);
        print.printedOn = QDate(2026, 12, 13);
        print.check = stock_chain::Verify(book.entries, book.headCount, book.headHash);
        const platform::PagedPdfDocument document = DrawStockBook(StockLedger(book.entries), print);
        const Result<QByteArray> rendered = document.Render();
        benchmark::DoNotOptimize(rendered.Value().data());
        pages = document.PageCount();
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_YearBookPrinted)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
