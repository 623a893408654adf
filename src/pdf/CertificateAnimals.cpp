#include "pdf/CertificateGrid.h"
#include "pdf/CertificateParts.h"

using namespace certificate_grid;

namespace certificate_parts {

namespace {

// A cell of the animal block: every cell right of the first has a separator.
void animalCell(platform::Graphics& g, double c, double r, const QString& caption,
                const QString& text, double w) {
    if (c != 0) {
        separator(g, c, r);
    }
    cell(g, c, r, caption, text, w);
}

} // namespace

void drawAnimals(platform::Graphics& g, const CertificateRecord& record) {
    double r = 187.11; // 66 mm
    animalCell(g, 0, r, QStringLiteral("Scientific Name"), {}, 330);
    g.Italic = true;
    value(g, 0, r, record.Species, 330);
    g.Italic = false;
    animalCell(g, Col120mm, r, QStringLiteral("Quantity/Sex¹"), record.QuantityText, 60);
    animalCell(g, Col145mm, r, QStringLiteral("Mass"), record.Weight, 80);
    insetRule(g, r + RowHeight);

    r = 221.13; // 78 mm
    animalCell(g, 0, r, QStringLiteral("Common Name"), record.CommonName, 330);
    animalCell(g, Col120mm, r, QStringLiteral("Size"), record.SizeLength, 150);
    insetRule(g, r + RowHeight);

    r = 255.15; // 90 mm
    animalCell(g, 0, r, QStringLiteral("Age"), record.Age, 130);
    animalCell(g, Col50mm, r, QStringLiteral("Document No (CITES-No etc.)"), record.CertificateNo,
               185);
    animalCell(g, Col120mm, r, QStringLiteral("Stocklist No"), record.StockbookNo, 150);
    closingRule(g, r + RowHeight);

    r = 289.17; // 102 mm
    animalCell(g, 0, r, QStringLiteral("Marking Method"), record.MarkingMethodText, 245);
    // Row 0 is "marking not possible": an individual number would contradict it.
    animalCell(g, Col90mm, r, QStringLiteral("Individual No"),
               record.MarkingMethodIndex != 0 ? record.MarkingIndividualNo : QString(), 240);
    insetRule(g, r + RowHeight);

    r = 323.19; // 114 mm
    // 495, as the remarks: at 500 the value would run 3 points past the frame.
    animalCell(g, 0, r, QStringLiteral("Characteristics"), record.SpecificCharacteristics, 495);
    closingRule(g, r + RowHeight);
}

} // namespace certificate_parts
