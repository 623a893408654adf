/*
 * Exercises the rules the main window applies while the user edits: which fields refuse a typed
 * semicolon, how the address areas limit lines and line length, the sex counters and their
 * quantity code, which origin panel shows, and which fields the check box, radio group, marking
 * list and place field enable. The helpers in the anonymous namespace type text key by key, read
 * text from either kind of edit, show the window and click buttons, so input arrives as keyboard
 * and mouse events. Several tests give a form::FormModel the same input and require the window to
 * agree with it.
 */
#include "MainWindowFixture.h"
#include "MainWindowTest.h"

#include "FormCases.h"
#include "TestControls.h"
#include "TestSupport.h"
#include "form/FormModel.h"
#include "ui/RadioGroup.h"
#include "ui/Rectangle.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Types text into control; a line feed is typed as the Return key.
void Type(QWidget* control, const QString& text) {
    // Splitting on '\n' and pressing Return between the parts means "a\nb" types a, Return, b. A
    // text ending in "\n" has an empty last part, so only Return is pressed for it.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype line = 0; line < lines.size(); ++line) {
        if (line > 0) {
            QTest::keyClick(control, Qt::Key_Return);
        }
        QTest::keyClicks(control, lines.at(line));
    }
}

// The controls used in these tests are either address areas (QPlainTextEdit) or line edits, and
// each kind is read with its own accessor.
QString Text(const QWidget* control) {
    if (const auto* area = qobject_cast<const QPlainTextEdit*>(control)) {
        return area->toPlainText();
    }
    return qobject_cast<const QLineEdit*>(control)->text();
}

// Waiting for exposure makes the window really on screen before a test clicks, pastes, or checks
// isVisible, which is false for widgets of a hidden window.
void Show(MainWindow& window) {
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

// Sends times separate left clicks; for example, Click(up, 99) raises a counter in 99 steps.
void Click(QAbstractButton* button, int times = 1) {
    for (int i = 0; i < times; ++i) {
        QTest::mouseClick(button, Qt::LeftButton);
    }
}

// These are the fields where a typed semicolon is dropped. semicolonTyped_data checks that the
// list holds 21 names and expects "ab" after "a;b" is typed into each of them.
const QStringList SemicolonRuleFields{"newOwnerAddressEdit",
                                      "previousOwnerAddressEdit",
                                      "parentMaleStockbookNoEdit",
                                      "parentFemaleStockbookNoEdit",
                                      "parentMaleMarkingEdit",
                                      "parentFemaleMarkingEdit",
                                      "breederAddressEdit",
                                      "dateOfAcquisitionEdit",
                                      "importCountryEdit",
                                      "importPermitNoEdit",
                                      "importDateEdit",
                                      "oldStockSinceEdit",
                                      "oldStockPreviousOwnerAddressEdit",
                                      "ageEdit",
                                      "sizeEdit",
                                      "weightEdit",
                                      "certificateNoEdit",
                                      "stockbookNoEdit",
                                      "dateEdit",
                                      "individualNoEdit",
                                      "specificCharacteristicEdit"};

} // namespace

void MainWindowTest::semicolonTyped_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");

    QCOMPARE(SemicolonRuleFields.size(), 21);
    for (const QString& field : SemicolonRuleFields) {
        QTest::newRow(qPrintable(field)) << field << "ab";
    }
    // These six fields keep a typed semicolon, so "a;b" stays whole.
    for (const char* field : {"newOwnerNameEdit", "previousOwnerNameEdit", "speciesEdit",
                              "commonNameEdit", "remarkEdit", "placeEdit"}) {
        QTest::newRow(field) << field << "a;b";
    }
}

void MainWindowTest::semicolonTyped() {
    QFETCH(QString, field);
    QFETCH(QString, expected);

    MainWindow window(m_settings);
    auto* control = Control<QWidget>(window, field);
    QVERIFY(control);
    control->setEnabled(true); // some start disabled; the rule does not depend on it
    // Line edits are cleared first because dateEdit opens with today's date; without clearing, the
    // typed text would be appended and "ab" would not match.
    if (auto* line = qobject_cast<QLineEdit*>(control)) {
        line->clear();
    }
    Type(control, QStringLiteral("a;b"));
    QCOMPARE(Text(control), expected);
}

