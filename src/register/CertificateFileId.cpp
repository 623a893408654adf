/*
 * Tells whether a PDF carries a given certificate id. It reads the file up to the size limit,
 * takes out its embedded JSON record, reads that as an envelope and compares the envelope's stamp
 * id. Any step that fails answers false.
 */
#include "register/CertificateFileId.h"

#include "platform/RegularFile.h"
#include "platform/pdf/PdfEmbeddedFile.h"
#include "record/CertificateEnvelope.h"

#include <QUuid>

bool FileCarriesCertificate(const QString& file, const QString& certificateId) {
    // A text that is no UUID gives a null id and an immediate false.
    const QUuid id = QUuid::fromString(certificateId);
    if (id.isNull()) {
        return false;
    }
    const Result<QByteArray> pdf = platform::ReadRegularFile(file, MaxCertificatePdfBytes);
    if (!pdf.Done()) {
        return false;
    }
    const platform::EmbeddedFileRead embedded = platform::ReadEmbeddedFile(
        pdf.Value(), CertificateRecordFileName, MaxCertificateRecordBytes);
    if (embedded.problem != platform::EmbeddedFileProblem::None) {
        return false;
    }
    const Result<Envelope> envelope = ReadCertificateEnvelope(embedded.data);
    return envelope.Done() && envelope.Value().stamp.id == id;
}
