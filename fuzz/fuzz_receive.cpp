// A received certificate's whole path on any bytes, as the tool and the
// window take it: the file read (with its size limits) -> embedded record ->
// envelope -> template reader -> the form's rules -> the arrival in a stock
// book. A record it accepts holds only what the form takes, is written into
// an envelope again and reads back the same; a draft is never an arrival,
// and every other certificate is one, once.
#include "FuzzSupport.h"

#include "app/Version.h"
#include "form/FormModel.h"
#include "receive/ReceivedCertificate.h"
#include "record/CertificateEnvelope.h"
#include "record/TemplateFiles.h"
#include "register/CertificateRegister.h"

#include <QFile>

#include <cstddef>
#include <cstdint>

namespace {

const QDateTime ReceivedAt(QDate(2026, 12, 13), QTime(10, 0, 0));

// A new stock book now and then, so that it stays small.
QString stockBook() {
    static const QString file = ScratchFile(QStringLiteral("register.sqlite"));
    static int runs = 0;
    if (runs++ % 500 == 0) {
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
            QFile::remove(file + QLatin1String(suffix));
        }
    }
    return file;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QString pdf = ScratchFile(QStringLiteral("received.pdf"));
    WriteScratch(pdf,
                 QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    const CertificateRead read = ReadReceivedCertificate(pdf);
    if (!read.Done()) {
        if (read.Reason().isEmpty()) {
            FuzzFailure("a refusal without a reason");
        }
        return 0;
    }
    const ReceivedCertificate& certificate = read.Value();
    if (certificate.stamp.id.isNull() || !certificate.stamp.issuedAt.isValid()) {
        FuzzFailure("a record accepted without id or date");
    }
    // Through the form's rules once, the record passes them again untouched.
    form::FormModel form;
    form.Load(certificate.record);
    if (!form.CutFields().empty() || !(form.Record() == certificate.record)) {
        FuzzFailure("a received record holds more than the form takes");
    }
    const TemplateLoadResult embedded =
        ReadTemplateText(certificate.recordText, QStringLiteral("record text"));
    if (embedded.outcome.status != TemplateStatus::Done) {
        FuzzFailure("the record text does not read back");
    }
    const Result<Envelope> rewritten = ReadCertificateEnvelope(
        CertificateEnvelope(certificate.record, certificate.stamp, ProgramVersion()));
    if (!rewritten.Done() ||
        TemplateText(rewritten.Value().record, ProgramVersion()) !=
            TemplateText(certificate.record, ProgramVersion()) ||
        !(rewritten.Value().stamp == certificate.stamp)) {
        FuzzFailure("an accepted record does not survive being written again");
    }

    const QString book = stockBook();
    const ArrivalOutcome arrival = RecordArrival(book, certificate, ReceivedAt, ProgramVersion());
    if (certificate.stamp.draft) {
        if (arrival.status != ArrivalStatus::Refused || arrival.failure.reason.isEmpty()) {
            FuzzFailure("a draft was recorded as an arrival");
        }
        return 0;
    }
    if (arrival.status != ArrivalStatus::Recorded &&
        arrival.status != ArrivalStatus::AlreadyRecorded) {
        FuzzFailure("a final certificate was not recorded");
    }
    const Result<std::optional<RegisterEntry>> entry = CertificateRegister(book).EntryOf(
        certificate.stamp.id.toString(QUuid::WithoutBraces), Direction::Received);
    if (!entry.Done() || !entry.Value() || entry.Value()->id != arrival.id) {
        FuzzFailure("the arrival is not in the stock book");
    }
    const TemplateLoadResult stored = ReadTemplateText(entry.Value()->record, book);
    if (stored.outcome.status != TemplateStatus::Done) {
        FuzzFailure("the stock book's record does not read back");
    }
    return 0;
}
