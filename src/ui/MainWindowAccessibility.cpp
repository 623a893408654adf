// Names for screen readers: every control the Tab key stops at says what it
// holds, and the label in front of a field is its buddy.
#include "ui/MainWindow.h"

#include "ui/RadioGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

void MainWindow::NameControlsForScreenReaders() {
    // Several labels read alike ("Name", "Address", "Source", "male"), so
    // each control gets a name of its own that says which one it is. The
    // names are translated apart from the captions ("screen reader"): they
    // need not fit a label, so they may say more.
    auto name = [](QWidget* control, const QString& text) { control->setAccessibleName(text); };
    name(txtAName, tr("Name of the new owner", "screen reader"));
    name(txtAAddress, tr("Address of the new owner", "screen reader"));
    name(txtBName, tr("Name of the previous owner", "screen reader"));
    name(txtBAddress, tr("Address of the previous owner", "screen reader"));
    name(txtSpecies, tr("Scientific name", "screen reader"));
    name(txtCommonName, tr("Common name", "screen reader"));
    name(btnUpMale, tr("more males", "screen reader"));
    name(btnDownMale, tr("fewer males", "screen reader"));
    name(btnUpFemale, tr("more females", "screen reader"));
    name(btnDownFemale, tr("fewer females", "screen reader"));
    name(btnUpUnkown, tr("more of unknown sex", "screen reader"));
    name(btnDownUnkown, tr("fewer of unknown sex", "screen reader"));
    name(lblMales, tr("males", "screen reader"));
    name(lblFemales, tr("females", "screen reader"));
    name(lblUnkownSex, tr("unknown sex", "screen reader"));
    name(txtAge, tr("Age", "screen reader"));
    name(txtSize, tr("Size", "screen reader"));
    name(txtWeight, tr("Weight", "screen reader"));
    name(txtCertificateNo, tr("Certificate No", "screen reader"));
    name(txtStockbookNo, tr("Stockbook No", "screen reader"));
    name(bvbMenue, tr("Developer menu", "screen reader"));
    name(pumMarking, tr("Marking method", "screen reader"));
    name(txtIndividualNo, tr("Individual No", "screen reader"));
    name(txtSpecificCharacteristic, tr("Specific characteristics", "screen reader"));
    name(cmbHerkunft, tr("Origin of the animals", "screen reader"));
    name(chbMarkingNotPossibleParents, tr("Marking of the parents not possible", "screen reader"));
    name(txtStockbookMaleNo, tr("Stockbook No of the male parent", "screen reader"));
    name(txtStockbookMaleMarking, tr("Markings of the male parent", "screen reader"));
    name(txtStockbookFemaleNo, tr("Stockbook No of the female parent", "screen reader"));
    name(txtStockbookFemaleMarking, tr("Markings of the female parent", "screen reader"));
    name(txtAdressOfBreeder, tr("Address of the breeder", "screen reader"));
    name(txtDateOfAquisition, tr("Date of acquisition", "screen reader"));
    name(txtImportCountry, tr("Country of origin", "screen reader"));
    name(cmbImportHerkunft, tr("Source of the imported animals", "screen reader"));
    name(txtImportPermitNo, tr("Permit No of import", "screen reader"));
    name(txtImportDate, tr("Date of import", "screen reader"));
    name(rgbEigenerAltbesitz, tr("Acquired before protection by", "screen reader"));
    name(txtAltbestandSeit, tr("In captivity since", "screen reader"));
    name(cmbAltbestandHerkunft,
         tr("Source of the animals kept before protection", "screen reader"));
    name(txtAltbestandFremdAdresse, tr("Address of the owner before protection", "screen reader"));
    name(txtRemark, tr("Remarks", "screen reader"));
    name(txtPlace, tr("Place", "screen reader"));
    name(txtDate, tr("Date", "screen reader"));

    // A label names the field beside it as its buddy, too.
    const std::initializer_list<std::pair<const char*, QWidget*>> buddies{
        {"Label3", txtAName},
        {"Label5", txtAAddress},
        {"Label4", txtBName},
        {"Label6", txtBAddress},
        {"Label7", txtSpecies},
        {"Label8", txtCommonName},
        {"Label35", txtAge},
        {"lblSize", txtSize},
        {"lblSiye1", txtWeight},
        {"Label36", txtCertificateNo},
        {"Label38", txtStockbookNo},
        {"Label55", pumMarking},
        {"Label53", txtIndividualNo},
        {"Label54", txtSpecificCharacteristic},
        {"Label42", chbMarkingNotPossibleParents},
        {"Label32", txtAdressOfBreeder},
        {"Label47", txtDateOfAquisition},
        {"Label31", txtImportCountry},
        {"Label48", cmbImportHerkunft},
        {"Label49", txtImportPermitNo},
        {"Label33", txtImportDate},
        {"Label51", txtAltbestandSeit},
        {"Label50", cmbAltbestandHerkunft},
        {"Label34", txtAltbestandFremdAdresse},
        {"Label28", txtRemark},
        {"Label29", txtPlace},
        {"Label30", txtDate},
    };
    for (const auto& [label, control] : buddies) {
        if (auto* found = findChild<QLabel*>(QLatin1String(label))) {
            found->setBuddy(control);
        }
    }
}
