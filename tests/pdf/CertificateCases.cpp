/*
 * Builds the named certificate cases whose drawing-operation logs are compared with golden files,
 * and maps a case name to its log file. Each case pairs a record with a draft flag. Most records
 * come from TestValuesRecord or OriginRecord, one comes from EmptyRecord, and two are edited
 * copies of the test values. GoldenLogFile joins TESSELO_GOLDEN_DIR with the case name and the
 * .log extension.
 */
#include "CertificateCases.h"

#include "CertificateFixtures.h"

#include <QDir>

namespace {

// Appends words times times, then trims the trailing space that the words end with. With times 0
// the result is an empty string.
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
    numberWithoutMarking.markingIndividualNo = QStringLiteral("941000012345678");

    // Fills the widest fields with repeated mixed Latin, Czech, Polish and Greek text, so the log
    // records how long text is laid out. For example, the remark gets 20 copies and the species
    // 10.
    CertificateRecord longTexts = values;
    const QString words = QStringLiteral("Hauptstraße 12, Dvořák Łódź Ελληνικά ");
    longTexts.newOwner.name = repeated(words, 4);
    longTexts.newOwner.line1 = repeated(words, 3);
    longTexts.previousOwner.name = repeated(words, 4);
    longTexts.species = repeated(words, 10);
    longTexts.commonName = repeated(words, 10);
    longTexts.specificCharacteristics = repeated(words, 10);
    longTexts.parentMaleMarking = repeated(words, 5);
    longTexts.remark = repeated(words, 20);
    longTexts.certificatePlace = repeated(words, 5);

    // Each name becomes a golden file name, so names must stay unique and unchanged.
    // own-breeding-draft differs from own-breeding only by its draft flag.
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
