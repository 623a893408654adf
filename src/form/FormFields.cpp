#include "form/FormFields.h"

namespace form {

namespace {

constexpr int NameLength = 40;
constexpr int FieldLength = 100;
constexpr int NoLimit = OneLineMaximum;

// Names, species, remark and place take a typed semicolon; every other text
// entry refuses it.
constexpr std::array<FieldRule, FieldCount> Table{{
    {Field::NewOwnerName, "txtAName", Entry::OneLine, NameLength, false},
    {Field::NewOwnerAddress, "txtAAddress", Entry::Address, 0, true},
    {Field::PreviousOwnerName, "txtBName", Entry::OneLine, NameLength, false},
    {Field::PreviousOwnerAddress, "txtBAddress", Entry::Address, 0, true},
    {Field::Species, "txtSpecies", Entry::OneLine, NoLimit, false},
    {Field::CommonName, "txtCommonName", Entry::OneLine, NoLimit, false},
    {Field::Age, "txtAge", Entry::OneLine, FieldLength, true},
    {Field::Size, "txtSize", Entry::OneLine, FieldLength, true},
    {Field::Weight, "txtWeight", Entry::OneLine, FieldLength, true},
    {Field::CertificateNo, "txtCertificateNo", Entry::OneLine, FieldLength, true},
    {Field::StockbookNo, "txtStockbookNo", Entry::OneLine, FieldLength, true},
    {Field::IndividualNo, "txtIndividualNo", Entry::OneLine, FieldLength, true},
    {Field::SpecificCharacteristic, "txtSpecificCharacteristic", Entry::OneLine, FieldLength, true},
    {Field::ParentMaleStockbookNo, "txtStockbookMaleNo", Entry::OneLine, FieldLength, true},
    {Field::ParentMaleMarking, "txtStockbookMaleMarking", Entry::OneLine, FieldLength, true},
    {Field::ParentFemaleStockbookNo, "txtStockbookFemaleNo", Entry::OneLine, FieldLength, true},
    {Field::ParentFemaleMarking, "txtStockbookFemaleMarking", Entry::OneLine, FieldLength, true},
    {Field::BreederAddress, "txtAdressOfBreeder", Entry::OneLine, FieldLength, true},
    {Field::DateOfAcquisition, "txtDateOfAquisition", Entry::OneLine, FieldLength, true},
    {Field::ImportCountry, "txtImportCountry", Entry::OneLine, FieldLength, true},
    {Field::ImportPermitNo, "txtImportPermitNo", Entry::OneLine, FieldLength, true},
    {Field::ImportDate, "txtImportDate", Entry::OneLine, FieldLength, true},
    {Field::OldStockSince, "txtAltbestandSeit", Entry::OneLine, FieldLength, true},
    {Field::OldStockPreviousOwnerAddress, "txtAltbestandFremdAdresse", Entry::OneLine, FieldLength,
     true},
    {Field::Remark, "txtRemark", Entry::OneLine, NoLimit, false},
    {Field::Place, "txtPlace", Entry::OneLine, FieldLength, false},
    {Field::Date, "txtDate", Entry::OneLine, FieldLength, true},
}};

constexpr bool InFieldOrder() {
    for (int index = 0; index < FieldCount; ++index) {
        if (static_cast<int>(Table[index].field) != index) {
            return false;
        }
    }
    return true;
}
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
