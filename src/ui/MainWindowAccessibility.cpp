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

// Runs once from the constructor, after CreateControls and FindFieldControls, because the lambda
// below calls setAccessibleName on each member pointer without a null check. The count labels and
// the plus and minus buttons get names but no buddy, since no caption label pairs with them in the
// list below.
void MainWindow::NameControlsForScreenReaders() {
    // Several labels read alike ("Name", "Address", "Source", "male"), so
    // each control gets a name of its own that says which one it is. The
    // names are translated apart from the captions ("screen reader"): they
    // need not fit a label, so they may say more.
    auto name = [](QWidget* control, const QString& text) { control->setAccessibleName(text); };
    name(m_newOwnerNameEdit, tr("Name of the new owner", "screen reader"));
    name(m_newOwnerAddressEdit, tr("Address of the new owner", "screen reader"));
    name(m_previousOwnerNameEdit, tr("Name of the previous owner", "screen reader"));
    name(m_previousOwnerAddressEdit, tr("Address of the previous owner", "screen reader"));
    name(m_speciesEdit, tr("Scientific name", "screen reader"));
    name(m_commonNameEdit, tr("Common name", "screen reader"));
    name(m_moreMalesButton, tr("more males", "screen reader"));
    name(m_fewerMalesButton, tr("fewer males", "screen reader"));
    name(m_moreFemalesButton, tr("more females", "screen reader"));
    name(m_fewerFemalesButton, tr("fewer females", "screen reader"));
    name(m_moreUnknownSexButton, tr("more of unknown sex", "screen reader"));
    name(m_fewerUnknownSexButton, tr("fewer of unknown sex", "screen reader"));
    // The three count labels hold only a number such as "2", so without these names a screen
    // reader would read the same bare kind of digit for each sex.
    name(m_malesCount, tr("males", "screen reader"));
    name(m_femalesCount, tr("females", "screen reader"));
    name(m_unknownSexCount, tr("unknown sex", "screen reader"));
    name(m_ageEdit, tr("Age", "screen reader"));
    name(m_sizeEdit, tr("Size", "screen reader"));
    name(m_weightEdit, tr("Weight", "screen reader"));
    name(m_certificateNoEdit, tr("Certificate No", "screen reader"));
    name(m_stockbookNoEdit, tr("Stockbook No", "screen reader"));
    name(m_developerMenuButton, tr("Developer menu", "screen reader"));
    name(m_markingMethodCombo, tr("Marking method", "screen reader"));
    name(m_individualNoEdit, tr("Individual No", "screen reader"));
    name(m_specificCharacteristicEdit, tr("Specific characteristics", "screen reader"));
    name(m_originCombo, tr("Origin of the animals", "screen reader"));
    name(m_parentsMarkingNotPossibleCheck,
         tr("Marking of the parents not possible", "screen reader"));
    name(m_parentMaleStockbookNoEdit, tr("Stockbook No of the male parent", "screen reader"));
    name(m_parentMaleMarkingEdit, tr("Markings of the male parent", "screen reader"));
    name(m_parentFemaleStockbookNoEdit, tr("Stockbook No of the female parent", "screen reader"));
    name(m_parentFemaleMarkingEdit, tr("Markings of the female parent", "screen reader"));
    name(m_breederAddressEdit, tr("Address of the breeder", "screen reader"));
    name(m_dateOfAcquisitionEdit, tr("Date of acquisition", "screen reader"));
    name(m_importCountryEdit, tr("Country of origin", "screen reader"));
    name(m_importSourceCombo, tr("Source of the imported animals", "screen reader"));
    name(m_importPermitNoEdit, tr("Permit No of import", "screen reader"));
    name(m_importDateEdit, tr("Date of import", "screen reader"));
    // m_oldStockOwnerChoice is passed here as a QWidget; it gets a name but appears in no buddy
    // pair below, so no label is tied to it.
    name(m_oldStockOwnerChoice, tr("Acquired before protection by", "screen reader"));
    name(m_oldStockSinceEdit, tr("In captivity since", "screen reader"));
    name(m_oldStockSourceCombo,
         tr("Source of the animals kept before protection", "screen reader"));
    name(m_oldStockPreviousOwnerAddressEdit,
         tr("Address of the owner before protection", "screen reader"));
    name(m_remarkEdit, tr("Remarks", "screen reader"));
    name(m_placeEdit, tr("Place", "screen reader"));
    name(m_dateEdit, tr("Date", "screen reader"));

    // A label names the field beside it as its buddy, too.
    const std::initializer_list<std::pair<const char*, QWidget*>> buddies{
        {"newOwnerNameLabel", m_newOwnerNameEdit},
        {"newOwnerAddressLabel", m_newOwnerAddressEdit},
        {"previousOwnerNameLabel", m_previousOwnerNameEdit},
        {"previousOwnerAddressLabel", m_previousOwnerAddressEdit},
        {"speciesLabel", m_speciesEdit},
        {"commonNameLabel", m_commonNameEdit},
        {"ageLabel", m_ageEdit},
        {"sizeLabel", m_sizeEdit},
        {"weightLabel", m_weightEdit},
        {"certificateNoLabel", m_certificateNoEdit},
        {"stockbookNoLabel", m_stockbookNoEdit},
        {"markingMethodLabel", m_markingMethodCombo},
        {"individualNoLabel", m_individualNoEdit},
        {"specificCharacteristicLabel", m_specificCharacteristicEdit},
        {"parentsMarkingNotPossibleLabel", m_parentsMarkingNotPossibleCheck},
        {"breederAddressLabel", m_breederAddressEdit},
        {"dateOfAcquisitionLabel", m_dateOfAcquisitionEdit},
        {"importCountryLabel", m_importCountryEdit},
        {"importSourceLabel", m_importSourceCombo},
        {"importPermitNoLabel", m_importPermitNoEdit},
        {"importDateLabel", m_importDateEdit},
        {"oldStockSinceLabel", m_oldStockSinceEdit},
        {"oldStockSourceLabel", m_oldStockSourceCombo},
        {"oldStockPreviousOwnerAddressLabel", m_oldStockPreviousOwnerAddressEdit},
        {"remarkLabel", m_remarkEdit},
        {"placeLabel", m_placeEdit},
        {"dateLabel", m_dateEdit},
    };
    // Each label is looked up by its object name with findChild, which searches all descendants of
    // the window. A name that matches no QLabel is skipped without any message, so renaming a
    // label where the controls are created silently drops its buddy.
    for (const auto& [label, control] : buddies) {
        if (auto* found = findChild<QLabel*>(QLatin1String(label))) {
            // setBuddy lets the label's mnemonic, where its text has one, move focus to the
            // control, and Qt's accessibility then reports the label as the label of that control.
            found->setBuddy(control);
        }
    }
}
