// Creation of the window's panels and controls: names, captions, positions
// inside their panels, sizes, fonts and limits.
#include "ui/MainWindow.h"

#include "form/FormFields.h"
#include "form/PickLists.h"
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

namespace {

// Labels, the check box and the radio group are in Arial at 14 points.
// Text fields, text areas, pop-ups and push buttons would take the desktop's
// font; but the form is laid out for Arial's widths, and the desktop fonts
// of Linux (DejaVu Sans, Cantarell, Noto Sans) run about an eighth wider and
// cut the origin list's rows in their 500-point box. So every control of the
// window uses Arial, at 14 points or at the platform's default size.
QFont FourteenPointFont() {
    return ArialPixelFont(14, false);
}

QFont DefaultSizeFont() {
    return ArialDefaultSizeFont();
}

template <typename Control>
Control* Place(Control* control, const char* name, int left, int top, int width, int height) {
    control->setObjectName(QLatin1String(name));
    control->setGeometry(left, top, width, height);
    return control;
}

Rectangle* AddPanel(QWidget* parent, const char* name, int width, int height) {
    return Place(new Rectangle(parent), name, 0, 0, width, height);
}

QLabel* AddLabel(QWidget* panel, const char* name, const QString& caption, int left, int top,
                 int width, int height, Qt::Alignment horizontal = Qt::AlignLeft) {
    auto* label = Place(new QLabel(caption, panel), name, left, top, width, height);
    label->setFont(FourteenPointFont());
    label->setAlignment(horizontal | Qt::AlignVCenter);
    return label;
}

// The field's maximum length comes from the form's table (ApplyFieldLimits).
QLineEdit* AddTextField(QWidget* panel, const char* name, int left, int top, int width,
                        int height) {
    auto* field = Place(new QLineEdit(panel), name, left, top, width, height);
    field->setFont(FourteenPointFont());
    return field;
}

QPlainTextEdit* AddTextArea(QWidget* panel, const char* name, int left, int top, int width,
                            int height) {
    auto* area = Place(new QPlainTextEdit(panel), name, left, top, width, height);
    area->setFont(FourteenPointFont());
    area->setTabChangesFocus(true);
    return area;
}

enum class FontSize { Fourteen, Default };

QPushButton* AddButton(QWidget* panel, const char* name, const QString& caption, int left, int top,
                       int width, int height, FontSize size = FontSize::Fourteen) {
    auto* button = Place(new QPushButton(caption, panel), name, left, top, width, height);
    button->setFont(size == FontSize::Fourteen ? FourteenPointFont() : DefaultSizeFont());
    return button;
}

QComboBox* AddPopup(QWidget* panel, const char* name, int left, int top, int width, int height,
                    FontSize size = FontSize::Fourteen) {
    auto* popup = Place(new QComboBox(panel), name, left, top, width, height);
    popup->setFont(size == FontSize::Fourteen ? FourteenPointFont() : DefaultSizeFont());
    return popup;
}

// The up and down buttons of one counter: small, in the default font size.
std::pair<QPushButton*, QPushButton*> AddCounterButtons(QWidget* panel, const char* up,
                                                        const char* down, int left) {
    return {AddButton(panel, up, QStringLiteral("+"), left, 5, 26, 15, FontSize::Default),
            AddButton(panel, down, QStringLiteral("-"), left, 21, 26, 15, FontSize::Default)};
}

QLabel* AddCount(QWidget* panel, const char* name, int left, int height) {
    QLabel* count =
        AddLabel(panel, name, QStringLiteral("0"), left, 10, 20, height, Qt::AlignRight);
    QFont bold = count->font();
    bold.setBold(true);
    count->setFont(bold);
    return count;
}

} // namespace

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
    contentArea = content;

    CreatePartyPanels(content);
    CreateAnimalPanels(content);
    CreateOriginGroups(content);
    CreateClosingPanels(content);
    CreateMenuPanel(content);

    menuPanelTimer = new QTimer(this);
    menuPanelTimer->setObjectName(QStringLiteral("TimerMenue"));
    menuPanelTimer->setSingleShot(true);
    menuPanelTimer->setInterval(3000);
}

