#include "record/TemplateFormat.h"

#include <QCoreApplication>

namespace template_format {

const std::vector<Key>& TemplateKeys() {
    using P = Presence;
    using R = CertificateRecord;
    static const std::vector<Key> keys{
        {"ProgrammVersion", P::Always, ProgramVersion{}},
        {"FormType", P::Always, Constant{"A-01"}},
        {"FormVersion", P::Always, Constant{"1.0.0"}},
        {"FileVersion", P::Always, Constant{"1.0.1"}},
        {"OwnerNewName", P::Always, AddressField{&R::NewOwner, 0}},
        {"OwnerNewAddress_1", P::WhenNotBlank, AddressField{&R::NewOwner, 1}},
        {"OwnerNewAddress_2", P::WhenNotBlank, AddressField{&R::NewOwner, 2}},
        {"OwnerNewAddress_3", P::WhenNotBlank, AddressField{&R::NewOwner, 3}},
        {"OwnerNewAddress_4", P::WhenNotBlank, AddressField{&R::NewOwner, 4}},
        {"OwnerPreviousName", P::Always, AddressField{&R::PreviousOwner, 0}},
        {"OwnerPreviousAddress_1", P::WhenNotBlank, AddressField{&R::PreviousOwner, 1}},
        {"OwnerPreviousAddress_2", P::WhenNotBlank, AddressField{&R::PreviousOwner, 2}},
        {"OwnerPreviousAddress_3", P::WhenNotBlank, AddressField{&R::PreviousOwner, 3}},
        {"OwnerPreviousAddress_4", P::WhenNotBlank, AddressField{&R::PreviousOwner, 4}},
        {"Species", P::Always, &R::Species},
        {"CommonName", P::Always, &R::CommonName},
        {"QuantityMales", P::Always, &R::Males},
        {"QuantityFemales", P::Always, &R::Females},
        {"QuantityUnkown", P::Always, &R::UnknownSex},
        {"Size", P::Always, &R::SizeLength},
        {"Weight", P::Always, &R::Weight},
        {"CertificateNo", P::Always, &R::CertificateNo},
        {"Age", P::Always, &R::Age},
        {"StockBookNo", P::Always, &R::StockbookNo},
        {"MarkingMethodIndex", P::Always, &R::MarkingMethodIndex},
        {"MarkingMethodText", P::Always, &R::MarkingMethodText},
        {"MarkingIndividualNo", P::Always, &R::MarkingIndividualNo},
        {"SpecificCharacteristics", P::Always, &R::SpecificCharacteristics},
        {"AnimalOrigin", P::Always, OriginNumber{}},
        {"ParentMaleStockbookNo", P::Origin0, &R::ParentMaleStockbookNo},
        {"ParentFemaleStockbookNo", P::Origin0, &R::ParentFemaleStockbookNo},
        {"ParentMaleMarking", P::Origin0, &R::ParentMaleMarking},
        {"ParentFemaleMarking", P::Origin0, &R::ParentFemaleMarking},
        {"ParentMarkingNotPossible", P::Origin0, &R::ParentMarkingNotPossible},
        {"ForeignBredAddress", P::Origin1, &R::BreederAddress},
        {"ForeignBredDatOfPurchase", P::Origin1, &R::DateOfAcquisition},
        {"ImportCountry", P::Origin2, &R::ImportCountry},
        {"ImportDate", P::Origin2, &R::ImportDate},
        {"ImportNo", P::Origin2, &R::ImportPermitNo},
        {"ImportSource", P::Origin2, &R::ImportSource},
        {"OldStockSource", P::Origin3, &R::OldStockSource},
        {"OldStockSince", P::Origin3, &R::OldStockSince},
        {"OldStockOwnStook", P::Origin3, &R::OldStockOwnHolding},
        {"OldStockForeigAddress", P::Origin3, &R::OldStockPreviousOwnerAddress},
        {"Remark", P::Always, &R::Remark},
        {"Place", P::Always, &R::CertificatePlace},
        {"Date", P::Always, &R::CertificateDate},
    };
    return keys;
}

QString AddressLine(const NameAndAddress& address, int line) {
    switch (line) {
    case 0:
        return address.Name;
    case 1:
        return address.Line1;
    case 2:
        return address.Line2;
    case 3:
        return address.Line3;
    default:
        return address.Line4;
    }
}

void SetAddressLine(NameAndAddress& address, int line, const QString& text) {
    switch (line) {
    case 0:
        address.Name = text;
        break;
    case 1:
        address.Line1 = text;
        break;
    case 2:
        address.Line2 = text;
        break;
    case 3:
        address.Line3 = text;
        break;
    default:
        address.Line4 = text;
        break;
    }
}

} // namespace template_format