void MainWindowTest::semicolonPasted_data() {
    QTest::addColumn<QString>("field");
    QTest::newRow("age, with the rule") << "ageEdit";
    QTest::newRow("address, with the rule") << "newOwnerAddressEdit";
    QTest::newRow("remark, without") << "remarkEdit";
}

// Pasting keeps the semicolon even in fields that drop it when typed, because the rule acts on
// typed keys only. The remark row checks a field that has no such rule.
void MainWindowTest::semicolonPasted() {
    QFETCH(QString, field);

    MainWindow window(m_settings);
    Show(window);
    auto* control = Control<QWidget>(window, field);
    QApplication::clipboard()->setText(QStringLiteral("CB; 2021"));
    // The paste goes to the control through its standard Paste shortcut, with the clipboard set
    // just before.
    QTest::keySequence(control, QKeySequence::Paste);
    QCOMPARE(Text(control), QStringLiteral("CB; 2021"));
}

// Each row gives the area, the text set by code, the keys typed at the end, the expected text and
// the expected cursor position.
void MainWindowTest::addressRule_data() {
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("before"); // set by the program
    QTest::addColumn<QString>("typed");  // at the end
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("cursor"); // -1: at the end

    const QString forty = QStringLiteral("0123456789").repeated(4);
    // A typed character that breaks the rule is refused; the insertion point
    // stays where it went (tst_keeper.cpp: the note that says why).
    QTest::newRow("41st character on the second line") << "newOwnerAddressEdit"
                                                       << "Line one\n" + forty << "x"
                                                       << "Line one\n" + forty << -1;
    QTest::newRow("41st character on a single line") << "previousOwnerAddressEdit"
                                                     << "" << forty + "y" << forty << -1;
    // "\ne" typed after four lines keeps the Return, which leaves an empty fifth line, but refuses
    // the "e" on that fifth line.
    QTest::newRow("fifth line") << "newOwnerAddressEdit"
                                << "a\nb\nc\nd"
                                << "\ne"
                                << "a\nb\nc\nd\n"
                                << -1;
    // A fresh area accepts four lines typed in one go, including an empty third line, leading and
    // trailing spaces, and a 40-digit line followed by two spaces that is kept whole.
    QTest::newRow("four good lines typed") << "previousOwnerAddressEdit"
                                           << ""
                                           << "  first \nsecond\n\n" + forty + "  "
                                           << "  first \nsecond\n\n" + forty + "  " << -1;
    QTest::newRow("line end after four lines") << "newOwnerAddressEdit"
                                               << "a\nb\nc\nd"
                                               << "\n"
                                               << "a\nb\nc\nd\n"
                                               << -1;
}

void MainWindowTest::addressRule() {
    QFETCH(QString, area);
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QFETCH(int, cursor);

    MainWindow window(m_settings);
    Show(window);
    auto* control = Control<QPlainTextEdit>(window, area);
    // The read-back check shows that setting this text by code leaves it unchanged. Moving the
    // cursor to the end makes the typed keys append to it.
    control->setPlainText(before);
    QCOMPARE(control->toPlainText(), before);
    control->moveCursor(QTextCursor::End);

    Type(control, typed);
    QCOMPARE(control->toPlainText(), expected);
    // The cursor must stand where the last accepted key left it: a refused key does not move it,
    // so with -1 it equals the length of the expected text.
    QCOMPARE(control->textCursor().position(), cursor < 0 ? expected.length() : cursor);
}

// Rows come from form_cases::AddressRuleRows and must provide a "typed" column.
void MainWindowTest::addressRuleOnTextSetByCode_data() {
    form_cases::AddressRuleRows();
}

void MainWindowTest::addressRuleOnTextSetByCode() {
    QFETCH(QString, typed);

    MainWindow window(m_settings);
    form::FormModel model;
    // The model uses the new owner's field for both areas, so both areas must apply the same rule
    // to text set by code as the model applies in SetText.
    model.SetText(form::Field::NewOwnerAddress, typed);
    for (const char* area : {"newOwnerAddressEdit", "previousOwnerAddressEdit"}) {
        Control<QPlainTextEdit>(window, area)->setPlainText(typed);
        QCOMPARE(Control<QPlainTextEdit>(window, area)->toPlainText(),
                 model.Text(form::Field::NewOwnerAddress));
    }
}

