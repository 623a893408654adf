#include "MainWindowFixture.h"
#include "MainWindowTest.h"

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

namespace {

struct TextField {
    const char* control;
    QString CertificateRecord::*field;
    bool loadedTrimmed; // LoadFields trims it; the others it copies unchanged
};

// Every single-line field and the record field it maps to. The parents'
// markings and the individual number depend on other controls and are
// tested on their own.
const std::vector<TextField>& TextFields() {
    static const std::vector<TextField> fields{
        {"txtSpecies", &CertificateRecord::Species, true},
        {"txtCommonName", &CertificateRecord::CommonName, true},
        {"txtAge", &CertificateRecord::Age, true},
        {"txtSize", &CertificateRecord::SizeLength, true},
        {"txtWeight", &CertificateRecord::Weight, true},
        {"txtCertificateNo", &CertificateRecord::CertificateNo, true},
        {"txtStockbookNo", &CertificateRecord::StockbookNo, true},
        {"txtSpecificCharacteristic", &CertificateRecord::SpecificCharacteristics, false},
        {"txtStockbookMaleNo", &CertificateRecord::ParentMaleStockbookNo, false},
        {"txtStockbookFemaleNo", &CertificateRecord::ParentFemaleStockbookNo, false},
        {"txtAdressOfBreeder", &CertificateRecord::BreederAddress, false},
        {"txtDateOfAquisition", &CertificateRecord::DateOfAcquisition, false},
        {"txtImportCountry", &CertificateRecord::ImportCountry, false},
        {"txtImportDate", &CertificateRecord::ImportDate, false},
        {"txtImportPermitNo", &CertificateRecord::ImportPermitNo, false},
        {"txtAltbestandFremdAdresse", &CertificateRecord::OldStockPreviousOwnerAddress, false},
        {"txtAltbestandSeit", &CertificateRecord::OldStockSince, false},
        {"txtRemark", &CertificateRecord::Remark, false},
        {"txtPlace", &CertificateRecord::CertificatePlace, false},
        {"txtDate", &CertificateRecord::CertificateDate, false},
    };
    return fields;
}

QStringList Lines(const NameAndAddress& address) {
    return {address.Line1, address.Line2, address.Line3, address.Line4};
}

NameAndAddress Address(const QStringList& lines) {
    NameAndAddress address;
    address.Line1 = lines.value(0);
    address.Line2 = lines.value(1);
    address.Line3 = lines.value(2);
    address.Line4 = lines.value(3);
    return address;
}

} // namespace

void MainWindowTest::setFieldsTrimsTexts() {
    MainWindow window;
    for (const TextField& text : TextFields()) {
        Control<QLineEdit>(window, QLatin1String(text.control))
            ->setText(QStringLiteral(" \t%1 ").arg(QLatin1String(text.control)));
    }
    window.txtAName->setText(QStringLiteral("  Max Muster "));
    window.txtBName->setText(QStringLiteral("\tRenate Sample"));

    const CertificateRecord record = window.RecordFromControls();
    for (const TextField& text : TextFields()) {
        QCOMPARE(record.*text.field, QLatin1String(text.control));
    }
    QCOMPARE(record.DocumentNumber, QStringLiteral("txtCertificateNo"));
    QCOMPARE(record.NewOwner.Name.text(), QStringLiteral("Max Muster"));
    QCOMPARE(record.PreviousOwner.Name.text(), QStringLiteral("Renate Sample"));
}

void MainWindowTest::loadFieldsMapsEveryField() {
    CertificateRecord record;
    for (const TextField& text : TextFields()) {
        record.*text.field = QStringLiteral(" %1 ").arg(QLatin1String(text.control));
    }
    record.NewOwner.Name = QStringLiteral(" Max ");
    record.PreviousOwner.Name = QStringLiteral(" Renate ");
    record.MarkingIndividualNo = QStringLiteral(" 4711 ");
    record.ParentMaleMarking = QStringLiteral(" ring m ");
    record.ParentFemaleMarking = QStringLiteral(" ring f ");

    MainWindow window;
    window.LoadFields(record);
    for (const TextField& text : TextFields()) {
        const QString stored = record.*text.field;
        QCOMPARE(Control<QLineEdit>(window, QLatin1String(text.control))->text(),
                 text.loadedTrimmed ? stored.trimmed() : stored);
    }
    QCOMPARE(window.txtAName->text(), QStringLiteral("Max"));
    QCOMPARE(window.txtBName->text(), QStringLiteral("Renate"));
    QCOMPARE(window.txtIndividualNo->text(), QStringLiteral(" 4711 "));
    QCOMPARE(window.txtStockbookMaleMarking->text(), QStringLiteral(" ring m "));
    QCOMPARE(window.txtStockbookFemaleMarking->text(), QStringLiteral(" ring f "));
}

