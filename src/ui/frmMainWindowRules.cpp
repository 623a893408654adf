// How the controls react to input: the address rule, the counters and the
// rules that show, hide, enable and disable other controls. Each selection or
// check rule runs whenever its state changes, by the user or by code.
#include "ui/frmMainWindow.h"

#include "platform/Clock.h"
#include "ui/AddressText.h"
#include "ui/RadioGroup.h"
#include "ui/Rectangle.h"
#include "ui/SemicolonFilter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr int AddressLines = 4;
constexpr int AddressLineLength = 40;
constexpr qint64 CounterMaximum = 99;

// The text an address area must be given instead of text, or nothing when
// text keeps to four lines of at most 40 characters.
std::optional<QString> ProvedAddress(const QString& text) {
    // Returns the area's new text only when something must change. For example two lines with the
    // second 45 characters long: the second is cut to its first 40, then the list is padded to
    // four, so the result is the two lines and two empty ones, each followed by a line end.
    QStringList lines = AddressText::SplitLines(text.trimmed());
    bool cut = false;
    for (QString& line : lines) {
        if (AddressText::LineLength(line) > AddressLineLength) {
            line = AddressText::LeftCharacters(line, AddressLineLength);
            cut = true;
        }
    }
    if (lines.size() <= AddressLines && !cut) {
        return std::nullopt;
    }
    // resize drops lines past the fourth and pads shorter lists with empty lines, so the result
    // always holds exactly four line ends.
    lines.resize(AddressLines);
    QString proved;
    for (const QString& line : std::as_const(lines)) {
        proved += line + AddressText::LineEnd;
    }
    return proved;
}

} // namespace

// Must run after the controls exist, as it uses their pointers; one filter object is shared by all
// listed fields.
void frmMainWindow::ConnectRules() {
    // These fields refuse a typed semicolon; names, species, remark and place take one.
    const std::initializer_list<QWidget*> refusingSemicolons{
        txtAAddress,
        txtBAddress,
        txtStockbookMaleNo,
        txtStockbookFemaleNo,
        txtStockbookMaleMarking,
        txtStockbookFemaleMarking,
        txtAdressOfBreeder,
        txtDateOfAquisition,
        txtImportCountry,
        txtImportPermitNo,
        txtImportDate,
        txtAltbestandSeit,
        txtAltbestandFremdAdresse,
        txtAge,
        txtSize,
        txtWeight,
        txtCertificateNo,
        txtStockbookNo,
        txtDate,
        txtIndividualNo,
        txtSpecificCharacteristic,
    };
    // Parented to the window, so it is deleted with it.
    auto* semicolons = new SemicolonFilter(this);
    for (QWidget* control : refusingSemicolons) {
        control->installEventFilter(semicolons);
    }

    // Every edit of an owner's address is checked at once against the four-line, 40-character
    // limit.
    connect(txtAAddress, &QPlainTextEdit::textChanged, this,
            [this] { ProveTextArea(txtAAddress); });
    connect(txtBAddress, &QPlainTextEdit::textChanged, this,
            [this] { ProveTextArea(txtBAddress); });

    // The lambdas pass the member counters by reference, so ChangeCounter updates the window's own
    // counts.
    connect(btnUpMale, &QPushButton::clicked, this,
            [this] { ChangeCounter(quantityMales, lblMales, +1); });
    connect(btnDownMale, &QPushButton::clicked, this,
            [this] { ChangeCounter(quantityMales, lblMales, -1); });
    connect(btnUpFemale, &QPushButton::clicked, this,
            [this] { ChangeCounter(quantityFemales, lblFemales, +1); });
    connect(btnDownFemale, &QPushButton::clicked, this,
            [this] { ChangeCounter(quantityFemales, lblFemales, -1); });
    connect(btnUpUnkown, &QPushButton::clicked, this,
            [this] { ChangeCounter(quantityUnkownSex, lblUnkownSex, +1); });
    connect(btnDownUnkown, &QPushButton::clicked, this,
            [this] { ChangeCounter(quantityUnkownSex, lblUnkownSex, -1); });

    // The new row is passed in; -1, for an emptied list, hides all four panels.
    connect(cmbHerkunft, &QComboBox::currentIndexChanged, this, &frmMainWindow::ApplyOriginRule);
    connect(chbMarkingNotPossibleParents, &QCheckBox::toggled, this,
            &frmMainWindow::ApplyParentsMarkingRule);
    connect(rgbEigenerAltbesitz, &RadioGroup::selectionChanged, this,
            &frmMainWindow::ApplyPreviousOwnerRule);
    connect(pumMarking, &QComboBox::currentIndexChanged, this, &frmMainWindow::ApplyMarkingRule);
    // Runs on every change of the place text, including changes made by code such as ClearFields
    // and LoadFields.
    connect(txtPlace, &QLineEdit::textChanged, this, &frmMainWindow::ApplyPlaceRule);
    connect(btnSetDate, &QPushButton::clicked, this, &frmMainWindow::SetToday);
}

