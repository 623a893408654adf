/*
 * Checks that MainWindow moves data between its controls and a CertificateRecord the same way
 * form::FormModel does. RecordFromControls reads the controls and LoadFields writes a record into
 * them. Most tests give the same input to a window and to a FormModel, then compare the record,
 * control values or enabled and visible states, so the model serves as the reference. Row data
 * comes from the form_cases builders. LoadBoth seeds the model with what the window shows before
 * loading, so that loading over existing contents is compared too. Round trips through two windows
 * check that loading a read record reproduces both the record and the control state.
 */
#include "MainWindowFixture.h"
#include "MainWindowTest.h"

#include "FormCases.h"
#include "TestControls.h"
#include "form/FormModel.h"
#include "ui/FieldControlName.h"
#include "ui/RadioGroup.h"
#include "ui/Rectangle.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <tuple>
#include <utility>

using form::Counter;
using form::Field;

namespace {

// Ties one form entry to the record member it fills, so a single loop can set or read every text
// field through record.*member.
struct TextField {
    Field entry;
    QString CertificateRecord::*member;
    bool loadedTrimmed; // LoadFields trims it; the others it copies unchanged
};

// Every single-line field and the record field it maps to. The parents'
// markings and the individual number depend on other controls and are
// tested on their own.
const std::vector<TextField>& TextFields() {
    // A function-local static, built once on first use and returned by reference.
    static const std::vector<TextField> fields{
        {Field::Species, &CertificateRecord::species, true},
        {Field::CommonName, &CertificateRecord::commonName, true},
        {Field::Age, &CertificateRecord::age, true},
        {Field::Size, &CertificateRecord::sizeLength, true},
        {Field::Weight, &CertificateRecord::weight, true},
        {Field::CertificateNo, &CertificateRecord::certificateNo, true},
        {Field::StockbookNo, &CertificateRecord::stockbookNo, true},
        {Field::SpecificCharacteristic, &CertificateRecord::specificCharacteristics, false},
        {Field::ParentMaleStockbookNo, &CertificateRecord::parentMaleStockbookNo, false},
        {Field::ParentFemaleStockbookNo, &CertificateRecord::parentFemaleStockbookNo, false},
        {Field::BreederAddress, &CertificateRecord::breederAddress, false},
        {Field::DateOfAcquisition, &CertificateRecord::dateOfAcquisition, false},
        {Field::ImportCountry, &CertificateRecord::importCountry, false},
        {Field::ImportDate, &CertificateRecord::importDate, false},
        {Field::ImportPermitNo, &CertificateRecord::importPermitNo, false},
        {Field::OldStockPreviousOwnerAddress, &CertificateRecord::oldStockPreviousOwnerAddress,
         false},
        {Field::OldStockSince, &CertificateRecord::oldStockSince, false},
        {Field::Remark, &CertificateRecord::remark, false},
        {Field::Place, &CertificateRecord::certificatePlace, false},
        {Field::Date, &CertificateRecord::certificateDate, false},
    };
    return fields;
}

// The two address areas and the form's entries they show.
const std::pair<const char*, Field> AddressAreas[]{
    {"newOwnerAddressEdit", Field::NewOwnerAddress},
    {"previousOwnerAddressEdit", Field::PreviousOwnerAddress}};

// Loads record into window, and into a form model that holds what the window
// held before: the model whose contents the controls must show afterwards.
form::FormModel LoadBoth(MainWindow& window, const CertificateRecord& record) {
    // The model takes the window's current contents first and the new record on top, the same
    // starting state the window has when LoadFields runs. Reading the controls after LoadFields
    // would seed the model with the new record instead.
    form::FormModel model;
    model.Load(window.RecordFromControls());
    model.Load(record);
    window.LoadFields(record);
    return model;
}

// QStringList::value returns an empty string past the end, so a shorter list leaves the remaining
// lines empty and a list longer than four loses the rest. Example: {"A", "B"} gives line1 "A",
// line2 "B", and empty line3 and line4.
NameAndAddress Address(const QStringList& lines) {
    NameAndAddress address;
    address.line1 = lines.value(0);
    address.line2 = lines.value(1);
    address.line3 = lines.value(2);
    address.line4 = lines.value(3);
    return address;
}

} // namespace

