/*
 * Shows in the corner of the main window's menu bar how many reports to the authority are due, and
 * stays hidden while none are. Each button made by Install is kept in a static list of guarded
 * pointers, so Refresh can recount every living one after a change made elsewhere. Count reads the
 * register again only when the register file, its change count, the day or the keeper's report
 * days differ from the last count. It runs when installed, on each activation of the main window,
 * and when the reports window it opens signals a change.
 */
#include "ui/ReportsDueButton.h"

#include "duties/DueReports.h"
#include "platform/Clock.h"
#include "register/CertificateRegister.h"
#include "ui/MainWindow.h"
#include "ui/RegisterWindow.h"
#include "ui/ReportsPanel.h"

#include <QEvent>
#include <QFileInfo>
#include <QMenuBar>
#include <QPointer>

namespace {
// A QPointer turns null when its button is destroyed; Refresh skips such entries, and nothing
// removes them from the list.
QList<QPointer<ReportsDueButton>>& Buttons() {
    static QList<QPointer<ReportsDueButton>> buttons;
    return buttons;
}
} // namespace

ReportsDueButton* ReportsDueButton::Install(MainWindow* mainWindow) {
    // No taller than the menu bar is without it: the window's layout stays.
    const int height = mainWindow->menuBar()->sizeHint().height();
    auto* button = new ReportsDueButton(mainWindow);
    button->setMaximumHeight(height);
    mainWindow->menuBar()->setCornerWidget(button, Qt::TopRightCorner);
    // Counts at once so the button is shown or hidden from the start, not only after the first
    // activation.
    button->Count();
    return button;
}

void ReportsDueButton::Refresh() {
    for (const QPointer<ReportsDueButton>& button : Buttons()) {
        if (button) {
            button->Count();
        }
    }
}

ReportsDueButton::ReportsDueButton(MainWindow* mainWindow)
    : QToolButton(mainWindow), m_mainWindow(mainWindow) {
    setObjectName(QStringLiteral("reportsDueButton"));
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setToolTip(tr("The reports to the authority that are due"));
    // A click may return the window that is already open; UniqueConnection keeps repeated clicks
    // from adding further connections and counting several times per signal.
    connect(this, &QToolButton::clicked, this, [this] {
        RegisterWindow* window = RegisterWindow::ShowReports(m_mainWindow);
        connect(window, &RegisterWindow::ReportsMayHaveChanged, this, &ReportsDueButton::Count,
                Qt::UniqueConnection);
    });
    mainWindow->installEventFilter(this);
    Buttons().append(this);
    hide();
}

ReportsDueButton::~ReportsDueButton() = default;

void ReportsDueButton::Count() {
    const app::Settings& settings = m_mainWindow->Settings();
    const QString file = settings.context.registerFile;
    if (file.isEmpty() || !QFileInfo::exists(file)) {
        m_book.reset();
        hide();
        return;
    }
    if (!m_book || m_book->File() != file) {
        m_book = std::make_unique<CertificateRegister>(file);
        // Marks the newly opened register as not counted yet, so the comparison below does not
        // reuse the last count.
        m_counted = -2;
    }
    const QDate today = platform::Now().date();
    const qint64 changes = m_book->ChangeCount();
    // A change count of -1 never counts as unchanged, so the register is read each time; a new day
    // is checked because reports can fall due or become overdue without any change.
    if (changes == m_counted && changes != -1 && today == m_countedOn &&
        settings.keeper.reportDays == m_countedDays) {
        return;
    }
    m_counted = changes;
    m_countedOn = today;
    m_countedDays = settings.keeper.reportDays;
    int due = 0;
    int overdue = 0;
    const Result<CheckedStockBook> read = m_book->StockBook();
    const Result<QSet<qint64>> reported = m_book->ReportedEntries();
    const Result<std::vector<ReportSwitch>> switches = m_book->ReportSwitches();
    // If any read fails, due stays 0 and the button hides, while the change count is still
    // recorded, so no new attempt is made until something changes.
    if (read.Done() && reported.Done() && switches.Done()) {
        for (const DueReport& report :
             DueReports(StockLedger(read.Value().entries), switches.Value(), reported.Value(),
                        settings.keeper.reportDays, today)) {
            ++due;
            // Overdue reports are counted among the due ones as well: 3 due, 1 of them overdue,
            // gives due 3 and overdue 1, and the text turns red and bold.
            overdue += report.Overdue(today) ? 1 : 0;
        }
    }
    setText(DueCountText(due, overdue));
    setStyleSheet(overdue > 0 ? QStringLiteral("color: #B00000; font-weight: bold;") : QString());
    setVisible(due > 0);
}

bool ReportsDueButton::eventFilter(QObject* watched, QEvent* event) {
    // Activating the main window, for example on returning from another program, recounts; the
    // event is always passed on and never filtered out.
    if (watched == m_mainWindow && event->type() == QEvent::WindowActivate) {
        Count();
    }
    return QToolButton::eventFilter(watched, event);
}
