/*
 * Turns a record into a saved certificate in two steps. Prepare stamps the certificate and renders
 * its PDF without touching shared state. Finish asks the destination for a path, writes the file,
 * completes the register entry and opens it. A pending register entry is created before the write
 * and completed only after the write succeeds. Every failure passes through Failed, which logs it
 * and returns a Failed result.
 */
#include "issue/IssueCertificate.h"

#include "pdf/Certificate.h"
#include "platform/Clock.h"
#include "platform/DebugLog.h"
#include "register/PendingCertificate.h"

#include <QUuid>

#include <optional>

namespace issue {

namespace {

// named: what the log calls the file when the failure names none.
Issued Failed(const Failure& failure, const QString& named = {}) {
    // The log names the failure's file, or the fallback named when the failure has none.
    platform::DebugLog(QStringLiteral("PDF: cannot save %1: %2")
                           .arg(failure.file.isEmpty() ? named : failure.file, failure.reason));
    Issued issued;
    issued.status = Issued::Status::Failed;
    issued.saved = Outcome(failure);
    return issued;
}

} // namespace

Prepared Prepare(const CertificateRecord& record, Kind kind, const QString& version) {
    const CertificateStamp stamp = NewCertificateStamp(platform::Now(), kind == Kind::Draft);
    const platform::PdfDocument document = pdf::CertificateDocument(record, stamp, version);
    return {record, stamp, document.Render()};
}

Issued Finish(const Prepared& certificate, Destination& destination, const app::Context& context,
              const Opener& open) {
    const CertificateRecord& record = certificate.record;
    const bool draft = certificate.stamp.draft;
    const QDateTime& time = certificate.stamp.issuedAt;
    // A draft is named after the time alone; a final certificate after the record and the time.
    const QString name = draft ? pdf::PreviewName(time) : pdf::FinalCertificateName(record, time);

    const Choice choice = destination.Choose(name);
    switch (choice.kind) {
    case Choice::Kind::Cancelled:
        // The default Issued has status Cancelled, with nothing written.
        return {};
    case Choice::Kind::Failed:
        return Failed(choice.failure, name);
    case Choice::Kind::Path:
        break;
    }
    // A render failure is reported only once a path is chosen, so the failure names that path.
    if (!certificate.pdf.Done()) {
        return Failed({choice.path, certificate.pdf.Reason()});
    }

    std::optional<PendingCertificate> entry;
    // Drafts, and a context with an empty register path, get no entry.
    if (!draft && !context.registerFile.isEmpty()) {
        entry.emplace(context.registerFile, record, choice.path, time, context.version,
                      certificate.stamp.id.toString(QUuid::WithoutBraces));
    }
    const Outcome written = destination.Write(choice.path, certificate.pdf.Value());
    if (!written.Done()) {
        return Failed({choice.path, written.Reason()}); // the pending entry goes with entry
    }
    destination.Written(choice.path);

    Issued issued;
    issued.status = Issued::Status::Saved;
    issued.file = choice.path;
    if (entry) {
        const Outcome recorded = entry->Complete(certificate.fromArrival);
        // A failed registration does not undo the save: the status stays Saved, and the reason
        // goes into recorded.
        issued.registered = recorded.Done();
        if (!issued.registered) {
            issued.recorded = Outcome::Failed(context.registerFile, recorded.Reason());
        }
    }
    if (open) {
        // A viewer that fails to open the file is only logged; the status is unchanged.
        issued.opened = open(choice.path);
        if (!issued.opened) {
            platform::DebugLog(QStringLiteral("PDF: cannot open %1").arg(choice.path));
        }
    }
    return issued;
}

Issued IssueCertificate(const CertificateRecord& record, Kind kind, Destination& destination,
                        const app::Context& context, const Opener& open, qint64 fromArrival) {
    Prepared prepared = Prepare(record, kind, context.version);
    // Set after Prepare because Prepare does not take the arrival.
    prepared.fromArrival = fromArrival;
    return Finish(prepared, destination, context, open);
}

} // namespace issue
