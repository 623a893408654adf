// The window's commands: the command row, the menu panel, the menu bar and
// the developer aids.
#include "ui/MainWindow.h"

#include "form/PassOn.h"
#include "issue/IssueCertificate.h"
#include "issue/PreviewFolder.h"
#include "issue/SaveDialog.h"
#include "platform/DefaultApplication.h"
#include "platform/Dialogs.h"
#include "record/TemplateFiles.h"
#include "ui/AboutWindow.h"
#include "ui/DeveloperTestWindow.h"
#include "ui/MenuLetters.h"
#include "ui/Rectangle.h"
#include "ui/RegisterWindow.h"
#include "ui/SettingsWindow.h"
#include "ui/TemplateDialogs.h"
#include "ui/TemplateWarning.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QUuid>

#include <optional>

namespace {

// A command shows the wait pointer on what started it (its button, or the
// window for a menu item) and the standard arrow afterwards, also when the
// command ends early.
class WaitPointer {
public:
    // Sets the wait pointer on target only, not for the whole application, so other windows keep
    // theirs. In every use here target is the window or one of its buttons, which outlives the
    // WaitPointer.
    explicit WaitPointer(QWidget* target) : m_target(target) {
        m_target->setCursor(Qt::WaitCursor);
    }
    // Runs on every exit from the scope, so a command that returns early or throws still gets the
    // arrow back. It sets the plain arrow rather than restoring whatever pointer was there before.
    ~WaitPointer() { m_target->setCursor(Qt::ArrowCursor); }
    // Copying is deleted because each copy's destructor would reset the pointer, the first one
    // while the other still counts as waiting.
    WaitPointer(const WaitPointer&) = delete;
    WaitPointer& operator=(const WaitPointer&) = delete;

private:
    QWidget* m_target;
};

// QT_TRANSLATE_NOOP only marks the text for translation in the MainWindow context. It is
// translated where used, by tr(LostValues) in ConfirmClearFields and SetTestValues, so it follows
// the language current at the time of asking.
const char* const LostValues = QT_TRANSLATE_NOOP("MainWindow", "Your current values will be lost.");

// Periods of the menu panel's timer.
constexpr int MenuShownMs = 1500;
// MenuShownMs is how long the panel stays after ShowMenuPanel opens it, MenuLeftMs how long after
// the pointer leaves it. Either way the timeout hides it only while it lacks keyboard focus.
constexpr int MenuLeftMs = 300;

} // namespace

void MainWindow::ConnectCommands() {
    // Wraps a button's command so the wait pointer sits on that button for the whole command. The
    // button is captured by pointer; the connection ends when the button, its sender, is
    // destroyed.
    auto withWaitPointer = [this](QPushButton* button, auto command) {
        connect(button, &QPushButton::clicked, this, [button, command] {
            WaitPointer wait(button);
            command();
        });
    };

    connect(m_aboutButton, &QPushButton::clicked, this,
            [this] { AboutWindow::ShowAbout(this, m_options); });
    // Opening the menu panel, About and Close run without a wait pointer.
    connect(m_menuButton, &QPushButton::clicked, this, &MainWindow::ShowMenuPanel);
    withWaitPointer(m_loadTemplateButton, [this] { LoadTemplate(); });
    withWaitPointer(m_previewPdfButton, [this] { CreatePdf(true); });
    withWaitPointer(m_createPdfButton, [this] { CreateFinalPdf(); });
    connect(m_closeButton, &QPushButton::clicked, this, &MainWindow::Quit);

    // Panel buttons run through RunFromMenuPanel, so the hide timer stays stopped while the
    // command, and any dialog it opens, is running.
    auto fromPanel = [this](QPushButton* button, std::function<void()> command) {
        connect(button, &QPushButton::clicked, this,
                [this, command = std::move(command)] { RunFromMenuPanel(command); });
    };
    fromPanel(m_testValuesButton, [this] { SetTestValues(); });
    fromPanel(m_clearFieldsButton, [this] { ConfirmClearFields(); });
    fromPanel(m_settingsButton, [this] { SettingsWindow::ShowSetting(this, m_settings); });
    // Save as Default and Save Template add their own wait pointer inside the panel wrapper; the
    // other panel commands get none.
    fromPanel(m_saveAsDefaultButton, [this] {
        WaitPointer wait(m_saveAsDefaultButton);
        SaveTemplate(true);
    });
    fromPanel(m_saveTemplateButton, [this] {
        WaitPointer wait(m_saveTemplateButton);
        SaveTemplate(false);
    });

    // When the pointer comes back onto the panel, a pending hide from either period is cancelled.
    connect(m_menuPanel, &Rectangle::MouseEntered, m_menuPanelTimer, &QTimer::stop);
    connect(m_menuPanel, &Rectangle::MouseExited, this, [this] {
        if (m_menuPanelCommandRunning) {
            return; // a dialog of the command, not the pointer, left the panel
        }
        // Leaving sets the interval to 300 ms even if the 1500 ms showing period was running, so
        // the panel goes sooner once the pointer has left it.
        m_menuPanelTimer->setInterval(MenuLeftMs);
        m_menuPanelTimer->start();
    });
    connect(m_menuPanelTimer, &QTimer::timeout, this, [this] {
        // The panel stays while it holds the keyboard focus.
        if (!MenuPanelHasFocus()) {
            m_menuPanel->hide();
        }
    });

    // AddMenuHandlers finds actions by the object names CreateMenuBar gave them, so CreateMenuBar
    // must run first, as it does in the constructor.
    CreateDeveloperMenus();
    GiveMenuLetters(menuBar());
    AddMenuHandlers();
}

