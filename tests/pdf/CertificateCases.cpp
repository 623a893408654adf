#include "CertificateCases.h"

#include "CertificateFixtures.h"

#include <QDir>

namespace {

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
        {QStringLiteral("other-breeder"), OriginRecord(Origin::OtherBreeder), false},
        {QStringLiteral("import"), OriginRecord(Origin::Import), false},
        {QStringLiteral("old-stock-own"), OriginRecord(Origin::OldStockOwn), false},
        {QStringLiteral("old-stock-previous-owner"), OriginRecord(Origin::OldStockPreviousOwner),
         false},
        {QStringLiteral("long-texts"), longTexts, false},
    };
}

QString GoldenLogFile(const QString& caseName) {
    return QDir(QStringLiteral(TESSELO_GOLDEN_DIR)).filePath(caseName + QStringLiteral(".log"));
}
