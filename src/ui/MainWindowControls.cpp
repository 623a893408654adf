// Creation of the window's panels and controls: names, captions, positions
// inside their panels, sizes, fonts and limits.
#include "ui/MainWindow.h"

#include "form/FormFields.h"
#include "form/PickLists.h"
#include "ui/FieldControlName.h"
#include "ui/PlacedControls.h"
#include "ui/RadioGroup.h"
#include "ui/Rectangle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>

using form::Field;

namespace {

// Labels, the check box and the radio group are in Arial at 14 points.
// Text fields, text areas, pop-ups and push buttons would take the desktop's
// font; but the form is laid out for Arial's widths, and the desktop fonts
// of Linux (DejaVu Sans, Cantarell, Noto Sans) run about an eighth wider and
// cut the origin list's rows in their 500-point box. So every control of the
// window uses Arial, at 14 points or at the platform's default size.
QFont FourteenPointFont() {
    // Labels, text fields, text areas and the check box take this font. Buttons and pop-ups take
    // it too unless the caller passes FontSize::Default. Every fixed pixel position below is
    // measured against it, so changing it means rechecking the widths.
    return ArialPixelFont(14, false);
}

// The smaller font is used for the 26 by 15 counter buttons, the marking-method pop-up and the
// developer menu button.
QFont DefaultSizeFont() {
    return ArialDefaultSizeFont();
}

// Every helper below goes through this. It sets the object name and an absolute geometry inside
// the parent, with no layout manager, so positions never adapt to the text or the window size. It
// returns the control typed as itself, so callers can go on setting it up.
template <typename Control>
Control* Place(Control* control, const QString& name, int left, int top, int width, int height) {
    control->setObjectName(name);
    control->setGeometry(left, top, width, height);
    return control;
}

// Only the size is decided here. Each panel starts at the content's origin, so all panels of this
// file overlap at 0,0 until something moves them.
Rectangle* AddPanel(QWidget* parent, const char* name, int width, int height) {
    return Place(new Rectangle(parent), QLatin1String(name), 0, 0, width, height);
}

// The caption is always centred vertically in the given height, and only the horizontal alignment
// is the caller's choice. For example, a 20-high label at top 10 has its text centred around y 20
// of the panel.
QLabel* AddLabel(QWidget* panel, const char* name, const QString& caption, int left, int top,
                 int width, int height, Qt::Alignment horizontal = Qt::AlignLeft) {
    auto* label = Place(new QLabel(caption, panel), QLatin1String(name), left, top, width, height);
    label->setFont(FourteenPointFont());
    label->setAlignment(horizontal | Qt::AlignVCenter);
    return label;
}

// A text entry is named after its field (FieldControlName); its maximum
// length comes from the form's table (ApplyFieldLimits).
QLineEdit* AddTextField(QWidget* panel, Field entry, int left, int top, int width, int height) {
    // No maximum length is set here, so the field accepts any length until ApplyFieldLimits runs.
    auto* field = Place(new QLineEdit(panel), FieldControlName(entry), left, top, width, height);
    field->setFont(FourteenPointFont());
    return field;
}

QPlainTextEdit* AddTextArea(QWidget* panel, Field entry, int left, int top, int width, int height) {
    auto* area =
        Place(new QPlainTextEdit(panel), FieldControlName(entry), left, top, width, height);
    area->setFont(FourteenPointFont());
    // With this set, Tab moves the focus on instead of typing a tab character. A keyboard user
    // leaves the address area the same way as a one-line field.
    area->setTabChangesFocus(true);
    return area;
}

// The choice applies only to buttons and pop-ups; labels and text fields always get 14 points.
enum class FontSize { Fourteen, Default };

QPushButton* AddButton(QWidget* panel, const char* name, const QString& caption, int left, int top,
                       int width, int height, FontSize size = FontSize::Fourteen) {
    auto* button =
        Place(new QPushButton(caption, panel), QLatin1String(name), left, top, width, height);
    button->setFont(size == FontSize::Fourteen ? FourteenPointFont() : DefaultSizeFont());
    return button;
}

QComboBox* AddPopup(QWidget* panel, const char* name, int left, int top, int width, int height,
                    FontSize size = FontSize::Fourteen) {
    auto* popup = Place(new QComboBox(panel), QLatin1String(name), left, top, width, height);
    popup->setFont(size == FontSize::Fourteen ? FourteenPointFont() : DefaultSizeFont());
    return popup;
}

// The up and down buttons of one counter: small, in the default font size.
std::pair<QPushButton*, QPushButton*> AddCounterButtons(QWidget* panel, const char* up,
                                                        const char* down, int left) {
    // The pair stacks inside a 40-high panel: up spans y 5 to 19 and down spans y 21 to 35,
    // leaving one pixel row between them. Both are 26 wide and sit at the caller's left.
    return {AddButton(panel, up, QStringLiteral("+"), left, 5, 26, 15, FontSize::Default),
            AddButton(panel, down, QStringLiteral("-"), left, 21, 26, 15, FontSize::Default)};
}

// The count starts at "0" and is right-aligned in a 20-wide box at y 10, so extra digits grow to
// the left toward the caption.
QLabel* AddCount(QWidget* panel, const char* name, int left, int height) {
    QLabel* count =
        AddLabel(panel, name, QStringLiteral("0"), left, 10, 20, height, Qt::AlignRight);
    // The bold font is copied from the label's own 14-point Arial, so only the weight changes.
    QFont bold = count->font();
    bold.setBold(true);
    count->setFont(bold);
    return count;
}

} // namespace

