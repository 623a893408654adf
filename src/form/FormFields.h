#pragma once

#include <QString>

#include <array>

namespace form {

// The form's text entries: one-line fields and the two address areas.
enum class Field {
    NewOwnerName,
    NewOwnerAddress,
    PreviousOwnerName,
    PreviousOwnerAddress,
    Species,
    CommonName,
    Age,
    Size,
    Weight,
    CertificateNo,
    StockbookNo,
    IndividualNo,
    SpecificCharacteristic,
    ParentMaleStockbookNo,
    ParentMaleMarking,
    ParentFemaleStockbookNo,
    ParentFemaleMarking,
    BreederAddress,
    DateOfAcquisition,
    ImportCountry,
    ImportPermitNo,
    ImportDate,
    OldStockSince,
    OldStockPreviousOwnerAddress,
    Remark,
    Place,
    Date,
};

inline constexpr int FieldCount = static_cast<int>(Field::Date) + 1;

// What a one-line field holds when no limit of its own is set: the most a
// Qt line edit takes.
inline constexpr int OneLineMaximum = 32767;

enum class Entry { OneLine, Address };

// One row of the form's table: the field's name (its enumerator's, in
// camelCase: "newOwnerName"), how many UTF-16 code units it holds (address
// areas: no limit, the address rule holds them), and whether a typed
// semicolon is refused.
struct FieldRule {
    Field field;
    const char* name;
    Entry entry;
    int maxLength;
    bool refusesSemicolon;
};

const std::array<FieldRule, FieldCount>& FieldTable();
const FieldRule& RuleOf(Field field);

// text held to field's maximum length, never ending in half a character.
QString Limited(Field field, const QString& text);

// The date a cleared form shows.
inline const QString ClearedDate = QStringLiteral("01.01.2025");

} // namespace form
