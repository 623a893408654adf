// The register's part for the reports to the authority: the reports kept
// as made, what they cover, how they were sent, and the keeper's switches.
#include "register/CertificateRegister.h"

#include "platform/Clock.h"
#include "register/RegisterErrors.h"
#include "register/WriteTransaction.h"

namespace {
// Local time to the second, as "yyyy-MM-ddTHH:mm:ss" with no zone. This is the form stored in
// made_at and recorded_at.
QString Stamp(const QDateTime& time) {
    return time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}
} // namespace

Result<QSet<qint64>> CertificateRegister::ReportedEntries() const {
    if (!Ready()) {
        return NotReady().Problem();
    }
    // A handle copied here shares the one connection, so the report_store reader, which takes a
    // non-const reference, can be called from this const method.
    QSqlDatabase db = m_db;
    return report_store::ReadReported(db);
}

Result<std::vector<ReportSwitch>> CertificateRegister::ReportSwitches() const {
    if (!Ready()) {
        return NotReady().Problem();
    }
    QSqlDatabase db = m_db;
    return report_store::ReadSwitches(db);
}

Outcome CertificateRegister::SwitchReports(const QString& species, bool needsReport,
                                           const QDate& day) {
    if (!Ready()) {
        return NotReady();
    }
    // A species of spaces only counts as empty. Otherwise the species is stored simplified by
    // AppendSwitch.
    if (species.trimmed().isEmpty() || !day.isValid()) {
        return Outcome::Failed(m_file, Register::tr("A switch needs a species and a day."));
    }
    // Each call appends a new switch row stamped with the time of recording. Earlier switches
    // stay, since the table refuses changes and removals.
    return InWriteTransaction(m_db, QStringLiteral("switch reports"), [&]() -> Outcome {
        return report_store::AppendSwitch(m_db, {species, needsReport, day},
                                          Stamp(platform::Now()));
    });
}

// The number and the PDF are made inside the same write transaction, so make receives exactly the
// number and time the report is stored under, and no other writer can take that number in between.
// If make or Insert fails, the transaction's outcome carries that problem, and the partly filled
// report is not returned.
Result<KeptReport> CertificateRegister::KeepReport(
    ReportKind kind, const QDate& day, const std::vector<qint64>& entries,
    const std::function<Result<std::pair<QByteArray, QString>>(qint64, const QDateTime&)>& make) {
    if (!Ready()) {
        return NotReady().Problem();
    }
    KeptReport report;
    const Outcome kept =
        InWriteTransaction(m_db, QStringLiteral("keep a report"), [&]() -> Outcome {
            const Result<qint64> number = report_store::NextNumber(m_db);
            if (!number.Done()) {
                return number.Problem();
            }
            const QDateTime now = platform::Now();
            Result<std::pair<QByteArray, QString>> made = make(number.Value(), now);
            if (!made.Done()) {
                return made.Problem();
            }
            report.number = number.Value();
            report.kind = kind;
            report.madeAt = Stamp(now);
            report.day = day;
            report.entries = entries;
            report.pdf = std::move(made.Value().first);
            report.fileName = std::move(made.Value().second);
            return report_store::Insert(m_db, report);
        });
    if (!kept.Done()) {
        return kept.Problem();
    }
    return report;
}

Result<std::vector<KeptReport>> CertificateRegister::Reports() const {
    if (!Ready()) {
        return NotReady().Problem();
    }
    QSqlDatabase db = m_db;
    return report_store::ReadAll(db);
}

Result<std::optional<KeptReport>> CertificateRegister::Report(qint64 number) const {
    if (!Ready()) {
        return NotReady().Problem();
    }
    QSqlDatabase db = m_db;
    Result<KeptReport> read = report_store::Read(db, number);
    if (!read.Done()) {
        return read.Problem();
    }
    // Numbers from NextNumber start at 1, so number 0 from Read means there is no such report, and
    // the caller gets an empty optional rather than a failure.
    if (read.Value().number == 0) {
        return std::optional<KeptReport>();
    }
    return std::optional<KeptReport>(std::move(read.Value()));
}

Outcome CertificateRegister::MarkReportSent(qint64 number, SentBy how, const QDate& day) {
    if (!Ready()) {
        return NotReady();
    }
    // An unknown number fails inside AppendSending with "There is no report number", and no
    // sending is stored.
    return InWriteTransaction(m_db, QStringLiteral("mark a report sent"), [&]() -> Outcome {
        return report_store::AppendSending(m_db, number, {how, day, Stamp(platform::Now())});
    });
}
