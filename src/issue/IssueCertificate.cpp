#include "issue/IssueCertificate.h"

#include "pdf/Certificate.h"
#include "platform/Clock.h"
#include "platform/DebugLog.h"
#include "register/CertificateRegister.h"

#include <QDir>
#include <QFileInfo>

namespace issue {

namespace {

Outcome record(const CertificateRecord& record, const QString& pdfFile, const QDateTime& time,
               const app::Context& context) {
    const QString& registerFile = context.registerFile;
    // The data folder may not exist yet when the window never ran.
    QDir().mkpath(QFileInfo(registerFile).absolutePath());
    const RegisterOutcome recorded =
        RecordIssuedCertificate(registerFile, record, pdfFile, time, context.version);
    if (!recorded.done()) {
        return Outcome::Failed(registerFile, recorded.reason);
    }
    return Outcome::Done();
}

} // namespace

Issued IssueCertificate(const CertificateRecord& record, Kind kind, Destination& destination,
                        const app::Context& context, const Opener& open) {
    const bool draft = kind == Kind::Draft;
    const platform::PdfDocument document = pdf::CertificateDocument(record, draft, context.version);
    const QDateTime time = platform::now();
    const QString name = draft ? pdf::PreviewName(time) : pdf::FinalCertificateName(record, time);

    Issued issued;
    const Choice choice = destination.Choose(name);
    switch (choice.kind) {
    case Choice::Kind::Cancelled:
        return issued;
    case Choice::Kind::Failed:
        platform::debugLog(QStringLiteral("PDF: cannot save %1: %2")
                               .arg(choice.failure.file.isEmpty() ? name : choice.failure.file,
                                    choice.failure.reason));
        issued.status = Issued::Status::Failed;
        issued.saved = choice.failure;
        return issued;
    case Choice::Kind::Path:
        break;
    }

    const platform::WriteOutcome written = document.save(choice.path);
    if (!written.written) {
        platform::debugLog(
            QStringLiteral("PDF: cannot save %1: %2").arg(choice.path, written.reason));
        issued.status = Issued::Status::Failed;
        issued.saved = Outcome::Failed(choice.path, written.reason);
        return issued;
    }
    destination.Written(choice.path);
    issued.status = Issued::Status::Saved;
    issued.file = choice.path;

    if (open) {
        issued.opened = open(choice.path);
        if (!issued.opened) {
            platform::debugLog(QStringLiteral("PDF: cannot open %1").arg(choice.path));
        }
    }
    if (!draft && !context.registerFile.isEmpty()) {
        issued.recorded = issue::record(record, choice.path, time, context);
        issued.registered = issued.recorded.done();
    }
    return issued;
}

} // namespace issue
