// The register on any database file: opened, listed, searched, every entry
// loaded and its record read back into the form; the stock book read with
// its chain check, its stock counted, printed, and an entry written into it.
// No crash; a file that is not a usable register is never changed; an entry
// listed can be loaded; a book that was intact stays intact after a write.
#include "FuzzSupport.h"

#include "form/FormModel.h"
#include "record/TemplateFiles.h"
#include "register/CertificateRegister.h"
#include "stockbook/StockBookPdf.h"
#include "stockbook/StockLedger.h"

#include <QFile>

#include <cstddef>
#include <cstdint>

namespace {

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void readEntries(const CertificateRegister& certificates, const std::vector<RegisterRow>& rows) {
    for (const RegisterRow& row : rows) {
        const Result<std::optional<RegisterEntry>> read = certificates.Entry(row.id);
        if (read.Done() && !read.Value()) {
            FuzzFailure("a listed entry cannot be found");
        }
        if (!read.Done() || !read.Value()) {
            continue;
        }
        const TemplateLoadResult record =
            ReadTemplateText(read.Value()->record, QStringLiteral("register"));
        if (record.outcome.status == TemplateStatus::Done) {
            form::FormModel form;
            form.Load(record.record);
            [[maybe_unused]] const CertificateRecord loaded = form.Record();
        }
    }
}

// The book read, its stock counted and printed; the entries read.
Result<CheckedStockBook> readBook(const CertificateRegister& certificates) {
    Result<CheckedStockBook> read = certificates.StockBook();
    if (!read.Done()) {
        return read;
    }
    const CheckedStockBook& book = read.Value();
    const StockLedger ledger(book.entries);
    [[maybe_unused]] const std::vector<SpeciesStock> stock = ledger.Stock();
    StockBookPrint print;
    print.keeperName = QStringLiteral("Eva Nováková");
    print.period = BookPeriod::All();
    print.printedOn = QDate(2026, 12, 13);
    print.check = book.check;
    const Result<QByteArray> rendered = DrawStockBook(ledger, print).Render();
    if (!rendered.Done() || rendered.Value().isEmpty()) {
        FuzzFailure("the stock book cannot be printed");
    }
    return read;
}

// An arrival by hand, as "New Arrival..." writes it.
void writeArrival(CertificateRegister& certificates, const CheckedStockBook& before) {
    StockEntry arrival;
    arrival.kind = EntryKind::Acquired;
    arrival.day = QDate(2026, 12, 13);
    arrival.species = QStringLiteral("Testudo hermanni");
    arrival.count.males = 1;
    const Outcome added = certificates.AddStockEntry(arrival);
    if (!added.Done()) {
        if (added.Reason().isEmpty()) {
            FuzzFailure("a refused entry without a reason");
        }
        return;
    }
    const Result<CheckedStockBook> after = certificates.StockBook();
    if (before.check.Intact() && (!after.Done() || !after.Value().check.Intact() ||
                                  after.Value().entries.size() != before.entries.size() + 1)) {
        FuzzFailure("an intact book is not intact after a write");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QString file = ScratchFile(QStringLiteral("register.sqlite"));
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        QFile::remove(file + QLatin1String(suffix));
    }
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    WriteScratch(file, bytes);

    bool ready = false;
    {
        CertificateRegister certificates(file);
        ready = certificates.Ready();
        if (!ready && certificates.Problem().isEmpty()) {
            FuzzFailure("a register that cannot be used says no reason");
        }
        const Result<std::vector<RegisterRow>> listed = certificates.Rows({});
        const std::vector<RegisterRow> rows =
            listed.Done() ? listed.Value() : std::vector<RegisterRow>();
        if (ready && listed.Done()) {
            readEntries(certificates, rows);
        }
        // A search of words taken from the entries themselves, and of odd text.
        const QString words =
            rows.empty() ? QStringLiteral("Müller % _ \" ' ; --")
                         : rows.front().newOwner + QLatin1Char(' ') + rows.back().species.left(3);
        [[maybe_unused]] const Result<std::vector<RegisterRow>> found = certificates.Rows(words);
        [[maybe_unused]] const Result<std::vector<RegisterEntry>> entries =
            certificates.Entries(words);
        if (ready) {
            const Result<CheckedStockBook> book = readBook(certificates);
            if (book.Done() && !certificates.ReadOnly()) {
                writeArrival(certificates, book.Value());
            }
        }
    }
    if (!ready && bytesOf(file) != bytes) {
        FuzzFailure("a register that could not be used was changed");
    }
    return 0;
}
