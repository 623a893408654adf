// tesselo-certificate: certificates of origin from templates, without a window.
#include "app/App.h"
#include "app/Translations.h"
#include "app/Version.h"
#include "cli/CertificateBatch.h"
#include "cli/CertificateReceive.h"
#include "cli/ReportTool.h"
#include "cli/StockBookTool.h"
#include "cli/TerminalText.h"
#include "platform/Clock.h"
#include "platform/Utf8Locale.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTextStream>

namespace {

// The tool's own texts, for the translations.
struct CertificateTool {
    Q_DECLARE_TR_FUNCTIONS(CertificateTool)
};

// The body of the help text.
QString Description() {
    // One translatable string with its own line breaks, set below as the parser's description.
    return CertificateTool::tr(
        "Writes a certificate of origin (PDF) for each Tesselo template you name, without\n"
        "opening a window - handy when you hand over a whole clutch at once.\n"
        "\n"
        "Each certificate is exactly the one you get by loading the template in Tesselo\n"
        "and pressing \"Create PDF\". It is named the same way,\n"
        "\"Certificate_of_Origin – <date> – <new owner>.pdf\", and saved in the current\n"
        "folder, or in the folder given with -o. A file of that name is replaced. When\n"
        "two templates of one run give the same name (the same new owner on the same\n"
        "day), the later certificate is named \"... (2).pdf\", \"... (3).pdf\" and so on,\n"
        "so no certificate of the run replaces another.\n"
        "\n"
        "The name of every file written is printed, one a line. A template that cannot\n"
        "be read is named with the reason, the others are still written, and the tool\n"
        "ends with exit status 1. Wrong options end it with exit status 2.\n"
        "\n"
        "Every certificate (not the drafts) is recorded in the stock book that Tesselo\n"
        "shows under \"Stock Book\", unless --no-register is given. A certificate whose\n"
        "entry cannot be written is still saved; the tool says why and ends with exit\n"
        "status 1.\n"
        "\n"
        "Every certificate carries its record inside the PDF. With --receive, the\n"
        "certificates you name (received from the previous owner) are recorded in the\n"
        "stock book as arrivals, each once; a line per certificate gives the file,\n"
        "species, quantity and sender. With --record, the record of one certificate is\n"
        "printed as a template. With --pass-on, a received certificate gives the\n"
        "template for handing its animals on: the keeper of the Settings as previous\n"
        "owner, no new owner, \"bred by myself\" of the sender as bred by the sender.\n"
        "\n"
        "With --stock-book the tool writes the stock book instead: every arrival and\n"
        "departure of the register in the official model's columns, one section per\n"
        "species, as the window's \"Print Stock Book\" does, into the file given with -o.\n"
        "--from and --to (yyyy-MM-dd) choose the days. The tool ends with exit status 1\n"
        "when the book's chain check finds an entry changed, removed or inserted, and\n"
        "names every one on standard error. With --check-against HASH, the book is\n"
        "compared with a printed one: the hash is the \"Last hash\" it carries; exit\n"
        "status 1 when no entry has it or the book before it differs.\n"
        "\n"
        "With --reports-due the tool lists the arrivals and departures of the stock book\n"
        "that need a report to the authority and have none, one a line: the entry's\n"
        "number, day, kind, species, number by sex and the day it is due. --report\n"
        "N[,N...] -o FILE writes the report of those entries (\"Anzeige nach § 7 Abs. 2\n"
        "BArtSchV\", always German) and keeps it in the register under the next report\n"
        "number, as the window does; --stock-report -o FILE writes the report of the\n"
        "whole stock, of today or of the day given with --day (yyyy-MM-dd). Both take\n"
        "the keeper and the authority from the Settings.\n"
        "\n"
        "Examples: tesselo-certificate -o certificates clutch-*.tslx\n"
        "          tesselo-certificate --receive received/*.pdf\n"
        "          tesselo-certificate --stock-book --from 2025-01-01 --to 2025-12-31 -o book.pdf\n"
        "          tesselo-certificate --record certificate.pdf > again.tslx\n"
        "          tesselo-certificate --pass-on received.pdf > hand-on.tslx\n"
        "          tesselo-certificate --report 7,8 -o report.pdf");
}

} // namespace

