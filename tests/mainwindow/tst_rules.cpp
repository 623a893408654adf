#include "MainWindowFixture.h"
#include "MainWindowTest.h"

#include "TestSupport.h"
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
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype line = 0; line < lines.size(); ++line) {
        if (line > 0) {
            QTest::keyClick(control, Qt::Key_Return);
        }
        QTest::keyClicks(control, lines.at(line));
    }
}

QString Text(const QWidget* control) {
    if (const auto* area = qobject_cast<const QPlainTextEdit*>(control)) {
        return area->toPlainText();
    }
    return qobject_cast<const QLineEdit*>(control)->text();
}

void Show(MainWindow& window) {
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

void Click(QAbstractButton* button, int times = 1) {
    for (int i = 0; i < times; ++i) {
        QTest::mouseClick(button, Qt::LeftButton);
    }
}

const QStringList SemicolonRuleFields{"txtAAddress",
                                      "txtBAddress",
                                      "txtStockbookMaleNo",
                                      "txtStockbookFemaleNo",
                                      "txtStockbookMaleMarking",
                                      "txtStockbookFemaleMarking",
                                      "txtAdressOfBreeder",
                                      "txtDateOfAquisition",
                                      "txtImportCountry",
                                      "txtImportPermitNo",
                                      "txtImportDate",
                                      "txtAltbestandSeit",
                                      "txtAltbestandFremdAdresse",
                                      "txtAge",
                                      "txtSize",
                                      "txtWeight",
                                      "txtCertificateNo",
                                      "txtStockbookNo",
                                      "txtDate",
                                      "txtIndividualNo",
                                      "txtSpecificCharacteristic"};

} // namespace

void MainWindowTest::semicolonTyped_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");

    QCOMPARE(SemicolonRuleFields.size(), 21);
    for (const QString& field : SemicolonRuleFields) {
        QTest::newRow(qPrintable(field)) << field << "ab";
    }
    for (const char* field :
         {"txtAName", "txtBName", "txtSpecies", "txtCommonName", "txtRemark", "txtPlace"}) {
        QTest::newRow(field) << field << "a;b";
    }
}

void MainWindowTest::semicolonTyped() {
    QFETCH(QString, field);
    QFETCH(QString, expected);

    MainWindow window;
    auto* control = Control<QWidget>(window, field);
    QVERIFY(control);
    control->setEnabled(true); // some start disabled; the rule does not depend on it
    if (auto* line = qobject_cast<QLineEdit*>(control)) {
        line->clear();
    }
    Type(control, QStringLiteral("a;b"));
    QCOMPARE(Text(control), expected);
}

void MainWindowTest::semicolonPasted_data() {
    QTest::addColumn<QString>("field");
    QTest::newRow("age, with the rule") << "txtAge";
    QTest::newRow("address, with the rule") << "txtAAddress";
    QTest::newRow("remark, without") << "txtRemark";
}

void MainWindowTest::semicolonPasted() {
    QFETCH(QString, field);

    MainWindow window;
    Show(window);
    auto* control = Control<QWidget>(window, field);
    QApplication::clipboard()->setText(QStringLiteral("CB; 2021"));
    QTest::keySequence(control, QKeySequence::Paste);
    QCOMPARE(Text(control), QStringLiteral("CB; 2021"));
}

void MainWindowTest::addressRule_data() {
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("before"); // set by the program
    QTest::addColumn<QString>("typed");  // at the end
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("cursor"); // -1: at the end

    const QString forty = QStringLiteral("0123456789").repeated(4);
    // A typed character that breaks the rule is refused; the insertion point
    // stays where it went (tst_keeper.cpp: the note that says why).
    QTest::newRow("41st character on the second line") << "txtAAddress"
                                                       << "Line one\n" + forty << "x"
                                                       << "Line one\n" + forty << -1;
    QTest::newRow("41st character on a single line") << "txtBAddress"
                                                     << "" << forty + "y" << forty << -1;
    QTest::newRow("fifth line") << "txtAAddress"
                                << "a\nb\nc\nd"
                                << "\ne"
                                << "a\nb\nc\nd\n"
                                << -1;
    QTest::newRow("four good lines typed") << "txtBAddress"
                                           << ""
                                           << "  first \nsecond\n\n" + forty + "  "
                                           << "  first \nsecond\n\n" + forty + "  " << -1;
    QTest::newRow("line end after four lines") << "txtAAddress"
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

    MainWindow window;
    Show(window);
    auto* control = Control<QPlainTextEdit>(window, area);
    control->setPlainText(before);
    QCOMPARE(control->toPlainText(), before);
    control->moveCursor(QTextCursor::End);

    Type(control, typed);
    QCOMPARE(control->toPlainText(), expected);
    QCOMPARE(control->textCursor().position(), cursor < 0 ? expected.length() : cursor);
}

