// The form's rules and its mapping to and from a record, without a window.
#include "FormCases.h"
#include "TestRecords.h"

#include "form/AddressRule.h"
#include "form/FormFields.h"
#include "form/FormModel.h"
#include "form/PickLists.h"

#include <QTest>

using form::Counter;
using form::Field;
using form::FormModel;

// Registering the enum as a metatype lets QTest::addColumn<Field> and QFETCH carry it through the
// data rows.
Q_DECLARE_METATYPE(form::Field)

class FormTest : public QObject {
    Q_OBJECT
private slots:
    // QTest runs these slots in declaration order, and each X_data slot fills the table that slot
    // X runs once per row.
    void clearedForm();
    void fieldTable();
    void limits_data();
    void limits();
    void addressRule_data();
    void addressRule();
    void addressToRecord_data();
    void addressToRecord();
    void addressFromRecord_data();
    void addressFromRecord();
    void counters_data();
    void counters();
    void quantityCode_data();
    void quantityCode();
    void sourceLetters_data();
    void sourceLetters();
    void loadSourceLetters_data();
    void loadSourceLetters();
    void markingRow_data();
    void markingRow();
    void parentsMarking_data();
    void parentsMarking();
    void origin_data();
    void origin();
    void loadOriginFlags_data();
    void loadOriginFlags();
    void loadCountsOutOfRange_data();
    void loadCountsOutOfRange();
    void enabledControls();
    void trimming();
    void roundTrip();
    void loadOverFilledForm();
};

// Every field of a new form is empty except Date, which starts at "01.01.2025". Its record adds
// the values the form always fills in: a quantity code of "0,0", the "not possible" marking texts,
// import source "U", and both the own-holding and own-breeding flags.
void FormTest::clearedForm() {
    const FormModel form;
    for (const form::FieldRule& rule : form::FieldTable()) {
        QCOMPARE(form.Text(rule.field),
                 rule.field == Field::Date ? QStringLiteral("01.01.2025") : QString());
    }
    QCOMPARE(form.QuantityText(), QStringLiteral("0,0"));
    QCOMPARE(form.MarkingRow(), 0);
    QCOMPARE(form.OriginRow(), 0);
    QVERIFY(form.ParentsMarkingNotPossible());
    QCOMPARE(form.OldStockOwnerIndex(), 0);

    // A cleared form gives the initial record, apart from what the form always fills.
    const CertificateRecord record = form.Record();
    QCOMPARE(record.quantityText, QStringLiteral("0,0"));
    QCOMPARE(record.markingMethodText, QStringLiteral("marking not possible"));
    QCOMPARE(record.parentMaleMarking, form::MarkingNotPossible);
    QCOMPARE(record.importSource, QStringLiteral("U"));
    QVERIFY(record.oldStockOwnHolding);
    QVERIFY(record.originOwnBreeding);
    QCOMPARE(record.certificateDate, QStringLiteral("01.01.2025"));
}

// QVERIFY2 reports the offending entry's name, so a duplicate or a name with a capital first
// letter is named in the failure.
void FormTest::fieldTable() {
    // Every field named once, in camelCase.
    QSet<QString> names;
    for (const form::FieldRule& rule : form::FieldTable()) {
        const QString name = QLatin1String(rule.name);
        QVERIFY2(!names.contains(name), rule.name);
        QVERIFY2(!name.isEmpty() && name.front().isLower(), rule.name);
        names.insert(name);
    }
    // 21 entries refuse a typed semicolon; the names, species, remark and place take it.
    const auto refusing =
        std::count_if(form::FieldTable().begin(), form::FieldTable().end(),
                      [](const form::FieldRule& rule) { return rule.refusesSemicolon; });
    // This exact count guards the table: adding or removing a refusing field changes it.
    QCOMPARE(static_cast<int>(refusing), 21);
    for (Field field : {Field::NewOwnerName, Field::PreviousOwnerName, Field::Species,
                        Field::CommonName, Field::Remark, Field::Place}) {
        QVERIFY(!form::RuleOf(field).refusesSemicolon);
    }
}

void FormTest::limits_data() {
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("held");
    const QString sixty = QString(60, QLatin1Char('n'));
    const QString hundredTwenty = QString(120, QLatin1Char('x'));
    // A new owner name of 60 letters is held as its first 40; the previous owner name at exactly
    // 40 is kept whole.
    QTest::newRow("name of 60") << Field::NewOwnerName << sixty << sixty.left(40);
    QTest::newRow("name of 40") << Field::PreviousOwnerName << sixty.left(40) << sixty.left(40);
    QTest::newRow("age of 120") << Field::Age << hundredTwenty << hundredTwenty.left(100);
    QTest::newRow("place of 120") << Field::Place << hundredTwenty << hundredTwenty.left(100);
    // Remark has no cap of its own, so all 120 characters are held.
    QTest::newRow("remark of 120 (no limit of its own)")
        << Field::Remark << hundredTwenty << hundredTwenty;
    // The 40th code unit is the first half of a character outside the basic plane.
    const QString emoji = QString(39, QLatin1Char('a')) + QStringLiteral("\U0001F98E") + "b";
    QTest::newRow("no half character") << Field::NewOwnerName << emoji << emoji.left(39);
}

