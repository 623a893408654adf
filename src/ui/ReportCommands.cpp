/*
 * Carries out the report commands on a CertificateRegister and the settings, speaking to the
 * keeper only through platform dialogs and warnings. Make builds and keeps a report before asking
 * where to save it, so the report has its number even when no file is saved. WriteKept writes a
 * kept report's PDF again into its own numbered folder of the data folder, with copies of its
 * enclosures when asked. Open and SendByMail build on WriteKept, and SendByMail and CopyForPortal
 * read the report's paper through KeptPaper. OfferReport gathers the due reports of one species
 * and hands their entries to Make.
 */
#include "ui/ReportCommands.h"

#include "duties/DueReports.h"
#include "duties/ReportSpecies.h"
#include "platform/Clock.h"
#include "platform/DefaultApplication.h"
#include "platform/Dialogs.h"
#include "platform/SpecialFolders.h"
#include "reports/ReportMail.h"
#include "reports/ReportMaking.h"
#include "reports/ReportPdf.h"
#include "ui/DateTexts.h"
#include "ui/TemplateWarning.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

namespace {

// The reports' own folder in the data folder, made when missing.
QString ReportFolder(const app::Settings& settings, qint64 number) {
    // Named by the report number, so a report and its enclosure copies share one folder; number 12
    // gives reports/12 inside the data folder.
    const QString folder =
        QDir(settings.context.dataFolder).filePath(QStringLiteral("reports/%1").arg(number));
    QDir().mkpath(folder);
    return folder;
}

// Shared by Make and Open: when no program opens the PDF, the warning names the file so the keeper
// can open it by hand.
void OpenOrSay(const QString& file) {
    if (!platform::OpenWithDefaultApplication(file)) {
        ShowFileWarning(ReportCommands::tr("No PDF viewer opened the report."), file,
                        ReportCommands::tr("No program is set up to open PDF files. Open the "
                                           "file with a PDF viewer of your choice."));
    }
}

} // namespace

qint64 ReportCommands::Make(CertificateRegister& book, app::Settings& settings,
                            const std::vector<qint64>& entries, const QDate& stockDay) {
    // Checked before anything is kept, so without a keeper the register is left as it was and 0,
    // the value callers take as no report, is returned.
    if (!settings.keeper.Known()) {
        platform::ShowWarning({tr("A report needs the keeper."),
                               tr("Give your name and address under Settings › Keeper and "
                                  "Authority first.")});
        return 0;
    }
    // A default, invalid stockDay chooses the report of entries; with a valid day the entries are
    // not used.
    const Result<MadeReport> made = stockDay.isValid()
                                        ? KeepStockReport(book, settings.keeper, stockDay)
                                        : KeepEntriesReport(book, settings.keeper, entries);
    if (!made.Done()) {
        platform::ShowWarning({tr("The report could not be made."), made.Reason()});
        return 0;
    }
    const KeptReport& kept = made.Value().kept;
    // Kept already: a file not saved now can be written from the list later.
    const auto chosen = platform::AskSaveFile({kept.fileName,
                                               tr("Report to the Authority"),
                                               tr("Save report %1 as").arg(kept.number),
                                               {tr("PDF document"), QStringLiteral("pdf")},
                                               platform::ProposedFolder(settings.papersFolder)});
    if (chosen) {
        // The chosen folder is remembered before writing, so the next proposal uses it even when
        // this write fails; a cancelled dialog leaves it unchanged and still returns the kept
        // number.
        settings.papersFolder = QFileInfo(*chosen).absolutePath();
        // A failed write leaves the report kept; the warning says so and nothing is opened.
        if (const Outcome written = WriteReportFile(kept, *chosen); !written.Done()) {
            ShowFileWarning(tr("Report %1 is kept, but it could not be saved.").arg(kept.number),
                            *chosen, written.Reason());
        } else {
            OpenOrSay(*chosen);
        }
    }
    return kept.number;
}

QString ReportCommands::WriteKept(const CertificateRegister& book, const app::Settings& settings,
                                  qint64 number, QStringList* enclosures) {
    // Two failures are told apart: a failed read shows its reason, while a read that found no
    // report with that number says the stock book has none.
    const Result<std::optional<KeptReport>> read = book.Report(number);
    if (!read.Done() || !read.Value()) {
        platform::ShowWarning(
            {tr("Report %1 cannot be read.").arg(number),
             read.Done() ? tr("The stock book has no such report.") : read.Reason()});
        return {};
    }
    const QString folder = ReportFolder(settings, number);
    const QString file = QDir(folder).filePath(read.Value()->fileName);
    // The file is written from the kept data on every call; on failure the empty result makes Open
    // and SendByMail stop.
    if (const Outcome written = WriteReportFile(*read.Value(), file); !written.Done()) {
        ShowFileWarning(tr("Report %1 could not be written.").arg(number), file, written.Reason());
        return {};
    }
    // Enclosures are gathered only when a list is passed; if PaperOf fails, the report's file is
    // still returned, with no enclosures.
    if (enclosures != nullptr) {
        const Result<ReportPaper> paper = PaperOf(book, settings.keeper, *read.Value());
        if (paper.Done()) {
            for (const QString& enclosure : paper.Value().enclosureFiles) {
                const QString copy = QDir(folder).filePath(QFileInfo(enclosure).fileName());
                // An older copy of the same name is removed first because QFile::copy does not
                // replace an existing file; a copy that still fails is left out of the list.
                QFile::remove(copy);
                if (QFile::copy(enclosure, copy)) {
                    *enclosures << copy;
                }
            }
        }
    }
    return file;
}