void MainWindowTest::addressRuleOnTextSetByCode() {
    MainWindow window;
    window.txtBAddress->setPlainText(QStringLiteral("1\n2\r\n3\n4\n5\n6"));
    QCOMPARE(window.txtBAddress->toPlainText(), QStringLiteral("1\n2\n3\n4\n"));

    // A line is cut at 40 characters, never inside a character outside the basic plane.
    const QString crocodiles = QString::fromUtf8("\xF0\x9F\x90\x8A").repeated(41);
    window.txtAAddress->setPlainText(crocodiles);
    QCOMPARE(window.txtAAddress->toPlainText(),
             QString::fromUtf8("\xF0\x9F\x90\x8A").repeated(40) + QStringLiteral("\n\n\n\n"));
}

void MainWindowTest::counterLimits_data() {
    QTest::addColumn<QString>("up");
    QTest::addColumn<QString>("down");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("codeAt99");

    QTest::newRow("males") << "btnUpMale"
                           << "btnDownMale"
                           << "lblMales"
                           << "99,0";
    QTest::newRow("females") << "btnUpFemale"
                             << "btnDownFemale"
                             << "lblFemales"
                             << "0,99";
    QTest::newRow("unknown") << "btnUpUnkown"
                             << "btnDownUnkown"
                             << "lblUnkownSex"
                             << "0,0,99";
}

void MainWindowTest::counterLimits() {
    QFETCH(QString, up);
    QFETCH(QString, down);
    QFETCH(QString, label);
    QFETCH(QString, codeAt99);

    MainWindow window;
    Show(window);
    auto* upButton = Control<QPushButton>(window, up);
    auto* downButton = Control<QPushButton>(window, down);
    const auto* count = Control<QLabel>(window, label);
    const auto counters = [&] {
        return QList<qint64>{window.quantityMales, window.quantityFemales,
                             window.quantityUnknownSex};
    };

    Click(downButton);
    QCOMPARE(count->text(), QStringLiteral("0"));
    QCOMPARE(counters(), (QList<qint64>{0, 0, 0}));
    QCOMPARE(window.lblSexDisplayed->text(), QStringLiteral("0,0"));

    Click(upButton, 99);
    QCOMPARE(count->text(), QStringLiteral("99"));
    QCOMPARE(window.lblSexDisplayed->text(), codeAt99);
    Click(upButton);
    QCOMPARE(count->text(), QStringLiteral("99"));
    QCOMPARE(window.lblSexDisplayed->text(), codeAt99);
    QVERIFY(counters().contains(99));

    Click(downButton);
    QCOMPARE(count->text(), QStringLiteral("98"));
    QVERIFY(counters().contains(98));
}

void MainWindowTest::quantityCode_data() {
    QTest::addColumn<int>("males");
    QTest::addColumn<int>("females");
    QTest::addColumn<int>("unknown");
    QTest::addColumn<QString>("code");

    QTest::newRow("none") << 0 << 0 << 0 << "0,0";
    QTest::newRow("one male") << 1 << 0 << 0 << "1,0";
    QTest::newRow("one female") << 0 << 1 << 0 << "0,1";
    QTest::newRow("one unknown") << 0 << 0 << 1 << "0,0,1";
    QTest::newRow("twelve males") << 12 << 0 << 0 << "12,0";
    QTest::newRow("all three") << 2 << 1 << 3 << "2,1,3";
}

void MainWindowTest::quantityCode() {
    QFETCH(int, males);
    QFETCH(int, females);
    QFETCH(int, unknown);
    QFETCH(QString, code);

    MainWindow window;
    Show(window);
    Click(window.btnUpMale, males);
    Click(window.btnUpFemale, females);
    Click(window.btnUpUnkown, unknown);
    QCOMPARE(window.lblSexDisplayed->text(), code);
    QCOMPARE(window.RecordFromControls().QuantityText, code);
}

void MainWindowTest::originShowsOnlyItsGroup_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("group");
    QTest::newRow("own breed") << 0 << "recOwnBreed";
    QTest::newRow("other breed") << 1 << "recOtherBreed";
    QTest::newRow("import") << 2 << "recImport";
    QTest::newRow("before protection") << 3 << "recBeforeProtected";
}