// Load, save, save as default, settings and about get only a name here and are connected by
// AddMenuHandlers. Preview, create, receive, stock book, quit and help are connected directly
// below.
void MainWindow::CreateMenuBar() {
    QMenuBar* bar = menuBar();
    // Every item gets an object name so that AddMenuHandlers and the tests can find it.
    // UnknownKey, the default, means no standard shortcut is set, though one can still be set
    // afterwards, as for Preview PDF.
    auto item = [](QMenu* menu, const char* name, const QString& text,
                   QKeySequence::StandardKey key = QKeySequence::UnknownKey) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QLatin1String(name));
        if (key != QKeySequence::UnknownKey) {
            action->setShortcut(key);
        }
        return action;
    };

    QMenu* file = bar->addMenu(tr("&File"));
    item(file, "loadTemplateAction", tr("Load Template…"), QKeySequence::Open);
    item(file, "saveTemplateAction", tr("Save Template…"), QKeySequence::Save);
    item(file, "saveAsDefaultAction", tr("Save as Default"));
    file->addSeparator();
    QAction* preview = item(file, "previewPdfAction", tr("Preview PDF"));
    // Ctrl+P gives the draft preview and Ctrl+Shift+P the final certificate. For menu items the
    // wait pointer goes on the window, since no button started the command.
    preview->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(preview, &QAction::triggered, this, [this] {
        WaitPointer wait(this);
        CreatePdf(true);
    });
    QAction* create = item(file, "createPdfAction", tr("Create PDF…"));
    create->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    connect(create, &QAction::triggered, this, [this] {
        WaitPointer wait(this);
        CreateFinalPdf();
    });
    file->addSeparator();
    QAction* receive = item(file, "receiveCertificateAction", tr("Receive Certificate…"));
    connect(receive, &QAction::triggered, this, [this] { AskReceiveCertificate(); });
    QAction* stockBook = item(file, "stockBookAction", tr("Stock Book…"));
    stockBook->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(stockBook, &QAction::triggered, this, [this] { RegisterWindow::ShowRegister(this); });
    file->addSeparator();
    QAction* quit = item(file, "quitAction", tr("Quit"), QKeySequence::Quit);
    // The roles let Qt move Quit, Settings and About into the application menu on macOS; elsewhere
    // they stay in these menus.
    quit->setMenuRole(QAction::QuitRole);
    connect(quit, &QAction::triggered, this, &MainWindow::Quit);

    QMenu* edit = bar->addMenu(tr("&Edit"));
    item(edit, "settingsAction", tr("Settings…"), QKeySequence::Preferences)
        ->setMenuRole(QAction::PreferencesRole);

    QMenu* help = bar->addMenu(tr("&Help"));
    QAction* guide = item(help, "helpAction", tr("Tesselo Help"), QKeySequence::HelpContents);
    connect(guide, &QAction::triggered, this, &MainWindow::ShowHelp);
    item(help, "aboutAction", tr("About Tesselo"))->setMenuRole(QAction::AboutRole);
}

