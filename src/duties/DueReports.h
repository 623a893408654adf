#pragma once

#include "stockbook/SexCount.h"
#include "stockbook/StockLedger.h"

#include <QDate>
#include <QSet>
#include <QString>

#include <vector>

// The keeper's own choice for a species: from day on, its arrivals and
// departures need a report (or not), whatever Annex 5 says. Kept in the
// register; the latest of a day holds.
struct ReportSwitch {
    QString species; // as the keeper chose it; matched by StockLedger::SpeciesKey
    bool needsReport = true;
    QDate day;
};

// Whether an arrival or departure of species on day needs a report: the
// keeper's latest switch of that species on or before day, or else Annex 5.
bool NeedsReport(const QString& species, const QDate& day,
                 const std::vector<ReportSwitch>& switches);

// What a due report is about.
enum class DueKind {
    Arrival,
    Departure,
    Correction, // an entry already reported was cancelled
};

// German words for the paper, whatever the interface speaks.
QString DueKindGerman(DueKind kind);

// One entry of the stock book that needs a report and has none.
struct DueReport {
    qint64 entry = 0; // its running number; for a correction the cancellation's
    DueKind kind = DueKind::Arrival;
    QDate day; // of the arrival, departure or cancellation
    QString species;
    QString commonName;
    SexCount count;
    qint64 cancels = 0; // a correction: the entry reported that was cancelled
    QDate dueDay;       // day plus the days allowed

    bool Overdue(const QDate& today) const { return dueDay < today; }
};

// The entries of the book that need a report and are covered by none of
// reported (running numbers of entries a kept report covers), each due
// reportDays after its day: every arrival and departure not cancelled whose
// species needs reports, and every cancellation of an entry that was
// reported. The overdue ones (due before today) first; then by due day and
// running number.
std::vector<DueReport> DueReports(const StockLedger& ledger,
                                  const std::vector<ReportSwitch>& switches,
                                  const QSet<qint64>& reported, int reportDays, const QDate& today);

// The entries a stock report of day covers: every arrival and departure not
// cancelled, of that day or earlier, whose species needs reports.
std::vector<qint64> StockReportEntries(const StockLedger& ledger,
                                       const std::vector<ReportSwitch>& switches, const QDate& day);
