// Names for screen readers: every control the Tab key stops at says what it
// holds, and the label in front of a field is its buddy.
#include "ui/frmMainWindow.h"

#include "ui/RadioGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

// Uses the control pointers without checking them, so it must run after the controls are created;
// labels are looked up by object name among the window's children. Calling it again only sets the
// same names and buddies once more.
void frmMainWindow::NameControlsForScreenReaders() {
    // Several labels read alike ("Name", "Address", "Source", "male"), so
    // each control gets a name of its own that says which one it is.
    auto name = [](QWidget* control, const QString& text) { control->setAccessibleName(text); };
    // The two owner blocks have the same kinds of field, so each name says new or previous owner
    // as well as what the field holds.
    name(txtAName, QStringLiteral("Name of the new owner"));
    name(txtAAddress, QStringLiteral("Address of the new owner"));
    name(txtBName, QStringLiteral("Name of the previous owner"));
    name(txtBAddress, QStringLiteral("Address of the previous owner"));
    name(txtSpecies, QStringLiteral("Scientific name"));
    name(txtCommonName, QStringLiteral("Common name"));
    // Each sex has an up and a down button; the names pair the direction with the sex so that all
    // six buttons differ when read aloud.
    name(btnUpMale, QStringLiteral("more males"));
    name(btnDownMale, QStringLiteral("fewer males"));
    name(btnUpFemale, QStringLiteral("more females"));
    name(btnDownFemale, QStringLiteral("fewer females"));
    name(btnUpUnkown, QStringLiteral("more of unknown sex"));
    name(btnDownUnkown, QStringLiteral("fewer of unknown sex"));
    // The labels that show the three counts are named too, so a screen reader tells which number
    // it reads.
    name(lblMales, QStringLiteral("males"));
    name(lblFemales, QStringLiteral("females"));
    name(lblUnkownSex, QStringLiteral("unknown sex"));
    name(txtAge, QStringLiteral("Age"));
    name(txtSize, QStringLiteral("Size"));
    name(txtWeight, QStringLiteral("Weight"));
    name(txtCertificateNo, QStringLiteral("Certificate No"));
    name(txtStockbookNo, QStringLiteral("Stockbook No"));
    name(bvbMenue, QStringLiteral("Developer menu"));
    name(pumMarking, QStringLiteral("Marking method"));
    name(txtIndividualNo, QStringLiteral("Individual No"));
    name(txtSpecificCharacteristic, QStringLiteral("Specific characteristics"));
    name(cmbHerkunft, QStringLiteral("Origin of the animals"));
    name(chbMarkingNotPossibleParents, QStringLiteral("Marking of the parents not possible"));
    name(txtStockbookMaleNo, QStringLiteral("Stockbook No of the male parent"));
    name(txtStockbookMaleMarking, QStringLiteral("Markings of the male parent"));
    name(txtStockbookFemaleNo, QStringLiteral("Stockbook No of the female parent"));
    name(txtStockbookFemaleMarking, QStringLiteral("Markings of the female parent"));
    name(txtAdressOfBreeder, QStringLiteral("Address of the breeder"));
    name(txtDateOfAquisition, QStringLiteral("Date of acquisition"));
    name(txtImportCountry, QStringLiteral("Country of origin"));
    name(cmbImportHerkunft, QStringLiteral("Source of the imported animals"));
    name(txtImportPermitNo, QStringLiteral("Permit No of import"));
    name(txtImportDate, QStringLiteral("Date of import"));
    // The radio group gets one name for the whole group, not one per button.
    name(rgbEigenerAltbesitz, QStringLiteral("Acquired before protection by"));
    name(txtAltbestandSeit, QStringLiteral("In captivity since"));
    name(cmbAltbestandHerkunft, QStringLiteral("Source of the animals kept before protection"));
    name(txtAltbestandFremdAdresse, QStringLiteral("Address of the owner before protection"));
    name(txtRemark, QStringLiteral("Remarks"));
    name(txtPlace, QStringLiteral("Place"));
    name(txtDate, QStringLiteral("Date"));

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
    // Pairs whose label is not found are skipped without notice, so a renamed label loses its
    // buddy while the field keeps the accessible name given above.
    for (const auto& [label, control] : buddies) {
        // findChild searches all descendants, not only direct children, and returns the first
        // label with that object name, or null.
        if (auto* found = findChild<QLabel*>(QLatin1String(label))) {
            // With a buddy set, a shortcut in the label's text moves focus to the field, and
            // assistive tools report the label as the field's label.
            found->setBuddy(control);
        }
    }
}
