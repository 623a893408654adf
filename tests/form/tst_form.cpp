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

Q_DECLARE_METATYPE(form::Field)

class FormTest : public QObject {
    Q_OBJECT
private slots:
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

void FormTest::clearedForm() {
    const FormModel form;
    for (const form::FieldRule& rule : form::FieldTable()) {
        QCOMPARE(form.text(rule.field),
                 rule.field == Field::Date ? QStringLiteral("01.01.2025") : QString());
    }
    QCOMPARE(form.QuantityText(), QStringLiteral("0,0"));
    QCOMPARE(form.markingRow(), 0);
    QCOMPARE(form.originRow(), 0);
    QVERIFY(form.parentsMarkingNotPossible());
    QCOMPARE(form.oldStockOwnerIndex(), 0);

    // A cleared form gives the initial record, apart from what the form always fills.
    const CertificateRecord record = form.Record();
    QCOMPARE(record.QuantityText, QStringLiteral("0,0"));
    QCOMPARE(record.MarkingMethodText, QStringLiteral("marking not possible"));
    QCOMPARE(record.ParentMaleMarking, form::MarkingNotPossible);
    QCOMPARE(record.ImportSource, QStringLiteral("U"));
    QVERIFY(record.OldStockOwnHolding);
    QVERIFY(record.OriginOwnBreeding);
    QCOMPARE(record.CertificateDate, QStringLiteral("01.01.2025"));
}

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
    QTest::newRow("name of 60") << Field::NewOwnerName << sixty << sixty.left(40);
    QTest::newRow("name of 40") << Field::PreviousOwnerName << sixty.left(40) << sixty.left(40);
    QTest::newRow("age of 120") << Field::Age << hundredTwenty << hundredTwenty.left(100);
    QTest::newRow("place of 120") << Field::Place << hundredTwenty << hundredTwenty.left(100);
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
    form.setText(field, text);
    QCOMPARE(form.text(field), held);
}

void FormTest::addressRule_data() {
    form_cases::AddressRuleRows();
}

void FormTest::addressRule() {
    QFETCH(QString, typed);
    QFETCH(QString, held);
    FormModel form;
    form.setText(Field::NewOwnerAddress, typed);
    QCOMPARE(form.text(Field::NewOwnerAddress), held);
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
    form.setText(Field::PreviousOwnerName, QStringLiteral("  Alte Besitzerin "));
    form.setText(Field::PreviousOwnerAddress, area);
    const NameAndAddress address = form.Record().PreviousOwner;
    QCOMPARE(address.Name.text(), QStringLiteral("Alte Besitzerin"));
    QCOMPARE((QStringList{address.Line1, address.Line2, address.Line3, address.Line4}), lines);
}

void FormTest::addressFromRecord_data() {
    form_cases::AddressFromRecordRows();
}

void FormTest::addressFromRecord() {
    QFETCH(QStringList, lines);
    QFETCH(QString, area);
    CertificateRecord record;
    record.NewOwner.Name = QStringLiteral(" Neu ");
    record.NewOwner.Line1 = lines.at(0);
    record.NewOwner.Line2 = lines.at(1);
    record.NewOwner.Line3 = lines.at(2);
    record.NewOwner.Line4 = lines.at(3);
    FormModel form;
    form.Load(record);
    QCOMPARE(form.text(Field::NewOwnerName), QStringLiteral("Neu"));
    QCOMPARE(form.text(Field::NewOwnerAddress), area);
}

