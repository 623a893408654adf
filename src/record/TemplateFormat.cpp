#include "record/TemplateFormat.h"

#include <QCoreApplication>

namespace TemplateFormat {

platform::FileType FileType() {
    return {QCoreApplication::translate("TemplateFiles", "Tesselo Type-A/tslx"),
            QStringLiteral("tslx")};
}

const std::vector<Key>& TemplateKeys() {
    using P = Presence;
    using R = clsStructure;
    static const std::vector<Key> keys{
        {"ProgrammVersion", P::Always, ProgramVersion{}},
        {"FormType", P::Always, Constant{"A-01"}},
        {"FormVersion", P::Always, Constant{"1.0.0"}},
        {"FileVersion", P::Always, Constant{"1.0.1"}},
        {"OwnerNewName", P::Always, AddressField{&R::OwnerNewAddress, 0}},
        {"OwnerNewAddress_1", P::WhenNotBlank, AddressField{&R::OwnerNewAddress, 1}},
        {"OwnerNewAddress_2", P::WhenNotBlank, AddressField{&R::OwnerNewAddress, 2}},
        {"OwnerNewAddress_3", P::WhenNotBlank, AddressField{&R::OwnerNewAddress, 3}},
        {"OwnerNewAddress_4", P::WhenNotBlank, AddressField{&R::OwnerNewAddress, 4}},
        {"OwnerPreviousName", P::Always, AddressField{&R::OwnerPreviousAddress, 0}},
        {"OwnerPreviousAddress_1", P::WhenNotBlank, AddressField{&R::OwnerPreviousAddress, 1}},
        {"OwnerPreviousAddress_2", P::WhenNotBlank, AddressField{&R::OwnerPreviousAddress, 2}},
        {"OwnerPreviousAddress_3", P::WhenNotBlank, AddressField{&R::OwnerPreviousAddress, 3}},
        {"OwnerPreviousAddress_4", P::WhenNotBlank, AddressField{&R::OwnerPreviousAddress, 4}},
        {"Species", P::Always, &R::Species},
        {"CommonName", P::Always, &R::CommonName},
        {"QuantityMales", P::Always, &R::Quantity_Males},
        {"QuantityFemales", P::Always, &R::Quantity_Females},
        {"QuantityUnkown", P::Always, &R::Quantity_Unkown},
        {"Size", P::Always, &R::Size_Lenght},
        {"Weight", P::Always, &R::Weight},
        {"CertificateNo", P::Always, &R::BescheinigungsNr},
        {"Age", P::Always, &R::Age},
        {"StockBookNo", P::Always, &R::BestandbuchNr},
        {"MarkingMethodIndex", P::Always, &R::MarkingMethodIndex},
        {"MarkingMethodText", P::Always, &R::MarkingMethodText},
        {"MarkingIndividualNo", P::Always, &R::MarkingIndividualNo},
        {"SpecificCharacteristics", P::Always, &R::SpecificCharacteristics},
        {"AnimalOrigin", P::Always, OriginNumber{}},
        {"ParentMaleStockbookNo", P::Origin0, &R::ElternMännchenBestandsbuchNr},
        {"ParentFemaleStockbookNo", P::Origin0, &R::ElternWeibchenBestandsbuchNr},
        {"ParentMaleMarking", P::Origin0, &R::ElternMännchenKennzeichen},
        {"ParentFemaleMarking", P::Origin0, &R::ElternWeibchenKennzeichen},
        {"ParentMarkingNotPossible", P::Origin0, &R::ElternKennzeichen_nicht_moeglich},
        {"ForeignBredAddress", P::Origin1, &R::FremdNachzuchtAnschrift},
        {"ForeignBredDatOfPurchase", P::Origin1, &R::FremdNachzuchtErwerbsdatum},
        {"ImportCountry", P::Origin2, &R::Einfuhrland},
        {"ImportDate", P::Origin2, &R::EinfuhrDatum},
        {"ImportNo", P::Origin2, &R::EinfuhrGenehmigungsnummer},
        {"ImportSource", P::Origin2, &R::EinfuhrSource},
        {"OldStockSource", P::Origin3, &R::AltbesitzSource},
        {"OldStockSince", P::Origin3, &R::AltbesitzSeit},
        {"OldStockOwnStook", P::Origin3, &R::EigernerAltbesitz},
        {"OldStockForeigAddress", P::Origin3, &R::AltbesitzFremdAdresse},
        {"Remark", P::Always, &R::Bemerkung},
        {"Place", P::Always, &R::CertificatePlace},
        {"Date", P::Always, &R::CertificateDate},
    };
    return keys;
}

QString AddressLine(const sAddress& address, int line) {
    switch (line) {
    case 0:
        return address.Name;
    case 1:
        return address.Address_1;
    case 2:
        return address.Address_2;
    case 3:
        return address.Address_3;
    default:
        return address.Address_4;
    }
}

void SetAddressLine(sAddress& address, int line, const QString& text) {
    switch (line) {
    case 0:
        address.Name = text;
        break;
    case 1:
        address.Address_1 = text;
        break;
    case 2:
        address.Address_2 = text;
        break;
    case 3:
        address.Address_3 = text;
        break;
    default:
        address.Address_4 = text;
        break;
    }
}

} // namespace TemplateFormat
