/*
 * Builds certificate records for the tests. TestValuesRecord fills one fixed set of values with
 * origin row 0. OriginRecord sets another origin on top of it, and FilledRecord adds the
 * particulars of every origin. Each helper in the anonymous namespace fills one origin's fields.
 * SetOrigin sets the origin index and its flags together, so the records built here carry flags
 * that match their index.
 */
#include "TestRecords.h"

namespace {

// SetOriginFlags derives the flags from the same row, so index and flags cannot disagree in these
// records.
void SetOrigin(CertificateRecord& r, int row) {
    r.originIndex = row;
    SetOriginFlags(r, row);
}

void AddOtherBreeder(CertificateRecord& r) {
    r.breederAddress = QStringLiteral("Hans Zucht, Zuchtweg 3, Bremen");
    r.dateOfAcquisition = QStringLiteral("01.02.2023");
}

void AddImport(CertificateRecord& r) {
    r.importCountry = QStringLiteral("Ελλάδα");
    r.importDate = QStringLiteral("03.04.2019");
    r.importPermitNo = QStringLiteral("GR-77/1");
    r.importSource = QStringLiteral("W");
    r.markingMethodIndex = 2;
    r.markingMethodText = QStringLiteral("Transponder");
    r.markingIndividualNo = QStringLiteral("941000012345678");
}

void AddOldStock(CertificateRecord& r, bool ownHolding) {
    r.oldStockOwnHolding = ownHolding;
    r.oldStockSince = QStringLiteral("1979");
    r.oldStockSource = QStringLiteral("C");
    // Only old stock acquired from a previous owner gets that owner's address. The keeper's own
    // holding leaves it empty.
    if (!ownHolding) {
        r.oldStockPreviousOwnerAddress = QStringLiteral("Dvořák, Brno");
    }
}

} // namespace

CertificateRecord TestValuesRecord() {
    CertificateRecord r;
    r.newOwner.name = QStringLiteral("Maximilian Mustermann");
    r.newOwner.line1 = QStringLiteral("Kleiner Werg 14");
    r.newOwner.line2 = QStringLiteral("12345 Musterstadt");
    r.newOwner.line3 = QStringLiteral("Germany");
    r.previousOwner.name = QStringLiteral("Renate Sample");
    r.previousOwner.line1 = QStringLiteral("Lindenstrasse 1234");
    r.previousOwner.line2 = QStringLiteral("12345 Bielefeld");
    r.previousOwner.line3 = QStringLiteral("Deutschland");
    r.species = QStringLiteral("Salamandra salamandra longirostris");
    r.commonName = QStringLiteral("Long-Snouted Salamander");
    r.males = 2;
    r.females = 1;
    r.unknownSex = 3;
    // QuantityCode derives the text from the same counts of 2, 1 and 3, so the text and the counts
    // agree.
    r.quantityText = QuantityCode(2, 1, 3);
    r.age = QStringLiteral("CB 09/2021");
    r.sizeLength = QStringLiteral("ca.12 - 16 cm");
    r.weight = QStringLiteral("25 gr each");
    r.stockbookNo = QStringLiteral("10023 - 10028");
    r.certificateNo = QStringLiteral("HB2019/656778&213");
    r.documentNumber = r.certificateNo;
    r.markingMethodIndex = 0;
    r.markingMethodText = QStringLiteral("marking not possible");
    r.specificCharacteristics = QStringLiteral("Animal 10025 is missing a leg.");
    // Row 0 is the origin OriginRecord keeps unchanged for Origin::OwnBreeding.
    SetOrigin(r, 0);
    r.parentMarkingNotPossible = false;
    r.parentMaleStockbookNo = QStringLiteral("9044");
    r.parentMaleMarking = QStringLiteral("marking not possible");
    r.parentFemaleStockbookNo = QStringLiteral("9445");
    r.parentFemaleMarking = QStringLiteral("marking not possible");
    r.remark = QStringLiteral(
        "The new owner was informed about the requirements for keeping this species.");
    r.certificatePlace = QStringLiteral("Jerez de la Frontera, Spain");
    r.certificateDate = QStringLiteral("16.6.2024");
    return r;
}

CertificateRecord OriginRecord(Origin origin) {
    CertificateRecord r = TestValuesRecord();
    switch (origin) {
    case Origin::OwnBreeding:
        break;
    case Origin::OtherBreeder:
        SetOrigin(r, 1);
        AddOtherBreeder(r);
        break;
    case Origin::Import:
        SetOrigin(r, 2);
        AddImport(r);
        break;
    case Origin::OldStockOwn:
    // Both old-stock cases share row 3. Only oldStockOwnHolding and the previous owner's address
    // tell them apart.
    case Origin::OldStockPreviousOwner:
        SetOrigin(r, 3);
        AddOldStock(r, origin == Origin::OldStockOwn);
        break;
    }
    return r;
}

CertificateRecord FilledRecord(int originRow) {
    CertificateRecord r = TestValuesRecord();
    r.newOwner.line4 = QStringLiteral("Postfach 12");
    r.previousOwner.line4 = QStringLiteral("Hof 2");
    // All the particulars are added first and the origin row last, so originRow decides only the
    // index and the flags. AddImport also sets the marking to row 2, transponder, whatever row
    // follows. AddOldStock(false) fills the previous owner's address too.
    AddOtherBreeder(r);
    AddImport(r);
    AddOldStock(r, false);
    SetOrigin(r, originRow);
    return r;
}
