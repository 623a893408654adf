/*
 * Command-line actions on received certificates: record a list of them in the register, print one
 * record as JSON, or turn one into a pass-on template. Each action starts from
 * ReadReceivedCertificate and reports problems on err with a "tesselo-certificate: " prefix. out
 * is kept for the result: one tab-separated line per recorded certificate, or JSON text.
 */
#include "cli/CertificateReceive.h"

#include "app/Settings.h"
#include "cli/CertificateBatch.h"
#include "cli/TemplateWarnings.h"
#include "cli/TerminalText.h"
#include "form/PassOn.h"
#include "platform/Clock.h"
#include "receive/PassOnSource.h"
#include "receive/ReceivedCertificate.h"
#include "record/TemplateFiles.h"

#include <QFileInfo>

namespace {

QTextStream& Told(QTextStream& stream) {
    return stream << QStringLiteral("tesselo-certificate: ");
}

// A field of the tab-separated line: tabs and line ends become spaces, any
// other control character "?".
QString Field(QString text) {
    // Done before TerminalText, so that the separators a reader splits on never appear inside a
    // field. For example, "a\tb" becomes "a b".
    for (QChar& c : text) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            c = QLatin1Char(' ');
        }
    }
    return TerminalText(text);
}

// One line of a message, whatever the file name and the reason hold.
void Tell(QTextStream& err, const QString& message) {
    Told(err) << TerminalText(message) << Qt::endl;
}

void TellCuts(QTextStream& err, const ReceivedCertificate& certificate) {
    for (const QString& warning : ReceivedCutWarnings(certificate.file, certificate.cutFields)) {
        Tell(err, warning);
    }
}

} // namespace

int RunReceiveCertificates(const QStringList& pdfFiles, const QString& registerFile,
                           QTextStream& out, QTextStream& err) {
    if (pdfFiles.isEmpty()) {
        Tell(err, CertificateReceive::tr("no certificate given"));
        return ExitUsage;
    }
    qsizetype failed = 0;
    // Files are handled one by one, and a failure moves on to the next, so one bad PDF does not
    // stop the rest.
    for (const QString& file : pdfFiles) {
        const CertificateRead read = ReadReceivedCertificate(file);
        if (!read.Done()) {
            Tell(err, CertificateReceive::tr("cannot read the certificate \"%1\": %2")
                          .arg(file, read.Reason()));
            ++failed;
            continue;
        }
        const ReceivedCertificate& certificate = read.Value();
        TellCuts(err, certificate);
        const ArrivalOutcome arrival =
            RecordArrival(registerFile, certificate, platform::Now(), ToolVersion());
        // Failed and Refused both count as not recorded. AlreadyRecorded still prints its line and
        // only adds a note on err.
        if (arrival.status == ArrivalStatus::Failed || arrival.status == ArrivalStatus::Refused) {
            Tell(err, CertificateReceive::tr("cannot record the certificate \"%1\": %2")
                          .arg(file, arrival.failure.reason));
            ++failed;
            continue;
        }
        const CertificateRecord& record = certificate.record;
        // Tab-separated fields: the file, the species, the quantity code built from males, females
        // and unknown sex, and the previous owner's trimmed name.
        out << Field(file) << '\t' << Field(record.species) << '\t'
            << QuantityCode(record.males, record.females, record.unknownSex) << '\t'
            << Field(record.previousOwner.name.Text().trimmed()) << Qt::endl;
        if (arrival.status == ArrivalStatus::AlreadyRecorded) {
            Tell(err, CertificateReceive::tr(
                          "the certificate \"%1\" was received before; the stock book "
                          "holds it once")
                          .arg(file));
        }
    }
    if (failed > 0) {
        Tell(err, CertificateReceive::tr("%1 of %2 certificates were not recorded")
                      .arg(failed)
                      .arg(pdfFiles.size()));
        return ExitFailed;
    }
    return ExitDone;
}

int RunPrintRecord(const QString& pdfFile, QTextStream& out, QTextStream& err) {
    const CertificateRead read = ReadReceivedCertificate(pdfFile);
    if (!read.Done()) {
        Tell(err, CertificateReceive::tr("cannot read the certificate \"%1\": %2")
                      .arg(pdfFile, read.Reason()));
        return ExitFailed;
    }
    TellCuts(err, read.Value());
    // Cut-field warnings go to err first, so out holds only the record's JSON.
    out << TerminalJson(read.Value().recordText);
    out.flush();
    return ExitDone;
}

int RunPassOn(const QString& pdfFile, const QString& registerFile, QTextStream& out,
              QTextStream& err) {
    const CertificateRead read = ReadReceivedCertificate(pdfFile);
    if (!read.Done()) {
        Tell(err, CertificateReceive::tr("cannot read the certificate \"%1\": %2")
                      .arg(pdfFile, read.Reason()));
        return ExitFailed;
    }
    app::Settings settings;
    // Settings come from the register's folder, so the keeper profile used is the one kept beside
    // that register.
    settings.context.dataFolder = QFileInfo(registerFile).absolutePath();
    app::LoadSettings(settings);
    // The next record is built from the received one, the keeper profile, and a source worked out
    // from the certificate, the register and today's date. It is written out as template text that
    // names this tool's version.
    const CertificateRecord record =
        form::PassOnRecord(read.Value().record, settings.keeper,
                           PassOnSourceFor(read.Value(), registerFile, platform::Now().date()));
    out << TerminalJson(TemplateText(record, ToolVersion()));
    out.flush();
    return ExitDone;
}
