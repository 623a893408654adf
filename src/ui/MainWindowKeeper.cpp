// What a keeper meets in the first hour: today's date, addresses held to four
// lines with a note, a question before typed data is replaced or closed, the
// form kept at logout, the keyboard reaching every command.
#include "ui/MainWindow.h"

#include "platform/DebugLog.h"
#include "platform/Dialogs.h"
#include "record/TemplateFiles.h"
#include "ui/AddressAreaGuard.h"
#include "ui/HelpWindow.h"
#include "ui/RecoveryTemplate.h"
#include "ui/Rectangle.h"
#include "ui/ReportCommands.h"
#include "ui/ReportsDueButton.h"
#include "ui/TemplateWarning.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStringList>
#include <QTimer>

namespace {
// This interval gives the menu panel a short delay after the focus leaves it, much shorter than
// the 3000 ms the timer was created with.
constexpr int MenuLeftMs = 300;
} // namespace

// This needs CreateControls to have run, since it uses the address areas, the menu button, the
// panel buttons and the timer. It also installs a filter on the whole application, so eventFilter
// sees every event of the program.
void MainWindow::ConnectKeeperAids() {
    // Each address area gets its own guard. NoteCutAddresses later asks the matching guard to show
    // its note.
    m_newOwnerAddressGuard = new AddressAreaGuard(m_newOwnerAddressEdit, ContentArea());
    m_previousOwnerAddressGuard = new AddressAreaGuard(m_previousOwnerAddressEdit, ContentArea());

    // The menu panel from the keyboard: "Menu" opened by a key puts the focus
    // on the panel's first button; Tab walks through it; the panel stays
    // while it holds the focus and goes when the focus leaves or on Escape.
    m_menuButton->installEventFilter(this);
    // The tab chain runs Menu, then the five panel buttons, then Load Template. Tab from Menu
    // enters the panel, and Tab from the last panel button goes to Load Template.
    QWidget* previous = m_menuButton;
    for (QPushButton* button : {m_testValuesButton, m_clearFieldsButton, m_settingsButton,
                                m_saveAsDefaultButton, m_saveTemplateButton}) {
        setTabOrder(previous, button);
        previous = button;
        // A click does not take the focus: the pointer alone decides for
        // the mouse when the panel goes.
        button->setFocusPolicy(Qt::TabFocus);
    }
    setTabOrder(previous, m_loadTemplateButton);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), m_menuPanel);
    // With this context, Escape fires only while the focus is inside the menu panel. The focus
    // then returns to Menu, so the keyboard user stays in place.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, [this] {
        m_menuPanel->hide();
        m_menuButton->setFocus(Qt::ShortcutFocusReason);
    });
    // The timer starts only when the focus moves from inside the panel to another widget of this
    // program and no panel command is running. For example, Tab from Save Template to Load
    // Template starts it with 300 ms. A move to no widget at all, where now is null, starts
    // nothing.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        const bool wasInside = old && m_menuPanel->isAncestorOf(old);
        const bool isInside = now && m_menuPanel->isAncestorOf(now);
        if (wasInside && !isInside && now && !m_menuPanelCommandRunning) {
            m_menuPanelTimer->setInterval(MenuLeftMs);
            m_menuPanelTimer->start();
        }
    });

    // A template handed to the running program (where the platform does so).
    qApp->installEventFilter(this);
}

bool MainWindow::MenuPanelHasFocus() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus && m_menuPanel->isAncestorOf(focus);
}

