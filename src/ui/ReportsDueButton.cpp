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
    connect(this, &QToolButton::clicked, this, [this] {
        RegisterWindow* window = RegisterWindow::ShowReports(m_mainWindow);
        connect(window, &RegisterWindow::ReportsMayHaveChanged, this, &ReportsDueButton::Count,
                Qt::UniqueConnection);
    });
    mainWindow->installEventFilter(this);
    Buttons().append(this);
    hide();
}

void ReportsDueButton::Count() {
    const app::Settings& settings = m_mainWindow->Settings();
    const QString file = settings.context.registerFile;
    int due = 0;
    int overdue = 0;
    if (!file.isEmpty() && QFileInfo::exists(file)) {
        const CertificateRegister book(file);
        const Result<CheckedStockBook> read = book.StockBook();
        const Result<QSet<qint64>> reported = book.ReportedEntries();
        const Result<std::vector<ReportSwitch>> switches = book.ReportSwitches();
        if (read.Done() && reported.Done() && switches.Done()) {
            const QDate today = platform::Now().date();
            for (const DueReport& report :
                 DueReports(StockLedger(read.Value().entries), switches.Value(), reported.Value(),
                            settings.keeper.reportDays, today)) {
                ++due;
                overdue += report.Overdue(today) ? 1 : 0;
            }
        }
    }
    setText(DueCountText(due, overdue));
    setStyleSheet(overdue > 0 ? QStringLiteral("color: #B00000; font-weight: bold;") : QString());
    setVisible(due > 0);
}

bool ReportsDueButton::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_mainWindow && event->type() == QEvent::WindowActivate) {
        Count();
    }
    return QToolButton::eventFilter(watched, event);
}
