#include "pdf/CertificateParts.h"
#include "pdf/CertificateTexts.h"
#include "pdf/modPDF_Basics.h"
#include "pdf/modPDF_Forms_A.h"

#include "app/Maker.h"
#include "app/modGolbalVariables.h"
#include "platform/Clock.h"
#include "platform/DebugLog.h"

#include <QCoreApplication>
#include <QDir>

namespace modPDF_Forms_A {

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

PdfOutcome savePreview(const platform::PdfDocument& document, const QDateTime& time) {
    const QString folder = modGolbalVariables::ProgrammTempPath;
    if (folder.isEmpty()) {
        const QString reason = QCoreApplication::translate(
            "CertificateForm", "There is no temporary folder for previews.");
        platform::debugLog(QStringLiteral("PDF: cannot save the preview: %1").arg(reason));
        return {PdfStatus::Failed, {}, reason};
    }
    // Another copy of Tesselo that quit may have removed the shared folder.
    // When it cannot be made, the save below fails and says why.
    QDir().mkpath(folder);
    PdfOutcome outcome =
        modPDF_Basics::PDF_SaveToFile(document, QDir(folder).filePath(PreviewName(time)));
    if (outcome.status == PdfStatus::Saved) {
        outcome.opened = modPDF_Basics::PDF_OpenSaved(outcome.file);
    }
    return outcome;
}

} // namespace

platform::PdfDocument CertificateDocument(const clsStructure& record, bool draft) {
    platform::PdfDocument document = newDocument();
    platform::Graphics& g = document.graphics();
    g.FontName = QStringLiteral("Arial");

    modPDF_Basics::PDF_InitVariables();
    modPDF_Basics::PDF_MakeFoldingsMarks(g, false);
    CertificateParts::drawFrame(g);
    CertificateParts::drawHeading(g, record);
    CertificateParts::drawAnimals(g, record);
    CertificateParts::drawOrigin(g, record);
    CertificateParts::drawSignature(g, record);
    CertificateParts::drawFooter(g);
    if (draft) {
        // Last, so that it lies over everything.
        modPDF_Basics::PDF_Watermark(g);
    }
    return document;
}

PdfOutcome PDF_Form_COO_01(const QString& /*fileName*/, const QString& folder,
                           const clsStructure& record, bool draft,
                           const modPDF_Basics::BeforeSave& beforeSave) {
    const platform::PdfDocument document = CertificateDocument(record, draft);
    const QDateTime time = platform::now();
    if (draft) {
        return savePreview(document, time);
    }
    return modPDF_Basics::PDF_SaveDocument(document, FinalCertificateName(record, time), folder,
                                           beforeSave);
}

} // namespace modPDF_Forms_A