void MainWindowTest::addressToRecord_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("six lines") << "1\n2\n3\n4\n5\n6" << QStringList{"1", "2", "3", "4"};
    QTest::newRow("empty middle line")
        << "Weg 1\n\n12345 Stadt" << QStringList{"Weg 1", "", "12345 Stadt", ""};
    QTest::newRow("spaces and line ends only") << " \n  \n\t" << QStringList{"", "", "", ""};
    QTest::newRow("lines trimmed")
        << "  Weg 1 \n\t12345 Stadt" << QStringList{"Weg 1", "12345 Stadt", "", ""};
    QTest::newRow("leading empty lines") << "\n\n  Weg 1" << QStringList{"Weg 1", "", "", ""};
}

void MainWindowTest::addressToRecord() {
    QFETCH(QString, text);
    QFETCH(QStringList, lines);

    MainWindow window;
    window.txtAName->setText(QStringLiteral("Max"));
    window.txtAAddress->setPlainText(text);
    window.txtBName->setText(QStringLiteral("Renate"));
    window.txtBAddress->setPlainText(text);

    const CertificateRecord record = window.RecordFromControls();
    QCOMPARE(Lines(record.NewOwner), lines);
    QCOMPARE(Lines(record.PreviousOwner), lines);
    QCOMPARE(record.NewOwner.Name.text(), QStringLiteral("Max"));
    QCOMPARE(record.PreviousOwner.Name.text(), QStringLiteral("Renate"));
}

void MainWindowTest::addressFromRecord_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("text");

    QTest::newRow("empty line between")
        << QStringList{"Weg 1", "", "12345 Stadt", ""} << "Weg 1\n\n12345 Stadt";
    QTest::newRow("first line empty") << QStringList{"", "Weg 1", "", ""} << "Weg 1";
    QTest::newRow("lines trimmed")
        << QStringList{" Weg 1 ", "  Stadt", "", " Land"} << "Weg 1\nStadt\n\nLand";
    QTest::newRow("all empty") << QStringList{"", "", "", ""} << "";
    QTest::newRow("line longer than the area allows")
        << QStringList{QString(45, 'x'), "Stadt", "", ""} << QString(40, 'x') + "\nStadt\n\n\n";
}

void MainWindowTest::addressFromRecord() {
    QFETCH(QStringList, lines);
    QFETCH(QString, text);

    MainWindow window;
    window.txtAAddress->setPlainText(QStringLiteral("Old 1\nOld 2\nOld 3\nOld 4"));
    CertificateRecord record;
    record.NewOwner = Address(lines);
    record.PreviousOwner = Address(lines);
    window.LoadFields(record);
    QCOMPARE(window.txtAAddress->toPlainText(), text);
    QCOMPARE(window.txtBAddress->toPlainText(), text);
}

void MainWindowTest::sourceLetters_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("letter");
    QTest::newRow("unkown") << 0 << "U";
    QTest::newRow("Captive Bred") << 1 << "C";
    QTest::newRow("Farm Bred") << 2 << "R";
    QTest::newRow("Wild Cought") << 3 << "W";
}

void MainWindowTest::sourceLetters() {
    QFETCH(int, row);
    QFETCH(QString, letter);

    MainWindow window;
    window.cmbImportHerkunft->setCurrentIndex(row);
    window.cmbAltbestandHerkunft->setCurrentIndex(row);
    const CertificateRecord record = window.RecordFromControls();
    QCOMPARE(record.ImportSource, letter);
    QCOMPARE(record.OldStockSource, letter);
}

void MainWindowTest::loadSourceLetters_data() {
    QTest::addColumn<QString>("letter");
    QTest::addColumn<int>("row");
    QTest::newRow("w") << "w" << 3;
    QTest::newRow("W") << "W" << 3;
    QTest::newRow("c") << "c" << 1;
    QTest::newRow("R") << "R" << 2;
    QTest::newRow("U") << "U" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("other letter") << "X" << 0;
    QTest::newRow("word") << "Wild" << 0;
}

