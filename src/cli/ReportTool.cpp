/*
 * Implements the report commands over the stock book register. RunReportsDue reads the book, the
 * entries already reported and the report switches, passes them with the keeper's report days to
 * DueReports, and prints one tab-separated line per due report. RunReport and RunStockReport both
 * go through MakeReport, which first checks that the register file exists, then that the keeper
 * beside it has a name, then that the register opens, and only then calls the given maker and
 * writes the kept report to a file. EntryNumbers turns the comma list given to --report into the
 * entry numbers RunReport takes.
 */
#include "cli/ReportTool.h"

#include "app/Settings.h"
#include "cli/CertificateBatch.h"
#include "cli/TerminalText.h"
#include "duties/DueReports.h"
#include "register/CertificateRegister.h"
#include "reports/ReportMaking.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

struct ReportTexts {
    Q_DECLARE_TR_FUNCTIONS(ReportTool)
};

// Prefixes the tool's name and passes the message through TerminalText, so control characters in
// file names or reasons reach stderr as "?".
void Tell(QTextStream& err, const QString& message) {
    err << QStringLiteral("tesselo-certificate: ") << TerminalText(message) << Qt::endl;
}

// Settings are loaded with the register's own folder as data folder, so the keeper comes from the
// config.json beside that register.
app::KeeperProfile KeeperBeside(const QString& registerFile) {
    app::Settings settings;
    settings.context.dataFolder = QFileInfo(registerFile).absolutePath();
    app::LoadSettings(settings);
    return settings.keeper;
}

// The translated word for the kind column; the empty string after the switch comes back only for a
// value outside the three cases.
QString KindText(DueKind kind) {
    switch (kind) {
    case DueKind::Arrival:
        return ReportTexts::tr("arrival");
    case DueKind::Departure:
        return ReportTexts::tr("departure");
    case DueKind::Correction:
        return ReportTexts::tr("correction");
    }
    return {};
}

// Makes a report with make, after the checks every report needs; writes it.
template <class Make>
int MakeReport(const QString& registerFile, const QString& outputFile, QTextStream& out,
               QTextStream& err, Make make) {
    if (registerFile.isEmpty() || !QFileInfo(registerFile).isFile()) {
        Tell(err, ReportTexts::tr("there is no stock book yet (%1)")
                      .arg(QDir::toNativeSeparators(registerFile)));
        return ExitFailed;
    }
    // The keeper is checked before the register is opened, so a run without a keeper name never
    // touches the book.
    const app::KeeperProfile keeper = KeeperBeside(registerFile);
    if (!keeper.Known()) {
        // A report is the keeper's: without a name it could be no one's.
        Tell(err, ReportTexts::tr("no keeper in the settings: give your name under Settings › "
                                  "Keeper and Authority"));
        return ExitFailed;
    }
    CertificateRegister book(registerFile);
    if (!book.Ready()) {
        Tell(err, ReportTexts::tr("the stock book cannot be read: %1").arg(book.Problem()));
        return ExitFailed;
    }
    const Result<MadeReport> made = make(book, keeper);
    if (!made.Done()) {
        Tell(err, made.Reason());
        return ExitFailed;
    }
    const QString file = QFileInfo(outputFile).absoluteFilePath();
    // make has already kept the report in the register, so a failed write still leaves a numbered
    // report in the book; the message gives that number and the file.
    if (const Outcome written = WriteReportFile(made.Value().kept, file); !written.Done()) {
        Tell(err, ReportTexts::tr("report %1 is kept in the stock book, but %2: %3")
                      .arg(made.Value().kept.number)
                      .arg(QDir::toNativeSeparators(file), written.Reason()));
        return ExitFailed;
    }
    // Only the written file's native path goes to out, so a script can take the output as the file
    // name.
    out << TerminalText(QDir::toNativeSeparators(file)) << Qt::endl;
    return ExitDone;
}

} // namespace

// Example: " 7, 8,7" gives {7, 8}, keeping the first order and dropping the repeat; "7,,8", "0",
// "-3" or "x" give an empty vector, as does an empty text, whose single empty part fails
// toLongLong.
std::vector<qint64> EntryNumbers(const QString& text) {
    std::vector<qint64> numbers;
    for (const QString& part : text.split(QLatin1Char(','))) {
        bool ok = false;
        const qint64 number = part.trimmed().toLongLong(&ok);
        if (!ok || number <= 0) {
            return {};
        }
        if (std::find(numbers.begin(), numbers.end(), number) == numbers.end()) {
            numbers.push_back(number);
        }
    }
    return numbers;
}

int RunReportsDue(const QString& registerFile, const QDate& today, QTextStream& out,
                  QTextStream& err) {
    // With no register file nothing can be due, so the command prints nothing and succeeds.
    if (registerFile.isEmpty() || !QFileInfo(registerFile).isFile()) {
        return ExitDone; // no stock book, nothing to report
    }
    const CertificateRegister book(registerFile);
    const Result<CheckedStockBook> read = book.StockBook();
    const Result<QSet<qint64>> reported = book.ReportedEntries();
    const Result<std::vector<ReportSwitch>> switches = book.ReportSwitches();
    // All four reads are made before any is checked; the message names the first failure in the
    // order register, stock book, reported entries, switches.
    if (!book.Ready() || !read.Done() || !reported.Done() || !switches.Done()) {
        const QString why = !book.Ready()      ? book.Problem()
                            : !read.Done()     ? read.Reason()
                            : !reported.Done() ? reported.Reason()
                                               : switches.Reason();
        Tell(err, ReportTexts::tr("the stock book cannot be read: %1").arg(why));
        return ExitFailed;
    }
    const app::KeeperProfile keeper = KeeperBeside(registerFile);
    // The lines come out in the order DueReports returns them, built from the ledger of the book's
    // entries, the switches, the reported entries and the keeper's report days.
    for (const DueReport& due : DueReports(StockLedger(read.Value().entries), switches.Value(),
                                           reported.Value(), keeper.reportDays, today)) {
        const QStringList fields{
            QString::number(due.entry),
            due.day.toString(Qt::ISODate),
            KindText(due.kind),
            TerminalText(due.species),
            due.count.Code(),
            (due.Overdue(today) ? ReportTexts::tr("overdue since %1") : ReportTexts::tr("due %1"))
                .arg(due.dueDay.toString(Qt::ISODate))};
        // Tab-separated, for scripts; a tab inside a species is made "?".
        out << fields.join(QLatin1Char('\t')) << Qt::endl;
    }
    return ExitDone;
}

int RunReport(const QString& registerFile, const std::vector<qint64>& entries,
              const QString& outputFile, QTextStream& out, QTextStream& err) {
    // entries is captured by reference; the lambda is called only inside MakeReport, while entries
    // is still alive.
    return MakeReport(registerFile, outputFile, out, err,
                      [&entries](CertificateRegister& book, const app::KeeperProfile& keeper) {
                          return KeepEntriesReport(book, keeper, entries);
                      });
}

int RunStockReport(const QString& registerFile, const QDate& day, const QString& outputFile,
                   QTextStream& out, QTextStream& err) {
    // Same as RunReport, with the stock of one day as the maker.
    return MakeReport(registerFile, outputFile, out, err,
                      [&day](CertificateRegister& book, const app::KeeperProfile& keeper) {
                          return KeepStockReport(book, keeper, day);
                      });
}
