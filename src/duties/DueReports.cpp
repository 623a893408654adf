#include "duties/DueReports.h"

#include "duties/ReportSpecies.h"

#include <algorithm>

bool NeedsReport(const QString& species, const QDate& day,
                 const std::vector<ReportSwitch>& switches) {
    const QString key = StockLedger::SpeciesKey(species);
    const ReportSwitch* holding = nullptr;
    for (const ReportSwitch& choice : switches) {
        // The switches come in the order they were made: a later one of the
        // same day holds.
        if (StockLedger::SpeciesKey(choice.species) == key && choice.day.isValid() &&
            (!day.isValid() || choice.day <= day) &&
            (holding == nullptr || holding->day <= choice.day)) {
            holding = &choice;
        }
    }
    if (holding != nullptr) {
        return holding->needsReport;
    }
    return !report_species::ExemptFromReports(species);
}

QString DueKindGerman(DueKind kind) {
    switch (kind) {
    case DueKind::Arrival:
        return QStringLiteral("Zugang");
    case DueKind::Departure:
        return QStringLiteral("Abgang");
    case DueKind::Correction:
        return QStringLiteral("Berichtigung");
    }
    return {};
}

namespace {

// The day an entry counts from; an entry without a valid day counts from
// when it was written.
QDate DayOf(const StockEntry& entry) {
    if (entry.day.isValid()) {
        return entry.day;
    }
    return QDate::fromString(entry.recordedAt.left(10), Qt::ISODate);
}

} // namespace

std::vector<DueReport> DueReports(const StockLedger& ledger,
                                  const std::vector<ReportSwitch>& switches,
                                  const QSet<qint64>& reported, int reportDays,
                                  const QDate& today) {
    // A departure written again with its arrivals chosen anew is the same
    // departure to the authority: reported when the one it replaces was,
    // whose cancellation then needs no correction. The cancellation comes
    // before the entry written again, so one pass in running order follows
    // a departure written again several times.
    QSet<qint64> covered = reported;
    for (const StockEntry& entry : ledger.Entries()) {
        if (entry.IsCancellation() && entry.writtenAgainAs != 0 &&
            covered.contains(entry.cancels)) {
            covered.insert(entry.number);
            covered.insert(entry.writtenAgainAs);
        }
    }
    std::vector<DueReport> due;
    for (const StockEntry& entry : ledger.Entries()) {
        if (covered.contains(entry.number)) {
            continue;
        }
        DueReport report;
        report.entry = entry.number;
        report.day = DayOf(entry);
        report.species = entry.species;
        report.commonName = entry.commonName;
        report.count = entry.count;
        if (entry.IsCancellation()) {
            // Only what the authority was told needs taking back.
            if (entry.cancels == 0 || !covered.contains(entry.cancels)) {
                continue;
            }
            if (const StockEntry* cancelled = ledger.Find(entry.cancels)) {
                report.species = cancelled->species;
                report.commonName = cancelled->commonName;
                report.count = cancelled->count;
            }
            report.kind = DueKind::Correction;
            report.cancels = entry.cancels;
        } else {
            if (ledger.CancelledBy(entry.number) != 0 ||
                !NeedsReport(entry.species, report.day, switches)) {
                continue;
            }
            report.kind = entry.IsArrival() ? DueKind::Arrival : DueKind::Departure;
        }
        report.dueDay = report.day.addDays(reportDays);
        due.push_back(std::move(report));
    }
    std::stable_sort(due.begin(), due.end(), [&today](const DueReport& a, const DueReport& b) {
        if (a.Overdue(today) != b.Overdue(today)) {
            return a.Overdue(today);
        }
        if (a.dueDay != b.dueDay) {
            return a.dueDay < b.dueDay;
        }
        return a.entry < b.entry;
    });
    return due;
}

std::vector<qint64> StockReportEntries(const StockLedger& ledger,
                                       const std::vector<ReportSwitch>& switches,
                                       const QDate& day) {
    std::vector<qint64> entries;
    for (const StockEntry& entry : ledger.Entries()) {
        if (!entry.IsCancellation() && ledger.CancelledBy(entry.number) == 0 &&
            DayOf(entry) <= day && NeedsReport(entry.species, DayOf(entry), switches)) {
            entries.push_back(entry.number);
        }
    }
    return entries;
}
