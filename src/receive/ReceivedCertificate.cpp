/*
 * Reads a received certificate and records it as an arrival. ReadReceivedCertificate checks the
 * file's size, reads it as a regular file and passes the bytes to ReadReceivedCertificatePdf. That
 * function pulls out the embedded record, checks its envelope and runs it through FormModel.
 * RecordArrival then refuses drafts and hands the rest to the register, translating its answer
 * into an ArrivalStatus. Each refusal goes through Refused, which logs the technical detail and
 * returns only the keeper's reason.
 */
#include "receive/ReceivedCertificate.h"

#include "form/FormModel.h"
#include "platform/DebugLog.h"
#include "platform/RegularFile.h"
#include "platform/pdf/PdfEmbeddedFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The texts a keeper reads, for the translations.
struct ReceiveTexts {
    Q_DECLARE_TR_FUNCTIONS(ReceiveTexts)
};

// The detail goes only to the debug log; the Failure the keeper sees holds just file and reason.
CertificateRead Refused(const QString& file, const QString& reason, const QString& detail = {}) {
    platform::DebugLog(
        QStringLiteral("Receive: cannot read %1: %2%3")
            .arg(file, reason, detail.isEmpty() ? QString() : QStringLiteral(" [%1]").arg(detail)));
    return Failure{file, reason};
}

} // namespace

CertificateRead ReadReceivedCertificatePdf(const QByteArray& pdf, const QString& file) {
    const platform::EmbeddedFileRead embedded =
        platform::ReadEmbeddedFile(pdf, CertificateRecordFileName, MaxCertificateRecordBytes);
    // Each embedded-file problem is turned into a reason the keeper can read. Only None goes on to
    // read the envelope.
    switch (embedded.problem) {
    case platform::EmbeddedFileProblem::None:
        break;
    case platform::EmbeddedFileProblem::Damaged:
        return Refused(file, ReceiveTexts::tr("the file is damaged or is no PDF"), embedded.detail);
    case platform::EmbeddedFileProblem::Encrypted:
        return Refused(
            file, ReceiveTexts::tr("the PDF is encrypted; a certificate from Tesselo never is"),
            embedded.detail);
    case platform::EmbeddedFileProblem::Missing:
        return Refused(file, ReceiveTexts::tr("the PDF holds no Tesselo certificate record"));
    case platform::EmbeddedFileProblem::TooLarge:
        return Refused(file, ReceiveTexts::tr("the record in the PDF is larger than 1 MiB"));
    case platform::EmbeddedFileProblem::Ambiguous:
        return Refused(file, ReceiveTexts::tr("the PDF holds more than one Tesselo certificate "
                                              "record; a PDF reader may show another one than "
                                              "Tesselo would read"));
    }
    Result<Envelope> envelope = ReadCertificateEnvelope(embedded.data);
    if (!envelope.Done()) {
        return Refused(
            file,
            ReceiveTexts::tr("the certificate's record cannot be read: %1").arg(envelope.Reason()));
    }
    Envelope& read = envelope.Value();
    // Every rule of the form holds for a received record as for a loaded
    // template: nothing longer than a field takes reaches the stock book.
    form::FormModel form;
    form.Load(read.record);
    // The record is taken from the form, not from the envelope, so cut fields arrive as cut. The
    // text is moved out of the envelope, which is not used after this.
    return ReceivedCertificate{file, form.Record(), read.stamp, std::move(read.recordText),
                               form.CutFields()};
}

CertificateRead ReadReceivedCertificate(const QString& file) {
    const QFileInfo info(file);
    if (!info.exists()) {
        return Refused(file, ReceiveTexts::tr("the file does not exist"));
    }
    // Comparing sizes first refuses an oversized file without reading it. Entries that are not
    // files skip this check and are refused by the read below.
    if (info.isFile() && info.size() > MaxCertificatePdfBytes) {
        return Refused(file, ReceiveTexts::tr("the file is larger than 20 MiB"));
    }
    // Refuses folders, pipes and devices, and a file grown past the limit.
    const Result<QByteArray> read = platform::ReadRegularFile(file, MaxCertificatePdfBytes);
    if (!read.Done()) {
        return Refused(file, read.Reason());
    }
    return ReadReceivedCertificatePdf(read.Value(), file);
}

ArrivalOutcome RecordArrival(const QString& registerFile, const ReceivedCertificate& certificate,
                             const QDateTime& receivedAt, const QString& version) {
    // A draft is refused before any folder is made or the register is touched.
    if (certificate.stamp.draft) {
        return {ArrivalStatus::Refused,
                {certificate.file,
                 ReceiveTexts::tr(
                     "it is a draft preview, not an issued certificate; ask the previous owner "
                     "for the final certificate")},
                0};
    }
    // The data folder may not exist yet when the window never ran.
    QDir().mkpath(QFileInfo(registerFile).absolutePath());
    const Result<AddedOnce> recorded =
        RecordReceivedCertificate(registerFile, certificate.record, certificate.file, receivedAt,
                                  certificate.stamp.id.toString(QUuid::WithoutBraces), version);
    if (!recorded.Done()) {
        return {ArrivalStatus::Failed, recorded.Problem(), 0};
    }
    const AddedOnce& added = recorded.Value();
    switch (added.how) {
    case AddedOnce::How::IssuedHere:
        // This refusal still carries the entry's id: the departure this book recorded.
        return {ArrivalStatus::Refused,
                {certificate.file,
                 ReceiveTexts::tr("this stock book issued the certificate itself (it is one of "
                                  "your departures), so it is no arrival")},
                added.id};
    case AddedOnce::How::AlreadyRecorded:
        // Receiving a certificate again is no error; the id names the earlier entry.
        return {ArrivalStatus::AlreadyRecorded, {}, added.id};
    case AddedOnce::How::Added:
        break;
    }
    return {ArrivalStatus::Recorded, {}, added.id};
}
