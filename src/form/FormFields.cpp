/*
 * Holds the form's per-field rules in one table indexed by Field. Each row gives a field's key
 * name, whether it is a one-line entry or an address area, its length limit in UTF-16 units, and
 * whether a typed semicolon is refused. A compile-time check ties the order of rows to the enum,
 * so RuleOf can index the table directly. Limited applies a row's length limit without splitting a
 * surrogate pair.
 */
#include "form/FormFields.h"

namespace form {

namespace {

constexpr int NameLength = 40;
constexpr int FieldLength = 100;
// Fields with no limit of their own still get a bound in Limited: the most a line edit holds.
constexpr int NoLimit = OneLineMaximum;

// Names, species, remark and place take a typed semicolon; every other text
// entry refuses it.
constexpr std::array<FieldRule, FieldCount> Table{{
    {Field::NewOwnerName, "newOwnerName", Entry::OneLine, NameLength, false},
    {Field::NewOwnerAddress, "newOwnerAddress", Entry::Address, 0, true},
    {Field::PreviousOwnerName, "previousOwnerName", Entry::OneLine, NameLength, false},
    {Field::PreviousOwnerAddress, "previousOwnerAddress", Entry::Address, 0, true},
    {Field::Species, "species", Entry::OneLine, NoLimit, false},
    {Field::CommonName, "commonName", Entry::OneLine, NoLimit, false},
    {Field::Age, "age", Entry::OneLine, FieldLength, true},
    {Field::Size, "size", Entry::OneLine, FieldLength, true},
    {Field::Weight, "weight", Entry::OneLine, FieldLength, true},
    {Field::CertificateNo, "certificateNo", Entry::OneLine, FieldLength, true},
    {Field::StockbookNo, "stockbookNo", Entry::OneLine, FieldLength, true},
    {Field::IndividualNo, "individualNo", Entry::OneLine, FieldLength, true},
    {Field::SpecificCharacteristic, "specificCharacteristic", Entry::OneLine, FieldLength, true},
    {Field::ParentMaleStockbookNo, "parentMaleStockbookNo", Entry::OneLine, FieldLength, true},
    {Field::ParentMaleMarking, "parentMaleMarking", Entry::OneLine, FieldLength, true},
    {Field::ParentFemaleStockbookNo, "parentFemaleStockbookNo", Entry::OneLine, FieldLength, true},
    {Field::ParentFemaleMarking, "parentFemaleMarking", Entry::OneLine, FieldLength, true},
    {Field::BreederAddress, "breederAddress", Entry::OneLine, FieldLength, true},
    {Field::DateOfAcquisition, "dateOfAcquisition", Entry::OneLine, FieldLength, true},
    {Field::ImportCountry, "importCountry", Entry::OneLine, FieldLength, true},
    {Field::ImportPermitNo, "importPermitNo", Entry::OneLine, FieldLength, true},
    {Field::ImportDate, "importDate", Entry::OneLine, FieldLength, true},
    {Field::OldStockSince, "oldStockSince", Entry::OneLine, FieldLength, true},
    {Field::OldStockPreviousOwnerAddress, "oldStockPreviousOwnerAddress", Entry::OneLine,
     FieldLength, true},
    {Field::Remark, "remark", Entry::OneLine, NoLimit, false},
    {Field::Place, "place", Entry::OneLine, FieldLength, false},
    {Field::Date, "date", Entry::OneLine, FieldLength, true},
}};

constexpr bool InFieldOrder() {
    for (int index = 0; index < FieldCount; ++index) {
        if (static_cast<int>(Table[index].field) != index) {
            return false;
        }
    }
    return true;
}
// A row out of place or missing fails the build. RuleOf and FormModel's arrays rely on this when
// they index by the enumerator.
static_assert(InFieldOrder(), "the table lists every field once, in the order of Field");

} // namespace

const std::array<FieldRule, FieldCount>& FieldTable() {
    return Table;
}

const FieldRule& RuleOf(Field field) {
    return Table[static_cast<std::size_t>(field)];
}

QString Limited(Field field, const QString& text) {
    const FieldRule& rule = RuleOf(field);
    // Address rows have maxLength 0, so they must be let through here. Their limit is the line
    // rule in ProvedAddress.
    if (rule.entry == Entry::Address || text.size() <= rule.maxLength) {
        return text;
    }
    qsizetype length = rule.maxLength;
    // A character outside the basic plane is two code units; keep it whole or not at all.
    if (text.at(length - 1).isHighSurrogate()) {
        --length;
    }
    return text.left(length);
}

} // namespace form