void MainWindow::CreatePartyPanels(QWidget* content) {
    recNewOwner = AddPanel(content, "recNewOwner", 348, 145);
    AddLabel(recNewOwner, "Label1", tr("Address of New Owner"), 7, 5, 172, 20);
    AddLabel(recNewOwner, "Label3", tr("Name"), 7, 31, 38, 20);
    txtAName = AddTextField(recNewOwner, "txtAName", 69, 29, 270, 25);
    AddLabel(recNewOwner, "Label5", tr("Address"), 7, 56, 57, 20);
    txtAAddress = AddTextArea(recNewOwner, "txtAAddress", 69, 59, 270, 80);

    recOldOwner = AddPanel(content, "recOldOwner", 348, 145);
    AddLabel(recOldOwner, "Label2", tr("Address of Previous Owner"), 8, 5, 208, 20);
    AddLabel(recOldOwner, "Label4", tr("Name"), 8, 30, 47, 20);
    txtBName = AddTextField(recOldOwner, "txtBName", 67, 30, 270, 25);
    AddLabel(recOldOwner, "Label6", tr("Address"), 8, 60, 58, 22);
    txtBAddress = AddTextArea(recOldOwner, "txtBAddress", 67, 59, 270, 80);
}

void MainWindow::CreateAnimalPanels(QWidget* content) {
    recScientificName = AddPanel(content, "recScientificName", 700, 70);
    AddLabel(recScientificName, "Label7", tr("Scientific Name"), 13, 8, 135, 20);
    txtSpecies = AddTextField(recScientificName, "txtSpecies", 150, 8, 541, 25);
    QFont italic = txtSpecies->font();
    italic.setItalic(true);
    txtSpecies->setFont(italic);
    AddLabel(recScientificName, "Label8", tr("Common Name"), 13, 40, 135, 20);
    txtCommonName = AddTextField(recScientificName, "txtCommonName", 150, 38, 541, 25);

    recQuantity = AddPanel(content, "recQuantity", 300, 40);
    AddLabel(recQuantity, "Label11", tr("Quantity/Sex:"), 13, 10, 89, 20);
    lblSexDisplayed = AddLabel(recQuantity, "lblSexDisplayed", QStringLiteral("0,0"), 101, 10, 68,
                               20, Qt::AlignLeft);
    btnTest = AddButton(recQuantity, "btnTest", tr("Test &Button"), 201, 5, 91, 30);

    recSexMale = AddPanel(content, "recSexMale", 120, 40);
    AddLabel(recSexMale, "Label13", tr("males:"), 7, 10, 45, 20, Qt::AlignRight);
    lblMales = AddCount(recSexMale, "lblMales", 54, 20);
    std::tie(btnUpMale, btnDownMale) =
        AddCounterButtons(recSexMale, "btnUpMale", "btnDownMale", 86);

    recSexFemale = AddPanel(content, "recSexFemale", 132, 40);
    AddLabel(recSexFemale, "Label14", tr("females:"), 7, 10, 56, 22, Qt::AlignRight);
    lblFemales = AddCount(recSexFemale, "lblFemales", 65, 22);
    std::tie(btnUpFemale, btnDownFemale) =
        AddCounterButtons(recSexFemale, "btnUpFemale", "btnDownFemale", 99);

    recSexUnkown = AddPanel(content, "recSexUnkown", 130, 40);
    AddLabel(recSexUnkown, "Label12", tr("unknown:"), 2, 10, 60, 22, Qt::AlignRight);
    lblUnkownSex = AddCount(recSexUnkown, "lblUnkownSex", 64, 22);
    std::tie(btnUpUnkown, btnDownUnkown) =
        AddCounterButtons(recSexUnkown, "btnUpUnkown", "btnDownUnkown", 96);

    recAge = AddPanel(content, "recAge", 300, 170);
    AddLabel(recAge, "Label35", tr("Age"), 10, 9, 113, 20);
    txtAge = AddTextField(recAge, "txtAge", 125, 9, 166, 25);
    AddLabel(recAge, "lblSize", tr("Size"), 10, 41, 113, 20);
    txtSize = AddTextField(recAge, "txtSize", 125, 41, 166, 25);
    AddLabel(recAge, "lblSiye1", tr("Weight"), 10, 75, 113, 20);
    txtWeight = AddTextField(recAge, "txtWeight", 125, 73, 166, 25);
    AddLabel(recAge, "Label36", tr("Certificate No"), 10, 107, 113, 20);
    txtCertificateNo = AddTextField(recAge, "txtCertificateNo", 125, 104, 166, 25);
    AddLabel(recAge, "Label38", tr("Stockbook No"), 10, 135, 113, 20);
    txtStockbookNo = AddTextField(recAge, "txtStockbookNo", 125, 135, 166, 25);

    recMarking = AddPanel(content, "recMarking", 395, 170);
    AddLabel(recMarking, "Label40", tr("Marking"), 12, 8, 108, 20);
    // A developer control: a bevel button whose drop-down menu the commands attach.
    bvbMenue = Place(new QToolButton(recMarking), "bvbMenue", 289, 6, 93, 22);
    bvbMenue->setText(tr("Me&nu"));
    bvbMenue->setFont(DefaultSizeFont());
    bvbMenue->setPopupMode(QToolButton::InstantPopup);
    AddLabel(recMarking, "Label55", tr("Marking method"), 12, 40, 104, 20);
    pumMarking = AddPopup(recMarking, "pumMarking", 121, 35, 261, 25, FontSize::Default);
    AddLabel(recMarking, "Label53", tr("Individual No"), 12, 73, 86, 20, Qt::AlignLeft);
    txtIndividualNo = AddTextField(recMarking, "txtIndividualNo", 121, 72, 261, 25);
    AddLabel(recMarking, "Label54", tr("specific characteristics"), 12, 105, 145, 20);
    txtSpecificCharacteristic =
        AddTextField(recMarking, "txtSpecificCharacteristic", 9, 132, 373, 25);
}

