#pragma once

#include "duties/DueReports.h"
#include "platform/Outcome.h"

#include <QByteArray>
#include <QDateTime>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <vector>

// What a kept report is.
enum class ReportKind {
    Entries, // arrivals, departures and corrections chosen from the stock book
    Stock,   // the whole stock on a day
};
QString ReportKindKey(ReportKind kind);

// How a report went to the authority, as stored.
enum class SentBy { Post, Fax, Email, Portal };
QString SentByKey(SentBy how);
bool SentByFromKey(const QString& key, SentBy& how);

struct ReportSending {
    SentBy how = SentBy::Post;
    QDate day;
    QString recordedAt;
};

// A report to the authority as the register keeps it: never changed, its
// number never given again (a correction is a new report). The sendings
// the keeper marks are kept beside it.
struct KeptReport {
    qint64 number = 0;
    ReportKind kind = ReportKind::Entries;
    QString madeAt;              // "yyyy-MM-ddTHH:mm:ss"
    QDate day;                   // a stock report: the day of the stock
    std::vector<qint64> entries; // the stock book's running numbers it covers
    QString fileName;            // the name it was first written under, without folder
    QByteArray pdf;              // the file as made; empty when only listed
    std::vector<ReportSending> sendings;
};

// The register's tables of reports and of the keeper's report switches.
namespace report_store {

// The statements that make the tables (one schema step).
QStringList CreateStatements();

// The running numbers of every entry a kept report covers.
Result<QSet<qint64>> ReadReported(QSqlDatabase& db);
// The keeper's switches in the order they were made.
Result<std::vector<ReportSwitch>> ReadSwitches(QSqlDatabase& db);
Outcome AppendSwitch(QSqlDatabase& db, const ReportSwitch& choice, const QString& recordedAt);

// The number the next report gets (inside the caller's write transaction).
Result<qint64> NextNumber(QSqlDatabase& db);
// Adds report under its number, inside the caller's write transaction.
Outcome Insert(QSqlDatabase& db, const KeptReport& report);
// Every report, newest first, without their PDFs.
Result<std::vector<KeptReport>> ReadAll(QSqlDatabase& db);
// The report numbered number with its PDF; number 0 when there is none.
Result<KeptReport> Read(QSqlDatabase& db, qint64 number);
Outcome AppendSending(QSqlDatabase& db, qint64 number, const ReportSending& sending);

} // namespace report_store