void MainWindowTest::loadSourceLetters() {
    QFETCH(QString, letter);
    QFETCH(int, row);

    MainWindow window;
    window.cmbImportHerkunft->setCurrentIndex(2);
    window.cmbAltbestandHerkunft->setCurrentIndex(2);
    CertificateRecord record;
    record.ImportSource = letter;
    record.OldStockSource = letter;
    window.LoadFields(record);
    QCOMPARE(window.cmbImportHerkunft->currentIndex(), row);
    QCOMPARE(window.cmbAltbestandHerkunft->currentIndex(), row);
}

void MainWindowTest::individualNumberFollowsMarkingRow_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("number");
    QTest::newRow("marking not possible") << 0 << "marking not possible"
                                          << "";
    QTest::newRow("Transponder") << 2 << "Transponder"
                                 << "4711";
    QTest::newRow("Ring") << 3 << "Ring"
                          << "4711";
}

void MainWindowTest::individualNumberFollowsMarkingRow() {
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(QString, number);

    MainWindow window;
    window.txtIndividualNo->setText(QStringLiteral(" 4711 "));
    window.pumMarking->setCurrentIndex(row);
    const CertificateRecord record = window.RecordFromControls();
    QCOMPARE(record.MarkingMethodIndex, row);
    QCOMPARE(record.MarkingMethodText, text);
    QCOMPARE(record.MarkingIndividualNo, number);
}

void MainWindowTest::parentsMarkingNotPossible() {
    MainWindow window;
    window.txtStockbookMaleMarking->setText(QStringLiteral(" photo m "));
    window.txtStockbookFemaleMarking->setText(QStringLiteral(" photo f "));

    CertificateRecord record = window.RecordFromControls();
    QVERIFY(record.ParentMarkingNotPossible);
    QCOMPARE(record.ParentMaleMarking, QStringLiteral("- marking not possible -"));
    QCOMPARE(record.ParentFemaleMarking, QStringLiteral("- marking not possible -"));

    window.chbMarkingNotPossibleParents->setChecked(false);
    record = window.RecordFromControls();
    QVERIFY(!record.ParentMarkingNotPossible);
    QCOMPARE(record.ParentMaleMarking, QStringLiteral("photo m"));
    QCOMPARE(record.ParentFemaleMarking, QStringLiteral("photo f"));
}

void MainWindowTest::originToRecord_data() {
    QTest::addColumn<int>("row");
    for (int row = 0; row <= 3; ++row) {
        QTest::addRow("row %d", row) << row;
    }
}

void MainWindowTest::originToRecord() {
    QFETCH(int, row);

    MainWindow window;
    window.cmbHerkunft->setCurrentIndex(row);
    const CertificateRecord record = window.RecordFromControls();
    QCOMPARE(record.OriginIndex, row);
    QCOMPARE(record.OriginOwnBreeding, row == 0);
    QCOMPARE(record.OriginOtherBreeder, row == 1);
    QCOMPARE(record.OriginImport, row == 2);
    QCOMPARE(record.OriginOldStock, row == 3);
}

void MainWindowTest::loadOriginFlags_data() {
    QTest::addColumn<QList<bool>>("flags");
    QTest::addColumn<int>("row");

    QTest::newRow("none keeps the row") << QList<bool>{false, false, false, false} << 2;
    QTest::newRow("other breed") << QList<bool>{false, true, false, false} << 1;
    QTest::newRow("own breed") << QList<bool>{true, false, false, false} << 0;
    QTest::newRow("two: the last wins") << QList<bool>{true, false, true, false} << 2;
    QTest::newRow("all: the last wins") << QList<bool>{true, true, true, true} << 3;
}

void MainWindowTest::loadOriginFlags() {
    QFETCH(QList<bool>, flags);
    QFETCH(int, row);

    MainWindow window;
    window.cmbHerkunft->setCurrentIndex(2);
    CertificateRecord record;
    record.OriginOwnBreeding = flags[0];
    record.OriginOtherBreeder = flags[1];
    record.OriginImport = flags[2];
    record.OriginOldStock = flags[3];
    window.LoadFields(record);
    QCOMPARE(window.cmbHerkunft->currentIndex(), row);
    const QList<Rectangle*> groups{window.recOwnBreed, window.recOtherBreed, window.recImport,
                                   window.recBeforeProtected};
    for (int group = 0; group < 4; ++group) {
        QCOMPARE(groups[group]->isVisibleTo(window.ContentArea()), group == row);
    }
}