void FormTest::limits() {
    QFETCH(Field, field);
    QFETCH(QString, text);
    QFETCH(QString, held);
    FormModel form;
    form.SetText(field, text);
    QCOMPARE(form.Text(field), held);
}

void FormTest::addressRule_data() {
    form_cases::AddressRuleRows();
}

void FormTest::addressRule() {
    QFETCH(QString, typed);
    QFETCH(QString, held);
    FormModel form;
    form.SetText(Field::NewOwnerAddress, typed);
    QCOMPARE(form.Text(Field::NewOwnerAddress), held);
    // Proving a proved text changes nothing.
    QVERIFY(!form::ProvedAddress(held));
}

void FormTest::addressToRecord_data() {
    form_cases::AddressToRecordRows();
}

void FormTest::addressToRecord() {
    QFETCH(QString, area);
    QFETCH(QStringList, lines);
    FormModel form;
    form.SetText(Field::PreviousOwnerName, QStringLiteral("  Alte Besitzerin "));
    form.SetText(Field::PreviousOwnerAddress, area);
    // The name is trimmed on the way into the record, and the address area is split into four
    // lines as each row expects.
    const NameAndAddress address = form.Record().previousOwner;
    QCOMPARE(address.name.Text(), QStringLiteral("Alte Besitzerin"));
    QCOMPARE((QStringList{address.line1, address.line2, address.line3, address.line4}), lines);
}

void FormTest::addressFromRecord_data() {
    form_cases::AddressFromRecordRows();
}

void FormTest::addressFromRecord() {
    QFETCH(QStringList, lines);
    QFETCH(QString, area);
    CertificateRecord record;
    // The name's surrounding spaces are removed on load, and the four record lines are joined into
    // the single area text of the row.
    record.newOwner.name = QStringLiteral(" Neu ");
    record.newOwner.line1 = lines.at(0);
    record.newOwner.line2 = lines.at(1);
    record.newOwner.line3 = lines.at(2);
    record.newOwner.line4 = lines.at(3);
    FormModel form;
    form.Load(record);
    QCOMPARE(form.Text(Field::NewOwnerName), QStringLiteral("Neu"));
    QCOMPARE(form.Text(Field::NewOwnerAddress), area);
}

void FormTest::counters_data() {
    QTest::addColumn<qint64>("start");
    QTest::addColumn<int>("step");
    QTest::addColumn<qint64>("after");
    QTest::addColumn<bool>("changed");
    // Counts stay between 0 and 99. A step past either end leaves the count as it is and Step()
    // returns false.
    QTest::newRow("down at 0") << qint64(0) << -1 << qint64(0) << false;
    QTest::newRow("up at 99") << qint64(99) << +1 << qint64(99) << false;
    QTest::newRow("up at 0") << qint64(0) << +1 << qint64(1) << true;
    QTest::newRow("down at 99") << qint64(99) << -1 << qint64(98) << true;
}

void FormTest::counters() {
    QFETCH(qint64, start);
    QFETCH(int, step);
    QFETCH(qint64, after);
    QFETCH(bool, changed);
    // All three counters are checked because each must keep the same bounds. The free function
    // SteppedCount must agree with Step() for the same start and step.
    for (Counter counter : {Counter::Males, Counter::Females, Counter::Unknown}) {
        FormModel form;
        form.SetCount(counter, start);
        QCOMPARE(form.Step(counter, step), changed);
        QCOMPARE(form.Count(counter), after);
        QCOMPARE(form::SteppedCount(start, step), after);
    }
}

void FormTest::quantityCode_data() {
    form_cases::QuantityCodeRows();
}

void FormTest::quantityCode() {
    QFETCH(qint64, males);
    QFETCH(qint64, females);
    QFETCH(qint64, unknown);
    QFETCH(QString, code);
    FormModel form;
    form.SetCount(Counter::Males, males);
    form.SetCount(Counter::Females, females);
    form.SetCount(Counter::Unknown, unknown);
    QCOMPARE(form.QuantityText(), code);
    // The counts are copied into the record unchanged, next to the quantity code derived from
    // them.
    const CertificateRecord record = form.Record();
    QCOMPARE(record.quantityText, code);
    QCOMPARE(record.males, males);
    QCOMPARE(record.females, females);
    QCOMPARE(record.unknownSex, unknown);
}

