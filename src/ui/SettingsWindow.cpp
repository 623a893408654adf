#include "ui/SettingsWindow.h"

#include "app/Settings.h"
#include "app/Translations.h"
#include "platform/Dialogs.h"
#include "ui/EscapeCloses.h"
#include "ui/PlacedControls.h"
#include "ui/SingleWindow.h"
#include "ui/WindowPlacement.h"
#include "ui/WindowStyle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {
QPointer<SettingsWindow>& openSetting() {
    static QPointer<SettingsWindow> window;
    return window;
}
} // namespace

SettingsWindow* SettingsWindow::ShowSetting(QWidget* mainWindow, app::Settings& settings) {
    return ShowSingleWindow(openSetting(), [mainWindow, &settings] {
        return new SettingsWindow(mainWindow, settings);
    });
}

SettingsWindow::SettingsWindow(QWidget* mainWindow, app::Settings& settings)
    : QWidget(mainWindow, SecondaryWindowFlags), m_settings(settings) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Settings"));
    setFixedSize(600, 400);

    Label1 =
        Placed(new QLabel(tr("Settings"), this), QStringLiteral("Label1"), QRect(20, 20, 560, 29));
    Label1->setFont(ArialPixelFont(30, true));
    Label1->setTextFormat(Qt::PlainText);
    // The heading's line is taller than its label: sitting on the bottom edge
    // keeps the descenders whole and still leaves room for the capitals.
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignBottom);

    Separator1 = MakeSeparator(this, QStringLiteral("Separator1"), QRect(20, 61, 560, 20));
    Separator2 = MakeSeparator(this, QStringLiteral("Separator2"), QRect(20, 93, 560, 20));

    // The folder for certificates: where "Create PDF" starts its dialog.
    lblDocumentsFolder = Placed(new QLabel(tr("&Folder for certificates:"), this),
                                QStringLiteral("lblDocumentsFolder"), QRect(20, 115, 560, 20));
    txtDocumentsFolder =
        Placed(new QLineEdit(this), QStringLiteral("txtDocumentsFolder"), QRect(20, 140, 440, 25));
    txtDocumentsFolder->setReadOnly(true);
    lblDocumentsFolder->setBuddy(txtDocumentsFolder);
    btnChooseFolder = Placed(new QPushButton(tr("C&hoose…"), this),
                             QStringLiteral("btnChooseFolder"), QRect(470, 140, 110, 25));
    connect(btnChooseFolder, &QPushButton::clicked, this, &SettingsWindow::ChooseFolder);

    chbRecordInRegister =
        Placed(new QCheckBox(tr("&Record final certificates in the register of issued "
                                "certificates"),
                             this),
               QStringLiteral("chbRecordInRegister"), QRect(20, 185, 560, 22));
    connect(chbRecordInRegister, &QCheckBox::toggled, this, [this](bool on) {
        m_settings.recordInRegister = on;
        m_changed = true;
    });

    lblLanguage = Placed(new QLabel(tr("&Language of the window:"), this),
                         QStringLiteral("lblLanguage"), QRect(20, 230, 200, 20));
    cmbLanguage =
        Placed(new QComboBox(this), QStringLiteral("cmbLanguage"), QRect(230, 226, 230, 25));
    lblLanguage->setBuddy(cmbLanguage);
    for (const app::LanguageChoice& choice : app::LanguageChoices()) {
        cmbLanguage->addItem(choice.name, choice.code);
    }
    lblLanguageNote =
        Placed(new QLabel(tr("A new language is spoken from the next start on."), this),
               QStringLiteral("lblLanguageNote"), QRect(230, 255, 350, 20));
    connect(cmbLanguage, &QComboBox::currentIndexChanged, this, [this](int row) {
        m_settings.interfaceLanguage = cmbLanguage->itemData(row).toString();
        m_changed = true;
    });

    btnClose = Placed(new QPushButton(tr("&Close"), this), QStringLiteral("btnClose"),
                      QRect(500, 350, 80, 30));
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    CloseOnEscape(this);

    for (QLabel* label : {lblDocumentsFolder, lblLanguage, lblLanguageNote}) {
        label->setFont(SystemPixelFont(14));
    }
    ShowSettings();
    m_changed = false; // showing the settings changed none
    CentreOnMainScreen(this);
    ApplyWindowStyle(this);
}

void SettingsWindow::ShowSettings() {
    txtDocumentsFolder->setText(QDir::toNativeSeparators(m_settings.documentsFolder));
    chbRecordInRegister->setChecked(m_settings.recordInRegister);
    const int row = cmbLanguage->findData(m_settings.interfaceLanguage);
    cmbLanguage->setCurrentIndex(row >= 0 ? row : 0);
}

void SettingsWindow::ChooseFolder() {
    const std::optional<QString> folder =
        platform::askFolder({tr("Folder for certificates"), m_settings.documentsFolder});
    if (folder) {
        m_settings.documentsFolder = *folder;
        m_changed = true;
        txtDocumentsFolder->setText(QDir::toNativeSeparators(*folder));
    }
}

void SettingsWindow::closeEvent(QCloseEvent* event) {
    // A change is kept at once, not only at the next quit.
    if (m_changed) {
        [[maybe_unused]] const bool written = app::WriteSettings(m_settings);
    }
    QWidget::closeEvent(event);
}