// Each edit gets its own object name padded with a space and a tab before it and a space after it.
// The expected value after trimming is then just that name, e.g. " \tcertificateNoEdit " becomes
// "certificateNoEdit".
void MainWindowTest::setFieldsTrimsTexts() {
    MainWindow window(m_settings);
    for (const TextField& text : TextFields()) {
        Control<QLineEdit>(window, FieldControlName(text.entry))
            ->setText(QStringLiteral(" \t%1 ").arg(FieldControlName(text.entry)));
    }
    Control<QLineEdit>(window, "newOwnerNameEdit")->setText(QStringLiteral("  Max Muster "));
    Control<QLineEdit>(window, "previousOwnerNameEdit")->setText(QStringLiteral("\tRenate Sample"));

    const CertificateRecord record = window.RecordFromControls();
    for (const TextField& text : TextFields()) {
        // Reading trims every field in the table, whatever loadedTrimmed says for loading.
        QCOMPARE(record.*text.member, FieldControlName(text.entry));
    }
    // The document number is read from the certificate number edit as well.
    QCOMPARE(record.documentNumber, QStringLiteral("certificateNoEdit"));
    // The owners' names are trimmed on reading too.
    QCOMPARE(record.newOwner.name.Text(), QStringLiteral("Max Muster"));
    QCOMPARE(record.previousOwner.name.Text(), QStringLiteral("Renate Sample"));
}

// Every value is padded with one space on each side, so a field that is copied unchanged and one
// that is trimmed give different texts.
void MainWindowTest::loadFieldsMapsEveryField() {
    CertificateRecord record;
    for (const TextField& text : TextFields()) {
        record.*text.member = QStringLiteral(" %1 ").arg(FieldControlName(text.entry));
    }
    record.newOwner.name = QStringLiteral(" Max ");
    record.previousOwner.name = QStringLiteral(" Renate ");
    record.markingIndividualNo = QStringLiteral(" 4711 ");
    record.parentMaleMarking = QStringLiteral(" ring m ");
    record.parentFemaleMarking = QStringLiteral(" ring f ");

    MainWindow window(m_settings);
    window.LoadFields(record);
    for (const TextField& text : TextFields()) {
        const QString stored = record.*text.member;
        // Example: CertificateNo is loaded as "certificateNoEdit" without spaces, while Remark
        // keeps its padding.
        QCOMPARE(Control<QLineEdit>(window, FieldControlName(text.entry))->text(),
                 text.loadedTrimmed ? stored.trimmed() : stored);
    }
    // Names are trimmed on loading, while the individual number and the parents' markings below
    // keep their spaces.
    QCOMPARE(Control<QLineEdit>(window, "newOwnerNameEdit")->text(), QStringLiteral("Max"));
    QCOMPARE(Control<QLineEdit>(window, "previousOwnerNameEdit")->text(), QStringLiteral("Renate"));
    QCOMPARE(Control<QLineEdit>(window, "individualNoEdit")->text(), QStringLiteral(" 4711 "));
    QCOMPARE(Control<QLineEdit>(window, "parentMaleMarkingEdit")->text(),
             QStringLiteral(" ring m "));
    QCOMPARE(Control<QLineEdit>(window, "parentFemaleMarkingEdit")->text(),
             QStringLiteral(" ring f "));
}

void MainWindowTest::addressToRecord_data() {
    form_cases::AddressToRecordRows();
}

void MainWindowTest::addressToRecord() {
    QFETCH(QString, area);

    MainWindow window(m_settings);
    form::FormModel model;
    // Both address areas and both model entries get the same text, so one row checks the new and
    // the previous owner alike.
    for (const auto& [control, field] : AddressAreas) {
        Control<QPlainTextEdit>(window, control)->setPlainText(area);
        model.SetText(field, area);
    }
    const CertificateRecord record = window.RecordFromControls();
    // Compares the parsed name and address structures, not the raw text.
    QCOMPARE(record.newOwner, model.Record().newOwner);
    QCOMPARE(record.previousOwner, model.Record().previousOwner);
}

void MainWindowTest::addressFromRecord_data() {
    form_cases::AddressFromRecordRows();
}

