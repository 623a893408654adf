#include "pdf/Certificate.h"
#include "pdf/CertificateParts.h"
#include "pdf/CertificateTexts.h"
#include "pdf/DrawingHelpers.h"

#include "platform/Clock.h"

#include <QStringList>

namespace pdf {

namespace {

// Only what a document property can hold: no control characters, no halves
// of a character.
QString Printable(const QString& text) {
    QString kept;
    for (const char32_t c : text.trimmed().toUcs4()) {
        if (QChar::isPrint(c) && !QChar::isSurrogate(c)) {
            kept += QString::fromUcs4(&c, 1);
        }
    }
    return kept;
}

// Keywords: what a search for the file would name, the species first.
QString KeywordsOf(const CertificateRecord& record) {
    const QString species = Printable(record.species);
    return species.isEmpty() ? QStringLiteral("Certificate of Origin")
                             : species + QStringLiteral(", Certificate of Origin");
}

// The properties a viewer shows (the new owner in the title, the species as
// subject), and the record the certificate carries.
platform::PdfDocument NewDocument(const CertificateRecord& record, const CertificateStamp& stamp,
                                  const QString& version) {
    const QString title = QStringLiteral("Certificate of Origin");
    const QString owner = Printable(record.newOwner.name.Text());
    const QString species = Printable(record.species);
    platform::PdfDocument document;
    document.title = owner.isEmpty() ? title : title + QStringLiteral(" – ") + owner;
    document.subject = species.isEmpty() ? title : species;
    document.keywords = KeywordsOf(record);
    document.creator = certificate_texts::ProductName;
    // The keeper who issues the certificate, not the makers of the program.
    document.author = Printable(record.previousOwner.name.Text());
    document.creationDate = stamp.issuedAt;
    document.attachment =
        platform::PdfAttachment{CertificateRecordFileName, CertificateRecordMimeType,
                                QStringLiteral("The certificate's record, readable by Tesselo"),
                                CertificateEnvelope(record, stamp, version), stamp.issuedAt};
    return document;
}

} // namespace

platform::PdfDocument CertificateDocument(const CertificateRecord& record, bool draft,
                                          const QString& version) {
    return CertificateDocument(record, NewCertificateStamp(platform::Now(), draft), version);
}

platform::PdfDocument CertificateDocument(const CertificateRecord& record,
                                          const CertificateStamp& stamp, const QString& version) {
    const bool draft = stamp.draft;
    platform::PdfDocument document = NewDocument(record, stamp, version);
    platform::Graphics& g = document.Drawing();
    g.fontName = QStringLiteral("Arial");

    pdf::DrawFoldingMarks(g, false);
    certificate_parts::DrawFrame(g);
    certificate_parts::DrawHeading(g, record);
    certificate_parts::DrawAnimals(g, record);
    certificate_parts::DrawOrigin(g, record);
    certificate_parts::DrawSignature(g, record);
    certificate_parts::DrawFooter(g, version);
    if (draft) {
        // Last, so that it lies over everything.
        pdf::DrawDraftWatermark(g);
    }
    return document;
}

} // namespace pdf
