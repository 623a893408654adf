#pragma once

#include "app/KeeperProfile.h"
#include "platform/Outcome.h"
#include "register/CertificateRegister.h"
#include "reports/ReportPaper.h"

#include <QDate>
#include <QString>

#include <vector>

// A report just made and kept: what the register keeps, and what it says.
struct MadeReport {
    KeptReport kept;
    ReportPaper paper;
};

// Makes the report of the stock book's entries numbered entries, from the
// keeper's profile, and keeps it in book under the next number.
Result<MadeReport> KeepEntriesReport(CertificateRegister& book, const app::KeeperProfile& keeper,
                                     const std::vector<qint64>& entries);

// Makes the stock report of day and keeps it; it covers every entry of the
// stock on that day that needs a report (StockReportEntries).
Result<MadeReport> KeepStockReport(CertificateRegister& book, const app::KeeperProfile& keeper,
                                   const QDate& day);

// The paper of a kept report, made again from the register (for its e-mail
// and the portal's text; the PDF is the one kept).
Result<ReportPaper> PaperOf(const CertificateRegister& book, const app::KeeperProfile& keeper,
                            const KeptReport& report);

// Writes the kept report's PDF as file, replacing it atomically.
Outcome WriteReportFile(const KeptReport& report, const QString& file);
