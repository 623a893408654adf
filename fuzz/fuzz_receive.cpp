// The reading side of a received certificate on any bytes: PDF -> embedded
// record -> envelope -> template reader. A record it accepts is written into
// an envelope again, which reads back to the same stamp and to a record a
// template holds the same (a template keeps only the chosen origin's fields).
#include "FuzzSupport.h"

#include "app/Globals.h"
#include "receive/ReceivedCertificate.h"
#include "record/CertificateEnvelope.h"
#include "record/TemplateFiles.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray pdf(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const CertificateRead read = ReadReceivedCertificatePdf(pdf, QStringLiteral("fuzzed.pdf"));
    if (!read.done()) {
        if (read.reason().isEmpty()) {
            FuzzFailure("a refusal without a reason");
        }
        return 0;
    }
    const ReceivedCertificate& certificate = read.value();
    if (certificate.stamp.id.isNull() || !certificate.stamp.issuedAt.isValid()) {
        FuzzFailure("a record accepted without id or date");
    }
    const TemplateLoadResult again =
        ReadTemplateText(certificate.recordText, QStringLiteral("record text"));
    if (again.outcome.status != TemplateStatus::Done || !(again.record == certificate.record)) {
        FuzzFailure("the record text does not read back to the record");
    }
    const Result<Envelope> rewritten = ReadCertificateEnvelope(
        CertificateEnvelope(certificate.record, certificate.stamp, globals::programVersion));
    if (!rewritten.done() ||
        TemplateText(rewritten.value().record, globals::programVersion) !=
            TemplateText(certificate.record, globals::programVersion) ||
        !(rewritten.value().stamp == certificate.stamp)) {
        FuzzFailure("an accepted record does not survive being written again");
    }
    return 0;
}