// Builds the whole widget tree in a fixed order: scroll area, content widget, the panels, then the
// menu timer. The menu panel is created after all other panels. As the latest child of the content
// widget, Qt stacks it above the earlier panels when it is shown.
void MainWindow::CreateControls() {
    // The content area keeps its size; on a screen smaller than the window
    // the scroll area lets it scroll, elsewhere it shows no scroll bars.
    auto* scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("contentScroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(false);
    scroller->setFocusPolicy(Qt::NoFocus); // the Tab key stops at the controls only
    auto* content = new QWidget(scroller);
    content->setObjectName(QStringLiteral("content"));
    scroller->setWidget(content);
    setCentralWidget(scroller);
    // Every panel below is a child of this widget, so the scroll area moves all of them together.
    m_contentArea = content;

    CreatePartyPanels(content);
    CreateAnimalPanels(content);
    CreateOriginGroups(content);
    CreateClosingPanels(content);
    CreateMenuPanel(content);

    // 3000 ms is only the starting interval. The focus handler in ConnectKeeperAids sets 300 ms
    // before it starts the timer, and the interval stays at 300 afterwards. The timer's timeout is
    // not connected here.
    m_menuPanelTimer = new QTimer(this);
    m_menuPanelTimer->setObjectName(QStringLiteral("menuPanelTimer"));
    m_menuPanelTimer->setSingleShot(true);
    m_menuPanelTimer->setInterval(3000);
}

void MainWindow::CreatePartyPanels(QWidget* content) {
    // Both owner panels are 348 by 145 and hold a heading, a one-line name and an 80-high address
    // area. The offsets of the two panels differ by a few pixels, for example fields at x 69 here
    // and x 67 below.
    m_newOwnerPanel = AddPanel(content, "newOwnerPanel", 348, 145);
    AddLabel(m_newOwnerPanel, "newOwnerHeadingLabel", tr("Address of New Owner"), 7, 5, 172, 20);
    AddLabel(m_newOwnerPanel, "newOwnerNameLabel", tr("Name"), 7, 31, 38, 20);
    m_newOwnerNameEdit = AddTextField(m_newOwnerPanel, Field::NewOwnerName, 69, 29, 270, 25);
    AddLabel(m_newOwnerPanel, "newOwnerAddressLabel", tr("Address"), 7, 56, 57, 20);
    m_newOwnerAddressEdit = AddTextArea(m_newOwnerPanel, Field::NewOwnerAddress, 69, 59, 270, 80);

    m_previousOwnerPanel = AddPanel(content, "previousOwnerPanel", 348, 145);
    AddLabel(m_previousOwnerPanel, "previousOwnerHeadingLabel", tr("Address of Previous Owner"), 8,
             5, 208, 20);
    AddLabel(m_previousOwnerPanel, "previousOwnerNameLabel", tr("Name"), 8, 30, 47, 20);
    m_previousOwnerNameEdit =
        AddTextField(m_previousOwnerPanel, Field::PreviousOwnerName, 67, 30, 270, 25);
    AddLabel(m_previousOwnerPanel, "previousOwnerAddressLabel", tr("Address"), 8, 60, 58, 22);
    m_previousOwnerAddressEdit =
        AddTextArea(m_previousOwnerPanel, Field::PreviousOwnerAddress, 67, 59, 270, 80);
}

void MainWindow::CreateAnimalPanels(QWidget* content) {
    m_speciesPanel = AddPanel(content, "speciesPanel", 700, 70);
    AddLabel(m_speciesPanel, "speciesLabel", tr("Scientific Name"), 13, 8, 135, 20);
    m_speciesEdit = AddTextField(m_speciesPanel, Field::Species, 150, 8, 541, 25);
    // The font is copied after AddTextField gave the field its 14-point font, so only the slant
    // changes and the scientific name shows in italics.
    QFont italic = m_speciesEdit->font();
    italic.setItalic(true);
    m_speciesEdit->setFont(italic);
    AddLabel(m_speciesPanel, "commonNameLabel", tr("Common Name"), 13, 40, 135, 20);
    m_commonNameEdit = AddTextField(m_speciesPanel, Field::CommonName, 150, 38, 541, 25);

    m_quantityPanel = AddPanel(content, "quantityPanel", 300, 40);
    AddLabel(m_quantityPanel, "quantityLabel", tr("Quantity/Sex:"), 13, 10, 89, 20);
    // The code label starts as "0,0" and is laid out between the caption (13 to 102) and the test
    // button at x 201.
    m_quantityCodeLabel = AddLabel(m_quantityPanel, "quantityCodeLabel", QStringLiteral("0,0"), 101,
                                   10, 68, 20, Qt::AlignLeft);
    m_developerTestButton =
        AddButton(m_quantityPanel, "developerTestButton", tr("Test &Button"), 201, 5, 91, 30);

    m_malesPanel = AddPanel(content, "malesPanel", 120, 40);
    // The counter panels share one pattern: a right-aligned caption, the bold count right after
    // it, then the +/- pair. For example, in this 120-wide panel the caption spans 7 to 52, the
    // count 54 to 74 and the buttons 86 to 112.
    AddLabel(m_malesPanel, "malesLabel", tr("males:"), 7, 10, 45, 20, Qt::AlignRight);
    m_malesCount = AddCount(m_malesPanel, "malesCount", 54, 20);
    std::tie(m_moreMalesButton, m_fewerMalesButton) =
        AddCounterButtons(m_malesPanel, "moreMalesButton", "fewerMalesButton", 86);

    m_femalesPanel = AddPanel(content, "femalesPanel", 132, 40);
    // Females in 132 points: caption 7 to 63, count 65 to 85, buttons 99 to 125.
    AddLabel(m_femalesPanel, "femalesLabel", tr("females:"), 7, 10, 56, 22, Qt::AlignRight);
    m_femalesCount = AddCount(m_femalesPanel, "femalesCount", 65, 22);
    std::tie(m_moreFemalesButton, m_fewerFemalesButton) =
        AddCounterButtons(m_femalesPanel, "moreFemalesButton", "fewerFemalesButton", 99);

    m_unknownSexPanel = AddPanel(content, "unknownSexPanel", 130, 40);
    // Unknown in 130 points: caption 6 to 68, count 68 to 88, buttons 98 to 124.
    AddLabel(m_unknownSexPanel, "unknownSexLabel", tr("unknown:"), 6, 10, 62, 22, Qt::AlignRight);
    m_unknownSexCount = AddCount(m_unknownSexPanel, "unknownSexCount", 68, 22);
    std::tie(m_moreUnknownSexButton, m_fewerUnknownSexButton) =
        AddCounterButtons(m_unknownSexPanel, "moreUnknownSexButton", "fewerUnknownSexButton", 98);

    // There are five rows, each with a 113-wide caption at x 10 and a field from x 125 to 291,
    // inside the 300-wide panel.
    m_detailsPanel = AddPanel(content, "detailsPanel", 300, 170);
    AddLabel(m_detailsPanel, "ageLabel", tr("Age"), 10, 9, 113, 20);
    m_ageEdit = AddTextField(m_detailsPanel, Field::Age, 125, 9, 166, 25);
    AddLabel(m_detailsPanel, "sizeLabel", tr("Size"), 10, 41, 113, 20);
    m_sizeEdit = AddTextField(m_detailsPanel, Field::Size, 125, 41, 166, 25);
    AddLabel(m_detailsPanel, "weightLabel", tr("Weight"), 10, 75, 113, 20);
    m_weightEdit = AddTextField(m_detailsPanel, Field::Weight, 125, 73, 166, 25);
    AddLabel(m_detailsPanel, "certificateNoLabel", tr("Certificate No"), 10, 107, 113, 20);
    m_certificateNoEdit = AddTextField(m_detailsPanel, Field::CertificateNo, 125, 104, 166, 25);
    AddLabel(m_detailsPanel, "stockbookNoLabel", tr("Stockbook No"), 10, 135, 113, 20);
    m_stockbookNoEdit = AddTextField(m_detailsPanel, Field::StockbookNo, 125, 135, 166, 25);

    m_markingPanel = AddPanel(content, "markingPanel", 395, 170);
    AddLabel(m_markingPanel, "markingHeadingLabel", tr("Marking"), 12, 8, 108, 20);
    // A developer control: a bevel button whose drop-down menu the commands attach.
    m_developerMenuButton = Place(new QToolButton(m_markingPanel),
                                  QStringLiteral("developerMenuButton"), 289, 6, 93, 22);
    m_developerMenuButton->setText(tr("Me&nu"));
    m_developerMenuButton->setFont(DefaultSizeFont());
    // With InstantPopup, pressing the button opens its attached menu at once instead of triggering
    // an action of its own.
    m_developerMenuButton->setPopupMode(QToolButton::InstantPopup);
    AddLabel(m_markingPanel, "markingMethodLabel", tr("Marking method"), 12, 40, 104, 20);
    // This pop-up takes the default size, unlike the other pop-ups, which get 14 points.
    m_markingMethodCombo =
        AddPopup(m_markingPanel, "markingMethodCombo", 121, 35, 261, 25, FontSize::Default);
    AddLabel(m_markingPanel, "individualNoLabel", tr("Individual No"), 12, 73, 86, 20,
             Qt::AlignLeft);
    m_individualNoEdit = AddTextField(m_markingPanel, Field::IndividualNo, 121, 72, 261, 25);
    AddLabel(m_markingPanel, "specificCharacteristicLabel", tr("Specific characteristics"), 12, 105,
             145, 20);
    m_specificCharacteristicEdit =
        AddTextField(m_markingPanel, Field::SpecificCharacteristic, 9, 132, 373, 25);
}

void MainWindow::CreateOriginGroups(QWidget* content) {
    // The origin pop-up has no panel of its own: it is a direct child of the content widget. The
    // four 700 by 100 panels that follow each hold the fields of one kind of origin.
    m_originCombo = AddPopup(content, "originCombo", 0, 0, 500, 25);

    m_ownBreedingPanel = AddPanel(content, "ownBreedingPanel", 700, 100);
    AddLabel(m_ownBreedingPanel, "parentsLabel", tr("Parents"), 9, 9, 89, 20);
    AddLabel(m_ownBreedingPanel, "parentsStockbookNoLabel", tr("Stockbook No"), 110, 9, 200, 20);
    AddLabel(m_ownBreedingPanel, "parentsMarkingLabel", tr("markings"), 378, 9, 89, 20);
    AddLabel(m_ownBreedingPanel, "parentsMarkingNotPossibleLabel", tr("not possible"), 582, 7, 83,
             20);
    m_parentsMarkingNotPossibleCheck =
        Place(new QCheckBox(m_ownBreedingPanel), QStringLiteral("parentsMarkingNotPossibleCheck"),
              671, 9, 20, 20);
    m_parentsMarkingNotPossibleCheck->setFont(FourteenPointFont());
    // The box starts checked, so a fresh form says the parents' markings are not possible. Its
    // caption is the separate label from x 582 to 665, with the 20-wide box itself at x 671.
    m_parentsMarkingNotPossibleCheck->setChecked(true);
    AddLabel(m_ownBreedingPanel, "parentMaleLabel", tr("male"), 9, 34, 89, 20);
    m_parentMaleStockbookNoEdit =
        AddTextField(m_ownBreedingPanel, Field::ParentMaleStockbookNo, 110, 34, 200, 25);
    m_parentMaleMarkingEdit =
        AddTextField(m_ownBreedingPanel, Field::ParentMaleMarking, 371, 34, 320, 25);
    AddLabel(m_ownBreedingPanel, "parentFemaleLabel", tr("female"), 9, 68, 89, 20);
    m_parentFemaleStockbookNoEdit =
        AddTextField(m_ownBreedingPanel, Field::ParentFemaleStockbookNo, 110, 68, 200, 25);
    m_parentFemaleMarkingEdit =
        AddTextField(m_ownBreedingPanel, Field::ParentFemaleMarking, 371, 66, 320, 25);

    m_otherBreederPanel = AddPanel(content, "otherBreederPanel", 700, 100);
    AddLabel(m_otherBreederPanel, "breederAddressLabel", tr("Address of Breeder"), 8, 23, 142, 20);
    m_breederAddressEdit =
        AddTextField(m_otherBreederPanel, Field::BreederAddress, 151, 23, 540, 25);
    // The form's caption ends in a line break that a one-line label never shows.
    AddLabel(m_otherBreederPanel, "dateOfAcquisitionLabel", tr("Date of acquisition"), 11, 57, 116,
             20);
    m_dateOfAcquisitionEdit =
        AddTextField(m_otherBreederPanel, Field::DateOfAcquisition, 151, 55, 150, 25);

    m_importPanel = AddPanel(content, "importPanel", 700, 100);
    AddLabel(m_importPanel, "importCountryLabel", tr("Country of Origin"), 12, 20, 114, 20);
    m_importCountryEdit = AddTextField(m_importPanel, Field::ImportCountry, 141, 20, 280, 25);
    AddLabel(m_importPanel, "importSourceLabel", tr("Source"), 438, 20, 54, 20);
    m_importSourceCombo = AddPopup(m_importPanel, "importSourceCombo", 539, 15, 150, 22);
    AddLabel(m_importPanel, "importPermitNoLabel", tr("Permit No of Import"), 12, 52, 127, 20);
    m_importPermitNoEdit = AddTextField(m_importPanel, Field::ImportPermitNo, 141, 52, 280, 25);
    AddLabel(m_importPanel, "importDateLabel", tr("Date of Import"), 438, 52, 89, 20);
    m_importDateEdit = AddTextField(m_importPanel, Field::ImportDate, 539, 52, 150, 25);

    m_oldStockPanel = AddPanel(content, "oldStockPanel", 700, 100);
    // The group receives its two captions in the order given here. The font is applied to the
    // whole group after construction.
    m_oldStockOwnerChoice =
        Place(new RadioGroup({tr("acquired by myself"), tr("acquired by previous owner")},
                             m_oldStockPanel),
              QStringLiteral("oldStockOwnerChoice"), 9, 11, 201, 41);
    // The group is 201 wide and ends at x 210, just left of the "in captivity since" label at 211.
    m_oldStockOwnerChoice->setFont(FourteenPointFont());
    AddLabel(m_oldStockPanel, "oldStockSinceLabel", tr("in captivity since"), 211, 20, 107, 20);
    m_oldStockSinceEdit = AddTextField(m_oldStockPanel, Field::OldStockSince, 321, 20, 150, 25);
    AddLabel(m_oldStockPanel, "oldStockSourceLabel", tr("Source"), 481, 20, 54, 20);
    m_oldStockSourceCombo = AddPopup(m_oldStockPanel, "oldStockSourceCombo", 539, 16, 150, 22);
    AddLabel(m_oldStockPanel, "oldStockPreviousOwnerAddressLabel", tr("Address of Previous Owner"),
             34, 61, 195, 20);
    m_oldStockPreviousOwnerAddressEdit =
        AddTextField(m_oldStockPanel, Field::OldStockPreviousOwnerAddress, 208, 61, 480, 25);
}

void MainWindow::CreateClosingPanels(QWidget* content) {
    // The remaining panels are all 700 wide, like the origin panels.
    m_remarkPanel = AddPanel(content, "remarkPanel", 700, 40);
    AddLabel(m_remarkPanel, "remarkLabel", tr("Remarks"), 10, 9, 90, 20);
    m_remarkEdit = AddTextField(m_remarkPanel, Field::Remark, 103, 8, 592, 25);

    m_placeAndDatePanel = AddPanel(content, "placeAndDatePanel", 700, 35);
    AddLabel(m_placeAndDatePanel, "placeLabel", tr("Place"), 9, 7, 42, 20);
    m_placeEdit = AddTextField(m_placeAndDatePanel, Field::Place, 71, 5, 340, 25);
    AddLabel(m_placeAndDatePanel, "dateLabel", tr("Date"), 460, 7, 48, 20);
    m_dateEdit = AddTextField(m_placeAndDatePanel, Field::Date, 511, 5, 94, 25);
    // The Today button fills the 77 points between the date field's end at 605 and the panel's
    // right edge.
    m_todayButton = AddButton(m_placeAndDatePanel, "todayButton", tr("&Today"), 614, 5, 77, 25);

    m_commandPanel = AddPanel(content, "commandPanel", 700, 36);
    // The six command buttons run left to right with about 6 to 7 pixels between them. The last
    // one ends at 692, inside the 700-wide panel.
    m_aboutButton = AddButton(m_commandPanel, "aboutButton", tr("&About"), 8, 5, 90, 25);
    m_menuButton = AddButton(m_commandPanel, "menuButton", tr("&Menu"), 104, 5, 90, 25);
    m_loadTemplateButton =
        AddButton(m_commandPanel, "loadTemplateButton", tr("&Load Template"), 201, 5, 120, 25);
    m_previewPdfButton =
        AddButton(m_commandPanel, "previewPdfButton", tr("Pre&view PDF"), 328, 5, 120, 25);
    m_createPdfButton =
        AddButton(m_commandPanel, "createPdfButton", tr("&Create PDF"), 455, 5, 120, 25);
    m_closeButton = AddButton(m_commandPanel, "closeButton", tr("Cl&ose"), 582, 5, 110, 25);
}

void MainWindow::CreateMenuPanel(QWidget* content) {
    // Hidden and outside the visible area until the "Menu" button shows it.
    m_menuPanel = Place(new Rectangle(content), QStringLiteral("menuPanel"), -219, 457, 174, 188);
    m_menuPanel->hide();
    m_testValuesButton =
        AddButton(m_menuPanel, "testValuesButton", tr("Test Val&ues"), 9, 7, 156, 25);
    m_clearFieldsButton =
        AddButton(m_menuPanel, "clearFieldsButton", tr("Clear F&ields"), 9, 44, 156, 25);
    m_settingsButton = AddButton(m_menuPanel, "settingsButton", tr("Setti&ngs"), 9, 81, 156, 25);
    m_saveAsDefaultButton =
        AddButton(m_menuPanel, "saveAsDefaultButton", tr("Save as &Default"), 9, 118, 156, 25);
    m_saveTemplateButton =
        AddButton(m_menuPanel, "saveTemplateButton", tr("&Save Template"), 9, 155, 156, 25);
}

// This needs the pop-ups created by CreateAnimalPanels and CreateOriginGroups. Both source pop-ups
// get the same rows, so a row number means the same source in either of them.
void MainWindow::FillPickLists() {
    // Each row shows its translation and keeps its English text as the row's
    // data; the record takes the English row by its number (form::FormModel).
    auto fill = [](QComboBox* list, const QStringList& rows) {
        for (const QString& row : rows) {
            list->addItem(form::ShownRow(row), row);
        }
        // The first row is selected; ClearFields applies the lists' rules.
    };
    fill(m_originCombo, form::OriginRows());
    fill(m_oldStockSourceCombo, form::SourceRows());
    fill(m_importSourceCombo, form::SourceRows());
    fill(m_markingMethodCombo, form::MarkingRows());
}

// For each OneLine entry of the table, the control is cast to QLineEdit. This holds because
// AddTextField created those fields as line edits, and changing such a field into a text area
// means changing its table entry too.
void MainWindow::ApplyFieldLimits() {
    for (const form::FieldRule& rule : form::FieldTable()) {
        if (rule.entry == form::Entry::OneLine) {
            // QLineEdit::setMaxLength also cuts any text already in the field down to the new
            // limit.
            static_cast<QLineEdit*>(FieldControl(rule.field))->setMaxLength(rule.maxLength);
        }
    }
}
