/*
 * A table of 47 keys drives both the template writer and the template reader. Each key pairs a
 * JSON name with the rule for when it is written and with what it carries: a record field, a
 * constant text, the program version or the origin number. The writer walks the table in order and
 * the reader looks each name up in the object, so the table's order is the file's key order. The
 * two address helpers let one table entry stand for any of an owner's five texts, chosen by a line
 * number.
 */
#include "record/TemplateFormat.h"

#include <QCoreApplication>

namespace template_format {

// The table is a function-local static, built once on the first call and shared by reference
// afterwards; C++ makes that first construction happen once even when threads call in at the same
// time.
const std::vector<Key>& TemplateKeys() {
    using P = Presence;
    using R = CertificateRecord;
    // The reader finds values only by these names, so a renamed key reads as missing in every
    // existing file and takes the reader's default. The Origin0 to Origin3 keys are written only
    // when the matching origin flag is set, so a file carries at most one origin's details.
    static const std::vector<Key> keys{
        {"ProgrammVersion", P::Always, ProgramVersion{}},
        {"FormType", P::Always, Constant{"A-01"}},
        {"FormVersion", P::Always, Constant{"1.0.0"}},
        {"FileVersion", P::Always, Constant{"1.0.1"}},
        {"OwnerNewName", P::Always, AddressField{&R::newOwner, 0}},
        {"OwnerNewAddress_1", P::WhenNotBlank, AddressField{&R::newOwner, 1}},
        {"OwnerNewAddress_2", P::WhenNotBlank, AddressField{&R::newOwner, 2}},
        {"OwnerNewAddress_3", P::WhenNotBlank, AddressField{&R::newOwner, 3}},
        {"OwnerNewAddress_4", P::WhenNotBlank, AddressField{&R::newOwner, 4}},
        {"OwnerPreviousName", P::Always, AddressField{&R::previousOwner, 0}},
        {"OwnerPreviousAddress_1", P::WhenNotBlank, AddressField{&R::previousOwner, 1}},
        {"OwnerPreviousAddress_2", P::WhenNotBlank, AddressField{&R::previousOwner, 2}},
        {"OwnerPreviousAddress_3", P::WhenNotBlank, AddressField{&R::previousOwner, 3}},
        {"OwnerPreviousAddress_4", P::WhenNotBlank, AddressField{&R::previousOwner, 4}},
        {"Species", P::Always, &R::species},
        {"CommonName", P::Always, &R::commonName},
        {"QuantityMales", P::Always, &R::males},
        {"QuantityFemales", P::Always, &R::females},
        {"QuantityUnkown", P::Always, &R::unknownSex},
        {"Size", P::Always, &R::sizeLength},
        {"Weight", P::Always, &R::weight},
        {"CertificateNo", P::Always, &R::certificateNo},
        {"Age", P::Always, &R::age},
        {"StockBookNo", P::Always, &R::stockbookNo},
        {"MarkingMethodIndex", P::Always, &R::markingMethodIndex},
        {"MarkingMethodText", P::Always, &R::markingMethodText},
        {"MarkingIndividualNo", P::Always, &R::markingIndividualNo},
        {"SpecificCharacteristics", P::Always, &R::specificCharacteristics},
        {"AnimalOrigin", P::Always, OriginNumber{}},
        {"ParentMaleStockbookNo", P::Origin0, &R::parentMaleStockbookNo},
        {"ParentFemaleStockbookNo", P::Origin0, &R::parentFemaleStockbookNo},
        {"ParentMaleMarking", P::Origin0, &R::parentMaleMarking},
        {"ParentFemaleMarking", P::Origin0, &R::parentFemaleMarking},
        {"ParentMarkingNotPossible", P::Origin0, &R::parentMarkingNotPossible},
        {"ForeignBredAddress", P::Origin1, &R::breederAddress},
        {"ForeignBredDatOfPurchase", P::Origin1, &R::dateOfAcquisition},
        {"ImportCountry", P::Origin2, &R::importCountry},
        {"ImportDate", P::Origin2, &R::importDate},
        {"ImportNo", P::Origin2, &R::importPermitNo},
        {"ImportSource", P::Origin2, &R::importSource},
        {"OldStockSource", P::Origin3, &R::oldStockSource},
        {"OldStockSince", P::Origin3, &R::oldStockSince},
        {"OldStockOwnStook", P::Origin3, &R::oldStockOwnHolding},
        {"OldStockForeigAddress", P::Origin3, &R::oldStockPreviousOwnerAddress},
        {"Remark", P::Always, &R::remark},
        {"Place", P::Always, &R::certificatePlace},
        {"Date", P::Always, &R::certificateDate},
    };
    // Callers hold a reference to this static, so they must not keep iterators across changes to
    // the vector; it is never changed after construction.
    return keys;
}

QString AddressLine(const NameAndAddress& address, int line) {
    switch (line) {
    case 0:
        return address.name;
    case 1:
        return address.line1;
    case 2:
        return address.line2;
    case 3:
        return address.line3;
    default:
        return address.line4;
    }
}

// This mirrors AddressLine case by case, so writing and reading a line number always touch the
// same text; a number outside 0..3 sets line4.
void SetAddressLine(NameAndAddress& address, int line, const QString& text) {
    switch (line) {
    case 0:
        address.name = text;
        break;
    case 1:
        address.line1 = text;
        break;
    case 2:
        address.line2 = text;
        break;
    case 3:
        address.line3 = text;
        break;
    default:
        address.line4 = text;
        break;
    }
}

} // namespace template_format