void MainWindowTest::addressFromRecord() {
    QFETCH(QStringList, lines);

    MainWindow window(m_settings);
    // Four old lines are put in the new owner's area first, and LoadBoth seeds the model with
    // them. This lets the test check what the area shows when a record with fewer lines is loaded
    // over them.
    Control<QPlainTextEdit>(window, "newOwnerAddressEdit")
        ->setPlainText(QStringLiteral("Old 1\nOld 2\nOld 3\nOld 4"));
    CertificateRecord record;
    record.newOwner = Address(lines);
    record.previousOwner = Address(lines);
    const form::FormModel model = LoadBoth(window, record);
    for (const auto& [control, field] : AddressAreas) {
        QCOMPARE(Control<QPlainTextEdit>(window, control)->toPlainText(), model.Text(field));
    }
}

void MainWindowTest::sourceLetters_data() {
    form_cases::SourceLetterRows();
}

void MainWindowTest::sourceLetters() {
    QFETCH(int, row);

    // The two lists on different rows, so that neither is read for the other.
    const int otherRow = 3 - row;
    MainWindow window(m_settings);
    Control<QComboBox>(window, "importSourceCombo")->setCurrentIndex(row);
    Control<QComboBox>(window, "oldStockSourceCombo")->setCurrentIndex(otherRow);
    form::FormModel model;
    model.SetImportSourceRow(row);
    model.SetOldStockSourceRow(otherRow);
    const CertificateRecord record = window.RecordFromControls();
    QCOMPARE(record.importSource, model.Record().importSource);
    QCOMPARE(record.oldStockSource, model.Record().oldStockSource);
}

void MainWindowTest::loadSourceLetters_data() {
    form_cases::LoadSourceLetterRows();
}

void MainWindowTest::loadSourceLetters() {
    QFETCH(QString, letter);

    MainWindow window(m_settings);
    // Both lists start on row 2 rather than their first row. The model, seeded with this state,
    // decides the row each list must show after loading.
    Control<QComboBox>(window, "importSourceCombo")->setCurrentIndex(2);
    Control<QComboBox>(window, "oldStockSourceCombo")->setCurrentIndex(2);
    CertificateRecord record;
    record.importSource = letter;
    // Another row, so that neither list is taken for the other.
    record.oldStockSource = QStringLiteral("C");
    const form::FormModel model = LoadBoth(window, record);
    QCOMPARE(Control<QComboBox>(window, "importSourceCombo")->currentIndex(),
             model.ImportSourceRow());
    QCOMPARE(Control<QComboBox>(window, "oldStockSourceCombo")->currentIndex(),
             model.OldStockSourceRow());
}

void MainWindowTest::markingRow_data() {
    form_cases::MarkingIndexRows();
}

// index is a 64-bit value from the shared rows, so the load is checked for any stored index, not
// only valid rows.
void MainWindowTest::markingRow() {
    QFETCH(qint64, index);

    MainWindow window(m_settings);
    Control<QComboBox>(window, "markingMethodCombo")->setCurrentIndex(2);
    CertificateRecord loaded;
    loaded.markingMethodIndex = index;
    // The padded number also checks whether the individual number is trimmed, as read back through
    // the tuple below.
    loaded.markingIndividualNo = QStringLiteral(" TR-7 ");
    const form::FormModel model = LoadBoth(window, loaded);

    QCOMPARE(Control<QComboBox>(window, "markingMethodCombo")->currentIndex(), model.MarkingRow());
    QCOMPARE(Control<QLineEdit>(window, "individualNoEdit")->isEnabled(),
             model.IndividualNoEnabled());
    // Groups the index, the text and the individual number, so that one comparison covers all
    // three marking fields.
    const auto marking = [](const CertificateRecord& r) {
        return std::tuple{r.markingMethodIndex, r.markingMethodText, r.markingIndividualNo};
    };
    QCOMPARE(marking(window.RecordFromControls()), marking(model.Record()));
}

void MainWindowTest::parentsMarking_data() {
    form_cases::ParentsMarkingRows();
}

