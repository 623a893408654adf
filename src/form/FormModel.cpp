#include "form/FormModel.h"

#include "form/AddressRule.h"
#include "form/AddressText.h"
#include "form/PickLists.h"

#include <algorithm>

namespace form {

namespace {

int SourceRowInList(int row) {
    return row >= 0 && row < SourceRows().size() ? row : 0;
}

} // namespace

qint64 SteppedCount(qint64 count, int step) {
    const qint64 changed = count + step;
    return changed < 0 || changed > CountMaximum ? count : changed;
}

std::array<QString, FieldCount> FormModel::Cleared() {
    std::array<QString, FieldCount> texts;
    texts[static_cast<std::size_t>(Field::Date)] = ClearedDate;
    return texts;
}

const QString& FormModel::text(Field field) const {
    return m_texts[static_cast<std::size_t>(field)];
}

void FormModel::setText(Field field, const QString& text) {
    QString& held = m_texts[static_cast<std::size_t>(field)];
    bool cut = false;
    if (RuleOf(field).entry == Entry::Address) {
        const QString area = address_text::AreaText(text);
        const std::optional<QString> proved = ProvedAddress(area);
        cut = proved.has_value();
        held = proved.value_or(area);
    } else {
        held = Limited(field, text);
        cut = held.size() != text.size();
    }
    if (cut && std::find(m_cutFields.begin(), m_cutFields.end(), field) == m_cutFields.end()) {
        m_cutFields.push_back(field);
    }
}

qint64 FormModel::count(Counter counter) const {
    return m_counts[static_cast<std::size_t>(counter)];
}

void FormModel::setCount(Counter counter, qint64 value) {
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
    return QuantityCode(count(Counter::Males), count(Counter::Females), count(Counter::Unknown));
}

void FormModel::setMarkingRow(qint64 row) {
    m_markingRow = MarkingRow(row);
}

void FormModel::setOriginRow(int row) {
    m_originRow = row >= 0 && row < OriginRows().size() ? row : 0;
}

void FormModel::setImportSourceRow(int row) {
    m_importSourceRow = SourceRowInList(row);
}

void FormModel::setOldStockSourceRow(int row) {
    m_oldStockSourceRow = SourceRowInList(row);
}

bool FormModel::DateEnabled() const {
    return !text(Field::Place).trimmed().isEmpty();
}

void FormModel::Load(const CertificateRecord& record) {
    m_cutFields.clear();
    setText(Field::NewOwnerName, record.NewOwner.Name.text().trimmed());
    setText(Field::NewOwnerAddress, AddressAreaOf(record.NewOwner));
    setText(Field::PreviousOwnerName, record.PreviousOwner.Name.text().trimmed());
    setText(Field::PreviousOwnerAddress, AddressAreaOf(record.PreviousOwner));

    setText(Field::Species, record.Species.trimmed());
    setText(Field::CommonName, record.CommonName.trimmed());

    setCount(Counter::Females, record.Females);
    setCount(Counter::Males, record.Males);
    setCount(Counter::Unknown, record.UnknownSex);

    setText(Field::Age, record.Age.trimmed());
    setText(Field::Size, record.SizeLength.trimmed());
    setText(Field::Weight, record.Weight.trimmed());
    setText(Field::StockbookNo, record.StockbookNo.trimmed());
    setText(Field::CertificateNo, record.CertificateNo.trimmed());

    setMarkingRow(record.MarkingMethodIndex);
    setText(Field::IndividualNo, record.MarkingIndividualNo);
    setText(Field::SpecificCharacteristic, record.SpecificCharacteristics);

    // Each flag on its own: with several true the last wins, with none the row stays.
    if (record.OriginOwnBreeding) {
        setOriginRow(0);
    }
    if (record.OriginOtherBreeder) {
        setOriginRow(1);
    }
    if (record.OriginImport) {
        setOriginRow(2);
    }
    if (record.OriginOldStock) {
        setOriginRow(3);
    }

    setText(Field::ParentMaleStockbookNo, record.ParentMaleStockbookNo);
    // The words a record holds for parents that cannot be marked are the
    // certificate's (English); the form shows its own words for them instead.
    const auto marking = [&record](const QString& text) {
        return record.ParentMarkingNotPossible && text == MarkingNotPossible ? QString() : text;
    };
    setText(Field::ParentMaleMarking, marking(record.ParentMaleMarking));
    setText(Field::ParentFemaleStockbookNo, record.ParentFemaleStockbookNo);
    setText(Field::ParentFemaleMarking, marking(record.ParentFemaleMarking));
    setParentsMarkingNotPossible(record.ParentMarkingNotPossible);

    setText(Field::BreederAddress, record.BreederAddress);
    setText(Field::DateOfAcquisition, record.DateOfAcquisition);

    setText(Field::ImportCountry, record.ImportCountry);
    setText(Field::ImportDate, record.ImportDate);
    setText(Field::ImportPermitNo, record.ImportPermitNo);
    setImportSourceRow(SourceRow(record.ImportSource));

    setOldStockOwnerIndex(record.OldStockOwnHolding ? 0 : 1);
    setText(Field::OldStockPreviousOwnerAddress, record.OldStockPreviousOwnerAddress);
    setText(Field::OldStockSince, record.OldStockSince);
    setOldStockSourceRow(SourceRow(record.OldStockSource));

    setText(Field::Remark, record.Remark);
    setText(Field::Place, record.CertificatePlace);
    setText(Field::Date, record.CertificateDate);
}

CertificateRecord FormModel::Record() const {
    const auto trimmed = [this](Field field) { return text(field).trimmed(); };
    CertificateRecord record;

    record.NewOwner.Name = trimmed(Field::NewOwnerName);
    SetAddressLines(record.NewOwner, text(Field::NewOwnerAddress));
    record.PreviousOwner.Name = trimmed(Field::PreviousOwnerName);
    SetAddressLines(record.PreviousOwner, text(Field::PreviousOwnerAddress));

    record.Species = trimmed(Field::Species);
    record.CommonName = trimmed(Field::CommonName);
    record.Age = trimmed(Field::Age);
    record.SizeLength = trimmed(Field::Size);
    record.DocumentNumber = trimmed(Field::CertificateNo);

    record.QuantityText = QuantityText();
    record.Males = count(Counter::Males);
    record.Females = count(Counter::Females);
    record.UnknownSex = count(Counter::Unknown);

    record.Weight = trimmed(Field::Weight);
    record.CertificateNo = trimmed(Field::CertificateNo);
    record.StockbookNo = trimmed(Field::StockbookNo);

    record.MarkingMethodText = MarkingRows().at(m_markingRow);
    record.MarkingMethodIndex = m_markingRow;
    if (m_markingRow != 0) {
        record.MarkingIndividualNo = trimmed(Field::IndividualNo);
    }
    record.SpecificCharacteristics = trimmed(Field::SpecificCharacteristic);

    record.OriginIndex = m_originRow;
    SetOriginFlags(record, m_originRow);

    record.ParentMarkingNotPossible = m_parentsMarkingNotPossible;
    if (m_parentsMarkingNotPossible) {
        record.ParentMaleMarking = MarkingNotPossible;
        record.ParentFemaleMarking = MarkingNotPossible;
    } else {
        record.ParentMaleMarking = trimmed(Field::ParentMaleMarking);
        record.ParentFemaleMarking = trimmed(Field::ParentFemaleMarking);
    }
    record.ParentMaleStockbookNo = trimmed(Field::ParentMaleStockbookNo);
    record.ParentFemaleStockbookNo = trimmed(Field::ParentFemaleStockbookNo);

    record.BreederAddress = trimmed(Field::BreederAddress);
    record.DateOfAcquisition = trimmed(Field::DateOfAcquisition);

    record.ImportCountry = trimmed(Field::ImportCountry);
    record.ImportDate = trimmed(Field::ImportDate);
    record.ImportPermitNo = trimmed(Field::ImportPermitNo);
    record.ImportSource = SourceLetter(m_importSourceRow);

    record.OldStockOwnHolding = m_oldStockOwnerIndex == 0;
    record.OldStockPreviousOwnerAddress = trimmed(Field::OldStockPreviousOwnerAddress);
    record.OldStockSince = trimmed(Field::OldStockSince);
    record.OldStockSource = SourceLetter(m_oldStockSourceRow);

    record.Remark = trimmed(Field::Remark);
    record.CertificatePlace = trimmed(Field::Place);
    record.CertificateDate = trimmed(Field::Date);
    return record;
}

} // namespace form