// Only rewrites when ProvedAddress found something to change; the cursor then goes to one position
// before the end of the new text.
void frmMainWindow::ProveTextArea(QPlainTextEdit* area) {
    const std::optional<QString> proved = ProvedAddress(area->toPlainText());
    if (!proved) {
        return;
    }
    // Setting the text raises a text change again, which then finds nothing to do.
    area->setPlainText(*proved);
    QTextCursor cursor = area->textCursor();
    cursor.setPosition(static_cast<int>(proved->length()) - 1);
    area->setTextCursor(cursor);
}

void frmMainWindow::UpdateDisplayedSex() {
    lblSexDisplayed->setText(QuantityCode(quantityMales, quantityFemales, quantityUnkownSex));
}

// A step that would leave 0 to 99 is ignored without notice: at 99 the up button changes nothing,
// and at 0 the down button likewise.
void frmMainWindow::ChangeCounter(qint64& counter, QLabel* label, int step) {
    const qint64 changed = counter + step;
    if (changed < 0 || changed > CounterMaximum) {
        return;
    }
    counter = changed;
    label->setText(QString::number(counter));
    UpdateDisplayedSex();
}

// Exactly one of the four panels is visible for rows 0 to 3.
void frmMainWindow::ApplyOriginRule(int row) {
    recOwnBreed->setVisible(row == 0);
    recOtherBreed->setVisible(row == 1);
    recImport->setVisible(row == 2);
    recBeforeProtected->setVisible(row == 3);
}

// A tick disables both marking fields; their text is kept, and SetFields replaces it with the
// fixed text on saving.
void frmMainWindow::ApplyParentsMarkingRule() {
    const bool markable = !chbMarkingNotPossibleParents->isChecked();
    txtStockbookFemaleMarking->setEnabled(markable);
    txtStockbookMaleMarking->setEnabled(markable);
}

// The address of a previous owner can be typed only when the second or a later choice is selected.
void frmMainWindow::ApplyPreviousOwnerRule() {
    txtAltbestandFremdAdresse->setEnabled(rgbEigenerAltbesitz->selectedIndex() != 0);
}

void frmMainWindow::ApplyMarkingRule() {
    txtIndividualNo->setEnabled(pumMarking->currentIndex() != 0);
}

// A place of spaces counts as empty and keeps the date and its button disabled.
void frmMainWindow::ApplyPlaceRule() {
    const bool placed = !txtPlace->text().trimmed().isEmpty();
    txtDate->setEnabled(placed);
    btnSetDate->setEnabled(placed);
}

// Two-digit day and month and a four-digit year, separated by dots, the same form ClearFields puts
// in txtDate.
void frmMainWindow::SetToday() {
    txtDate->setText(platform::now().toString(QStringLiteral("dd.MM.yyyy")));
}
