// The window's opening and ClearFields.
#include "ui/MainWindow.h"
#include "ui/ReportsDueButton.h"

#include "record/TemplateFiles.h"
#include "ui/Colours.h"
#include "ui/RadioGroup.h"
#include "ui/Rectangle.h"
#include "ui/TemplateDialogs.h"
#include "ui/TemplateWarning.h"
#include "ui/WindowPlacement.h"
#include "ui/WindowStyle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>

namespace {
// The frame a window manager typically adds: a title bar above, thin or no
// borders elsewhere.
const QMargins UnframedAllowance(4, 36, 4, 4);
// The smallest size the window can be made on a small screen.
const QSize MinimumShrunkSize(400, 300);
} // namespace

MainWindow::MainWindow(app::Settings& settings, StartupOptions options,
                       const QString& startTemplate, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                              Qt::CustomizeWindowHint),
      m_settings(settings), m_options(options) {
    setObjectName(QStringLiteral("MainWindow"));
    CreateControls();
    FindFieldControls();
    NameControlsForScreenReaders();
    ConnectRules();
    CreateMenuBar();
    ConnectCommands();
    ConnectKeeperAids();
    ReportsDueButton::Install(this);
    Opening(startTemplate);
    CentreOnScreen();
    // A received certificate can be dropped on the window.
    setAcceptDrops(true);
}

void MainWindow::Opening(const QString& startTemplate) {
    ResizeWindow();

    ApplyWindowStyle(this);
    m_menuPanel->SetColours(MenuBorderColour, MenuBackgroundColour);

    ApplyFieldLimits();

    FillPickLists();

    ResizeWindow();
    ClearFields();

    if (startTemplate.isEmpty() || !LoadStartTemplate(startTemplate)) {
        LoadDefaultTemplate();
        // Issued today, whatever day the default template was saved, and by
        // the keeper, whoever the template names.
        SetToday();
        FillKeeper();
        MarkFormUnchanged();
        // A form kept at the end of the last session is offered (a template
        // given at start waits for the next plain start).
        OfferRecoveredForm();
    } else {
        MarkFormUnchanged();
    }

    setCursor(Qt::ArrowCursor);
}

void MainWindow::LoadDefaultTemplate() {
    QString file = m_settings.context.defaultTemplateFile;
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
        ShowTemplateWarning(tr("The default template cannot be read. The form starts empty."),
                            loaded.outcome);
        break;
    case TemplateStatus::NoFile:
        break;
    }
}

bool MainWindow::LoadStartTemplate(const QString& file) {
    TemplateLoadResult loaded = ReadTemplateFile(file);
    if (loaded.outcome.status == TemplateStatus::Done) {
        LoadFields(loaded.record);
        // As after "Load Template": saving starts in the template's folder.
        m_settings.templatesFolder = QFileInfo(file).absolutePath();
        return true;
    }
    if (loaded.outcome.status == TemplateStatus::NoFile) {
        loaded.outcome.failure = {file, tr("The file does not exist.")};
    }
    ShowTemplateWarning(tr("The template cannot be read. The form opens as usual."),
                        loaded.outcome);
    return false;
}

void MainWindow::CentreOnScreen() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        PlaceOnScreen(screen->availableGeometry());
    }
}

void MainWindow::PlaceOnScreen(const QRect& available) {
    // The full size: the content area and the menu bar above it.
    const QSize full(ContentArea()->width(),
                     ContentArea()->height() + menuBar()->sizeHint().height());
    // Before the window is first shown the window manager has not framed it
    // yet; a title bar is allowed for, so that it does not push the window's
    // bottom off a small screen.
    const QMargins frame = frameGeometry() != geometry()
                               ? QMargins(geometry().left() - frameGeometry().left(),
                                          geometry().top() - frameGeometry().top(),
                                          frameGeometry().right() - geometry().right(),
                                          frameGeometry().bottom() - geometry().bottom())
                               : UnframedAllowance;
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const WindowFit fit = FitIntoScreen(available, full, frame, scrollBar);
    if (fit.shrunk) {
        // Resizable down to a small size and up to the full one (with room
        // for a scroll bar on the side that still needs one).
        setMinimumSize(full.boundedTo(MinimumShrunkSize));
        setMaximumSize(full + QSize(scrollBar, scrollBar));
        resize(fit.size);
    } else {
        setFixedSize(full);
    }
    move(fit.position);
}