void MainWindowTest::parentsMarking() {
    QFETCH(bool, notPossible);

    MainWindow window(m_settings);
    form::FormModel model;
    // The male marking and stockbook number are padded while the female marking is not, so the
    // trimming rules show in the compared record.
    for (const auto& [control, field, text] :
         {std::tuple{"parentMaleMarkingEdit", Field::ParentMaleMarking, " Ring 12 "},
          std::tuple{"parentFemaleMarkingEdit", Field::ParentFemaleMarking, "Ring 13"},
          std::tuple{"parentMaleStockbookNoEdit", Field::ParentMaleStockbookNo, " M-1 "}}) {
        Control<QLineEdit>(window, control)->setText(QLatin1String(text));
        model.SetText(field, QLatin1String(text));
    }
    Control<QCheckBox>(window, "parentsMarkingNotPossibleCheck")->setChecked(notPossible);
    model.SetParentsMarkingNotPossible(notPossible);

    for (const char* marking : {"parentMaleMarkingEdit", "parentFemaleMarkingEdit"}) {
        // Both marking edits must follow the model's rule for enabling them, whichever way the
        // check box is set.
        QCOMPARE(Control<QLineEdit>(window, marking)->isEnabled(), model.ParentsMarkingEnabled());
    }
    const auto parents = [](const CertificateRecord& r) {
        return std::tuple{r.parentMarkingNotPossible, r.parentMaleMarking, r.parentFemaleMarking,
                          r.parentMaleStockbookNo};
    };
    QCOMPARE(parents(window.RecordFromControls()), parents(model.Record()));
}

void MainWindowTest::originToRecord_data() {
    form_cases::OriginRows();
}

void MainWindowTest::originToRecord() {
    QFETCH(int, row);

    MainWindow window(m_settings);
    Control<QComboBox>(window, "originCombo")->setCurrentIndex(row);
    form::FormModel model;
    model.SetOriginRow(row);
    // Compares the stored index together with all four origin flags.
    const auto origin = [](const CertificateRecord& r) {
        return std::tuple{r.originIndex, r.originOwnBreeding, r.originOtherBreeder, r.originImport,
                          r.originOldStock};
    };
    QCOMPARE(origin(window.RecordFromControls()), origin(model.Record()));
}

void MainWindowTest::loadOriginFlags_data() {
    form_cases::LoadOriginFlagRows();
}

void MainWindowTest::loadOriginFlags() {
    QFETCH(QList<bool>, flags);

    MainWindow window(m_settings);
    // The combo starts on row 2, so the row that loading chooses cannot pass just by being the
    // default.
    Control<QComboBox>(window, "originCombo")->setCurrentIndex(2);
    CertificateRecord record;
    record.originOwnBreeding = flags[0];
    record.originOtherBreeder = flags[1];
    record.originImport = flags[2];
    record.originOldStock = flags[3];
    const form::FormModel model = LoadBoth(window, record);

    QCOMPARE(Control<QComboBox>(window, "originCombo")->currentIndex(), model.OriginRow());
    const QList<Rectangle*> groups{Control<Rectangle>(window, "ownBreedingPanel"),
                                   Control<Rectangle>(window, "otherBreederPanel"),
                                   Control<Rectangle>(window, "importPanel"),
                                   Control<Rectangle>(window, "oldStockPanel")};
    // The list's order must match the combo's rows. Exactly the group at the model's origin row
    // may be visible; if that row lies outside 0 to 3, none is.
    for (int group = 0; group < 4; ++group) {
        QCOMPARE(groups[group]->isVisibleTo(window.ContentArea()), group == model.OriginRow());
    }
}

void MainWindowTest::loadInitialRecordOverFilledForm() {
    MainWindow window(m_settings);
    // Loading an empty record over a filled form must give the same state as a new window, apart
    // from the two differences set up below.
    window.LoadFields(FilledRecord(3));
    window.LoadFields(CertificateRecord{});

    // The cleared form, except that a new record has no date and says that
    // the previous owner acquired the old stock.
    MainWindow expected(m_settings);
    // A new window starts with a date and with another old stock choice than an empty record
    // gives, so the expected window is changed to match.
    Control<RadioGroup>(expected, "oldStockOwnerChoice")->SetSelectedIndex(1);
    Control<QLineEdit>(expected, "dateEdit")->clear();
    QCOMPARE(FormState(window), FormState(expected));
    // With the choice on index 1, the old stock previous owner's address must be editable.
    QVERIFY(Control<QLineEdit>(window, "oldStockPreviousOwnerAddressEdit")->isEnabled());
}

