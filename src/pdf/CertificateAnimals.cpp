#include "pdf/CertificateGrid.h"
#include "pdf/CertificateParts.h"

using namespace certificate_grid;

namespace certificate_parts {

namespace {

// A cell of the animal block: every cell right of the first has a separator.
void AnimalCell(platform::Graphics& g, double c, double r, const QString& caption,
                const QString& text, double w) {
    if (c != 0) {
        Separator(g, c, r);
    }
    Cell(g, c, r, caption, text, w);
}

} // namespace

void DrawAnimals(platform::Graphics& g, const CertificateRecord& record) {
    double r = 187.11; // 66 mm
    AnimalCell(g, 0, r, QStringLiteral("Scientific Name"), {}, 330);
    g.italic = true;
    Value(g, 0, r, record.species, 330);
    g.italic = false;
    AnimalCell(g, Col120mm, r, QStringLiteral("Quantity/Sex¹"), record.quantityText, 60);
    AnimalCell(g, Col145mm, r, QStringLiteral("Mass"), record.weight, 80);
    InsetRule(g, r + RowHeight);

    r = 221.13; // 78 mm
    AnimalCell(g, 0, r, QStringLiteral("Common Name"), record.commonName, 330);
    AnimalCell(g, Col120mm, r, QStringLiteral("Size"), record.sizeLength, 150);
    InsetRule(g, r + RowHeight);

    r = 255.15; // 90 mm
    AnimalCell(g, 0, r, QStringLiteral("Age"), record.age, 130);
    AnimalCell(g, Col50mm, r, QStringLiteral("Document No (CITES-No etc.)"), record.certificateNo,
               185);
    AnimalCell(g, Col120mm, r, QStringLiteral("Stocklist No"), record.stockbookNo, 150);
    ClosingRule(g, r + RowHeight);

    r = 289.17; // 102 mm
    AnimalCell(g, 0, r, QStringLiteral("Marking Method"), record.markingMethodText, 245);
    // Row 0 is "marking not possible": an individual number would contradict it.
    AnimalCell(g, Col90mm, r, QStringLiteral("Individual No"),
               record.markingMethodIndex != 0 ? record.markingIndividualNo : QString(), 240);
    InsetRule(g, r + RowHeight);

    r = 323.19; // 114 mm
    // 495, as the remarks: at 500 the value would run 3 points past the frame.
    AnimalCell(g, 0, r, QStringLiteral("Characteristics"), record.specificCharacteristics, 495);
    ClosingRule(g, r + RowHeight);
}

} // namespace certificate_parts