void MainWindowTest::loadInitialRecordOverFilledForm() {
    MainWindow window;
    window.LoadFields(FilledRecord(3));
    window.LoadFields(CertificateRecord{});

    // The cleared form, except that a new record has no date and says that
    // the previous owner acquired the old stock.
    MainWindow expected;
    expected.rgbEigenerAltbesitz->setSelectedIndex(1);
    expected.txtDate->clear();
    QCOMPARE(FormState(window), FormState(expected));
    QVERIFY(window.txtAltbestandFremdAdresse->isEnabled());
}

void MainWindowTest::loadOutOfRange_data() {
    QTest::addColumn<qint64>("count");
    QTest::addColumn<qint64>("marking");
    QTest::addColumn<qint64>("shownCount");
    QTest::addColumn<int>("shownRow");

    QTest::newRow("negative") << qint64(-3) << qint64(-1) << qint64(0) << 0;
    QTest::newRow("too large") << qint64(150) << qint64(4) << qint64(99) << 0;
    QTest::newRow("small") << qint64(1) << qint64(1) << qint64(1) << 1;
    QTest::newRow("within") << qint64(99) << qint64(3) << qint64(99) << 3;
}

void MainWindowTest::loadOutOfRange() {
    QFETCH(qint64, count);
    QFETCH(qint64, marking);
    QFETCH(qint64, shownCount);
    QFETCH(int, shownRow);

    MainWindow window;
    window.pumMarking->setCurrentIndex(2);
    CertificateRecord record;
    record.Males = count;
    record.Females = count;
    record.UnknownSex = count;
    record.MarkingMethodIndex = marking;
    window.LoadFields(record);

    QCOMPARE(window.quantityMales, shownCount);
    QCOMPARE(window.quantityFemales, shownCount);
    QCOMPARE(window.quantityUnknownSex, shownCount);
    QCOMPARE(window.lblMales->text(), QString::number(shownCount));
    QCOMPARE(window.lblSexDisplayed->text(), QuantityCode(shownCount, shownCount, shownCount));
    QCOMPARE(window.pumMarking->currentIndex(), shownRow);
    QCOMPARE(window.txtIndividualNo->isEnabled(), shownRow != 0);
}

void MainWindowTest::loadMovesFocusToMenueButton() {
    MainWindow window;
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.txtAName->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), window.txtAName);

    window.LoadFields(FilledRecord(1));
    QCOMPARE(QApplication::focusWidget(), window.btnMenue);
}

void MainWindowTest::roundTrip_data() {
    QTest::addColumn<int>("origin");
    QTest::addColumn<bool>("parentsMarkable");
    for (int origin = 0; origin <= 3; ++origin) {
        QTest::addRow("origin %d", origin) << origin << true;
    }
    QTest::newRow("parents not markable") << 0 << false;
}

void MainWindowTest::roundTrip() {
    QFETCH(int, origin);
    QFETCH(bool, parentsMarkable);

    MainWindow form;
    form.LoadFields(FilledRecord(origin));
    form.chbMarkingNotPossibleParents->setChecked(!parentsMarkable);
    const CertificateRecord record = form.RecordFromControls();

    MainWindow copy;
    copy.LoadFields(record);
    QCOMPARE(copy.RecordFromControls(), record);

    if (!parentsMarkable) {
        // The record says "not possible" in both markings; the copy's fields
        // say it in the interface's words, as a placeholder, and hold nothing.
        QCOMPARE(record.ParentMaleMarking, QStringLiteral("- marking not possible -"));
        QCOMPARE(copy.txtStockbookMaleMarking->text(), QString());
        QCOMPARE(copy.txtStockbookMaleMarking->placeholderText(),
                 QStringLiteral("\u2013 marking not possible \u2013"));
        form.txtStockbookMaleMarking->clear();
        form.txtStockbookFemaleMarking->clear();
    }
    QCOMPARE(FormState(copy), FormState(form));
}