void MainWindow::AddMenuHandlers() {
    // bind looks each action up by name in the menu bar. A name that is absent is skipped without
    // any message, and the item then does nothing.
    auto bind = [this](const char* name, auto handler) {
        if (auto* action = menuBar()->findChild<QAction*>(QLatin1String(name))) {
            connect(action, &QAction::triggered, this, handler);
        }
    };
    auto withWaitPointer = [this](auto command) {
        return [this, command] {
            WaitPointer wait(this);
            command();
        };
    };
    bind("aboutAction", [this] { AboutWindow::ShowAbout(this, m_options); });
    bind("settingsAction", [this] { SettingsWindow::ShowSetting(this, m_settings); });
    bind("saveTemplateAction", withWaitPointer([this] { SaveTemplate(false); }));
    bind("loadTemplateAction", withWaitPointer([this] { LoadTemplate(); }));
    bind("saveAsDefaultAction", withWaitPointer([this] { SaveTemplate(true); }));
}

void MainWindow::CreateDeveloperMenus() {
    connect(m_developerTestButton, &QPushButton::clicked, this,
            [this] { DeveloperTestWindow::ShowWorker(this); });

    // Each item shows its tag.
    auto* colours = new QMenu(m_developerMenuButton);
    // QT_TR_NOOP marks the captions for translation, and tr(caption) translates them when the menu
    // is built. The tag stored with setData stays untranslated, and it is what the message shows.
    for (const auto& [caption, tag] : {std::pair{QT_TR_NOOP("Red"), "a"},
                                       {QT_TR_NOOP("Green"), "b"},
                                       {QT_TR_NOOP("Blue"), "c"},
                                       {QT_TR_NOOP("None"), "d"}}) {
        QAction* action = colours->addAction(tr(caption));
        action->setData(QLatin1String(tag));
        // The lambda captures the action itself, which the menu owns, and reads the action's data
        // only when it is triggered.
        connect(action, &QAction::triggered, this,
                [action] { platform::ShowMessage(action->data().toString()); });
    }
    m_developerMenuButton->setMenu(colours);

    // Each item shows its caption.
    m_aboutContextMenu = new QMenu(m_aboutButton);
    m_aboutContextMenu->setObjectName(QStringLiteral("aboutContextMenu"));
    // Unlike the colours menu, these items show their translated caption, captured by value.
    auto addTestItem = [this](QMenu* menu, const QString& caption) {
        connect(menu->addAction(caption), &QAction::triggered, this,
                [caption] { platform::ShowMessage(caption); });
    };
    for (const char* caption : {QT_TR_NOOP("Test 1"), QT_TR_NOOP("Test 2"), QT_TR_NOOP("Test 3")}) {
        addTestItem(m_aboutContextMenu, tr(caption));
    }
    m_aboutContextMenu->addSeparator();
    QMenu* sub = m_aboutContextMenu->addMenu(tr("SubMenu"));
    for (const char* caption : {QT_TR_NOOP("SubMenu Test 1"), QT_TR_NOOP("SubMenu Test 2"),
                                QT_TR_NOOP("SubMenu Test 3")}) {
        addTestItem(sub, tr(caption));
    }
    m_aboutContextMenu->addSeparator();
    // Shown only in developer mode (ApplyDeveloperMode sets the policy).
    connect(m_aboutButton, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // mapToGlobal turns the click point, given in the button's coordinates, into the screen
        // coordinates that popup expects.
        m_aboutContextMenu->popup(m_aboutButton->mapToGlobal(at));
    });
}

void MainWindow::ShowMenuPanel() {
    // Just above "Menu", left edges aligned.
    const QPoint button = m_menuButton->mapTo(ContentArea(), QPoint(0, 0));
    // mapTo gives the button's top-left corner in the content area, and the panel's bottom edge is
    // placed 5 pixels above it. For example, a button at (100, 650) and a panel 150 high put the
    // panel at (100, 495).
    m_menuPanel->move(button.x(), button.y() - m_menuPanel->height() - 5);
    m_menuPanel->show();
    // raise puts the panel above its sibling panels on the content area.
    m_menuPanel->raise();
    m_menuPanelTimer->setInterval(MenuShownMs);
    m_menuPanelTimer->start();
    // Called last so that a panel opened by a key takes the focus only once it is shown and
    // placed.
    FocusMenuPanelIfByKeyboard();
}

