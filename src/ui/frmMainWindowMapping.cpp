// Copying between the controls and a certificate record.
#include "ui/frmMainWindow.h"

#include "ui/AddressText.h"
#include "ui/RadioGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// Stored in both parents' marking fields whenever the checkbox is ticked, whatever the fields
// hold; LoadFields later puts this text back into the disabled fields.
const QString MarkingNotPossible = QStringLiteral("- marking not possible -");

// Whitespace at both ends is dropped, so a field holding only spaces is stored as empty.
QString Trimmed(const QLineEdit* field) {
    return field->text().trimmed();
}

// Fills the name and up to four address lines of one owner; an empty area leaves the four lines as
// the record already had them.
void SetAddress(sAddress& address, const QLineEdit* name, const QPlainTextEdit* area) {
    address.Name = Trimmed(name);
    const QString text = area->toPlainText().trimmed();
    if (text.isEmpty()) {
        return;
    }
    const QStringList lines = AddressText::SplitLines(text);
    CappedText<100>* targets[] = {&address.Address_1, &address.Address_2, &address.Address_3,
                                  &address.Address_4};
    // Lines past the fourth are dropped: with six lines in the area, only the first four reach
    // Address_1 to Address_4.
    for (qsizetype line = 0; line < std::min<qsizetype>(lines.size(), 4); ++line) {
        *targets[line] = lines.at(line).trimmed();
    }
}

// Each of the four lines gets a line end, empty or not, so an empty Address_2 between filled lines
// stays as a blank line; the closing trim only touches the two ends of the joined text.
void LoadAddress(const sAddress& address, QLineEdit* name, QPlainTextEdit* area) {
    name->setText(address.Name.text().trimmed());
    QString text;
    for (const QString& line : {address.Address_1.text(), address.Address_2.text(),
                                address.Address_3.text(), address.Address_4.text()}) {
        text += line.trimmed() + AddressText::LineEnd;
    }
    area->setPlainText(text.trimmed());
}

// Rows 1 to 3 of the two source lists; every other row is "U".
QString SourceLetter(int row) {
    // Row 0 and any row past 3 both give U, so the letter keeps no trace of which of them was
    // chosen.
    switch (row) {
    case 1:
        return QStringLiteral("C");
    case 2:
        return QStringLiteral("R");
    case 3:
        return QStringLiteral("W");
    default:
        return QStringLiteral("U");
    }
}

// The reverse of SourceLetter, ignoring case: c gives 1, while U, an empty text or any other
// letter gives row 0.
int SourceRow(const QString& letter) {
    for (int row = 1; row <= 3; ++row) {
        if (letter.compare(SourceLetter(row), Qt::CaseInsensitive) == 0) {
            return row;
        }
    }
    return 0;
}

// A hand-edited template may hold counts outside what the buttons allow.
qint64 Count(qint64 value) {
    // For example -3 becomes 0 and 150 becomes 99, the range the counter buttons keep to.
    return std::clamp<qint64>(value, 0, 99);
}

} // namespace

// Builds a fresh record from the controls and changes none of them; LoadFields is the way back.
clsStructure frmMainWindow::SetFields() const {
    clsStructure record;

    SetAddress(record.OwnerNewAddress, txtAName, txtAAddress);
    SetAddress(record.OwnerPreviousAddress, txtBName, txtBAddress);

    record.Species = Trimmed(txtSpecies);
    record.CommonName = Trimmed(txtCommonName);
    record.Age = Trimmed(txtAge);
    record.Size_Lenght = Trimmed(txtSize);
    // The certificate field is written here and again as BescheinigungsNr, so both record fields
    // hold the same text.
    record.COO_DocumentNumber = Trimmed(txtCertificateNo);

    // The same QuantityCode call fills lblSexDisplayed, so the record stores the code the window
    // shows, next to the three counts.
    record.Quantity_Sex = QuantityCode(quantityMales, quantityFemales, quantityUnkownSex);
    record.Quantity_Males = quantityMales;
    record.Quantity_Females = quantityFemales;
    record.Quantity_Unkown = quantityUnkownSex;

    record.Weight = Trimmed(txtWeight);
    record.BescheinigungsNr = Trimmed(txtCertificateNo);
    record.BestandbuchNr = Trimmed(txtStockbookNo);

    // The row's English text, whatever language the list is shown in.
    record.MarkingMethodText = pumMarking->currentData().toString();
    // LoadFields reads only this index back, not the text.
    record.MarkingMethodIndex = pumMarking->currentIndex();
    // Row 0 is the row for which ApplyMarkingRule disables the individual number field; then the
    // number is not copied and the record keeps its own value.
    if (pumMarking->currentIndex() != 0) {
        record.MarkingIndividualNo = Trimmed(txtIndividualNo);
    }
    record.SpecificCharacteristics = Trimmed(txtSpecificCharacteristic);

    const int origin = cmbHerkunft->currentIndex();
    record.OriginInt = origin;
    SetOriginFlags(record, origin);

    record.ElternKennzeichen_nicht_moeglich = chbMarkingNotPossibleParents->isChecked();
    if (record.ElternKennzeichen_nicht_moeglich) {
        record.ElternMännchenKennzeichen = MarkingNotPossible;
        record.ElternWeibchenKennzeichen = MarkingNotPossible;
    } else {
        record.ElternMännchenKennzeichen = Trimmed(txtStockbookMaleMarking);
        record.ElternWeibchenKennzeichen = Trimmed(txtStockbookFemaleMarking);
    }
    // The parents' stockbook numbers are stored whether or not marking is possible.
    record.ElternMännchenBestandsbuchNr = Trimmed(txtStockbookMaleNo);
    record.ElternWeibchenBestandsbuchNr = Trimmed(txtStockbookFemaleNo);

    record.FremdNachzuchtAnschrift = Trimmed(txtAdressOfBreeder);
    record.FremdNachzuchtErwerbsdatum = Trimmed(txtDateOfAquisition);

    record.Einfuhrland = Trimmed(txtImportCountry);
    record.EinfuhrDatum = Trimmed(txtImportDate);
    record.EinfuhrGenehmigungsnummer = Trimmed(txtImportPermitNo);
    record.EinfuhrSource = SourceLetter(cmbImportHerkunft->currentIndex());

    // True for the first radio button, the choice for which ApplyPreviousOwnerRule disables the
    // address below; that address is stored either way.
    record.EigernerAltbesitz = rgbEigenerAltbesitz->selectedIndex() == 0;
    record.AltbesitzFremdAdresse = Trimmed(txtAltbestandFremdAdresse);
    record.AltbesitzSeit = Trimmed(txtAltbestandSeit);
    record.AltbesitzSource = SourceLetter(cmbAltbestandHerkunft->currentIndex());

    record.Bemerkung = Trimmed(txtRemark);
    record.CertificatePlace = Trimmed(txtPlace);
    record.CertificateDate = Trimmed(txtDate);
    return record;
}