// codeAt99 is the quantity code with 99 in that one counter: "99,0" for males, "0,99" for females
// and "0,0,99" for unknown, so the unknown count is the only one that adds a third part.
void MainWindowTest::counterLimits_data() {
    QTest::addColumn<QString>("up");
    QTest::addColumn<QString>("down");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("codeAt99");

    QTest::newRow("males") << "moreMalesButton"
                           << "fewerMalesButton"
                           << "malesCount"
                           << "99,0";
    QTest::newRow("females") << "moreFemalesButton"
                             << "fewerFemalesButton"
                             << "femalesCount"
                             << "0,99";
    QTest::newRow("unknown") << "moreUnknownSexButton"
                             << "fewerUnknownSexButton"
                             << "unknownSexCount"
                             << "0,0,99";
}

void MainWindowTest::counterLimits() {
    QFETCH(QString, up);
    QFETCH(QString, down);
    QFETCH(QString, label);
    QFETCH(QString, codeAt99);

    MainWindow window(m_settings);
    Show(window);
    auto* upButton = Control<QPushButton>(window, up);
    auto* downButton = Control<QPushButton>(window, down);
    const auto* count = Control<QLabel>(window, label);
    // The lambda builds a new record on each call, so every check sees the counters as they are at
    // that moment.
    const auto counters = [&] {
        const CertificateRecord record = window.RecordFromControls();
        return QList<qint64>{record.males, record.females, record.unknownSex};
    };

    // A click down at zero leaves the counter at zero; it never goes negative, and the record and
    // code stay at zero as well.
    Click(downButton);
    QCOMPARE(count->text(), QStringLiteral("0"));
    QCOMPARE(counters(), (QList<qint64>{0, 0, 0}));
    QCOMPARE(Control<QLabel>(window, "quantityCodeLabel")->text(), QStringLiteral("0,0"));

    Click(upButton, 99);
    QCOMPARE(count->text(), QStringLiteral("99"));
    QCOMPARE(Control<QLabel>(window, "quantityCodeLabel")->text(), codeAt99);
    // A hundredth click leaves the label and code as they were at 99, and the record must hold 99
    // in one counter.
    Click(upButton);
    QCOMPARE(count->text(), QStringLiteral("99"));
    QCOMPARE(Control<QLabel>(window, "quantityCodeLabel")->text(), codeAt99);
    QVERIFY(counters().contains(99));

    // One step down from the cap gives 98, and the record follows the label.
    Click(downButton);
    QCOMPARE(count->text(), QStringLiteral("98"));
    QVERIFY(counters().contains(98));
}

void MainWindowTest::quantityCode_data() {
    form_cases::QuantityCodeRows();
}

// Rows from form_cases::QuantityCodeRows give the three counts as qint64. Each button is clicked
// that many times, and the text a FormModel computes for the same counts must match both the label
// and the record.
void MainWindowTest::quantityCode() {
    QFETCH(qint64, males);
    QFETCH(qint64, females);
    QFETCH(qint64, unknown);

    MainWindow window(m_settings);
    Show(window);
    Click(Control<QPushButton>(window, "moreMalesButton"), int(males));
    Click(Control<QPushButton>(window, "moreFemalesButton"), int(females));
    Click(Control<QPushButton>(window, "moreUnknownSexButton"), int(unknown));
    form::FormModel model;
    model.SetCount(form::Counter::Males, males);
    model.SetCount(form::Counter::Females, females);
    model.SetCount(form::Counter::Unknown, unknown);
    QCOMPARE(Control<QLabel>(window, "quantityCodeLabel")->text(), model.QuantityText());
    QCOMPARE(window.RecordFromControls().quantityText, model.QuantityText());
}

// Each origin row is paired with the one panel that must be visible for it.
void MainWindowTest::originShowsOnlyItsGroup_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("group");
    QTest::newRow("own breed") << 0 << "ownBreedingPanel";
    QTest::newRow("other breed") << 1 << "otherBreederPanel";
    QTest::newRow("import") << 2 << "importPanel";
    QTest::newRow("before protection") << 3 << "oldStockPanel";
}

