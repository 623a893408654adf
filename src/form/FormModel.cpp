/*
 * Keeps the certificate form's state: one text per Field, the sex counters, the rows picked in the
 * pick lists, and option flags. It also converts that state to and from a CertificateRecord. Every
 * text passes through SetText, which applies either the address rule or the length limit and notes
 * in m_cutFields each field that lost text. Load clears that list and fills the model from a
 * record. Record reads the model back, trimming each text and turning the picked rows into the
 * record's texts, flags and letters.
 */
#include "form/FormModel.h"

#include "form/AddressRule.h"
#include "form/AddressText.h"
#include "form/PickLists.h"

#include <algorithm>

namespace form {

namespace {

// A row outside the source list falls back to the first row, as SetOriginRow does for its own
// list.
int SourceRowInList(int row) {
    return row >= 0 && row < SourceRows().size() ? row : 0;
}

} // namespace

qint64 SteppedCount(qint64 count, int step) {
    const qint64 changed = count + step;
    // When the step would leave 0..CountMaximum, the count is returned unchanged rather than
    // clamped. Step relies on this to see from equality that nothing happened: 0 stepped by -1
    // stays 0.
    return changed < 0 || changed > CountMaximum ? count : changed;
}

std::array<QString, FieldCount> FormModel::Cleared() {
    std::array<QString, FieldCount> texts;
    texts[static_cast<std::size_t>(Field::Date)] = ClearedDate;
    return texts;
}

const QString& FormModel::Text(Field field) const {
    return m_texts[static_cast<std::size_t>(field)];
}

void FormModel::SetText(Field field, const QString& text) {
    QString& held = m_texts[static_cast<std::size_t>(field)];
    bool cut = false;
    if (RuleOf(field).entry == Entry::Address) {
        // The text is first normalised as a text area would give it back. Then proved is set
        // whenever the rule was broken, so a fifth line that gets dropped also counts as a cut.
        const QString area = address_text::AreaText(text);
        const std::optional<QString> proved = ProvedAddress(area);
        cut = proved.has_value();
        held = proved.value_or(area);
    } else {
        held = Limited(field, text);
        // Limited only ever shortens, so any change in size means text was lost.
        cut = held.size() != text.size();
    }
    // Each field is listed once, in the order in which it was first cut.
    if (cut && std::find(m_cutFields.begin(), m_cutFields.end(), field) == m_cutFields.end()) {
        m_cutFields.push_back(field);
    }
}

qint64 FormModel::Count(Counter counter) const {
    return m_counts[static_cast<std::size_t>(counter)];
}

void FormModel::SetCount(Counter counter, qint64 value) {
    m_counts[static_cast<std::size_t>(counter)] = ClampCount(value);
}

bool FormModel::Step(Counter counter, int step) {
    qint64& held = m_counts[static_cast<std::size_t>(counter)];
    const qint64 changed = SteppedCount(held, step);
    if (changed == held) {
        return false;
    }
    held = changed;
    return true;
}

QString FormModel::QuantityText() const {
    return QuantityCode(Count(Counter::Males), Count(Counter::Females), Count(Counter::Unknown));
}

void FormModel::SetMarkingRow(qint64 row) {
    m_markingRow = form::MarkingRow(row);
}

void FormModel::SetOriginRow(int row) {
    m_originRow = row >= 0 && row < OriginRows().size() ? row : 0;
}

void FormModel::SetImportSourceRow(int row) {
    m_importSourceRow = SourceRowInList(row);
}

void FormModel::SetOldStockSourceRow(int row) {
    m_oldStockSourceRow = SourceRowInList(row);
}

bool FormModel::DateEnabled() const {
    return !Text(Field::Place).trimmed().isEmpty();
}

void FormModel::Load(const CertificateRecord& record) {
    // Cleared first, so the list afterwards names only what this record lost while loading.
    m_cutFields.clear();
    SetText(Field::NewOwnerName, record.newOwner.name.Text().trimmed());
    // A stored address line longer than 40 characters is cut here, and the field is then listed as
    // cut.
    SetText(Field::NewOwnerAddress, AddressAreaOf(record.newOwner));
    SetText(Field::PreviousOwnerName, record.previousOwner.name.Text().trimmed());
    SetText(Field::PreviousOwnerAddress, AddressAreaOf(record.previousOwner));

    SetText(Field::Species, record.species.trimmed());
    SetText(Field::CommonName, record.commonName.trimmed());

    SetCount(Counter::Females, record.females);
    SetCount(Counter::Males, record.males);
    SetCount(Counter::Unknown, record.unknownSex);

    SetText(Field::Age, record.age.trimmed());
    SetText(Field::Size, record.sizeLength.trimmed());
    SetText(Field::Weight, record.weight.trimmed());
    SetText(Field::StockbookNo, record.stockbookNo.trimmed());
    SetText(Field::CertificateNo, record.certificateNo.trimmed());

    SetMarkingRow(record.markingMethodIndex);
    SetText(Field::IndividualNo, record.markingIndividualNo);
    SetText(Field::SpecificCharacteristic, record.specificCharacteristics);

    // Each flag on its own: with several true the last wins, with none the row stays.
    if (record.originOwnBreeding) {
        SetOriginRow(0);
    }
    if (record.originOtherBreeder) {
        SetOriginRow(1);
    }
    if (record.originImport) {
        SetOriginRow(2);
    }
    if (record.originOldStock) {
        SetOriginRow(3);
    }

    SetText(Field::ParentMaleStockbookNo, record.parentMaleStockbookNo);
    // The words a record holds for parents that cannot be marked are the
    // certificate's (English); the form shows its own words for them instead.
    const auto marking = [&record](const QString& text) {
        return record.parentMarkingNotPossible && text == MarkingNotPossible ? QString() : text;
    };
    SetText(Field::ParentMaleMarking, marking(record.parentMaleMarking));
    SetText(Field::ParentFemaleStockbookNo, record.parentFemaleStockbookNo);
    SetText(Field::ParentFemaleMarking, marking(record.parentFemaleMarking));
    SetParentsMarkingNotPossible(record.parentMarkingNotPossible);

    SetText(Field::BreederAddress, record.breederAddress);
    SetText(Field::DateOfAcquisition, record.dateOfAcquisition);

    SetText(Field::ImportCountry, record.importCountry);
    SetText(Field::ImportDate, record.importDate);
    SetText(Field::ImportPermitNo, record.importPermitNo);
    SetImportSourceRow(SourceRow(record.importSource));

    // Own holding maps to row 0 and anything else to row 1; Record maps only row 0 back to true.
    SetOldStockOwnerIndex(record.oldStockOwnHolding ? 0 : 1);
    SetText(Field::OldStockPreviousOwnerAddress, record.oldStockPreviousOwnerAddress);
    SetText(Field::OldStockSince, record.oldStockSince);
    SetOldStockSourceRow(SourceRow(record.oldStockSource));

    SetText(Field::Remark, record.remark);
    SetText(Field::Place, record.certificatePlace);
    SetText(Field::Date, record.certificateDate);
}

CertificateRecord FormModel::Record() const {
    const auto trimmed = [this](Field field) { return Text(field).trimmed(); };
    CertificateRecord record;

    record.newOwner.name = trimmed(Field::NewOwnerName);
    SetAddressLines(record.newOwner, Text(Field::NewOwnerAddress));
    record.previousOwner.name = trimmed(Field::PreviousOwnerName);
    SetAddressLines(record.previousOwner, Text(Field::PreviousOwnerAddress));

    record.species = trimmed(Field::Species);
    record.commonName = trimmed(Field::CommonName);
    record.age = trimmed(Field::Age);
    record.sizeLength = trimmed(Field::Size);
    record.documentNumber = trimmed(Field::CertificateNo);

    record.quantityText = QuantityText();
    record.males = Count(Counter::Males);
    record.females = Count(Counter::Females);
    record.unknownSex = Count(Counter::Unknown);

    record.weight = trimmed(Field::Weight);
    record.certificateNo = trimmed(Field::CertificateNo);
    record.stockbookNo = trimmed(Field::StockbookNo);

    record.markingMethodText = MarkingRows().at(m_markingRow);
    record.markingMethodIndex = m_markingRow;
    // With marking row 0 the typed individual number is not carried into the record.
    if (m_markingRow != 0) {
        record.markingIndividualNo = trimmed(Field::IndividualNo);
    }
    record.specificCharacteristics = trimmed(Field::SpecificCharacteristic);

    record.originIndex = m_originRow;
    // The record gets both the row and flags derived from it, while Load reads back only the
    // flags.
    SetOriginFlags(record, m_originRow);

    record.parentMarkingNotPossible = m_parentsMarkingNotPossible;
    // Whatever was typed, both markings then take MarkingNotPossible. Load turns those words back
    // into empty fields.
    if (m_parentsMarkingNotPossible) {
        record.parentMaleMarking = MarkingNotPossible;
        record.parentFemaleMarking = MarkingNotPossible;
    } else {
        record.parentMaleMarking = trimmed(Field::ParentMaleMarking);
        record.parentFemaleMarking = trimmed(Field::ParentFemaleMarking);
    }
    record.parentMaleStockbookNo = trimmed(Field::ParentMaleStockbookNo);
    record.parentFemaleStockbookNo = trimmed(Field::ParentFemaleStockbookNo);

    record.breederAddress = trimmed(Field::BreederAddress);
    record.dateOfAcquisition = trimmed(Field::DateOfAcquisition);

    record.importCountry = trimmed(Field::ImportCountry);
    record.importDate = trimmed(Field::ImportDate);
    record.importPermitNo = trimmed(Field::ImportPermitNo);
    record.importSource = SourceLetter(m_importSourceRow);

    record.oldStockOwnHolding = m_oldStockOwnerIndex == 0;
    record.oldStockPreviousOwnerAddress = trimmed(Field::OldStockPreviousOwnerAddress);
    record.oldStockSince = trimmed(Field::OldStockSince);
    record.oldStockSource = SourceLetter(m_oldStockSourceRow);

    record.remark = trimmed(Field::Remark);
    record.certificatePlace = trimmed(Field::Place);
    record.certificateDate = trimmed(Field::Date);
    return record;
}

} // namespace form
