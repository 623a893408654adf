#include "ui/SettingsWindow.h"

#include "app/Settings.h"
#include "app/Translations.h"
#include "platform/Dialogs.h"
#include "platform/SpecialFolders.h"
#include "ui/EscapeCloses.h"
#include "ui/KeeperPage.h"
#include "ui/PlacedControls.h"
#include "ui/SingleWindow.h"
#include "ui/WindowPlacement.h"
#include "ui/WindowStyle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

namespace {
QPointer<SettingsWindow>& OpenSetting() {
    static QPointer<SettingsWindow> window;
    return window;
}
} // namespace

SettingsWindow* SettingsWindow::ShowSetting(QWidget* mainWindow, app::Settings& settings) {
    return ShowSingleWindow(OpenSetting(), [mainWindow, &settings] {
        return new SettingsWindow(mainWindow, settings);
    });
}

SettingsWindow::SettingsWindow(QWidget* mainWindow, app::Settings& settings)
    : QWidget(mainWindow, SecondaryWindowFlags), m_settings(settings) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Settings"));
    setFixedSize(900, 508);

    m_titleLabel = Placed(new QLabel(tr("Settings"), this), QStringLiteral("titleLabel"),
                          QRect(20, 20, 560, 29));
    m_titleLabel->setFont(ArialPixelFont(30, true));
    m_titleLabel->setTextFormat(Qt::PlainText);
    // The heading's line is taller than its label: sitting on the bottom edge
    // keeps the descenders whole and still leaves room for the capitals.
    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignBottom);

    // One rule under the heading: a second one below it left an empty band.
    m_upperSeparator =
        MakeSeparator(this, QStringLiteral("upperSeparator"), QRect(20, 61, 860, 20));

    // The program's choices on one page, the keeper and the authority on the
    // other: together they would not fit a small screen.
    m_tabs = Placed(new QTabWidget(this), QStringLiteral("settingsTabs"), QRect(20, 83, 860, 370));
    // The pages read in the form's own font.
    m_tabs->setFont(ArialPixelFont(14, false));
    auto* general = new QWidget(m_tabs);
    general->setObjectName(QStringLiteral("generalPage"));

    // The folder for certificates: where "Create PDF" starts its dialog.
    m_documentsFolderLabel = Placed(new QLabel(tr("&Folder for certificates:"), general),
                                    QStringLiteral("documentsFolderLabel"), QRect(10, 10, 560, 20));
    m_documentsFolderEdit = Placed(new QLineEdit(general), QStringLiteral("documentsFolderEdit"),
                                   QRect(10, 35, 440, 25));
    // A folder typed or pasted counts as one chosen when it exists; any
    // other text goes back to the folder in use, which nothing replaces.
    connect(m_documentsFolderEdit, &QLineEdit::editingFinished, this, [this] {
        const QString typed = QDir::fromNativeSeparators(m_documentsFolderEdit->text().trimmed());
        if (!typed.isEmpty() && QFileInfo(typed).isDir()) {
            const QString folder = QDir::cleanPath(QFileInfo(typed).absoluteFilePath());
            if (folder != m_settings.documentsFolder) {
                m_settings.documentsFolder = folder;
                m_changed = true;
            }
        }
        m_documentsFolderEdit->setText(QDir::toNativeSeparators(m_settings.documentsFolder));
    });
    m_documentsFolderLabel->setBuddy(m_documentsFolderEdit);
    m_chooseFolderButton = Placed(new QPushButton(tr("C&hoose…"), general),
                                  QStringLiteral("chooseFolderButton"), QRect(460, 35, 110, 25));
    connect(m_chooseFolderButton, &QPushButton::clicked, this, &SettingsWindow::ChooseFolder);

    m_recordInRegisterCheck =
        Placed(new QCheckBox(tr("&Record final certificates in the stock book"), general),
               QStringLiteral("recordInRegisterCheck"), QRect(10, 80, 560, 22));
    connect(m_recordInRegisterCheck, &QCheckBox::toggled, this, [this](bool on) {
        m_settings.recordInRegister = on;
        m_changed = true;
    });

    m_languageLabel = Placed(new QLabel(tr("&Language of the window:"), general),
                             QStringLiteral("languageLabel"), QRect(10, 125, 200, 20));
    m_languageCombo =
        Placed(new QComboBox(general), QStringLiteral("languageCombo"), QRect(220, 121, 230, 25));
    m_languageLabel->setBuddy(m_languageCombo);
    for (const app::LanguageChoice& choice : app::LanguageChoices()) {
        m_languageCombo->addItem(choice.name, choice.code);
    }
    m_languageNoteLabel =
        Placed(new QLabel(tr("A new language takes effect at the next start."), general),
               QStringLiteral("languageNoteLabel"), QRect(220, 150, 350, 20));
    connect(m_languageCombo, &QComboBox::currentIndexChanged, this, [this](int row) {
        m_settings.interfaceLanguage = m_languageCombo->itemData(row).toString();
        m_changed = true;
    });

    m_tabs->addTab(general, tr("&General"));

    // The keeper who issues every paper, and the authority the reports go to.
    m_keeperPage = new KeeperPage(m_settings.keeper, m_tabs);
    m_tabs->addTab(m_keeperPage, tr("&Keeper and Authority"));
    connect(m_keeperPage, &KeeperPage::Changed, this, [this] { m_changed = true; });

    m_closeButton = Placed(new QPushButton(tr("&Close"), this), QStringLiteral("closeButton"),
                           QRect(800, 466, 80, 30));
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
    CloseOnEscape(this);

    ShowSettings();
    m_changed = false; // showing the settings changed none
    CentreOnMainScreen(this);
    ApplyWindowStyle(this);
}

void SettingsWindow::ShowSettings() {
    m_documentsFolderEdit->setText(QDir::toNativeSeparators(m_settings.documentsFolder));
    m_recordInRegisterCheck->setChecked(m_settings.recordInRegister);
    const int row = m_languageCombo->findData(m_settings.interfaceLanguage);
    m_languageCombo->setCurrentIndex(row >= 0 ? row : 0);
}

void SettingsWindow::ChooseFolder() {
    const std::optional<QString> folder = platform::AskFolder(
        {tr("Folder for certificates"), platform::ProposedFolder(m_settings.documentsFolder)});
    if (folder) {
        m_settings.documentsFolder = *folder;
        m_changed = true;
        m_documentsFolderEdit->setText(QDir::toNativeSeparators(*folder));
    }
}

void SettingsWindow::closeEvent(QCloseEvent* event) {
    // A change is kept at once, not only at the next quit.
    if (m_changed) {
        (void)app::WriteSettings(m_settings); // a failure is in the debug log
    }
    QWidget::closeEvent(event);
}
