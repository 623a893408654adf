#include "TestRecords.h"

clsStructure TestValuesRecord() {
    clsStructure r;
    r.OwnerNewAddress.Name = QStringLiteral("Maximilian Mustermann");
    r.OwnerNewAddress.Address_1 = QStringLiteral("Kleiner Werg 14");
    r.OwnerNewAddress.Address_2 = QStringLiteral("12345 Musterstadt");
    r.OwnerNewAddress.Address_3 = QStringLiteral("Germany");
    r.OwnerPreviousAddress.Name = QStringLiteral("Renate Sample");
    r.OwnerPreviousAddress.Address_1 = QStringLiteral("Lindenstrasse 1234");
    r.OwnerPreviousAddress.Address_2 = QStringLiteral("12345 Bielefeld");
    r.OwnerPreviousAddress.Address_3 = QStringLiteral("Deutschland");
    r.Species = QStringLiteral("Salamandra salamandra longirostris");
    r.CommonName = QStringLiteral("Long-Snouted Salamander");
    r.Quantity_Males = 2;
    r.Quantity_Females = 1;
    r.Quantity_Unkown = 3;
    r.Quantity_Sex = QuantityCode(2, 1, 3);
    r.Age = QStringLiteral("CB 09/2021");
    r.Size_Lenght = QStringLiteral("ca.12 - 16 cm");
    r.Weight = QStringLiteral("25 gr each");
    r.BestandbuchNr = QStringLiteral("10023 - 10028");
    r.BescheinigungsNr = QStringLiteral("HB2019/656778&213");
    r.COO_DocumentNumber = r.BescheinigungsNr;
    r.MarkingMethodIndex = 0;
    r.MarkingMethodText = QStringLiteral("marking not possible");
    r.SpecificCharacteristics = QStringLiteral("Animal 10025 is missing a leg.");
    r.OriginInt = 0;
    SetOriginFlags(r, 0);
    r.ElternKennzeichen_nicht_moeglich = false;
    r.ElternMännchenBestandsbuchNr = QStringLiteral("9044");
    r.ElternMännchenKennzeichen = QStringLiteral("marking not possible");
    r.ElternWeibchenBestandsbuchNr = QStringLiteral("9445");
    r.ElternWeibchenKennzeichen = QStringLiteral("marking not possible");
    r.Bemerkung = QStringLiteral(
        "The new owner was informed about the requirements for keeping this species.");
    r.CertificatePlace = QStringLiteral("Jerez de la Frontera, Spain");
    r.CertificateDate = QStringLiteral("16.6.2024");
    return r;
}
