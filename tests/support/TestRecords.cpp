#include "TestRecords.h"

namespace {

void SetOrigin(CertificateRecord& r, int row) {
    r.OriginIndex = row;
    SetOriginFlags(r, row);
}

void AddOtherBreeder(CertificateRecord& r) {
    r.BreederAddress = QStringLiteral("Hans Zucht, Zuchtweg 3, Bremen");
    r.DateOfAcquisition = QStringLiteral("01.02.2023");
}

void AddImport(CertificateRecord& r) {
    r.ImportCountry = QStringLiteral("Ελλάδα");
    r.ImportDate = QStringLiteral("03.04.2019");
    r.ImportPermitNo = QStringLiteral("GR-77/1");
    r.ImportSource = QStringLiteral("W");
    r.MarkingMethodIndex = 2;
    r.MarkingMethodText = QStringLiteral("Transponder");
    r.MarkingIndividualNo = QStringLiteral("941000012345678");
}

void AddOldStock(CertificateRecord& r, bool ownHolding) {
    r.OldStockOwnHolding = ownHolding;
    r.OldStockSince = QStringLiteral("1979");
    r.OldStockSource = QStringLiteral("C");
    if (!ownHolding) {
        r.OldStockPreviousOwnerAddress = QStringLiteral("Dvořák, Brno");
    }
}

} // namespace

CertificateRecord TestValuesRecord() {
    CertificateRecord r;
    r.NewOwner.Name = QStringLiteral("Maximilian Mustermann");
    r.NewOwner.Line1 = QStringLiteral("Kleiner Werg 14");
    r.NewOwner.Line2 = QStringLiteral("12345 Musterstadt");
    r.NewOwner.Line3 = QStringLiteral("Germany");
    r.PreviousOwner.Name = QStringLiteral("Renate Sample");
    r.PreviousOwner.Line1 = QStringLiteral("Lindenstrasse 1234");
    r.PreviousOwner.Line2 = QStringLiteral("12345 Bielefeld");
    r.PreviousOwner.Line3 = QStringLiteral("Deutschland");
    r.Species = QStringLiteral("Salamandra salamandra longirostris");
    r.CommonName = QStringLiteral("Long-Snouted Salamander");
    r.Males = 2;
    r.Females = 1;
    r.UnknownSex = 3;
    r.QuantityText = QuantityCode(2, 1, 3);
    r.Age = QStringLiteral("CB 09/2021");
    r.SizeLength = QStringLiteral("ca.12 - 16 cm");
    r.Weight = QStringLiteral("25 gr each");
    r.StockbookNo = QStringLiteral("10023 - 10028");
    r.CertificateNo = QStringLiteral("HB2019/656778&213");
    r.DocumentNumber = r.CertificateNo;
    r.MarkingMethodIndex = 0;
    r.MarkingMethodText = QStringLiteral("marking not possible");
    r.SpecificCharacteristics = QStringLiteral("Animal 10025 is missing a leg.");
    SetOrigin(r, 0);
    r.ParentMarkingNotPossible = false;
    r.ParentMaleStockbookNo = QStringLiteral("9044");
    r.ParentMaleMarking = QStringLiteral("marking not possible");
    r.ParentFemaleStockbookNo = QStringLiteral("9445");
    r.ParentFemaleMarking = QStringLiteral("marking not possible");
    r.Remark = QStringLiteral(
        "The new owner was informed about the requirements for keeping this species.");
    r.CertificatePlace = QStringLiteral("Jerez de la Frontera, Spain");
    r.CertificateDate = QStringLiteral("16.6.2024");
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
    case Origin::OldStockPreviousOwner:
        SetOrigin(r, 3);
        AddOldStock(r, origin == Origin::OldStockOwn);
        break;
    }
    return r;
}

CertificateRecord FilledRecord(int originRow) {
    CertificateRecord r = TestValuesRecord();
    r.NewOwner.Line4 = QStringLiteral("Postfach 12");
    r.PreviousOwner.Line4 = QStringLiteral("Hof 2");
    AddOtherBreeder(r);
    AddImport(r);
    AddOldStock(r, false);
    SetOrigin(r, originRow);
    return r;
}
