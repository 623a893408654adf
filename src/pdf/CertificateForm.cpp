#include "pdf/Certificate.h"
#include "pdf/CertificateParts.h"
#include "pdf/CertificateTexts.h"
#include "pdf/DrawingHelpers.h"

#include "app/Maker.h"

namespace pdf {

namespace {

platform::PdfDocument newDocument() {
    platform::PdfDocument document;
    document.Title = QStringLiteral("Certificate of Origin");
    document.Subject = QStringLiteral("PDF - Certificate of Origin");
    document.Keywords = QStringLiteral("Scalebook");
    document.Creator = CertificateTexts::ProductName;
    document.Author = Maker::Name;
    return document;
}

} // namespace

platform::PdfDocument CertificateDocument(const CertificateRecord& record, bool draft,
                                          const QString& version) {
    platform::PdfDocument document = newDocument();
    platform::Graphics& g = document.graphics();
    g.FontName = QStringLiteral("Arial");

    pdf::DrawFoldingMarks(g, false);
    CertificateParts::drawFrame(g);
    CertificateParts::drawHeading(g, record);
    CertificateParts::drawAnimals(g, record);
    CertificateParts::drawOrigin(g, record);
    CertificateParts::drawSignature(g, record);
    CertificateParts::drawFooter(g, version);
    if (draft) {
        // Last, so that it lies over everything.
        pdf::DrawDraftWatermark(g);
    }
    return document;
}

} // namespace pdf
