#pragma once

#include "form/FormFields.h"
#include "record/CertificateRecord.h"

#include <QString>

#include <array>
#include <vector>

namespace form {

enum class Counter { Males, Females, Unknown };

// The number a counter button leaves: count changed by step when that stays
// within 0..99, otherwise count unchanged.
qint64 SteppedCount(qint64 count, int step);

// The main window's form without its widgets: every entry, counter and
// choice, the rules that decide what they may hold, and the two directions of
// the mapping to a certificate record. A new model is the cleared form.
class FormModel {
public:
    const QString& Text(Field field) const;
    // Sets field as its control would hold the text: a one-line field keeps
    // its maximum length, an address area its four lines of 40 characters.
    void SetText(Field field, const QString& text);
    // The fields whose text setText had to cut since the model was made or
    // last loaded, each once, in the order they were cut.
    const std::vector<Field>& CutFields() const { return m_cutFields; }

    qint64 Count(Counter counter) const;
    // Counts outside 0..99 are brought into it.
    void SetCount(Counter counter, qint64 value);
    // A counter button: false (and nothing changed) at 0 going down or 99 going up.
    bool Step(Counter counter, int step);
    // The quantity code of the three counters.
    QString QuantityText() const;

    // Row of the marking method list; a row the list does not have selects row 0.
    int MarkingRow() const { return m_markingRow; }
    void SetMarkingRow(qint64 row);
    // Row of the origin list, the origin 0..3.
    int OriginRow() const { return m_originRow; }
    void SetOriginRow(int row);
    // Rows of the two source lists (import, held before protection).
    int ImportSourceRow() const { return m_importSourceRow; }
    void SetImportSourceRow(int row);
    int OldStockSourceRow() const { return m_oldStockSourceRow; }
    void SetOldStockSourceRow(int row);
    // Whether the parents cannot be marked.
    bool ParentsMarkingNotPossible() const { return m_parentsMarkingNotPossible; }
    void SetParentsMarkingNotPossible(bool notPossible) {
        m_parentsMarkingNotPossible = notPossible;
    }
    // Who held the animals before protection: 0 "acquired by myself", 1 "acquired by
    // previous Owner".
    int OldStockOwnerIndex() const { return m_oldStockOwnerIndex; }
    void SetOldStockOwnerIndex(int index) { m_oldStockOwnerIndex = index == 0 ? 0 : 1; }

    // Which controls the selections enable.
    bool IndividualNoEnabled() const { return m_markingRow != 0; }
    bool ParentsMarkingEnabled() const { return !m_parentsMarkingNotPossible; }
    bool PreviousOwnerAddressEnabled() const { return m_oldStockOwnerIndex != 0; }
    bool DateEnabled() const;

    // Record into the form, step by step as loading a template does. Counts
    // are brought into 0..99; a record with no origin flag keeps the origin row.
    void Load(const CertificateRecord& record);
    // A new record from the form: trimmed texts, the address lines, the
    // quantity code, marking, origin flags, the parents' markings and the
    // source letters.
    CertificateRecord Record() const;

private:
    std::array<QString, FieldCount> m_texts = Cleared();
    std::array<qint64, 3> m_counts{};
    int m_markingRow = 0;
    int m_originRow = 0;
    int m_importSourceRow = 0;
    int m_oldStockSourceRow = 0;
    bool m_parentsMarkingNotPossible = true;
    int m_oldStockOwnerIndex = 0;
    std::vector<Field> m_cutFields;

    static std::array<QString, FieldCount> Cleared();
};

// What a parent's marking reads when the parents cannot be marked.
inline const QString MarkingNotPossible = QStringLiteral("- marking not possible -");

} // namespace form
