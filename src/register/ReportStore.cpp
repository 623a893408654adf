/*
 * Keeps the reports to the authority and the keeper's report switches in four append-only SQLite
 * tables: triggers made with the tables abort any UPDATE or DELETE on them. A report row holds its
 * PDF, report_entries ties it to the stock book's running numbers, and report_sendings records
 * each time it was marked sent. A new report is numbered with NextNumber and then stored with
 * Insert, both within the caller's one write transaction. Readers build each KeptReport from a row
 * with its entry numbers joined by commas, and then fill in the sendings. Enum values are stored
 * as the text keys that the tables' CHECK constraints allow.
 */
#include "register/ReportStore.h"

#include "register/RegisterErrors.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <array>
#include <utility>

// Every kind other than Stock maps to "entries". These two keys are the only ones the reports
// table's CHECK accepts, and ReportFrom reads them back.
QString ReportKindKey(ReportKind kind) {
    return kind == ReportKind::Stock ? QStringLiteral("stock") : QStringLiteral("entries");
}

namespace {

// The one mapping between SentBy and its stored key, used in both directions. The keys must match
// the CHECK list on report_sendings.how, or inserts are refused.
constexpr std::array<std::pair<SentBy, const char*>, 4> SentByKeys{{
    {SentBy::Post, "post"},
    {SentBy::Fax, "fax"},
    {SentBy::Email, "email"},
    {SentBy::Portal, "portal"},
}};

// The triggers that refuse every change and removal of a row of table.
QStringList NeverChanged(const QString& table, const QString& what) {
    // The table name fills both the trigger names and their target, so "reports" gives
    // reports_never_change and reports_never_removed. The what text goes inside a single-quoted
    // SQL literal as the abort message, so it must not contain a quote.
    return {QStringLiteral("CREATE TRIGGER %1_never_change BEFORE UPDATE ON %1 BEGIN SELECT "
                           "RAISE(ABORT, '%2 are never changed'); END")
                .arg(table, what),
            QStringLiteral("CREATE TRIGGER %1_never_removed BEFORE DELETE ON %1 BEGIN SELECT "
                           "RAISE(ABORT, '%2 are never removed'); END")
                .arg(table, what)};
}

} // namespace

// A linear search over the four pairs. It returns an empty string only for a value missing from
// SentByKeys.
QString SentByKey(SentBy how) {
    for (const auto& [value, key] : SentByKeys) {
        if (value == how) {
            return QString::fromLatin1(key);
        }
    }
    return {};
}

// The value is written to how only on a match. On false it keeps its old value, and ReadSendings
// then skips the row.
bool SentByFromKey(const QString& key, SentBy& how) {
    for (const auto& [value, text] : SentByKeys) {
        if (key == QLatin1String(text)) {
            how = value;
            return true;
        }
    }
    return false;
}

namespace report_store {

// Each table comes before its index and its triggers, and reports comes before the tables that
// reference it. All eight triggers are appended last.
QStringList CreateStatements() {
    QStringList statements{
        // AUTOINCREMENT: a number once given is never given again.
        QStringLiteral("CREATE TABLE reports ("
                       " number INTEGER PRIMARY KEY AUTOINCREMENT,"
                       " kind TEXT NOT NULL CHECK (kind IN ('entries', 'stock')),"
                       " made_at TEXT NOT NULL,"
                       " day TEXT NOT NULL,"
                       " file_name TEXT NOT NULL,"
                       " pdf BLOB NOT NULL)"),
        QStringLiteral("CREATE TABLE report_entries ("
                       " report INTEGER NOT NULL REFERENCES reports (number),"
                       " entry INTEGER NOT NULL,"
                       " PRIMARY KEY (report, entry)) WITHOUT ROWID"),
        QStringLiteral("CREATE INDEX report_entries_by_entry ON report_entries (entry)"),
        QStringLiteral("CREATE TABLE report_sendings ("
                       " id INTEGER PRIMARY KEY,"
                       " report INTEGER NOT NULL REFERENCES reports (number),"
                       " how TEXT NOT NULL CHECK (how IN ('post', 'fax', 'email', 'portal')),"
                       " day TEXT NOT NULL,"
                       " recorded_at TEXT NOT NULL)"),
        QStringLiteral("CREATE TABLE report_switches ("
                       " id INTEGER PRIMARY KEY,"
                       " species TEXT NOT NULL,"
                       " needs_report INTEGER NOT NULL CHECK (needs_report IN (0, 1)),"
                       " day TEXT NOT NULL,"
                       " recorded_at TEXT NOT NULL)"),
    };
    // Two triggers per table, so all four tables, the link table included, refuse updates and
    // deletions.
    for (const auto& [table, what] :
         {std::pair{QStringLiteral("reports"), QStringLiteral("reports")},
          std::pair{QStringLiteral("report_entries"), QStringLiteral("the entries of a report")},
          std::pair{QStringLiteral("report_sendings"), QStringLiteral("sendings")},
          std::pair{QStringLiteral("report_switches"), QStringLiteral("report switches")}}) {
        statements << NeverChanged(table, what);
    }
    return statements;
}

Result<QSet<qint64>> ReadReported(QSqlDatabase& db) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // DISTINCT because one entry can be covered by several reports, whose rows would otherwise
    // repeat it.
    if (!query.exec(QStringLiteral("SELECT DISTINCT entry FROM report_entries"))) {
        return RegisterFailure(db, query.lastError(), QStringLiteral("read reported entries"));
    }
    QSet<qint64> reported;
    while (query.next()) {
        reported.insert(query.value(0).toLongLong());
    }
    return reported;
}