// The flag is cleared first, so one keyboard opening moves the focus only once. The focus goes to
// the first button that is visible in the panel and enabled. With developer mode off, Test Values
// is hidden, so Clear Fields gets the focus.
void MainWindow::FocusMenuPanelIfByKeyboard() {
    if (!m_menuOpenedByKeyboard) {
        return;
    }
    m_menuOpenedByKeyboard = false;
    for (QPushButton* button : {m_testValuesButton, m_clearFieldsButton, m_settingsButton,
                                m_saveAsDefaultButton, m_saveTemplateButton}) {
        if (button->isVisibleTo(m_menuPanel) && button->isEnabled()) {
            button->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

// For the menu button, this only records how the next opening was caused and never consumes the
// event. A key press of Space, Return, Enter or Select, or the button's mnemonic shortcut, sets
// the flag, and a mouse press clears it.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_menuButton) {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter ||
                key == Qt::Key_Select) {
                m_menuOpenedByKeyboard = true;
            }
            break;
        }
        case QEvent::Shortcut:
            m_menuOpenedByKeyboard = true;
            break;
        case QEvent::MouseButtonPress:
            m_menuOpenedByKeyboard = false;
            break;
        default:
            break;
        }
    } else if (watched == qApp && event->type() == QEvent::FileOpen) {
        // A FileOpen event is consumed even when the template could not be opened.
        OpenTemplateFromOutside(static_cast<QFileOpenEvent*>(event)->file());
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// Change is detected by comparing template text. A difference that the template text does not
// carry never makes the form count as changed.
QString MainWindow::FormSnapshot() const {
    return TemplateText(RecordFromControls(), m_settings.context.version);
}

void MainWindow::MarkFormUnchanged() {
    m_unchangedForm = FormSnapshot();
}

bool MainWindow::FormChanged() const {
    return FormSnapshot() != m_unchangedForm;
}

// Returns true when nothing changed, when the keeper discards, or when saving succeeds. Cancel, or
// a failed save, returns false.
bool MainWindow::MayReplaceForm() {
    if (!FormChanged()) {
        return true;
    }
    switch (platform::AskSaveChanges(
        {tr("Save the form as a template first?"),
         tr("The form has changes that were not saved or issued. Without saving, they are "
            "lost.")})) {
    case platform::SaveChoice::Save:
        return SaveTemplate(false);
    case platform::SaveChoice::Discard:
        return true;
    case platform::SaveChoice::Cancel:
        break;
    }
    return false;
}

void MainWindow::Quit() {
    if (MayReplaceForm()) {
        // Remembering the snapshot lets QuitAnswered skip a second question for the same form. If
        // the form changes afterwards, the keeper is asked again.
        m_quitAnsweredFor = FormSnapshot();
        emit QuitRequested();
    }
}

bool MainWindow::QuitAnswered() const {
    // The application's quit closes the window again; the keeper answered
    // for this very form already and is not asked a second time.
    return m_quitAnsweredFor && *m_quitAnsweredFor == FormSnapshot();
}

// The checks run in order: completeness, stock, then passing on. Any refusal stops before a PDF is
// written.
void MainWindow::CreateFinalPdf() {
    if (!ConfirmIncompleteForm() || !ConfirmStockHolds(RecordFromControls())) {
        return;
    }
    // The authority's side of passing animals on (ReportCommands.cpp).
    const QString species = RecordFromControls().species;
    if (!ReportCommands::MayPassOn(species)) {
        return;
    }
    if (CreatePdf(false)) {
        // This happens only after a successful PDF, so an issued form no longer counts as changed.
        MarkFormUnchanged(); // issued
        ReportsDueButton::Refresh();
        ReportCommands::OfferReport(m_settings, species);
    }
}

void MainWindow::ShowHelp() {
    HelpWindow::ShowHelp(this);
}

void MainWindow::LoadForm(const CertificateRecord& record) {
    // The snapshot is taken after LoadFields, so the freshly loaded form counts as unchanged. The
    // cut notes are shown after that.
    m_passOnArrival = 0;
    LoadFields(record);
    MarkFormUnchanged();
    NoteCutAddresses(record);
}

void MainWindow::NoteCutAddresses(const CertificateRecord& record) {
    // The record is loaded into a separate model just to learn which fields were cut. Only the two
    // owner addresses get a note, and other cut fields are passed over.
    form::FormModel loaded;
    loaded.Load(record);
    for (const form::Field field : loaded.CutFields()) {
        if (field == form::Field::NewOwnerAddress) {
            m_newOwnerAddressGuard->ShowNote();
        } else if (field == form::Field::PreviousOwnerAddress) {
            m_previousOwnerAddressGuard->ShowNote();
        }
    }
}

void MainWindow::OpenHandedOverFiles(const QStringList& files) {
    // Clears the minimized state and sets the active one. show, raise and activateWindow then
    // bring the window to the front.
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
    // Read as that start's command line would be, without its options.
    QStringList arguments{QCoreApplication::applicationFilePath(), QStringLiteral("--")};
    arguments << files;
    const StartupArguments handed = ReadStartupArguments(arguments);
    if (!handed.templateFile.isEmpty() && OpenTemplateFromOutside(handed.templateFile)) {
        platform::DebugLog(QStringLiteral("Handed over by a later start, loaded into the form: %1")
                               .arg(handed.templateFile));
    }
    // One handover may carry both a template and a certificate. The template is handled first.
    if (!handed.certificateFile.isEmpty() && ReceiveCertificate(handed.certificateFile)) {
        platform::DebugLog(
            QStringLiteral("Handed over by a later start, shown as a Received Certificate: %1")
                .arg(handed.certificateFile));
    }
}

bool MainWindow::OpenTemplateFromOutside(const QString& file) {
    if (!MayReplaceForm()) {
        return false;
    }
    const TemplateLoadResult loaded = ReadTemplateFile(file);
    if (loaded.outcome.status != TemplateStatus::Done) {
        TemplateOutcome outcome = loaded.outcome;
        // A missing file gets its own failure message, naming the path that was given.
        if (outcome.status == TemplateStatus::NoFile) {
            outcome.failure = {file, tr("The file does not exist.")};
        }
        ShowTemplateWarning(tr("The template cannot be read. The form is unchanged."), outcome);
        return false;
    }
    LoadForm(loaded.record);
    // The templates folder is updated only after a successful load.
    m_settings.templatesFolder = QFileInfo(file).absolutePath();
    return true;
}

bool MainWindow::ConfirmIncompleteForm() {
    QStringList missing;
    if (m_newOwnerNameEdit->text().trimmed().isEmpty()) {
        missing << tr("no new owner");
    }
    if (m_speciesEdit->text().trimmed().isEmpty()) {
        missing << tr("no species");
    }
    if (m_quantityMales + m_quantityFemales + m_quantityUnknownSex == 0) {
        missing << tr("no animals");
    }
    if (m_placeEdit->text().trimmed().isEmpty()) {
        missing << tr("no place");
    }
    if (missing.isEmpty()) {
        return true;
    }
    // The last item is joined with "and", the rest with commas. For example, [no species, no
    // place] gives "no species and no place", and three items give "no new owner, no species and
    // no animals".
    const QString last = missing.takeLast();
    const QString listed =
        missing.isEmpty() ? last : tr("%1 and %2").arg(missing.join(QStringLiteral(", ")), last);
    return platform::AskConfirmation(
        {tr("Create PDF"), tr("The form has %1. Create it anyway?").arg(listed),
         tr("A certificate of origin names the animals, whom they go to, and where and when "
            "they were handed over.")});
}

void MainWindow::KeepFormForRecovery() {
    // Only a changed form is kept, and the result of recovery::Keep is not checked.
    if (FormChanged()) {
        (void)recovery::Keep(RecordFromControls(), m_settings.context);
    }
}

void MainWindow::OfferRecoveredForm() {
    const std::optional<CertificateRecord> kept = recovery::Take(m_settings.context.dataFolder);
    if (!kept) {
        return;
    }
    if (platform::AskConfirmation(
            {tr("Restore"),
             tr("Tesselo was ended while the form held changes that were not saved. Do you "
                "want to restore that form?"),
             tr("Otherwise the form starts as usual and the kept form is discarded.")})) {
        // Restored, not saved: it still counts as changed.
        LoadFields(*kept);
        NoteCutAddresses(*kept);
    }
}

void MainWindow::ApplyDeveloperMode() {
    // Without developer mode the panel has no "Test Values" (the other
    // buttons move up into its place) and "About" no test menu.
    constexpr int step = 37;
    const bool developer = m_options.developerMode;
    // CustomContextMenu makes a right click on About emit a request signal instead of showing a
    // default menu. NoContextMenu shows nothing.
    m_aboutButton->setContextMenuPolicy(developer ? Qt::CustomContextMenu : Qt::NoContextMenu);
    m_testValuesButton->setVisible(developer);
    int top = developer ? 7 : 7 - step;
    for (QPushButton* button : {m_testValuesButton, m_clearFieldsButton, m_settingsButton,
                                m_saveAsDefaultButton, m_saveTemplateButton}) {
        button->move(button->x(), top);
        top += step;
    }
    m_menuPanel->resize(m_menuPanel->width(), developer ? 188 : 188 - step);
}