// The timer is stopped first so the panel cannot vanish while the command runs. The Running guard
// sets m_menuPanelCommandRunning for that time, which makes the MouseExited handler ignore the
// exit a dialog causes, and its destructor clears the flag even if command throws.
void MainWindow::RunFromMenuPanel(const std::function<void()>& command) {
    struct Running {
        bool& flag;
        explicit Running(bool& running) : flag(running) { flag = true; }
        ~Running() { flag = false; }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
    };
    m_menuPanelTimer->stop();
    {
        const Running running(m_menuPanelCommandRunning);
        command();
    }
    // Afterwards the panel goes after 300 ms only if it is still shown, the pointer is really off
    // it, and no timer was already started. A pointer still on the panel leaves it up until the
    // next exit.
    if (m_menuPanel->isVisible() && !PointerOnMenuPanel() && !m_menuPanelTimer->isActive()) {
        m_menuPanelTimer->setInterval(MenuLeftMs);
        m_menuPanelTimer->start();
    }
}

bool MainWindow::PointerOnMenuPanel() const {
    // The widget really under the pointer: a window in front of the panel hides it.
    const QWidget* under = QApplication::widgetAt(QCursor::pos());
    // widgetAt returns the topmost widget at the point. A dialog or another window over the panel
    // therefore gives a widget that is neither the panel nor inside it, and the result is false.
    return under && (under == m_menuPanel || m_menuPanel->isAncestorOf(under));
}

void MainWindow::LoadTemplate() {
    // Asks about unsaved changes before the file dialog opens; on Cancel nothing opens.
    if (!MayReplaceForm()) {
        return;
    }
    const TemplateLoadResult loaded = TemplateLoadFormA(m_settings.templatesFolder, false);
    switch (loaded.outcome.status) {
    case TemplateStatus::Done:
        // LoadForm rather than LoadFields, so the loaded template counts as the unchanged form.
        LoadForm(loaded.record);
        break;
    case TemplateStatus::Failed:
        ShowTemplateWarning(tr("The template cannot be read. The form is unchanged."),
                            loaded.outcome);
        break;
    case TemplateStatus::NoFile:
        break; // cancelled: the form stays as it is
    }
}

bool MainWindow::SaveTemplate(bool asDefault) {
    // With asDefault the template is written to the configured default template file. Otherwise
    // only the templates folder is passed, with no file.
    const std::optional<QString> file =
        asDefault ? std::optional(m_settings.context.defaultTemplateFile) : std::nullopt;
    const TemplateOutcome outcome =
        TemplateWriteFormA(RecordFromControls(), m_settings.templatesFolder, file);
    if (outcome.status == TemplateStatus::Failed) {
        ShowTemplateWarning(tr("The template could not be saved."), outcome);
    }
    // Only a written template resets the changed state. A failure warns and any other status
    // passes silently, and both return false.
    if (outcome.status == TemplateStatus::Done) {
        MarkFormUnchanged();
    }
    return outcome.status == TemplateStatus::Done;
}

bool MainWindow::CreatePdf(bool draft) {
    const CertificateRecord record = RecordFromControls();
    if (!draft) {
        // Drafts skip this check. For a final certificate, a failed check shows its reason and
        // nothing is issued.
        const Outcome toSomeoneElse = form::CheckNotToTheKeeper(record, m_settings.keeper);
        if (!toSomeoneElse.Done()) {
            platform::ShowWarning({tr("The certificate was not created."), toSomeoneElse.Reason()});
            return false;
        }
    }
    // A copy, so clearing registerFile for this one certificate leaves m_settings.context as it
    // is.
    app::Context context = m_settings.context;
    // The keeper may keep no register (Settings).
    if (!m_settings.recordInRegister) {
        context.registerFile.clear();
    }
    // Both destinations are built but only one is used: drafts go to the preview folder built on
    // context.tempFolder, and final certificates go through the save dialog starting in the
    // documents folder.
    issue::PreviewFolder previews(context.tempFolder);
    issue::SaveDialog saveDialog(m_settings.documentsFolder);
    // A draft passes 0 as the arrival, so only a final certificate carries the stock book arrival
    // being passed on.
    const issue::Issued issued = issue::IssueCertificate(
        record, draft ? issue::Kind::Draft : issue::Kind::Final,
        draft ? static_cast<issue::Destination&>(previews) : saveDialog, context,
        platform::OpenWithDefaultApplication, draft ? 0 : m_passOnArrival);
    if (issued.status == issue::Issued::Status::Failed) {
        const Failure& failure = issued.saved.Problem();
        ShowFileWarning(tr("The certificate could not be saved."), failure.file, failure.reason);
    } else if (issued.status == issue::Issued::Status::Saved && !issued.opened) {
        // Without this the keeper would not know where the certificate went.
        ShowFileWarning(tr("The certificate was saved, but no PDF viewer opened it."), issued.file,
                        tr("No program is set up to open PDF files. Open the file "
                           "with a PDF viewer of your choice."));
    }
    // Called for every outcome, failed ones included, together with the data folder.
    RegisterWindow::CertificateIssued(issued, context.dataFolder);
    // True only for Saved; a failure or any other status gives false.
    return issued.status == issue::Issued::Status::Saved;
}