void MainWindowTest::originShowsOnlyItsGroup() {
    QFETCH(int, row);
    QFETCH(QString, group);

    MainWindow window(m_settings);
    Show(window);
    // One field in each of the four panels is filled before switching, to show that changing the
    // origin keeps the text of panels that become hidden.
    Control<QLineEdit>(window, "parentMaleStockbookNoEdit")->setText(QStringLiteral("9044"));
    Control<QLineEdit>(window, "breederAddressEdit")->setText(QStringLiteral("Hans Zucht"));
    Control<QLineEdit>(window, "importCountryEdit")->setText(QStringLiteral("Spain"));
    Control<QLineEdit>(window, "oldStockSinceEdit")->setText(QStringLiteral("1985"));

    // Away from the row and back, so that every row is reached by a change.
    Control<QComboBox>(window, "originCombo")->setCurrentIndex(row == 0 ? 1 : 0);
    // A QComboBox reports a change only when the index really changes. That is why row 0, which is
    // already selected when the window opens, is reached by way of row 1.
    Control<QComboBox>(window, "originCombo")->setCurrentIndex(row);

    for (Rectangle* origin :
         {Control<Rectangle>(window, "ownBreedingPanel"),
          Control<Rectangle>(window, "otherBreederPanel"),
          Control<Rectangle>(window, "importPanel"), Control<Rectangle>(window, "oldStockPanel")}) {
        // The window is shown, so isVisible reflects what the user sees: only the named panel may
        // be visible.
        QCOMPARE(origin->isVisible(), origin->objectName() == group);
    }
    QCOMPARE(Control<QLineEdit>(window, "parentMaleStockbookNoEdit")->text(),
             QStringLiteral("9044"));
    QCOMPARE(Control<QLineEdit>(window, "breederAddressEdit")->text(),
             QStringLiteral("Hans Zucht"));
    QCOMPARE(Control<QLineEdit>(window, "importCountryEdit")->text(), QStringLiteral("Spain"));
    QCOMPARE(Control<QLineEdit>(window, "oldStockSinceEdit")->text(), QStringLiteral("1985"));
}

// The check box starts checked. A click unchecks it, which enables both parent marking edits and
// keeps their text. Checking it again by code disables them again with their text intact, while
// the two parent stockbook number edits stay enabled throughout.
void MainWindowTest::parentsMarkingRule() {
    MainWindow window(m_settings);
    Show(window);
    Control<QLineEdit>(window, "parentMaleMarkingEdit")->setText(QStringLiteral("photo 1"));
    Control<QLineEdit>(window, "parentFemaleMarkingEdit")->setText(QStringLiteral("photo 2"));

    Click(Control<QCheckBox>(window, "parentsMarkingNotPossibleCheck"));
    QVERIFY(!Control<QCheckBox>(window, "parentsMarkingNotPossibleCheck")->isChecked());
    QVERIFY(Control<QLineEdit>(window, "parentMaleMarkingEdit")->isEnabled());
    QVERIFY(Control<QLineEdit>(window, "parentFemaleMarkingEdit")->isEnabled());
    QCOMPARE(Control<QLineEdit>(window, "parentMaleMarkingEdit")->text(),
             QStringLiteral("photo 1"));
    QCOMPARE(Control<QLineEdit>(window, "parentFemaleMarkingEdit")->text(),
             QStringLiteral("photo 2"));

    Control<QCheckBox>(window, "parentsMarkingNotPossibleCheck")->setChecked(true);
    QVERIFY(!Control<QLineEdit>(window, "parentMaleMarkingEdit")->isEnabled());
    QVERIFY(!Control<QLineEdit>(window, "parentFemaleMarkingEdit")->isEnabled());
    QCOMPARE(Control<QLineEdit>(window, "parentMaleMarkingEdit")->text(),
             QStringLiteral("photo 1"));
    QVERIFY(Control<QLineEdit>(window, "parentMaleStockbookNoEdit")->isEnabled());
    QVERIFY(Control<QLineEdit>(window, "parentFemaleStockbookNoEdit")->isEnabled());
}