void FormTest::sourceLetters_data() {
    form_cases::SourceLetterRows();
}

void FormTest::sourceLetters() {
    QFETCH(int, row);
    QFETCH(QString, letter);
    FormModel form;
    // Both source choices take the same row, so one letter per row must come out for import and
    // old stock alike.
    form.SetImportSourceRow(row);
    form.SetOldStockSourceRow(row);
    const CertificateRecord record = form.Record();
    QCOMPARE(record.importSource, letter);
    QCOMPARE(record.oldStockSource, letter);
}

void FormTest::loadSourceLetters_data() {
    form_cases::LoadSourceLetterRows();
}

void FormTest::loadSourceLetters() {
    QFETCH(QString, letter);
    QFETCH(int, row);
    CertificateRecord record;
    // The loaded letter may differ in case from the one the record gets back; the row is what the
    // form keeps.
    record.importSource = letter;
    record.oldStockSource = letter;
    FormModel form;
    form.Load(record);
    QCOMPARE(form.ImportSourceRow(), row);
    QCOMPARE(form.OldStockSourceRow(), row);
    // Back in a record the letter is upper case.
    QCOMPARE(form.Record().importSource, form::SourceLetter(row));
}

void FormTest::markingRow_data() {
    form_cases::MarkingIndexRows();
}

void FormTest::markingRow() {
    QFETCH(qint64, index);
    QFETCH(int, row);
    QFETCH(QString, individualNo);
    CertificateRecord loaded;
    loaded.markingMethodIndex = index;
    // The spaces around the individual number show that it is trimmed when kept. The row decides
    // whether it is kept at all.
    loaded.markingIndividualNo = QStringLiteral(" TR-7 ");
    FormModel form;
    form.Load(loaded);
    QCOMPARE(form.MarkingRow(), row);
    // The individual number field is enabled only for a marking row other than 0, and the record
    // stores the row as the index, with the matching text from MarkingRows.
    QCOMPARE(form.IndividualNoEnabled(), row != 0);
    const CertificateRecord record = form.Record();
    QCOMPARE(record.markingMethodIndex, qint64(row));
    QCOMPARE(record.markingMethodText, form::MarkingRows().at(row));
    QCOMPARE(record.markingIndividualNo, individualNo);
}

void FormTest::parentsMarking_data() {
    form_cases::ParentsMarkingRows();
}

void FormTest::parentsMarking() {
    QFETCH(bool, notPossible);
    QFETCH(QString, male);
    QFETCH(QString, female);
    FormModel form;
    // The male stockbook number is trimmed into the record whether or not the parents' marking is
    // possible; only the two markings depend on the checkbox.
    form.SetText(Field::ParentMaleMarking, QStringLiteral(" Ring 12 "));
    form.SetText(Field::ParentFemaleMarking, QStringLiteral("Ring 13"));
    form.SetText(Field::ParentMaleStockbookNo, QStringLiteral(" M-1 "));
    form.SetParentsMarkingNotPossible(notPossible);
    QCOMPARE(form.ParentsMarkingEnabled(), !notPossible);
    const CertificateRecord record = form.Record();
    QCOMPARE(record.parentMarkingNotPossible, notPossible);
    QCOMPARE(record.parentMaleMarking, male);
    QCOMPARE(record.parentFemaleMarking, female);
    QCOMPARE(record.parentMaleStockbookNo, QStringLiteral("M-1"));
}

void FormTest::origin_data() {
    form_cases::OriginRows();
}

void FormTest::origin() {
    QFETCH(int, row);
    FormModel form;
    // Each origin row from 0 to 3 sets the index and exactly one of the four origin flags: own
    // breeding, other breeder, import or old stock.
    form.SetOriginRow(row);
    const CertificateRecord record = form.Record();
    QCOMPARE(record.originIndex, qint64(row));
    QCOMPARE(record.originOwnBreeding, row == 0);
    QCOMPARE(record.originOtherBreeder, row == 1);
    QCOMPARE(record.originImport, row == 2);
    QCOMPARE(record.originOldStock, row == 3);
}

void FormTest::loadOriginFlags_data() {
    form_cases::LoadOriginFlagRows();
}

void FormTest::loadOriginFlags() {
    QFETCH(QList<bool>, flags);
    QFETCH(int, row);
    CertificateRecord record;
    // The stored index is ignored on load, so 7 being out of range has no effect; the row comes
    // only from the four flags.
    record.originIndex = 7; // never read
    record.originOwnBreeding = flags.at(0);
    record.originOtherBreeder = flags.at(1);
    record.originImport = flags.at(2);
    record.originOldStock = flags.at(3);
    FormModel form;
    // Row 2 is set first, so a load that left the row alone would show up whenever the flags lead
    // to another row.
    form.SetOriginRow(2);
    form.Load(record);
    QCOMPARE(form.OriginRow(), row);
}