Result<std::vector<ReportSwitch>> ReadSwitches(QSqlDatabase& db) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(
            QStringLiteral("SELECT species, needs_report, day FROM report_switches ORDER BY id"))) {
        return RegisterFailure(db, query.lastError(), QStringLiteral("read report switches"));
    }
    std::vector<ReportSwitch> switches;
    while (query.next()) {
        // needs_report is read as a bool. A day that does not parse as ISO gives an invalid QDate
        // rather than a failure.
        switches.push_back({query.value(0).toString(), query.value(1).toLongLong() != 0,
                            QDate::fromString(query.value(2).toString(), Qt::ISODate)});
    }
    return switches;
}

Outcome AppendSwitch(QSqlDatabase& db, const ReportSwitch& choice, const QString& recordedAt) {
    QSqlQuery query(db);
    query.prepare(QStringLiteral("INSERT INTO report_switches (species, needs_report, day, "
                                 "recorded_at) VALUES (?, ?, ?, ?)"));
    // Runs of whitespace are collapsed and the ends trimmed, so "  Testudo   hermanni " is stored
    // and later read as "Testudo hermanni".
    query.addBindValue(choice.species.simplified());
    query.addBindValue(choice.needsReport ? 1 : 0);
    query.addBindValue(choice.day.toString(Qt::ISODate));
    query.addBindValue(recordedAt);
    if (!query.exec()) {
        return RegisterFailure(db, query.lastError(), QStringLiteral("add a report switch"));
    }
    return {};
}

Result<qint64> NextNumber(QSqlDatabase& db) {
    QSqlQuery query(db);
    // The next number is the larger of the AUTOINCREMENT counter in sqlite_sequence and the
    // highest number present, plus one. With seq 7 and max(number) 5 it gives 8, so a number once
    // handed out is not given again. On a new table both coalesce to 0 and the first report gets
    // 1, since SQLite adds the sqlite_sequence row only after the first insert. A query that runs
    // but returns no row also counts as a failure.
    if (!query.exec(QStringLiteral("SELECT max(coalesce((SELECT seq FROM sqlite_sequence WHERE "
                                   "name = 'reports'), 0), coalesce((SELECT max(number) FROM "
                                   "reports), 0)) + 1")) ||
        !query.next()) {
        return RegisterFailure(db, query.lastError(), QStringLiteral("number a report"));
    }
    return query.value(0).toLongLong();
}

Outcome Insert(QSqlDatabase& db, const KeptReport& report) {
    QSqlQuery query(db);
    // The number is given explicitly from NextNumber, and SQLite raises the AUTOINCREMENT counter
    // to it.
    query.prepare(QStringLiteral("INSERT INTO reports (number, kind, made_at, day, file_name, pdf) "
                                 "VALUES (?, ?, ?, ?, ?, ?)"));
    query.addBindValue(report.number);
    query.addBindValue(ReportKindKey(report.kind));
    query.addBindValue(report.madeAt);
    // An entries report has no day. It is stored as "" to satisfy NOT NULL, and reading "" back
    // gives an invalid QDate again.
    query.addBindValue(report.day.isValid() ? report.day.toString(Qt::ISODate) : QString(""));
    query.addBindValue(report.fileName);
    query.addBindValue(report.pdf);
    if (!query.exec()) {
        return RegisterFailure(db, query.lastError(), QStringLiteral("keep a report"));
    }
    QSqlQuery entry(db);
    // OR IGNORE: a running number listed twice in report.entries is stored once rather than
    // breaking the (report, entry) primary key.
    entry.prepare(QStringLiteral("INSERT OR IGNORE INTO report_entries (report, entry) "
                                 "VALUES (?, ?)"));
    // One link row per covered entry. The first failing insert ends the loop, and the caller's
    // transaction then leaves nothing of the report behind.
    for (const qint64 number : report.entries) {
        entry.addBindValue(report.number);
        entry.addBindValue(number);
        if (!entry.exec()) {
            return RegisterFailure(db, entry.lastError(), QStringLiteral("keep a report"));
        }
    }
    return {};
}