void MainWindow::CreateOriginGroups(QWidget* content) {
    cmbHerkunft = AddPopup(content, "cmbHerkunft", 0, 0, 500, 25);

    recOwnBreed = AddPanel(content, "recOwnBreed", 700, 100);
    AddLabel(recOwnBreed, "Label27", tr("Parents"), 9, 9, 89, 20);
    AddLabel(recOwnBreed, "Label25", tr("stockbook No"), 110, 9, 200, 20);
    AddLabel(recOwnBreed, "Label26", tr("markings"), 378, 9, 89, 20);
    AddLabel(recOwnBreed, "Label42", tr("not possible"), 582, 7, 83, 20);
    chbMarkingNotPossibleParents =
        Place(new QCheckBox(recOwnBreed), "chbMarkingNotPossibleParents", 671, 9, 20, 20);
    chbMarkingNotPossibleParents->setFont(FourteenPointFont());
    chbMarkingNotPossibleParents->setChecked(true);
    AddLabel(recOwnBreed, "Label23", tr("male"), 9, 34, 89, 20);
    txtStockbookMaleNo = AddTextField(recOwnBreed, "txtStockbookMaleNo", 110, 34, 200, 25);
    txtStockbookMaleMarking =
        AddTextField(recOwnBreed, "txtStockbookMaleMarking", 371, 34, 320, 25);
    AddLabel(recOwnBreed, "Label24", tr("female"), 9, 68, 89, 20);
    txtStockbookFemaleNo = AddTextField(recOwnBreed, "txtStockbookFemaleNo", 110, 68, 200, 25);
    txtStockbookFemaleMarking =
        AddTextField(recOwnBreed, "txtStockbookFemaleMarking", 371, 66, 320, 25);

    recOtherBreed = AddPanel(content, "recOtherBreed", 700, 100);
    AddLabel(recOtherBreed, "Label32", tr("Address of Breeder"), 8, 23, 142, 20);
    txtAdressOfBreeder = AddTextField(recOtherBreed, "txtAdressOfBreeder", 151, 23, 540, 25);
    // The form's caption ends in a line break that a one-line label never shows.
    AddLabel(recOtherBreed, "Label47", tr("Date of acquisition"), 11, 57, 116, 20);
    txtDateOfAquisition = AddTextField(recOtherBreed, "txtDateOfAquisition", 151, 55, 150, 25);

    recImport = AddPanel(content, "recImport", 700, 100);
    AddLabel(recImport, "Label31", tr("Country of Origin"), 12, 20, 114, 20);
    txtImportCountry = AddTextField(recImport, "txtImportCountry", 141, 20, 280, 25);
    AddLabel(recImport, "Label48", tr("Source"), 438, 20, 54, 20);
    cmbImportHerkunft = AddPopup(recImport, "cmbImportHerkunft", 539, 15, 150, 22);
    AddLabel(recImport, "Label49", tr("Permit No of Import"), 12, 52, 127, 20);
    txtImportPermitNo = AddTextField(recImport, "txtImportPermitNo", 141, 52, 280, 25);
    AddLabel(recImport, "Label33", tr("Date of Import"), 438, 52, 89, 20);
    txtImportDate = AddTextField(recImport, "txtImportDate", 539, 52, 150, 25);

    recBeforeProtected = AddPanel(content, "recBeforeProtected", 700, 100);
    rgbEigenerAltbesitz =
        Place(new RadioGroup({tr("acquired by myself"), tr("acquired by previous owner")},
                             recBeforeProtected),
              "rgbEigenerAltbesitz", 9, 11, 201, 41);
    rgbEigenerAltbesitz->setFont(FourteenPointFont());
    AddLabel(recBeforeProtected, "Label51", tr("in captivity since"), 211, 20, 107, 20);
    txtAltbestandSeit = AddTextField(recBeforeProtected, "txtAltbestandSeit", 321, 20, 150, 25);
    AddLabel(recBeforeProtected, "Label50", tr("Source"), 481, 20, 54, 20);
    cmbAltbestandHerkunft = AddPopup(recBeforeProtected, "cmbAltbestandHerkunft", 539, 16, 150, 22);
    AddLabel(recBeforeProtected, "Label34", tr("Address of Previous Owner"), 34, 61, 195, 20);
    txtAltbestandFremdAdresse =
        AddTextField(recBeforeProtected, "txtAltbestandFremdAdresse", 208, 61, 480, 25);
}