void FormTest::loadCountsOutOfRange_data() {
    form_cases::LoadCountRows();
}

void FormTest::loadCountsOutOfRange() {
    QFETCH(qint64, count);
    QFETCH(qint64, held);
    CertificateRecord record;
    record.males = count;
    record.females = count;
    record.unknownSex = count;
    FormModel form;
    form.Load(record);
    for (Counter counter : {Counter::Males, Counter::Females, Counter::Unknown}) {
        QCOMPARE(form.Count(counter), held);
    }
    // ClampCount must give the same value the form holds after loading, so both follow one rule
    // for out-of-range counts.
    QCOMPARE(ClampCount(count), held);
}

void FormTest::enabledControls() {
    FormModel form;
    QVERIFY(!form.IndividualNoEnabled());
    QVERIFY(!form.ParentsMarkingEnabled());
    QVERIFY(!form.PreviousOwnerAddressEnabled());
    QVERIFY(!form.DateEnabled());
    // Date is enabled only once Place holds text other than blanks; three spaces count as empty.
    form.SetText(Field::Place, QStringLiteral("   "));
    QVERIFY(!form.DateEnabled());
    form.SetText(Field::Place, QStringLiteral(" B "));
    QVERIFY(form.DateEnabled());
    // Old stock owner index 1 enables the previous owner address and clears oldStockOwnHolding in
    // the record.
    form.SetOldStockOwnerIndex(1);
    QVERIFY(form.PreviousOwnerAddressEnabled());
    QVERIFY(!form.Record().oldStockOwnHolding);
}

void FormTest::trimming() {
    // Every one-line entry is trimmed into the record.
    FormModel form;
    // Marking row 1 and possible parent markings come first. Otherwise the individual number and
    // the parent markings would not reach the record as typed.
    form.SetMarkingRow(1);
    form.SetParentsMarkingNotPossible(false);
    for (const form::FieldRule& rule : form::FieldTable()) {
        if (rule.entry == form::Entry::OneLine) {
            // Each one-line field gets its own name padded with a tab and spaces, so the trimmed
            // record value shows which field it came from.
            form.SetText(rule.field, QStringLiteral(" \t%1 ").arg(QLatin1String(rule.name)));
        }
    }
    const CertificateRecord record = form.Record();
    QCOMPARE(record.newOwner.name.Text(), QStringLiteral("newOwnerName"));
    QCOMPARE(record.species, QStringLiteral("species"));
    // One form field, certificateNo, feeds both documentNumber and certificateNo in the record.
    QCOMPARE(record.documentNumber, QStringLiteral("certificateNo"));
    QCOMPARE(record.certificateNo, QStringLiteral("certificateNo"));
    QCOMPARE(record.markingIndividualNo, QStringLiteral("individualNo"));
    QCOMPARE(record.parentFemaleMarking, QStringLiteral("parentFemaleMarking"));
    QCOMPARE(record.dateOfAcquisition, QStringLiteral("dateOfAcquisition"));
    QCOMPARE(record.oldStockPreviousOwnerAddress, QStringLiteral("oldStockPreviousOwnerAddress"));
    QCOMPARE(record.remark, QStringLiteral("remark"));
    QCOMPARE(record.certificateDate, QStringLiteral("date"));
}

void FormTest::roundTrip() {
    // The test values come back as they went in: record -> form -> record.
    const CertificateRecord values = TestValuesRecord();
    FormModel form;
    form.Load(values);
    // This compares whole records, so every field must survive the trip through the form, not just
    // the ones checked elsewhere.
    QCOMPARE(form.Record(), values);
}

void FormTest::loadOverFilledForm() {
    FormModel form;
    form.Load(TestValuesRecord());
    // Loading an empty record over a filled form must clear every field. The only exception is
    // Date, which takes the record's empty date instead of the cleared form's default.
    form.Load(CertificateRecord{});
    FormModel cleared;
    cleared.SetOldStockOwnerIndex(1); // the initial record says "acquired by previous Owner"
    for (const form::FieldRule& rule : form::FieldTable()) {
        QCOMPARE(form.Text(rule.field),
                 rule.field == Field::Date ? QString() : cleared.Text(rule.field));
    }
    // Counts, marking, origin, parents' checkbox and import source are all back at their cleared
    // values, while the old stock owner index follows the empty record.
    QCOMPARE(form.QuantityText(), QStringLiteral("0,0"));
    QCOMPARE(form.MarkingRow(), 0);
    QCOMPARE(form.OriginRow(), 0);
    QVERIFY(form.ParentsMarkingNotPossible());
    QCOMPARE(form.ImportSourceRow(), 0);
    QCOMPARE(form.OldStockOwnerIndex(), 1);
}

QTEST_GUILESS_MAIN(FormTest)
#include "tst_form.moc"