namespace {

// The sixth column joins the report's entry numbers with commas, taken from the inner select
// ordered by entry. For a report with no entries, group_concat gives NULL, which reads as an empty
// list.
const QString ReportColumns = QStringLiteral(
    "number, kind, made_at, day, file_name, (SELECT group_concat(entry) FROM (SELECT entry FROM "
    "report_entries WHERE report = reports.number ORDER BY entry))");

// Columns are read by position in ReportColumns. Any kind text other than "stock" reads as
// Entries, and pdf and sendings are left for the callers to fill.
KeptReport ReportFrom(const QSqlQuery& query) {
    KeptReport report;
    report.number = query.value(0).toLongLong();
    report.kind = query.value(1).toString() == QLatin1String("stock") ? ReportKind::Stock
                                                                      : ReportKind::Entries;
    report.madeAt = query.value(2).toString();
    report.day = QDate::fromString(query.value(3).toString(), Qt::ISODate);
    report.fileName = query.value(4).toString();
    for (const QString& number :
         query.value(5).toString().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        report.entries.push_back(number.toLongLong());
    }
    return report;
}

// The sendings come in the order they were recorded. A row whose how key is unknown is skipped
// rather than failing the read.
Outcome ReadSendings(QSqlDatabase& db, KeptReport& report) {
    QSqlQuery query(db);
    query.prepare(QStringLiteral(
        "SELECT how, day, recorded_at FROM report_sendings WHERE report = ? ORDER BY id"));
    query.addBindValue(report.number);
    if (!query.exec()) {
        return RegisterFailure(db, query.lastError(), QStringLiteral("read sendings"));
    }
    while (query.next()) {
        ReportSending sending;
        if (SentByFromKey(query.value(0).toString(), sending.how)) {
            sending.day = QDate::fromString(query.value(1).toString(), Qt::ISODate);
            sending.recordedAt = query.value(2).toString();
            report.sendings.push_back(sending);
        }
    }
    return {};
}

} // namespace

// The PDF column is left out, so listing all reports does not load every file. Each report's
// sendings are read with one further query after the main result has been fully read.
Result<std::vector<KeptReport>> ReadAll(QSqlDatabase& db) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT ") + ReportColumns +
                    QStringLiteral(" FROM reports ORDER BY number DESC"))) {
        return RegisterFailure(db, query.lastError(), QStringLiteral("read reports"));
    }
    std::vector<KeptReport> reports;
    while (query.next()) {
        reports.push_back(ReportFrom(query));
    }
    for (KeptReport& report : reports) {
        if (Outcome read = ReadSendings(db, report); !read.Done()) {
            return read.Problem();
        }
    }
    return reports;
}

Result<KeptReport> Read(QSqlDatabase& db, qint64 number) {
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT ") + ReportColumns +
                  QStringLiteral(", pdf FROM reports WHERE number = ?"));
    query.addBindValue(number);
    if (!query.exec()) {
        return RegisterFailure(db, query.lastError(), QStringLiteral("read a report"));
    }
    // A missing report is not a failure: the default KeptReport with number 0 comes back, and
    // CertificateRegister::Report turns it into an empty optional.
    if (!query.next()) {
        return KeptReport{};
    }
    KeptReport report = ReportFrom(query);
    // The PDF is the seventh column, index 6, because it follows the six ReportColumns.
    report.pdf = query.value(6).toByteArray();
    if (Outcome read = ReadSendings(db, report); !read.Done()) {
        return read.Problem();
    }
    return report;
}

Outcome AppendSending(QSqlDatabase& db, qint64 number, const ReportSending& sending) {
    QSqlQuery query(db);
    // INSERT ... SELECT from reports adds a row only when the report exists. For an unknown number
    // nothing is inserted, numRowsAffected is 0 and the message below is returned, whether or not
    // SQLite enforces foreign keys.
    query.prepare(QStringLiteral("INSERT INTO report_sendings (report, how, day, recorded_at) "
                                 "SELECT number, ?, ?, ? FROM reports WHERE number = ?"));
    query.addBindValue(SentByKey(sending.how));
    query.addBindValue(sending.day.toString(Qt::ISODate));
    query.addBindValue(sending.recordedAt);
    query.addBindValue(number);
    if (!query.exec()) {
        return RegisterFailure(db, query.lastError(), QStringLiteral("mark a report sent"));
    }
    if (query.numRowsAffected() != 1) {
        return Outcome::Failed(RegisterFileOf(db),
                               Register::tr("There is no report number %1.").arg(number));
    }
    return {};
}

} // namespace report_store
