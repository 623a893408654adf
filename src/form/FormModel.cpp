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
    if (SpecOf(field).entry == Entry::Address) {
        const QString area = AddressText::AreaText(text);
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

void FormModel::Load(const clsStructure& record) {
    m_cutFields.clear();
    setText(Field::NewOwnerName, record.OwnerNewAddress.Name.text().trimmed());
    setText(Field::NewOwnerAddress, AddressAreaOf(record.OwnerNewAddress));
    setText(Field::PreviousOwnerName, record.OwnerPreviousAddress.Name.text().trimmed());
    setText(Field::PreviousOwnerAddress, AddressAreaOf(record.OwnerPreviousAddress));

    setText(Field::Species, record.Species.trimmed());
    setText(Field::CommonName, record.CommonName.trimmed());

    setCount(Counter::Females, record.Quantity_Females);
    setCount(Counter::Males, record.Quantity_Males);
    setCount(Counter::Unknown, record.Quantity_Unkown);

    setText(Field::Age, record.Age.trimmed());
    setText(Field::Size, record.Size_Lenght.trimmed());
    setText(Field::Weight, record.Weight.trimmed());
    setText(Field::StockbookNo, record.BestandbuchNr.trimmed());
    setText(Field::CertificateNo, record.BescheinigungsNr.trimmed());

    setMarkingRow(record.MarkingMethodIndex);
    setText(Field::IndividualNo, record.MarkingIndividualNo);
    setText(Field::SpecificCharacteristic, record.SpecificCharacteristics);

    // Each flag on its own: with several true the last wins, with none the row stays.
    if (record.TierHerkunftEigenzucht) {
        setOriginRow(0);
    }
    if (record.TierHerkunftFremdzucht) {
        setOriginRow(1);
    }
    if (record.TierHerkunftImport) {
        setOriginRow(2);
    }
    if (record.TierHerkunftAltbesitz) {
        setOriginRow(3);
    }

    setText(Field::ParentMaleStockbookNo, record.ElternMännchenBestandsbuchNr);
    setText(Field::ParentMaleMarking, record.ElternMännchenKennzeichen);
    setText(Field::ParentFemaleStockbookNo, record.ElternWeibchenBestandsbuchNr);
    setText(Field::ParentFemaleMarking, record.ElternWeibchenKennzeichen);
    setParentsMarkingNotPossible(record.ElternKennzeichen_nicht_moeglich);

    setText(Field::BreederAddress, record.FremdNachzuchtAnschrift);
    setText(Field::DateOfAcquisition, record.FremdNachzuchtErwerbsdatum);

    setText(Field::ImportCountry, record.Einfuhrland);
    setText(Field::ImportDate, record.EinfuhrDatum);
    setText(Field::ImportPermitNo, record.EinfuhrGenehmigungsnummer);
    setImportSourceRow(SourceRow(record.EinfuhrSource));

    setOldStockOwnerIndex(record.EigernerAltbesitz ? 0 : 1);
    setText(Field::OldStockPreviousOwnerAddress, record.AltbesitzFremdAdresse);
    setText(Field::OldStockSince, record.AltbesitzSeit);
    setOldStockSourceRow(SourceRow(record.AltbesitzSource));

    setText(Field::Remark, record.Bemerkung);
    setText(Field::Place, record.CertificatePlace);
    setText(Field::Date, record.CertificateDate);
}

clsStructure FormModel::Record() const {
    const auto trimmed = [this](Field field) { return text(field).trimmed(); };
    clsStructure record;

    record.OwnerNewAddress.Name = trimmed(Field::NewOwnerName);
    SetAddressLines(record.OwnerNewAddress, text(Field::NewOwnerAddress));
    record.OwnerPreviousAddress.Name = trimmed(Field::PreviousOwnerName);
    SetAddressLines(record.OwnerPreviousAddress, text(Field::PreviousOwnerAddress));

    record.Species = trimmed(Field::Species);
    record.CommonName = trimmed(Field::CommonName);
    record.Age = trimmed(Field::Age);
    record.Size_Lenght = trimmed(Field::Size);
    record.COO_DocumentNumber = trimmed(Field::CertificateNo);

    record.Quantity_Sex = QuantityText();
    record.Quantity_Males = count(Counter::Males);
    record.Quantity_Females = count(Counter::Females);
    record.Quantity_Unkown = count(Counter::Unknown);

    record.Weight = trimmed(Field::Weight);
    record.BescheinigungsNr = trimmed(Field::CertificateNo);
    record.BestandbuchNr = trimmed(Field::StockbookNo);

    record.MarkingMethodText = MarkingRows().at(m_markingRow);
    record.MarkingMethodIndex = m_markingRow;
    if (m_markingRow != 0) {
        record.MarkingIndividualNo = trimmed(Field::IndividualNo);
    }
    record.SpecificCharacteristics = trimmed(Field::SpecificCharacteristic);

    record.OriginInt = m_originRow;
    SetOriginFlags(record, m_originRow);

    record.ElternKennzeichen_nicht_moeglich = m_parentsMarkingNotPossible;
    if (m_parentsMarkingNotPossible) {
        record.ElternMännchenKennzeichen = MarkingNotPossible;
        record.ElternWeibchenKennzeichen = MarkingNotPossible;
    } else {
        record.ElternMännchenKennzeichen = trimmed(Field::ParentMaleMarking);
        record.ElternWeibchenKennzeichen = trimmed(Field::ParentFemaleMarking);
    }
    record.ElternMännchenBestandsbuchNr = trimmed(Field::ParentMaleStockbookNo);
    record.ElternWeibchenBestandsbuchNr = trimmed(Field::ParentFemaleStockbookNo);

    record.FremdNachzuchtAnschrift = trimmed(Field::BreederAddress);
    record.FremdNachzuchtErwerbsdatum = trimmed(Field::DateOfAcquisition);

    record.Einfuhrland = trimmed(Field::ImportCountry);
    record.EinfuhrDatum = trimmed(Field::ImportDate);
    record.EinfuhrGenehmigungsnummer = trimmed(Field::ImportPermitNo);
    record.EinfuhrSource = SourceLetter(m_importSourceRow);

    record.EigernerAltbesitz = m_oldStockOwnerIndex == 0;
    record.AltbesitzFremdAdresse = trimmed(Field::OldStockPreviousOwnerAddress);
    record.AltbesitzSeit = trimmed(Field::OldStockSince);
    record.AltbesitzSource = SourceLetter(m_oldStockSourceRow);

    record.Bemerkung = trimmed(Field::Remark);
    record.CertificatePlace = trimmed(Field::Place);
    record.CertificateDate = trimmed(Field::Date);
    return record;
}

} // namespace form