void FormTest::counters_data() {
    QTest::addColumn<qint64>("start");
    QTest::addColumn<int>("step");
    QTest::addColumn<qint64>("after");
    QTest::addColumn<bool>("changed");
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
    for (Counter counter : {Counter::Males, Counter::Females, Counter::Unknown}) {
        FormModel form;
        form.setCount(counter, start);
        QCOMPARE(form.Step(counter, step), changed);
        QCOMPARE(form.count(counter), after);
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
    form.setCount(Counter::Males, males);
    form.setCount(Counter::Females, females);
    form.setCount(Counter::Unknown, unknown);
    QCOMPARE(form.QuantityText(), code);
    const CertificateRecord record = form.Record();
    QCOMPARE(record.QuantityText, code);
    QCOMPARE(record.Males, males);
    QCOMPARE(record.Females, females);
    QCOMPARE(record.UnknownSex, unknown);
}

void FormTest::sourceLetters_data() {
    form_cases::SourceLetterRows();
}

void FormTest::sourceLetters() {
    QFETCH(int, row);
    QFETCH(QString, letter);
    FormModel form;
    form.setImportSourceRow(row);
    form.setOldStockSourceRow(row);
    const CertificateRecord record = form.Record();
    QCOMPARE(record.ImportSource, letter);
    QCOMPARE(record.OldStockSource, letter);
}

void FormTest::loadSourceLetters_data() {
    form_cases::LoadSourceLetterRows();
}

void FormTest::loadSourceLetters() {
    QFETCH(QString, letter);
    QFETCH(int, row);
    CertificateRecord record;
    record.ImportSource = letter;
    record.OldStockSource = letter;
    FormModel form;
    form.Load(record);
    QCOMPARE(form.importSourceRow(), row);
    QCOMPARE(form.oldStockSourceRow(), row);
    // Back in a record the letter is upper case.
    QCOMPARE(form.Record().ImportSource, form::SourceLetter(row));
}

void FormTest::markingRow_data() {
    form_cases::MarkingIndexRows();
}

void FormTest::markingRow() {
    QFETCH(qint64, index);
    QFETCH(int, row);
    QFETCH(QString, individualNo);
    CertificateRecord loaded;
    loaded.MarkingMethodIndex = index;
    loaded.MarkingIndividualNo = QStringLiteral(" TR-7 ");
    FormModel form;
    form.Load(loaded);
    QCOMPARE(form.markingRow(), row);
    QCOMPARE(form.IndividualNoEnabled(), row != 0);
    const CertificateRecord record = form.Record();
    QCOMPARE(record.MarkingMethodIndex, qint64(row));
    QCOMPARE(record.MarkingMethodText, form::MarkingRows().at(row));
    QCOMPARE(record.MarkingIndividualNo, individualNo);
}

void FormTest::parentsMarking_data() {
    form_cases::ParentsMarkingRows();
}

void FormTest::parentsMarking() {
    QFETCH(bool, notPossible);
    QFETCH(QString, male);
    QFETCH(QString, female);
    FormModel form;
    form.setText(Field::ParentMaleMarking, QStringLiteral(" Ring 12 "));
    form.setText(Field::ParentFemaleMarking, QStringLiteral("Ring 13"));
    form.setText(Field::ParentMaleStockbookNo, QStringLiteral(" M-1 "));
    form.setParentsMarkingNotPossible(notPossible);
    QCOMPARE(form.ParentsMarkingEnabled(), !notPossible);
    const CertificateRecord record = form.Record();
    QCOMPARE(record.ParentMarkingNotPossible, notPossible);
    QCOMPARE(record.ParentMaleMarking, male);
    QCOMPARE(record.ParentFemaleMarking, female);
    QCOMPARE(record.ParentMaleStockbookNo, QStringLiteral("M-1"));
}

void FormTest::origin_data() {
    form_cases::OriginRows();
}

void FormTest::origin() {
    QFETCH(int, row);
    FormModel form;
    form.setOriginRow(row);
    const CertificateRecord record = form.Record();
    QCOMPARE(record.OriginIndex, qint64(row));
    QCOMPARE(record.OriginOwnBreeding, row == 0);
    QCOMPARE(record.OriginOtherBreeder, row == 1);
    QCOMPARE(record.OriginImport, row == 2);
    QCOMPARE(record.OriginOldStock, row == 3);
}

void FormTest::loadOriginFlags_data() {
    form_cases::LoadOriginFlagRows();
}

void FormTest::loadOriginFlags() {
    QFETCH(QList<bool>, flags);
    QFETCH(int, row);
    CertificateRecord record;
    record.OriginIndex = 7; // never read
    record.OriginOwnBreeding = flags.at(0);
    record.OriginOtherBreeder = flags.at(1);
    record.OriginImport = flags.at(2);
    record.OriginOldStock = flags.at(3);
    FormModel form;
    form.setOriginRow(2);
    form.Load(record);
    QCOMPARE(form.originRow(), row);
}

void FormTest::loadCountsOutOfRange_data() {
    form_cases::LoadCountRows();
}

void FormTest::loadCountsOutOfRange() {
    QFETCH(qint64, count);
    QFETCH(qint64, held);
    CertificateRecord record;
    record.Males = count;
    record.Females = count;
    record.UnknownSex = count;
    FormModel form;
    form.Load(record);
    for (Counter counter : {Counter::Males, Counter::Females, Counter::Unknown}) {
        QCOMPARE(form.count(counter), held);
    }
    QCOMPARE(ClampCount(count), held);
}

void FormTest::enabledControls() {
    FormModel form;
    QVERIFY(!form.IndividualNoEnabled());
    QVERIFY(!form.ParentsMarkingEnabled());
    QVERIFY(!form.PreviousOwnerAddressEnabled());
    QVERIFY(!form.DateEnabled());
    form.setText(Field::Place, QStringLiteral("   "));
    QVERIFY(!form.DateEnabled());
    form.setText(Field::Place, QStringLiteral(" B "));
    QVERIFY(form.DateEnabled());
    form.setOldStockOwnerIndex(1);
    QVERIFY(form.PreviousOwnerAddressEnabled());
    QVERIFY(!form.Record().OldStockOwnHolding);
}

void FormTest::trimming() {
    // Every one-line entry is trimmed into the record.
    FormModel form;
    form.setMarkingRow(1);
    form.setParentsMarkingNotPossible(false);
    for (const form::FieldRule& rule : form::FieldTable()) {
        if (rule.entry == form::Entry::OneLine) {
            form.setText(rule.field, QStringLiteral(" \t%1 ").arg(QLatin1String(rule.name)));
        }
    }
    const CertificateRecord record = form.Record();
    QCOMPARE(record.NewOwner.Name.text(), QStringLiteral("newOwnerName"));
    QCOMPARE(record.Species, QStringLiteral("species"));
    QCOMPARE(record.DocumentNumber, QStringLiteral("certificateNo"));
    QCOMPARE(record.CertificateNo, QStringLiteral("certificateNo"));
    QCOMPARE(record.MarkingIndividualNo, QStringLiteral("individualNo"));
    QCOMPARE(record.ParentFemaleMarking, QStringLiteral("parentFemaleMarking"));
    QCOMPARE(record.DateOfAcquisition, QStringLiteral("dateOfAcquisition"));
    QCOMPARE(record.OldStockPreviousOwnerAddress, QStringLiteral("oldStockPreviousOwnerAddress"));
    QCOMPARE(record.Remark, QStringLiteral("remark"));
    QCOMPARE(record.CertificateDate, QStringLiteral("date"));
}

void FormTest::roundTrip() {
    // The test values come back as they went in: record -> form -> record.
    const CertificateRecord values = TestValuesRecord();
    FormModel form;
    form.Load(values);
    QCOMPARE(form.Record(), values);
}

void FormTest::loadOverFilledForm() {
    FormModel form;
    form.Load(TestValuesRecord());
    form.Load(CertificateRecord{});
    FormModel cleared;
    cleared.setOldStockOwnerIndex(1); // the initial record says "acquired by previous Owner"
    for (const form::FieldRule& rule : form::FieldTable()) {
        QCOMPARE(form.text(rule.field),
                 rule.field == Field::Date ? QString() : cleared.text(rule.field));
    }
    QCOMPARE(form.QuantityText(), QStringLiteral("0,0"));
    QCOMPARE(form.markingRow(), 0);
    QCOMPARE(form.originRow(), 0);
    QVERIFY(form.parentsMarkingNotPossible());
    QCOMPARE(form.importSourceRow(), 0);
    QCOMPARE(form.oldStockOwnerIndex(), 1);
}

QTEST_GUILESS_MAIN(FormTest)
#include "tst_form.moc"