// Parses the options and runs exactly one command, chosen in this order: help, version, the report
// commands, --check-against, --stock-book, the reading commands, and last the certificate batch.
// Each group refuses options that belong to another group with ExitUsage, before anything is read
// or written.
int main(int argc, char* argv[]) {
    platform::PreferUtf8Characters();
    // No window and no display: the tool stands on the form model alone.
    QCoreApplication application(argc, argv);
    // This name replaces the started path in the help's usage line below and is shown by
    // --version.
    QCoreApplication::setApplicationName(QStringLiteral("tesselo-certificate"));
    QCoreApplication::setApplicationVersion(ProgramVersion());
    // Every failure is told on stderr in plain words; the debug-log lines
    // would only repeat them (QT_LOGGING_RULES="tesselo=true" shows them).
    QLoggingCategory::setFilterRules(QStringLiteral("tesselo.warning=false"));
    // Help and messages in the language of the interface.
    app::InstallSystemTranslations();

    // Every command writes its results to out and its messages to err, so results can be piped
    // while errors stay on the terminal.
    QTextStream out(stdout);
    QTextStream err(stderr);

    QCommandLineParser parser;
    parser.setApplicationDescription(Description());
    // The help option is kept so that it can be tested after parse; the help text is then
    // rewritten before it is printed.
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption draft(
        QStringLiteral("draft"),
        CertificateTool::tr("Write draft previews instead: \"draft\" across the page, named "
                            "tmp<date and time>.pdf."));
    // -o has two roles: the folder for certificates, and the PDF file for --stock-book and the
    // reports.
    const QCommandLineOption output(
        {QStringLiteral("o"), QStringLiteral("output")},
        CertificateTool::tr("Save the certificates in <folder> (made when missing). Without it, "
                            "in the current folder. With --stock-book: the PDF file to write."),
        CertificateTool::tr("folder"));
    const QCommandLineOption noRegister(
        QStringLiteral("no-register"),
        CertificateTool::tr(
            "Do not record the certificates in the stock book."));
    const QCommandLineOption stockBook(
        QStringLiteral("stock-book"),
        CertificateTool::tr("Write the stock book (PDF) into the file given with -o."));
    const QCommandLineOption from(
        QStringLiteral("from"),
        CertificateTool::tr("With --stock-book: the first day of the book (yyyy-MM-dd)."),
        CertificateTool::tr("date"));
    const QCommandLineOption to(
        QStringLiteral("to"),
        CertificateTool::tr("With --stock-book: the last day of the book (yyyy-MM-dd)."),
        CertificateTool::tr("date"));
    const QCommandLineOption receive(
        QStringLiteral("receive"),
        CertificateTool::tr("Record the certificates (PDF files received from the previous "
                            "owner) in the stock book as arrivals."));
    const QCommandLineOption record(
        QStringLiteral("record"),
        CertificateTool::tr("Print the record a certificate (PDF file) carries, as a template."));
    const QCommandLineOption checkAgainst(
        QStringLiteral("check-against"),
        CertificateTool::tr("Compare the stock book with a printed one whose last hash "
                            "(SHA-256) is given."),
        CertificateTool::tr("hash"));
    const QCommandLineOption passOn(
        QStringLiteral("pass-on"),
        CertificateTool::tr("Print the template for handing on the animals of a received "
                            "certificate (PDF file): you as previous owner, the origin as the "
                            "animals have it now."));
    const QCommandLineOption reportsDue(
        QStringLiteral("reports-due"),
        CertificateTool::tr("List the entries of the stock book that need a report to the "
                            "authority and have none."));
    const QCommandLineOption report(
        QStringLiteral("report"),
        CertificateTool::tr("Write the report to the authority of the stock book's entries "
                            "<numbers> (separated by commas) into the file given with -o, and "
                            "keep it."),
        CertificateTool::tr("numbers"));
    const QCommandLineOption stockReport(
        QStringLiteral("stock-report"),
        CertificateTool::tr("Write the report of the whole stock to the authority into the file "
                            "given with -o, and keep it."));
    const QCommandLineOption day(
        QStringLiteral("day"),
        CertificateTool::tr("With --stock-report: the day of the stock (yyyy-MM-dd); without "
                            "it, today."),
        CertificateTool::tr("date"));
    // The options appear in the help in the order they are added here.
    parser.addOption(draft);
    parser.addOption(stockBook);
    parser.addOption(from);
    parser.addOption(to);
    parser.addOption(output);
    parser.addOption(noRegister);
    parser.addOption(receive);
    parser.addOption(record);
    parser.addOption(passOn);
    parser.addOption(checkAgainst);
    parser.addOption(reportsDue);
    parser.addOption(report);
    parser.addOption(stockReport);
    parser.addOption(day);
    // The positional arguments are the templates for the batch, and the PDF files for --receive,
    // --record and --pass-on.
    parser.addPositionalArgument(CertificateTool::tr("templates"),
                                 CertificateTool::tr("The template files saved with Tesselo."),
                                 CertificateTool::tr("TEMPLATE.tslx..."));

    // Every message names the tool, as grep and cp do.
    const QString told = QStringLiteral("tesselo-certificate: ");
    // parse, unlike process, does not print and exit by itself on an unknown option or a missing
    // value; it returns false, and the tool gives its own message with ExitUsage.
    if (!parser.parse(QCoreApplication::arguments())) {
        err << told << TerminalText(parser.errorText()) << Qt::endl
            << CertificateTool::tr("Try \"tesselo-certificate --help\".") << Qt::endl;
        return ExitUsage;
    }
    // isSet(help) covers the help option's names; --help-all is tested by its name.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        // Qt's usage line names the path the tool was started by. The line is
        // Qt's own text (in Qt's translation), so it is looked up, not listed here.
        const char* const usage = "Usage: %1";
        const QString usageLine = QCoreApplication::translate("QCommandLineParser", usage);
        QString text = parser.helpText();
        // Example: started as /usr/local/bin/tesselo-certificate, the line "Usage:
        // /usr/local/bin/tesselo-certificate" becomes "Usage: tesselo-certificate"; when the help
        // text does not begin with that line, it is printed unchanged.
        const QString started = usageLine.arg(QCoreApplication::arguments().constFirst());
        if (text.startsWith(started)) {
            text.replace(0, started.size(), usageLine.arg(QCoreApplication::applicationName()));
        }
        out << text;
        return ExitDone;
    }
    // showVersion prints the name and version and ends the process, so the code below runs only
    // without --version.
    if (parser.isSet(version)) {
        parser.showVersion();
    }
    // --day alone also enters this group, so that it is refused here rather than falling through
    // to the certificate batch.
    if (parser.isSet(reportsDue) || parser.isSet(report) || parser.isSet(stockReport) ||
        parser.isSet(day)) {
        const auto usage = [&](const QString& why) {
            err << told << TerminalText(why) << Qt::endl
                << CertificateTool::tr("Try \"tesselo-certificate --help\".") << Qt::endl;
            return ExitUsage;
        };
        // chosen counts the three report commands; exactly one of them must be set.
        const int chosen = int(parser.isSet(reportsDue)) + int(parser.isSet(report)) +
                           int(parser.isSet(stockReport));
        // optionNames gives each option by the name the user typed, so both spellings of the
        // output option are listed.
        QStringList allowed{
            QStringLiteral("reports-due"), QStringLiteral("report"), QStringLiteral("stock-report"),
            QStringLiteral("day"),         QStringLiteral("o"),      QStringLiteral("output")};
        // Example: "--report 7 --draft" is refused because "draft" is not in allowed;
        // "--reports-due --report 7" because chosen is 2; any template name because positionals
        // are not taken.
        bool others = !parser.positionalArguments().isEmpty() || chosen != 1;
        for (const QString& name : parser.optionNames()) {
            others = others || !allowed.contains(name);
        }
        if (others) {
            return usage(
                CertificateTool::tr("--reports-due, --report and --stock-report go alone"));
        }
        // --day with --report or --reports-due is refused: only the stock report takes a day.
        if (parser.isSet(day) && !parser.isSet(stockReport)) {
            return usage(CertificateTool::tr("--day goes with --stock-report"));
        }
        // Today is read once and serves both the due list and the default day of the stock report.
        const QDate today = platform::Now().date();
        if (parser.isSet(reportsDue)) {
            if (parser.isSet(output)) {
                return usage(CertificateTool::tr("--reports-due prints its list; it takes no -o"));
            }
            return RunReportsDue(ToolRegisterFile(), today, out, err);
        }
        // --reports-due has already returned, so both commands left write a file and need -o.
        if (parser.value(output).isEmpty()) {
            return usage(CertificateTool::tr("a report needs the file to write: -o FILE.pdf"));
        }
        if (parser.isSet(report)) {
            // An empty result stands for any malformed list, such as "7,x" or "0", and is reported
            // with the text as given.
            const std::vector<qint64> entries = EntryNumbers(parser.value(report));
            if (entries.empty()) {
                return usage(CertificateTool::tr("not a list of entry numbers: %1")
                                 .arg(parser.value(report)));
            }
            return RunReport(ToolRegisterFile(), entries, parser.value(output), out, err);
        }
        QDate stockDay = today;
        if (parser.isSet(day)) {
            stockDay = QDate::fromString(parser.value(day), Qt::ISODate);
            if (!stockDay.isValid()) {
                return usage(
                    CertificateTool::tr("not a day (yyyy-MM-dd): %1").arg(parser.value(day)));
            }
        }
        return RunStockReport(ToolRegisterFile(), stockDay, parser.value(output), out, err);
    }
    if (parser.isSet(checkAgainst)) {
        // With nothing else given, optionNames holds only check-against; "--check-against H -o x"
        // gives two names and is refused.
        if (parser.optionNames().size() != 1 || !parser.positionalArguments().isEmpty()) {
            err << told << CertificateTool::tr("--check-against goes alone") << Qt::endl
                << CertificateTool::tr("Try \"tesselo-certificate --help\".") << Qt::endl;
            return ExitUsage;
        }
        return RunCheckAgainst(ToolRegisterFile(), parser.value(checkAgainst), out, err);
    }
    // --from or --to without --stock-book enters here so that it is refused with its own message.
    if (parser.isSet(stockBook) || parser.isSet(from) || parser.isSet(to)) {
        const auto usage = [&](const QString& why) {
            err << told << TerminalText(why) << Qt::endl
                << CertificateTool::tr("Try \"tesselo-certificate --help\".") << Qt::endl;
            return ExitUsage;
        };
        if (!parser.isSet(stockBook)) {
            return usage(CertificateTool::tr("--from and --to go with --stock-book"));
        }
        if (!parser.positionalArguments().isEmpty()) {
            return usage(CertificateTool::tr("--stock-book takes no templates"));
        }
        if (parser.value(output).isEmpty()) {
            return usage(CertificateTool::tr("--stock-book needs the file to write: -o FILE.pdf"));
        }
        // A day not given stays a default, invalid QDate, which RunStockBook takes as an open end
        // of the period.
        QDate days[2];
        const QCommandLineOption* ends[2] = {&from, &to};
        for (int end = 0; end < 2; ++end) {
            if (parser.isSet(*ends[end])) {
                days[end] = QDate::fromString(parser.value(*ends[end]), Qt::ISODate);
                if (!days[end].isValid()) {
                    return usage(CertificateTool::tr("not a day (yyyy-MM-dd): %1")
                                     .arg(parser.value(*ends[end])));
                }
            }
        }
        // Only compared when both ends are given; equal days are accepted and give a book of one
        // day.
        if (days[0].isValid() && days[1].isValid() && days[1] < days[0]) {
            return usage(CertificateTool::tr("--to is before --from"));
        }
        return RunStockBook(ToolRegisterFile(), days[0], days[1], parser.value(output), out, err);
    }
    const QStringList templates = parser.positionalArguments();
    // --record and --pass-on read exactly one PDF; --receive reads one or more.
    if (parser.isSet(receive) || parser.isSet(record) || parser.isSet(passOn)) {
        const int readers =
            int(parser.isSet(receive)) + int(parser.isSet(record)) + int(parser.isSet(passOn));
        // The batch options, or more than one reading command, are refused together.
        const bool withOthers =
            parser.isSet(draft) || parser.isSet(output) || parser.isSet(noRegister) || readers > 1;
        const bool oneOnly = parser.isSet(record) || parser.isSet(passOn);
        if (withOthers || templates.isEmpty() || (oneOnly && templates.size() != 1)) {
            // The message names the first cause that applies: the combination, then a wrong count
            // for --record or --pass-on, else no file at all; "--record a.pdf b.pdf" gives
            // "--record reads one certificate".
            err << told
                << (withOthers ? CertificateTool::tr("--receive, --record and --pass-on go alone")
                    : parser.isSet(record) ? CertificateTool::tr("--record reads one certificate")
                    : parser.isSet(passOn) ? CertificateTool::tr("--pass-on reads one certificate")
                                           : CertificateTool::tr("no certificate given"))
                << Qt::endl
                << CertificateTool::tr("Try \"tesselo-certificate --help\".") << Qt::endl;
            return ExitUsage;
        }
        if (parser.isSet(passOn)) {
            return RunPassOn(templates.constFirst(), ToolRegisterFile(), out, err);
        }
        return parser.isSet(record)
                   ? RunPrintRecord(templates.constFirst(), out, err)
                   : RunReceiveCertificates(templates, ToolRegisterFile(), out, err);
    }
    // With no command option set, the run is the certificate batch, which needs at least one
    // template.
    if (templates.isEmpty()) {
        err << told << CertificateTool::tr("no template given") << Qt::endl
            << CertificateTool::tr("Try \"tesselo-certificate --help\".") << Qt::endl;
        return ExitUsage;
    }
    // Drafts and --no-register pass QString() in place of the register file; otherwise the tool's
    // register file is used.
    const bool recorded = !parser.isSet(draft) && !parser.isSet(noRegister);
    return RunCertificateBatch(templates, parser.value(output), parser.isSet(draft), out, err,
                               recorded ? ToolRegisterFile() : QString());
}