void MainWindowTest::previousOwnerRule() {
    MainWindow window(m_settings);
    Show(window);
    // Origin 3 shows the old stock panel. With the radio group at index 0, the previous owner's
    // address stays disabled even though code sets its text.
    Control<QComboBox>(window, "originCombo")->setCurrentIndex(3);
    Control<QLineEdit>(window, "oldStockPreviousOwnerAddressEdit")
        ->setText(QStringLiteral("Otto Alt, Kiel"));
    QVERIFY(!Control<QLineEdit>(window, "oldStockPreviousOwnerAddressEdit")->isEnabled());

    // Clicking the second button enables the address, and selecting index 0 by code disables it
    // again while keeping its text.
    Click(Control<RadioGroup>(window, "oldStockOwnerChoice")->Button(1));
    QCOMPARE(Control<RadioGroup>(window, "oldStockOwnerChoice")->SelectedIndex(), 1);
    QVERIFY(Control<QLineEdit>(window, "oldStockPreviousOwnerAddressEdit")->isEnabled());

    Control<RadioGroup>(window, "oldStockOwnerChoice")->SetSelectedIndex(0);
    QVERIFY(!Control<QLineEdit>(window, "oldStockPreviousOwnerAddressEdit")->isEnabled());
    QCOMPARE(Control<QLineEdit>(window, "oldStockPreviousOwnerAddressEdit")->text(),
             QStringLiteral("Otto Alt, Kiel"));
}

void MainWindowTest::markingRule_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("marking not possible") << 0 << false;
    QTest::newRow("Photo Documentation") << 1 << true;
    QTest::newRow("Transponder") << 2 << true;
    QTest::newRow("Ring") << 3 << true;
}

void MainWindowTest::markingRule() {
    QFETCH(int, row);
    QFETCH(bool, enabled);

    MainWindow window(m_settings);
    Control<QLineEdit>(window, "individualNoEdit")->setText(QStringLiteral("4711"));
    // The list first moves to a different row, 2 for row 0 and 0 for every other row, so the
    // tested row is reached by a change. The check that follows confirms the starting state: the
    // field is enabled only when the start is row 2.
    Control<QComboBox>(window, "markingMethodCombo")->setCurrentIndex(row == 0 ? 2 : 0);
    QCOMPARE(Control<QLineEdit>(window, "individualNoEdit")->isEnabled(), row == 0);
    Control<QComboBox>(window, "markingMethodCombo")->setCurrentIndex(row);
    QCOMPARE(Control<QLineEdit>(window, "individualNoEdit")->isEnabled(), enabled);
    // Disabling the individual number keeps its text, and specificCharacteristicEdit remains
    // enabled whatever the marking method.
    QCOMPARE(Control<QLineEdit>(window, "individualNoEdit")->text(), QStringLiteral("4711"));
    QVERIFY(Control<QLineEdit>(window, "specificCharacteristicEdit")->isEnabled());
}

// The date and the today button are enabled only while placeEdit holds something other than
// whitespace. Three typed spaces leave them disabled, "J" enables them, and " \t" set by code
// disables them again while the date text is kept.
void MainWindowTest::placeRule() {
    MainWindow window(m_settings);
    Show(window);
    Control<QLineEdit>(window, "dateEdit")->setText(QStringLiteral("16.06.2024"));

    Type(Control<QLineEdit>(window, "placeEdit"), QStringLiteral("   "));
    QVERIFY(!Control<QLineEdit>(window, "dateEdit")->isEnabled());
    QVERIFY(!Control<QPushButton>(window, "todayButton")->isEnabled());

    Type(Control<QLineEdit>(window, "placeEdit"), QStringLiteral("J"));
    QVERIFY(Control<QLineEdit>(window, "dateEdit")->isEnabled());
    QVERIFY(Control<QPushButton>(window, "todayButton")->isEnabled());

    Control<QLineEdit>(window, "placeEdit")->setText(QStringLiteral(" \t"));
    QVERIFY(!Control<QLineEdit>(window, "dateEdit")->isEnabled());
    QVERIFY(!Control<QPushButton>(window, "todayButton")->isEnabled());
    QCOMPARE(Control<QLineEdit>(window, "dateEdit")->text(), QStringLiteral("16.06.2024"));
}

void MainWindowTest::setToday() {
    // The clock is pinned one minute before midnight on 7 March 2025, and the button must write
    // that day with a two-digit day and month.
    FixedClock clock(QDateTime(QDate(2025, 3, 7), QTime(23, 59)));
    MainWindow window(m_settings);
    Show(window);
    // A place is set first, because the today button is disabled while the place is blank.
    Control<QLineEdit>(window, "placeEdit")->setText(QStringLiteral("Bielefeld"));
    Click(Control<QPushButton>(window, "todayButton"));
    QCOMPARE(Control<QLineEdit>(window, "dateEdit")->text(), QStringLiteral("07.03.2025"));
}