void MainWindowTest::originShowsOnlyItsGroup() {
    QFETCH(int, row);
    QFETCH(QString, group);

    MainWindow window;
    Show(window);
    window.txtStockbookMaleNo->setText(QStringLiteral("9044"));
    window.txtAdressOfBreeder->setText(QStringLiteral("Hans Zucht"));
    window.txtImportCountry->setText(QStringLiteral("Spain"));
    window.txtAltbestandSeit->setText(QStringLiteral("1985"));

    // Away from the row and back, so that every row is reached by a change.
    window.cmbHerkunft->setCurrentIndex(row == 0 ? 1 : 0);
    window.cmbHerkunft->setCurrentIndex(row);

    for (Rectangle* origin :
         {window.recOwnBreed, window.recOtherBreed, window.recImport, window.recBeforeProtected}) {
        QCOMPARE(origin->isVisible(), origin->objectName() == group);
    }
    QCOMPARE(window.txtStockbookMaleNo->text(), QStringLiteral("9044"));
    QCOMPARE(window.txtAdressOfBreeder->text(), QStringLiteral("Hans Zucht"));
    QCOMPARE(window.txtImportCountry->text(), QStringLiteral("Spain"));
    QCOMPARE(window.txtAltbestandSeit->text(), QStringLiteral("1985"));
}

void MainWindowTest::parentsMarkingRule() {
    MainWindow window;
    Show(window);
    window.txtStockbookMaleMarking->setText(QStringLiteral("photo 1"));
    window.txtStockbookFemaleMarking->setText(QStringLiteral("photo 2"));

    Click(window.chbMarkingNotPossibleParents);
    QVERIFY(!window.chbMarkingNotPossibleParents->isChecked());
    QVERIFY(window.txtStockbookMaleMarking->isEnabled());
    QVERIFY(window.txtStockbookFemaleMarking->isEnabled());
    QCOMPARE(window.txtStockbookMaleMarking->text(), QStringLiteral("photo 1"));
    QCOMPARE(window.txtStockbookFemaleMarking->text(), QStringLiteral("photo 2"));

    window.chbMarkingNotPossibleParents->setChecked(true);
    QVERIFY(!window.txtStockbookMaleMarking->isEnabled());
    QVERIFY(!window.txtStockbookFemaleMarking->isEnabled());
    QCOMPARE(window.txtStockbookMaleMarking->text(), QStringLiteral("photo 1"));
    QVERIFY(window.txtStockbookMaleNo->isEnabled());
    QVERIFY(window.txtStockbookFemaleNo->isEnabled());
}

void MainWindowTest::previousOwnerRule() {
    MainWindow window;
    Show(window);
    window.cmbHerkunft->setCurrentIndex(3);
    window.txtAltbestandFremdAdresse->setText(QStringLiteral("Otto Alt, Kiel"));
    QVERIFY(!window.txtAltbestandFremdAdresse->isEnabled());

    Click(window.rgbEigenerAltbesitz->button(1));
    QCOMPARE(window.rgbEigenerAltbesitz->selectedIndex(), 1);
    QVERIFY(window.txtAltbestandFremdAdresse->isEnabled());

    window.rgbEigenerAltbesitz->setSelectedIndex(0);
    QVERIFY(!window.txtAltbestandFremdAdresse->isEnabled());
    QCOMPARE(window.txtAltbestandFremdAdresse->text(), QStringLiteral("Otto Alt, Kiel"));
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

    MainWindow window;
    window.txtIndividualNo->setText(QStringLiteral("4711"));
    window.pumMarking->setCurrentIndex(row == 0 ? 2 : 0);
    QCOMPARE(window.txtIndividualNo->isEnabled(), row == 0);
    window.pumMarking->setCurrentIndex(row);
    QCOMPARE(window.txtIndividualNo->isEnabled(), enabled);
    QCOMPARE(window.txtIndividualNo->text(), QStringLiteral("4711"));
    QVERIFY(window.txtSpecificCharacteristic->isEnabled());
}

void MainWindowTest::placeRule() {
    MainWindow window;
    Show(window);
    window.txtDate->setText(QStringLiteral("16.06.2024"));

    Type(window.txtPlace, QStringLiteral("   "));
    QVERIFY(!window.txtDate->isEnabled());
    QVERIFY(!window.btnSetDate->isEnabled());

    Type(window.txtPlace, QStringLiteral("J"));
    QVERIFY(window.txtDate->isEnabled());
    QVERIFY(window.btnSetDate->isEnabled());

    window.txtPlace->setText(QStringLiteral(" \t"));
    QVERIFY(!window.txtDate->isEnabled());
    QVERIFY(!window.btnSetDate->isEnabled());
    QCOMPARE(window.txtDate->text(), QStringLiteral("16.06.2024"));
}

void MainWindowTest::setToday() {
    FixedClock clock(QDateTime(QDate(2025, 3, 7), QTime(23, 59)));
    MainWindow window;
    Show(window);
    window.txtPlace->setText(QStringLiteral("Bielefeld"));
    Click(window.btnSetDate);
    QCOMPARE(window.txtDate->text(), QStringLiteral("07.03.2025"));
}
