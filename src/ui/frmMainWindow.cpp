// The window's opening and ClearFields.
#include "ui/frmMainWindow.h"

#include "app/modGolbalVariables.h"
#include "record/TemplateFiles.h"
#include "ui/RadioGroup.h"
#include "ui/Rectangle.h"
#include "ui/TemplateWarning.h"
#include "ui/WindowPlacement.h"
#include "ui/WindowStyle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>

frmMainWindow::frmMainWindow(QWidget* parent) : frmMainWindow(QString(), parent) {}

frmMainWindow::frmMainWindow(const QString& startTemplate, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                              Qt::CustomizeWindowHint) {
    setObjectName(QStringLiteral("frmMainWindow"));
    CreateControls();
    ConnectRules();
    CreateMenuBar();
    ConnectCommands();
    Opening(startTemplate);
    CentreOnScreen();
}

void frmMainWindow::Opening(const QString& startTemplate) {
    ResizeWindow();

    ApplyWindowStyle(this);
    recMenue->setColours(modGolbalVariables::ColorMenueBorder,
                         modGolbalVariables::ColorMenueBackground);

    txtAName->setMaxLength(40);
    txtBName->setMaxLength(40);

    FillPickLists();

    ResizeWindow();
    ClearFields();

    if (startTemplate.isEmpty() || !LoadStartTemplate(startTemplate)) {
        LoadDefaultTemplate();
    }

    setCursor(Qt::ArrowCursor);
}

void frmMainWindow::LoadDefaultTemplate() {
    QString file = modGolbalVariables::TempalteDefaultFile;
    if (file.isEmpty() || !QFileInfo::exists(file)) {
        return;
    }
    const TemplateLoadResult loaded = TemplateLoadFormA(file, true);
    switch (loaded.outcome.status) {
    case TemplateStatus::Done:
        LoadFields(loaded.record);
        break;
    case TemplateStatus::Failed:
        // The cleared form stays; the user learns why the template is missing.
        ShowTemplateWarning(QStringLiteral("The default template cannot be read. The form "
                                           "starts empty."),
                            loaded.outcome);
        break;
    case TemplateStatus::NoFile:
        break;
    }
}

bool frmMainWindow::LoadStartTemplate(const QString& file) {
    TemplateLoadResult loaded = ReadTemplateFile(file);
    if (loaded.outcome.status == TemplateStatus::Done) {
        LoadFields(loaded.record);
        // As after "Load Template": saving starts in the template's folder.
        modGolbalVariables::Save_Path_Templates = QFileInfo(file).absolutePath();
        return true;
    }
    if (loaded.outcome.reason.isEmpty()) {
        loaded.outcome.file = file;
        loaded.outcome.reason = QStringLiteral("The file does not exist.");
    }
    ShowTemplateWarning(QStringLiteral("The template cannot be read. The form opens as usual."),
                        loaded.outcome);
    return false;
}

void frmMainWindow::CentreOnScreen() {
    // QRect::center() lies half a point up and left of the true centre, so
    // the halves are taken as for the other windows.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(CentredPosition(screen->availableGeometry(), size()));
    }
}

void frmMainWindow::ClearFields() {
    txtAName->clear();
    txtAAddress->clear();
    txtBName->clear();
    txtBAddress->clear();
    txtSpecies->clear();
    txtCommonName->clear();

    quantityFemales = 0;
    quantityMales = 0;
    quantityUnkownSex = 0;
    lblMales->setText(QStringLiteral("0"));
    lblFemales->setText(QStringLiteral("0"));
    lblUnkownSex->setText(QStringLiteral("0"));
    UpdateDisplayedSex();

    txtAge->clear();
    txtSize->clear();
    txtWeight->clear();
    txtStockbookNo->clear();
    txtCertificateNo->clear();

    pumMarking->setCurrentIndex(0);
    txtIndividualNo->clear();
    txtSpecificCharacteristic->clear();

    cmbHerkunft->setCurrentIndex(0);

    txtStockbookMaleNo->clear();
    txtStockbookMaleMarking->clear();
    txtStockbookFemaleNo->clear();
    txtStockbookFemaleMarking->clear();

    // Ticking a box that is already ticked runs no rule, so the rule is applied here.
    chbMarkingNotPossibleParents->setChecked(true);
    ApplyParentsMarkingRule();

    txtAdressOfBreeder->clear();
    txtDateOfAquisition->clear();

    txtImportCountry->clear();
    txtImportDate->clear();
    txtImportPermitNo->clear();
    cmbImportHerkunft->setCurrentIndex(0);

    // Likewise for the radio group, so that the previous owner's address is
    // disabled from the first opening on, as it is after every later change.
    rgbEigenerAltbesitz->setSelectedIndex(0);
    ApplyPreviousOwnerRule();

    txtAltbestandFremdAdresse->clear();
    txtAltbestandSeit->clear();
    cmbAltbestandHerkunft->setCurrentIndex(0);

    txtRemark->clear();

    // Through "a" so that the place rule runs even when the place is already empty.
    txtPlace->setText(QStringLiteral("a"));
    txtPlace->clear();

    txtDate->setText(QStringLiteral("01.01.2025"));
}
