#include "pdf/Certificate.h"
#include "pdf/CertificateParts.h"
#include "pdf/CertificateTexts.h"
#include "pdf/DrawingHelpers.h"

#include "app/Maker.h"
#include "platform/Clock.h"

#include <QStringList>

namespace pdf {

namespace {

// Only what a document property can hold: no control characters, no halves
// of a character.
QString printable(const QString& text) {
    QString kept;
    for (const char32_t c : text.trimmed().toUcs4()) {
        if (QChar::isPrint(c) && !QChar::isSurrogate(c)) {
            kept += QString::fromUcs4(&c, 1);
        }
    }
    return kept;
}

// Keywords: what a search for the file would name, the species first.
QString keywordsOf(const CertificateRecord& record) {
    const QString species = printable(record.Species);
    return species.isEmpty() ? QStringLiteral("Certificate of Origin")
                             : species + QStringLiteral(", Certificate of Origin");
}

// The properties a viewer shows (the new owner in the title, the species as
// subject), and the record the certificate carries.
platform::PdfDocument newDocument(const CertificateRecord& record, const CertificateStamp& stamp,
                                  const QString& version) {
    const QString title = QStringLiteral("Certificate of Origin");
    const QString owner = printable(record.NewOwner.Name.text());
    const QString species = printable(record.Species);
    platform::PdfDocument document;
    document.Title = owner.isEmpty() ? title : title + QStringLiteral(" – ") + owner;
    document.Subject = species.isEmpty() ? title : species;
    document.Keywords = keywordsOf(record);
    document.Creator = certificate_texts::ProductName;
    document.Author = maker::Name;
    document.CreationDate = stamp.issuedAt;
    document.Attachment =
        platform::PdfAttachment{CertificateRecordFileName, CertificateRecordMimeType,
                                QStringLiteral("The certificate's record, readable by Tesselo"),
                                CertificateEnvelope(record, stamp, version), stamp.issuedAt};
    return document;
}

} // namespace

platform::PdfDocument CertificateDocument(const CertificateRecord& record, bool draft,
                                          const QString& version) {
    return CertificateDocument(record, NewCertificateStamp(platform::now(), draft), version);
}

platform::PdfDocument CertificateDocument(const CertificateRecord& record,
                                          const CertificateStamp& stamp, const QString& version) {
    const bool draft = stamp.draft;
    platform::PdfDocument document = newDocument(record, stamp, version);
    platform::Graphics& g = document.Drawing();
    g.FontName = QStringLiteral("Arial");

    pdf::DrawFoldingMarks(g, false);
    certificate_parts::drawFrame(g);
    certificate_parts::drawHeading(g, record);
    certificate_parts::drawAnimals(g, record);
    certificate_parts::drawOrigin(g, record);
    certificate_parts::drawSignature(g, record);
    certificate_parts::drawFooter(g, version);
    if (draft) {
        // Last, so that it lies over everything.
        pdf::DrawDraftWatermark(g);
    }
    return document;
}

} // namespace pdf
