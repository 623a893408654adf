/*
 * Builds a report's paper and has the register keep it, drawing the PDF inside the register's
 * keeping step. That way the number and time printed on the PDF are the ones the register assigns.
 * KeepEntriesReport and KeepStockReport differ only in how the paper is built and which stock book
 * entries the kept report covers; both end in Keep. PaperOf rebuilds a paper for an already kept
 * report, and WriteReportFile writes that report's stored PDF bytes.
 */
#include "reports/ReportMaking.h"

#include "platform/AtomicFile.h"
#include "reports/ReportPdf.h"

#include <QDateTime>

#include <utility>

namespace {

// paper is taken by value and captured by reference. The callback writes the number and time the
// register hands it into paper before drawing, and the same filled paper is then moved into the
// result. A render failure is returned from the callback, and KeepReport's result, not the
// callback's, decides what is returned.
Result<MadeReport> Keep(CertificateRegister& book, ReportKind kind, const QDate& day,
                        const std::vector<qint64>& entries, ReportPaper paper) {
    Result<KeptReport> kept = book.KeepReport(
        kind, day, entries,
        [&paper](qint64 number, const QDateTime& madeAt) -> Result<std::pair<QByteArray, QString>> {
            paper.number = number;
            paper.madeAt = madeAt;
            Result<QByteArray> bytes = DrawReport(paper).Render();
            if (!bytes.Done()) {
                return bytes.Problem();
            }
            return std::pair{std::move(bytes.Value()), ReportFileName(paper)};
        });
    if (!kept.Done()) {
        return kept.Problem();
    }
    return MadeReport{std::move(kept.Value()), std::move(paper)};
}

} // namespace

Result<MadeReport> KeepEntriesReport(CertificateRegister& book, const app::KeeperProfile& keeper,
                                     const std::vector<qint64>& entries) {
    Result<ReportPaper> paper = EntriesPaper(book, keeper, entries);
    if (!paper.Done()) {
        return paper.Problem();
    }
    // An entries report has no stock day, so an invalid QDate is passed.
    return Keep(book, ReportKind::Entries, QDate(), entries, std::move(paper.Value()));
}

Result<MadeReport> KeepStockReport(CertificateRegister& book, const app::KeeperProfile& keeper,
                                   const QDate& day) {
    Result<ReportPaper> paper = StockPaper(book, keeper, day);
    if (!paper.Done()) {
        return paper.Problem();
    }
    // The stock book and switches are read again, after StockPaper read them, to work out which
    // entries the stock report covers.
    const Result<CheckedStockBook> read = book.StockBook();
    const Result<std::vector<ReportSwitch>> switches = book.ReportSwitches();
    if (!read.Done() || !switches.Done()) {
        // When both reads fail, the stock book's problem is the one returned.
        return read.Done() ? switches.Problem() : read.Problem();
    }
    const std::vector<qint64> covered =
        StockReportEntries(StockLedger(read.Value().entries), switches.Value(), day);
    return Keep(book, ReportKind::Stock, day, covered, std::move(paper.Value()));
}

Result<ReportPaper> PaperOf(const CertificateRegister& book, const app::KeeperProfile& keeper,
                            const KeptReport& report) {
    // The paper is rebuilt from the register and keeper profile as they are now. Only number and
    // madeAt come from the kept report. A madeAt that is not ISO text leaves an invalid QDateTime.
    Result<ReportPaper> paper = report.kind == ReportKind::Stock
                                    ? StockPaper(book, keeper, report.day)
                                    : EntriesPaper(book, keeper, report.entries);
    if (paper.Done()) {
        paper.Value().number = report.number;
        paper.Value().madeAt = QDateTime::fromString(report.madeAt, Qt::ISODate);
    }
    return paper;
}

Outcome WriteReportFile(const KeptReport& report, const QString& file) {
    return platform::WriteFileAtomically(file, report.pdf);
}