void MainWindowTest::loadCountsOutOfRange_data() {
    form_cases::LoadCountRows();
}

void MainWindowTest::loadCountsOutOfRange() {
    QFETCH(qint64, count);

    MainWindow window(m_settings);
    CertificateRecord record;
    // The same count goes into all three counters, so one row checks each counter's handling of
    // it.
    record.males = count;
    record.females = count;
    record.unknownSex = count;
    const form::FormModel model = LoadBoth(window, record);

    const CertificateRecord shown = window.RecordFromControls();
    QCOMPARE(shown.males, model.Count(Counter::Males));
    QCOMPARE(shown.females, model.Count(Counter::Females));
    QCOMPARE(shown.unknownSex, model.Count(Counter::Unknown));
    for (const auto& [label, counter] :
         {std::pair{"malesCount", Counter::Males}, std::pair{"femalesCount", Counter::Females},
          std::pair{"unknownSexCount", Counter::Unknown}}) {
        // Each count label must show the model's count for that counter, and the quantity code
        // below its text.
        QCOMPARE(Control<QLabel>(window, label)->text(), QString::number(model.Count(counter)));
    }
    QCOMPARE(Control<QLabel>(window, "quantityCodeLabel")->text(), model.QuantityText());
}

void MainWindowTest::loadMovesFocusToMenuButton() {
    MainWindow window(m_settings);
    // The window must be shown and active, since focusWidget only reports focus inside the active
    // window.
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    Control<QLineEdit>(window, "newOwnerNameEdit")->setFocus();
    // Focus arrives through window system events, so QTRY_COMPARE waits for it.
    QTRY_COMPARE(QApplication::focusWidget(), Control<QLineEdit>(window, "newOwnerNameEdit"));

    window.LoadFields(FilledRecord(1));
    // A plain QCOMPARE: LoadFields must have moved focus before it returns.
    QCOMPARE(QApplication::focusWidget(), Control<QPushButton>(window, "menuButton"));
}

void MainWindowTest::roundTrip_data() {
    QTest::addColumn<int>("origin");
    QTest::addColumn<bool>("parentsMarkable");
    // Adds rows "origin 0" to "origin 3" with markable parents, then one row at origin 0 with
    // parents that cannot be marked.
    for (int origin = 0; origin <= 3; ++origin) {
        QTest::addRow("origin %d", origin) << origin << true;
    }
    QTest::newRow("parents not markable") << 0 << false;
}

void MainWindowTest::roundTrip() {
    QFETCH(int, origin);
    QFETCH(bool, parentsMarkable);

    MainWindow form(m_settings);
    form.LoadFields(FilledRecord(origin));
    // Set after loading, so the check box overrides whatever FilledRecord stored for the parents.
    Control<QCheckBox>(form, "parentsMarkingNotPossibleCheck")->setChecked(!parentsMarkable);
    const CertificateRecord record = form.RecordFromControls();

    MainWindow copy(m_settings);
    copy.LoadFields(record);
    // Loading a read record into a second window and reading it again must give the same record.
    QCOMPARE(copy.RecordFromControls(), record);

    if (!parentsMarkable) {
        // The record says "not possible" in both markings; the copy's fields
        // say it in the interface's words, as a placeholder, and hold nothing.
        QCOMPARE(record.parentMaleMarking, QStringLiteral("- marking not possible -"));
        QCOMPARE(Control<QLineEdit>(copy, "parentMaleMarkingEdit")->text(), QString());
        QCOMPARE(Control<QLineEdit>(copy, "parentMaleMarkingEdit")->placeholderText(),
                 QStringLiteral("\u2013 marking not possible \u2013"));
        // The form's edits still hold the markings loaded from FilledRecord, while the copy's are
        // empty. The form's edits are cleared so that both form states can be compared.
        Control<QLineEdit>(form, "parentMaleMarkingEdit")->clear();
        Control<QLineEdit>(form, "parentFemaleMarkingEdit")->clear();
    }
    // FormState covers the full control state, not only what ends up in the record.
    QCOMPARE(FormState(copy), FormState(form));
}