void ReportCommands::Open(const CertificateRegister& book, const app::Settings& settings,
                          qint64 number) {
    const QString file = WriteKept(book, settings, number);
    if (!file.isEmpty()) {
        OpenOrSay(file);
    }
}

std::optional<ReportPaper> ReportCommands::KeptPaper(const CertificateRegister& book,
                                                     const app::Settings& settings, qint64 number) {
    // A report that cannot be read or does not exist gives nothing without a warning here; only a
    // failure of PaperOf is shown.
    const Result<std::optional<KeptReport>> read = book.Report(number);
    if (!read.Done() || !read.Value()) {
        return std::nullopt;
    }
    Result<ReportPaper> paper = PaperOf(book, settings.keeper, *read.Value());
    if (!paper.Done()) {
        platform::ShowWarning({tr("Report %1 cannot be read.").arg(number), paper.Reason()});
        return std::nullopt;
    }
    return std::move(paper.Value());
}

void ReportCommands::SendByMail(const CertificateRegister& book, const app::Settings& settings,
                                qint64 number) {
    // The paper supplies the subject and body; WriteKept then reads the report again to write the
    // file and collect the enclosures.
    const std::optional<ReportPaper> paper = KeptPaper(book, settings, number);
    if (!paper) {
        return;
    }
    QStringList enclosures;
    const QString file = WriteKept(book, settings, number, &enclosures);
    if (file.isEmpty()) {
        return;
    }
    // The report's file comes first among the attachments, then the enclosure copies; the
    // authority's address is trimmed of surrounding white space.
    platform::MailMessage message{settings.keeper.authorityEmail.trimmed(), ReportSubject(*paper),
                                  ReportBody(*paper), QStringList{file} + enclosures};
    // When no mail program takes the message, the folder holding the report and its enclosures is
    // opened so they can be attached by hand.
    if (!platform::ComposeMail(message)) {
        platform::ShowMessage(tr("No mail program is set up. The report and its enclosures are "
                                 "in the folder that opens now; attach them to an e-mail to the "
                                 "authority yourself."));
        platform::OpenWithDefaultApplication(QFileInfo(file).absolutePath());
    }
}

void ReportCommands::CopyForPortal(const CertificateRegister& book, const app::Settings& settings,
                                   qint64 number) {
    const std::optional<ReportPaper> paper = KeptPaper(book, settings, number);
    if (!paper) {
        return;
    }
    // Replaces whatever the clipboard held.
    QGuiApplication::clipboard()->setText(PortalText(*paper));
}

bool ReportCommands::MayPassOn(const QString& species) {
    // Only species that report_species marks restricted lead to the question; any other returns
    // true without a dialog.
    if (!report_species::RestrictedInvasive(species)) {
        return true;
    }
    return platform::AskConfirmation(
        {tr("Pass On"), tr("Trachemys scripta is on the EU list of invasive species."),
         tr("Keeping, breeding and passing these animals on are restricted: animals kept "
            "before may stay until they die, and some Länder allow handing them to shelters or "
            "other keepers. Pass them on all the same?")});
}

void ReportCommands::OfferReport(app::Settings& settings, const QString& species) {
    // Without the keeper no report can be made: the main window's count of
    // reports due still shows them.
    if (!settings.keeper.Known()) {
        return;
    }
    // Without an existing register file there is nothing to check, so the offer is skipped
    // quietly, as it is for any failed read below.
    if (settings.context.registerFile.isEmpty() ||
        !QFileInfo::exists(settings.context.registerFile)) {
        return;
    }
    CertificateRegister book(settings.context.registerFile);
    const Result<CheckedStockBook> read = book.StockBook();
    const Result<QSet<qint64>> reported = book.ReportedEntries();
    const Result<std::vector<ReportSwitch>> switches = book.ReportSwitches();
    if (!read.Done() || !reported.Done() || !switches.Done()) {
        return;
    }
    // Species are compared by their key, so two names with the same key count as one species.
    const QString key = StockLedger::SpeciesKey(species);
    std::vector<qint64> entries;
    QDate dueDay;
    for (const DueReport& due :
         DueReports(StockLedger(read.Value().entries), switches.Value(), reported.Value(),
                    settings.keeper.reportDays, platform::Now().date())) {
        if (StockLedger::SpeciesKey(due.species) == key) {
            entries.push_back(due.entry);
            // Keeps the earliest due day of the matching reports, the one the question shows;
            // reports due in 3 and in 10 days give the one due in 3.
            dueDay = dueDay.isValid() ? std::min(dueDay, due.dueDay) : due.dueDay;
        }
    }
    if (entries.empty()) {
        return;
    }
    if (platform::AskConfirmation(
            {tr("Make Report…"),
             tr("A report to the authority is due by %1.").arg(ShownDate(dueDay)),
             tr("%1 needs a report of every arrival and departure (§ 7 (2) BArtSchV). Make the "
                "report now?")
                 .arg(species)})) {
        // No stockDay is passed, so Make reports these entries; the number it returns is not used
        // here.
        Make(book, settings, entries);
    }
}