void MainWindow::ConfirmClearFields() {
    if (platform::AskConfirmation(
            {tr("Clear all fields"), tr("Do you want to clear all fields?"), tr(LostValues)})) {
        ClearFields();
        // Marking after clearing makes the empty form the unchanged one, so FormChanged is false
        // until the keeper types again.
        MarkFormUnchanged();
    }
}

void MainWindow::SetTestValues() {
    if (!platform::AskConfirmation(
            {tr("Load Test Values"), tr("Do you want to load the Test Values?"), tr(LostValues)})) {
        return;
    }
    const QString lineEnd = QStringLiteral("\n");
    m_newOwnerNameEdit->setText(QStringLiteral("Maximilian Mustermann"));
    m_newOwnerAddressEdit->setPlainText(
        QStringList{"Kleiner Werg 14", "12345 Musterstadt", "Germany"}.join(lineEnd));
    m_previousOwnerNameEdit->setText(QStringLiteral("Renate Sample"));
    m_previousOwnerAddressEdit->setPlainText(
        QStringList{"Lindenstrasse 1234", "12345 Bielefeld", "Deutschland"}.join(lineEnd));
    m_speciesEdit->setText(QStringLiteral("Salamandra salamandra longirostris"));
    m_commonNameEdit->setText(QStringLiteral("Long-Snouted Salamander"));

    // The counters are set directly rather than through ChangeCounter, and then their labels and
    // the quantity code are refreshed to match: males 2, females 1, unknown sex 3.
    m_quantityFemales = 1;
    m_quantityMales = 2;
    m_quantityUnknownSex = 3;
    m_malesCount->setText(QString::number(m_quantityMales));
    m_femalesCount->setText(QString::number(m_quantityFemales));
    m_unknownSexCount->setText(QString::number(m_quantityUnknownSex));
    UpdateDisplayedSex();

    m_ageEdit->setText(QStringLiteral("CB 09/2021"));
    m_sizeEdit->setText(QStringLiteral("ca.12 - 16 cm"));
    m_weightEdit->setText(QStringLiteral("25 gr each"));
    m_stockbookNoEdit->setText(QStringLiteral("10023 - 10028"));
    m_certificateNoEdit->setText(QStringLiteral("HB2019/656778&213"));
    m_markingMethodCombo->setCurrentIndex(0);
    m_individualNoEdit->clear();
    m_specificCharacteristicEdit->setText(QStringLiteral("Animal 10025 is missing a leg."));
    // Fields not set in this method, such as the import and old stock groups, the breeder's
    // address and the parents' check box, keep what they held.
    m_originCombo->setCurrentIndex(0);
    m_parentMaleStockbookNoEdit->setText(QStringLiteral("9044"));
    m_parentMaleMarkingEdit->setText(QStringLiteral("marking not possible"));
    m_parentFemaleStockbookNoEdit->setText(QStringLiteral("9445"));
    m_parentFemaleMarkingEdit->setText(QStringLiteral("marking not possible"));
    m_remarkEdit->setText(QStringLiteral(
        "The new owner was informed about the requirements for keeping this species."));
    m_placeEdit->setText(QStringLiteral("Jerez de la Frontera, Spain"));
    m_dateEdit->setText(QStringLiteral("16.6.2024"));
}

// QuitAnswered lets a close that follows an answered Quit pass without asking again. Otherwise
// MayReplaceForm asks, and on Cancel the event is ignored so the window stays open.
void MainWindow::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the program, whichever other windows are
    // open, once the keeper has had the chance to save a changed form.
    if (!QuitAnswered() && !MayReplaceForm()) {
        event->ignore();
        return;
    }
    // Records the form as answered, so a second close of the same form does not ask again.
    m_quitAnsweredFor = FormSnapshot();
    event->accept();
    emit QuitRequested();
}