void MainWindow::CreateClosingPanels(QWidget* content) {
    recRemark = AddPanel(content, "recRemark", 700, 40);
    AddLabel(recRemark, "Label28", tr("Remarks"), 10, 9, 90, 20);
    txtRemark = AddTextField(recRemark, "txtRemark", 103, 8, 592, 25);

    recPladAndDate = AddPanel(content, "recPladAndDate", 700, 35);
    AddLabel(recPladAndDate, "Label29", tr("Place"), 9, 7, 42, 20);
    txtPlace = AddTextField(recPladAndDate, "txtPlace", 71, 5, 340, 25);
    AddLabel(recPladAndDate, "Label30", tr("Date"), 460, 7, 48, 20);
    txtDate = AddTextField(recPladAndDate, "txtDate", 511, 5, 94, 25);
    btnSetDate = AddButton(recPladAndDate, "btnSetDate", tr("&Today"), 614, 5, 77, 25);

    recButton = AddPanel(content, "recButton", 700, 36);
    btnAbout = AddButton(recButton, "btnAbout", tr("&About"), 8, 5, 90, 25);
    btnMenue = AddButton(recButton, "btnMenue", tr("&Menu"), 104, 5, 90, 25);
    btnLoadTemplate =
        AddButton(recButton, "btnLoadTemplate", tr("&Load Template"), 201, 5, 120, 25);
    btnCreatePDFpreview =
        AddButton(recButton, "btnCreatePDFpreview", tr("Pre&view PDF"), 328, 5, 120, 25);
    btnCreatePDF = AddButton(recButton, "btnCreatePDF", tr("&Create PDF"), 455, 5, 120, 25);
    btnClose = AddButton(recButton, "btnClose", tr("Cl&ose"), 582, 5, 110, 25);
}

void MainWindow::CreateMenuPanel(QWidget* content) {
    // Hidden and outside the visible area until the "Menu" button shows it.
    recMenue = Place(new Rectangle(content), "recMenue", -219, 457, 174, 188);
    recMenue->hide();
    btnTestWerte = AddButton(recMenue, "btnTestWerte", tr("Test Val&ues"), 9, 7, 156, 25);
    btnClearFields = AddButton(recMenue, "btnClearFields", tr("Clear F&ields"), 9, 44, 156, 25);
    btnSetting = AddButton(recMenue, "btnSetting", tr("Setti&ngs"), 9, 81, 156, 25);
    btnSaveAsDefault =
        AddButton(recMenue, "btnSaveAsDefault", tr("Save as &Default"), 9, 118, 156, 25);
    btnSaveTemplate = AddButton(recMenue, "btnSaveTemplate", tr("&Save Template"), 9, 155, 156, 25);
}

void MainWindow::FillPickLists() {
    // Each row shows its translation and keeps its English text as the row's
    // data; the record takes the English row by its number (form::FormModel).
    auto fill = [](QComboBox* list, const QStringList& rows) {
        for (const QString& row : rows) {
            list->addItem(form::ShownRow(row), row);
        }
        // The first row is selected; ClearFields applies the lists' rules.
    };
    fill(cmbHerkunft, form::OriginRows());
    fill(cmbAltbestandHerkunft, form::SourceRows());
    fill(cmbImportHerkunft, form::SourceRows());
    fill(pumMarking, form::MarkingRows());
}

void MainWindow::ApplyFieldLimits() {
    for (const form::FieldRule& rule : form::FieldTable()) {
        if (rule.entry == form::Entry::OneLine) {
            static_cast<QLineEdit*>(FieldControl(rule.field))->setMaxLength(rule.maxLength);
        }
    }
}
