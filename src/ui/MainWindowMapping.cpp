// Copying between the controls and a certificate record, through the form
// model: the controls are copied into the model or from it, and the model
// holds the mapping's rules.
#include "ui/MainWindow.h"

#include "form/AddressRule.h"
#include "form/AddressText.h"
#include "form/FormModel.h"
#include "form/PickLists.h"
#include "ui/RadioGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using form::Counter;
using form::Field;

namespace {

void SetText(QLineEdit* field, const form::FormModel& model, Field entry) {
    field->setText(model.text(entry));
}

void SetText(QPlainTextEdit* area, const form::FormModel& model, Field entry) {
    const QString& text = model.text(entry);
    area->setPlainText(text);
    // Only a text the address rule rewrote ends in a line end (a loaded one
    // is trimmed); the insertion point then goes where the rule puts it.
    if (text.endsWith(AddressText::LineEnd)) {
        QTextCursor cursor = area->textCursor();
        cursor.setPosition(form::ProvedCursorPosition(text));
        area->setTextCursor(cursor);
    }
}

} // namespace

form::FormModel MainWindow::FormFromControls() const {
    form::FormModel model;
    model.setText(Field::NewOwnerName, txtAName->text());
    model.setText(Field::NewOwnerAddress, txtAAddress->toPlainText());
    model.setText(Field::PreviousOwnerName, txtBName->text());
    model.setText(Field::PreviousOwnerAddress, txtBAddress->toPlainText());

    model.setText(Field::Species, txtSpecies->text());
    model.setText(Field::CommonName, txtCommonName->text());
    model.setText(Field::Age, txtAge->text());
    model.setText(Field::Size, txtSize->text());
    model.setText(Field::CertificateNo, txtCertificateNo->text());

    model.setCount(Counter::Males, quantityMales);
    model.setCount(Counter::Females, quantityFemales);
    model.setCount(Counter::Unknown, quantityUnknownSex);

    model.setText(Field::Weight, txtWeight->text());
    model.setText(Field::StockbookNo, txtStockbookNo->text());

    model.setMarkingRow(pumMarking->currentIndex());
    model.setText(Field::IndividualNo, txtIndividualNo->text());
    model.setText(Field::SpecificCharacteristic, txtSpecificCharacteristic->text());

    model.setOriginRow(cmbHerkunft->currentIndex());

    model.setParentsMarkingNotPossible(chbMarkingNotPossibleParents->isChecked());
    model.setText(Field::ParentMaleMarking, txtStockbookMaleMarking->text());
    model.setText(Field::ParentFemaleMarking, txtStockbookFemaleMarking->text());
    model.setText(Field::ParentMaleStockbookNo, txtStockbookMaleNo->text());
    model.setText(Field::ParentFemaleStockbookNo, txtStockbookFemaleNo->text());

    model.setText(Field::BreederAddress, txtAdressOfBreeder->text());
    model.setText(Field::DateOfAcquisition, txtDateOfAquisition->text());

    model.setText(Field::ImportCountry, txtImportCountry->text());
    model.setText(Field::ImportDate, txtImportDate->text());
    model.setText(Field::ImportPermitNo, txtImportPermitNo->text());
    model.setImportSourceRow(cmbImportHerkunft->currentIndex());

    model.setOldStockOwnerIndex(rgbEigenerAltbesitz->selectedIndex());
    model.setText(Field::OldStockPreviousOwnerAddress, txtAltbestandFremdAdresse->text());
    model.setText(Field::OldStockSince, txtAltbestandSeit->text());
    model.setOldStockSourceRow(cmbAltbestandHerkunft->currentIndex());

    model.setText(Field::Remark, txtRemark->text());
    model.setText(Field::Place, txtPlace->text());
    model.setText(Field::Date, txtDate->text());
    return model;
}

CertificateRecord MainWindow::RecordFromControls() const {
    return FormFromControls().Record();
}

void MainWindow::LoadFields(const CertificateRecord& record) {
    // The model starts from the controls: a record without an origin keeps
    // the origin row the form has.
    form::FormModel model = FormFromControls();
    model.Load(record);

    SetText(txtAName, model, Field::NewOwnerName);
    SetText(txtAAddress, model, Field::NewOwnerAddress);
    SetText(txtBName, model, Field::PreviousOwnerName);
    SetText(txtBAddress, model, Field::PreviousOwnerAddress);

    SetText(txtSpecies, model, Field::Species);
    SetText(txtCommonName, model, Field::CommonName);

    quantityFemales = model.count(Counter::Females);
    quantityMales = model.count(Counter::Males);
    quantityUnknownSex = model.count(Counter::Unknown);
    lblMales->setText(QString::number(quantityMales));
    lblFemales->setText(QString::number(quantityFemales));
    lblUnkownSex->setText(QString::number(quantityUnknownSex));
    UpdateDisplayedSex();

    SetText(txtAge, model, Field::Age);
    SetText(txtSize, model, Field::Size);
    SetText(txtWeight, model, Field::Weight);
    SetText(txtStockbookNo, model, Field::StockbookNo);
    SetText(txtCertificateNo, model, Field::CertificateNo);

    pumMarking->setCurrentIndex(model.markingRow());

    SetText(txtIndividualNo, model, Field::IndividualNo);
    SetText(txtSpecificCharacteristic, model, Field::SpecificCharacteristic);

    cmbHerkunft->setCurrentIndex(model.originRow());

    SetText(txtStockbookMaleNo, model, Field::ParentMaleStockbookNo);
    SetText(txtStockbookMaleMarking, model, Field::ParentMaleMarking);
    SetText(txtStockbookFemaleNo, model, Field::ParentFemaleStockbookNo);
    SetText(txtStockbookFemaleMarking, model, Field::ParentFemaleMarking);

    chbMarkingNotPossibleParents->setChecked(model.parentsMarkingNotPossible());
    ApplyParentsMarkingRule();

    SetText(txtAdressOfBreeder, model, Field::BreederAddress);
    SetText(txtDateOfAquisition, model, Field::DateOfAcquisition);

    SetText(txtImportCountry, model, Field::ImportCountry);
    SetText(txtImportDate, model, Field::ImportDate);
    SetText(txtImportPermitNo, model, Field::ImportPermitNo);
    cmbImportHerkunft->setCurrentIndex(model.importSourceRow());

    rgbEigenerAltbesitz->setSelectedIndex(model.oldStockOwnerIndex());

    SetText(txtAltbestandFremdAdresse, model, Field::OldStockPreviousOwnerAddress);
    SetText(txtAltbestandSeit, model, Field::OldStockSince);
    cmbAltbestandHerkunft->setCurrentIndex(model.oldStockSourceRow());

    SetText(txtRemark, model, Field::Remark);
    SetText(txtPlace, model, Field::Place);
    SetText(txtDate, model, Field::Date);

    btnMenue->setFocus();
}
