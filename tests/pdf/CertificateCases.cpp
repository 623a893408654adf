#include "CertificateCases.h"

#include "CertificateFixtures.h"

#include <QDir>

namespace {

CertificateRecord withOrigin(CertificateRecord record, int origin) {
    record.OriginIndex = origin;
    SetOriginFlags(record, origin);
    return record;
}

QString repeated(const QString& words, int times) {
    QString text;
    for (int i = 0; i < times; ++i) {
        text += words;
    }
    return text.trimmed();
}

} // namespace

std::vector<CertificateCase> CertificateCases() {
    const CertificateRecord values = TestValuesRecord();

    // Marking row 0 draws no individual number, whatever the record holds.
    CertificateRecord numberWithoutMarking = values;
    numberWithoutMarking.MarkingIndividualNo = QStringLiteral("941000012345678");

    CertificateRecord otherBreeder = withOrigin(values, 1);
    otherBreeder.BreederAddress = QStringLiteral("Hans Zucht, Zuchtweg 3, Bremen");
    otherBreeder.DateOfAcquisition = QStringLiteral("01.02.2023");

    CertificateRecord import = withOrigin(values, 2);
    import.ImportCountry = QStringLiteral("Ελλάδα");
    import.ImportDate = QStringLiteral("03.04.2019");
    import.ImportPermitNo = QStringLiteral("GR-77/1");
    import.ImportSource = QStringLiteral("W");
    import.MarkingMethodIndex = 2;
    import.MarkingMethodText = QStringLiteral("Transponder");
    import.MarkingIndividualNo = QStringLiteral("941000012345678");

    CertificateRecord oldStockOwn = withOrigin(values, 3);
    oldStockOwn.OldStockOwnHolding = true;
    oldStockOwn.OldStockSince = QStringLiteral("1979");
    oldStockOwn.OldStockSource = QStringLiteral("C");

    CertificateRecord oldStockPrevious = oldStockOwn;
    oldStockPrevious.OldStockOwnHolding = false;
    oldStockPrevious.OldStockPreviousOwnerAddress = QStringLiteral("Dvořák, Brno");

    CertificateRecord longTexts = values;
    const QString words = QStringLiteral("Hauptstraße 12, Dvořák Łódź Ελληνικά ");
    longTexts.NewOwner.Name = repeated(words, 4);
    longTexts.NewOwner.Line1 = repeated(words, 3);
    longTexts.PreviousOwner.Name = repeated(words, 4);
    longTexts.Species = repeated(words, 10);
    longTexts.CommonName = repeated(words, 10);
    longTexts.SpecificCharacteristics = repeated(words, 10);
    longTexts.ParentMaleMarking = repeated(words, 5);
    longTexts.Remark = repeated(words, 20);
    longTexts.CertificatePlace = repeated(words, 5);

    return {
        {QStringLiteral("empty"), EmptyRecord(), false},
        {QStringLiteral("own-breeding"), values, false},
        {QStringLiteral("own-breeding-draft"), values, true},
        {QStringLiteral("number-without-marking"), numberWithoutMarking, false},
        {QStringLiteral("other-breeder"), otherBreeder, false},
        {QStringLiteral("import"), import, false},
        {QStringLiteral("old-stock-own"), oldStockOwn, false},
        {QStringLiteral("old-stock-previous-owner"), oldStockPrevious, false},
        {QStringLiteral("long-texts"), longTexts, false},
    };
}

QString GoldenLogFile(const QString& caseName) {
    return QDir(QStringLiteral(TESSELO_GOLDEN_DIR)).filePath(caseName + QStringLiteral(".log"));
}