// Each control is set in turn, and a list, box or text that changes value raises the same signals
// as user input, so the rules connected in ConnectRules run along the way.
void frmMainWindow::LoadFields(const clsStructure& record) {
    LoadAddress(record.OwnerNewAddress, txtAName, txtAAddress);
    LoadAddress(record.OwnerPreviousAddress, txtBName, txtBAddress);

    txtSpecies->setText(record.Species.trimmed());
    txtCommonName->setText(record.CommonName.trimmed());

    // Setting the labels directly bypasses ChangeCounter, so the sex code is refreshed by hand
    // after them.
    quantityFemales = Count(record.Quantity_Females);
    quantityMales = Count(record.Quantity_Males);
    quantityUnkownSex = Count(record.Quantity_Unkown);
    lblMales->setText(QString::number(quantityMales));
    lblFemales->setText(QString::number(quantityFemales));
    lblUnkownSex->setText(QString::number(quantityUnkownSex));
    UpdateDisplayedSex();

    txtAge->setText(record.Age.trimmed());
    txtSize->setText(record.Size_Lenght.trimmed());
    txtWeight->setText(record.Weight.trimmed());
    txtStockbookNo->setText(record.BestandbuchNr.trimmed());
    txtCertificateNo->setText(record.BescheinigungsNr.trimmed());

    // A row the list does not have selects the first one.
    const qint64 marking = record.MarkingMethodIndex;
    // For example index 7 in a list of five rows, or -1, selects row 0.
    pumMarking->setCurrentIndex(
        marking >= 0 && marking < pumMarking->count() ? static_cast<int>(marking) : 0);

    // From here on the texts are set as stored, without the trimming used above.
    txtIndividualNo->setText(record.MarkingIndividualNo);
    txtSpecificCharacteristic->setText(record.SpecificCharacteristics);

    // Each flag on its own: with several true the last wins, with none the row stays.
    if (record.TierHerkunftEigenzucht) {
        cmbHerkunft->setCurrentIndex(0);
    }
    if (record.TierHerkunftFremdzucht) {
        cmbHerkunft->setCurrentIndex(1);
    }
    if (record.TierHerkunftImport) {
        cmbHerkunft->setCurrentIndex(2);
    }
    if (record.TierHerkunftAltbesitz) {
        cmbHerkunft->setCurrentIndex(3);
    }

    txtStockbookMaleNo->setText(record.ElternMännchenBestandsbuchNr);
    txtStockbookMaleMarking->setText(record.ElternMännchenKennzeichen);
    txtStockbookFemaleNo->setText(record.ElternWeibchenBestandsbuchNr);
    txtStockbookFemaleMarking->setText(record.ElternWeibchenKennzeichen);

    // setChecked raises no signal when the state stays the same, so the rule is applied
    // explicitly.
    chbMarkingNotPossibleParents->setChecked(record.ElternKennzeichen_nicht_moeglich);
    ApplyParentsMarkingRule();

    txtAdressOfBreeder->setText(record.FremdNachzuchtAnschrift);
    txtDateOfAquisition->setText(record.FremdNachzuchtErwerbsdatum);

    txtImportCountry->setText(record.Einfuhrland);
    txtImportDate->setText(record.EinfuhrDatum);
    txtImportPermitNo->setText(record.EinfuhrGenehmigungsnummer);
    cmbImportHerkunft->setCurrentIndex(SourceRow(record.EinfuhrSource));

    rgbEigenerAltbesitz->setSelectedIndex(record.EigernerAltbesitz ? 0 : 1);

    txtAltbestandFremdAdresse->setText(record.AltbesitzFremdAdresse);
    txtAltbestandSeit->setText(record.AltbesitzSeit);
    cmbAltbestandHerkunft->setCurrentIndex(SourceRow(record.AltbesitzSource));

    txtRemark->setText(record.Bemerkung);
    // Setting the place runs ApplyPlaceRule through textChanged, which enables or disables the
    // date and its button to match.
    txtPlace->setText(record.CertificatePlace);
    txtDate->setText(record.CertificateDate);

    btnMenue->setFocus();
}
