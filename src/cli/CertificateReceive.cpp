#include "cli/CertificateReceive.h"

#include "cli/CertificateBatch.h"
#include "platform/Clock.h"
#include "receive/ReceivedCertificate.h"

namespace {

QTextStream& told(QTextStream& stream) {
    return stream << QStringLiteral("tesselo-certificate: ");
}

// A field of the tab-separated line: tabs and line ends become spaces.
QString field(QString text) {
    for (QChar& c : text) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            c = QLatin1Char(' ');
        }
    }
    return text;
}

} // namespace

int RunReceiveCertificates(const QStringList& pdfFiles, const QString& registerFile,
                           QTextStream& out, QTextStream& err) {
    if (pdfFiles.isEmpty()) {
        told(err) << CertificateReceive::tr("no certificate given") << Qt::endl;
        return ExitUsage;
    }
    qsizetype failed = 0;
    for (const QString& file : pdfFiles) {
        const CertificateRead read = ReadReceivedCertificate(file);
        if (!read.done()) {
            told(err) << CertificateReceive::tr("cannot read the certificate \"%1\": %2")
                             .arg(file, read.reason())
                      << Qt::endl;
            ++failed;
            continue;
        }
        const ReceivedCertificate& certificate = read.value();
        const ArrivalOutcome arrival =
            RecordArrival(registerFile, certificate, platform::now(), ToolVersion());
        if (arrival.status == ArrivalStatus::Failed || arrival.status == ArrivalStatus::Refused) {
            told(err) << CertificateReceive::tr("cannot record the certificate \"%1\": %2")
                             .arg(file, arrival.reason)
                      << Qt::endl;
            ++failed;
            continue;
        }
        const CertificateRecord& record = certificate.record;
        out << field(file) << '\t' << field(record.Species) << '\t'
            << QuantityCode(record.Males, record.Females, record.UnknownSex) << '\t'
            << field(record.PreviousOwner.Name.text().trimmed()) << Qt::endl;
        if (arrival.status == ArrivalStatus::AlreadyRecorded) {
            told(err) << CertificateReceive::tr(
                             "the certificate \"%1\" was received before; the stock book "
                             "holds it once")
                             .arg(file)
                      << Qt::endl;
        }
    }
    if (failed > 0) {
        told(err) << CertificateReceive::tr("%1 of %2 certificates were not recorded")
                         .arg(failed)
                         .arg(pdfFiles.size())
                  << Qt::endl;
        return ExitFailed;
    }
    return ExitDone;
}

int RunPrintRecord(const QString& pdfFile, QTextStream& out, QTextStream& err) {
    const CertificateRead read = ReadReceivedCertificate(pdfFile);
    if (!read.done()) {
        told(err) << CertificateReceive::tr("cannot read the certificate \"%1\": %2")
                         .arg(pdfFile, read.reason())
                  << Qt::endl;
        return ExitFailed;
    }
    out << read.value().recordText;
    out.flush();
    return ExitDone;
}
