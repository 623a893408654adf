/*
 * Shows the due list and the kept reports of one register, and turns the page's buttons into
 * register writes or report commands. Reload is the one refresh path: it computes the due entries
 * into the DueReportsModel, rebuilds every row of reportsTable and ends in ShowState, which
 * enables the buttons from the register's state and the two selections. Each command that changes
 * the register reloads and then emits ReportsChanged; open, send and copy change nothing here and
 * do not reload. Every cell of reportsTable carries its report's number under Qt::UserRole, which
 * SelectedReport and MarkSent read back.
 */
#include "ui/ReportsPanel.h"

#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "register/CertificateRegister.h"
#include "ui/ButtonRow.h"
#include "ui/DateTexts.h"
#include "ui/DueReportsModel.h"
#include "ui/ReportCommands.h"
#include "ui/TypedDate.h"

#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Gives the text for each of the four SentBy values, used both in the Mark as Sent menu and in the
// Sent column; any other value gives an empty string.
QString SentByName(SentBy how) {
    switch (how) {
    case SentBy::Post:
        return ReportsPanel::tr("by post");
    case SentBy::Fax:
        return ReportsPanel::tr("by fax");
    case SentBy::Email:
        return ReportsPanel::tr("by e-mail");
    case SentBy::Portal:
        return ReportsPanel::tr("in the portal");
    }
    return {};
}

} // namespace

// Builds the count line from two numbers: due 2 and overdue 1 give "2 reports due, 1 overdue", due
// 1 and overdue 0 give "1 report due", and due 0 gives an empty string whatever overdue is.
QString DueCountText(int due, int overdue) {
    if (due == 0) {
        return {};
    }
    // Exactly one takes its own text, so the plural form never reads "1 reports due".
    QString text =
        due == 1 ? ReportsPanel::tr("1 report due") : ReportsPanel::tr("%1 reports due").arg(due);
    if (overdue > 0) {
        text += ReportsPanel::tr(", %1 overdue").arg(overdue);
    }
    return text;
}

// Opens a register connection of its own for registerFile; the model is parented to the panel, so
// Qt deletes it with the panel.
ReportsPanel::ReportsPanel(const QString& registerFile, app::Settings& settings, QWidget* parent)
    : QWidget(parent), m_settings(settings),
      m_register(std::make_unique<CertificateRegister>(registerFile)),
      m_due(new DueReportsModel(this)) {
    setObjectName(QStringLiteral("reportsPanel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 8, 0, 0);
    layout->setSpacing(6);

    dueLabel = new QLabel(this);
    dueLabel->setObjectName(QStringLiteral("dueLabel"));
    layout->addWidget(dueLabel);
    dueTable = new QTableView(this);
    dueTable->setObjectName(QStringLiteral("dueTable"));
    dueTable->setModel(m_due);
    dueTable->setAccessibleName(tr("Reports due"));
    dueTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several due entries can be chosen at once, so one report can cover them all.
    dueTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    dueTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dueTable->verticalHeader()->hide();
    dueTable->horizontalHeader()->setSectionResizeMode(DueReportsModel::SpeciesColumn,
                                                       QHeaderView::Stretch);
    // The stretch factors, 3 here and 2 for reportsTable, give the due list three fifths of the
    // spare height.
    layout->addWidget(dueTable, 3);

    auto* dueButtons = new ButtonRow(this);
    makeReportButton = dueButtons->Add("makeReportButton", tr("&Report to the Authority…"));
    dueButtons->AddStretch();
    auto* stockDayLabel = new QLabel(tr("Stock of &day:"), dueButtons);
    // Starts at the day the panel was built and does not move on by itself when the day changes.
    stockDayEdit = new QDateEdit(platform::Now().date(), dueButtons);
    stockDayEdit->setObjectName(QStringLiteral("stockDayEdit"));
    stockDayEdit->setCalendarPopup(true);
    stockDayEdit->setDisplayFormat(DateEntryFormat());
    TypeWholeDates(stockDayEdit);
    stockDayLabel->setBuddy(stockDayEdit);
    dueButtons->layout()->addWidget(stockDayLabel);
    dueButtons->layout()->addWidget(stockDayEdit);
    stockReportButton = dueButtons->Add("stockReportButton", tr("S&tock Report…"));
    noReportButton = dueButtons->Add("noReportButton", tr("&No Report for This Species…"));
    layout->addWidget(dueButtons);

    auto* keptLabel = new QLabel(tr("Reports made:"), this);
    layout->addWidget(keptLabel);
    reportsTable = new QTableWidget(0, 5, this);
    reportsTable->setObjectName(QStringLiteral("reportsTable"));
    reportsTable->setAccessibleName(tr("Reports made"));
    reportsTable->setHorizontalHeaderLabels(
        {tr("No."), tr("Made"), tr("Kind"), tr("Entries"), tr("Sent")});
    reportsTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    // One report at a time, so the first selected item names the only chosen report.
    reportsTable->setSelectionMode(QAbstractItemView::SingleSelection);
    reportsTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    reportsTable->verticalHeader()->hide();
    reportsTable->horizontalHeader()->setSectionResizeMode(4, QHeaderView::Stretch);
    layout->addWidget(reportsTable, 2);

    auto* keptButtons = new ButtonRow(this);
    openReportButton = keptButtons->Add("openReportButton", tr("&Open"));
    sendReportButton = keptButtons->Add("sendReportButton", tr("Send by &E-mail…"));
    copyReportButton = keptButtons->Add("copyReportButton", tr("&Copy for Portal"));
    markSentButton = keptButtons->Add("markSentButton", tr("&Mark as Sent"));
    // markSentButton gets no clicked connection: its menu is the only way to reach MarkSent, with
    // one action per way of sending, each passing its SentBy as an int.
    auto* sentMenu = new QMenu(markSentButton);
    for (const SentBy how : {SentBy::Post, SentBy::Fax, SentBy::Email, SentBy::Portal}) {
        QAction* action = sentMenu->addAction(SentByName(how));
        connect(action, &QAction::triggered, this, [this, how] { MarkSent(int(how)); });
    }
    markSentButton->setMenu(sentMenu);
    layout->addWidget(keptButtons);

    connect(makeReportButton, &QPushButton::clicked, this, &ReportsPanel::MakeReport);
    connect(stockReportButton, &QPushButton::clicked, this, &ReportsPanel::MakeStockReport);
    connect(noReportButton, &QPushButton::clicked, this, &ReportsPanel::SwitchOffSpecies);
    connect(openReportButton, &QPushButton::clicked, this, &ReportsPanel::OpenReport);
    connect(sendReportButton, &QPushButton::clicked, this, &ReportsPanel::SendReport);
    connect(copyReportButton, &QPushButton::clicked, this, &ReportsPanel::CopyReport);
    connect(dueTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ReportsPanel::ShowState);
    connect(reportsTable, &QTableWidget::itemSelectionChanged, this, &ReportsPanel::ShowState);
    // Runs last because Reload and ShowState use every widget pointer set above.
    Reload();
}

ReportsPanel::~ReportsPanel() = default;

// Reads today once and passes that same day to DueReports and to the model, so due and overdue are
// judged against one date. If any of the three reads fails, the due list is emptied rather than
// built from part of the data.
void ReportsPanel::Reload() {
    const QDate today = platform::Now().date();
    const Result<CheckedStockBook> read = m_register->StockBook();
    const Result<QSet<qint64>> reported = m_register->ReportedEntries();
    const Result<std::vector<ReportSwitch>> switches = m_register->ReportSwitches();
    if (read.Done() && reported.Done() && switches.Done()) {
        m_due->SetDue(DueReports(StockLedger(read.Value().entries), switches.Value(),
                                 reported.Value(), m_settings.keeper.reportDays, today),
                      today);
    } else {
        m_due->SetDue({}, today);
    }
    const int due = static_cast<int>(m_due->Due().size());
    dueLabel->setText(due == 0 ? tr("No report is due.")
                               : DueCountText(due, m_due->OverdueCount()));
    // Red only while at least one entry is overdue; the empty style sheet returns the label to its
    // default colour.
    dueLabel->setStyleSheet(m_due->OverdueCount() > 0 ? QStringLiteral("color: #B00000;")
                                                      : QString());

    // The table is rebuilt from scratch, which drops its selection; MarkSent selects its report
    // again afterwards.
    reportsTable->setRowCount(0);
    const Result<std::vector<KeptReport>> reports = m_register->Reports();
    if (reports.Done()) {
        for (const KeptReport& report : reports.Value()) {
            const int row = reportsTable->rowCount();
            reportsTable->insertRow(row);
            QStringList entries;
            for (const qint64 entry : report.entries) {
                entries << QString::number(entry);
            }
            QStringList sent;
            for (const ReportSending& sending : report.sendings) {
                // Each sending shows as its day and its way, and several sendings are joined with
                // "; ".
                sent << ShownDate(sending.day) + QLatin1Char(' ') + SentByName(sending.how);
            }
            // The Made column reads only the first ten characters of madeAt, as an ISO yyyy-MM-dd
            // date.
            const QStringList cells{
                QString::number(report.number),
                ShownDate(QDate::fromString(report.madeAt.left(10), Qt::ISODate)),
                report.kind == ReportKind::Stock ? tr("Stock of %1").arg(ShownDate(report.day))
                                                 : tr("Entries"),
                entries.join(QStringLiteral(", ")), sent.join(QStringLiteral("; "))};
            for (int column = 0; column < cells.size(); ++column) {
                auto* item = new QTableWidgetItem(cells[column]);
                // Every cell holds the number, not only the first, so whichever item Qt lists
                // first in the selection yields it.
                item->setData(Qt::UserRole, report.number);
                reportsTable->setItem(row, column, item);
            }
        }
    }
    reportsTable->resizeColumnsToContents();
    ShowState();
}

void ReportsPanel::ShowState() {
    // Making a report, a stock report or a switch needs a ready, writable register; open, send and
    // copy need only a chosen report; Mark as Sent needs both.
    const bool ready = m_register->Ready() && !m_register->ReadOnly();
    makeReportButton->setEnabled(ready && !SelectedDue().empty());
    stockReportButton->setEnabled(ready);
    noReportButton->setEnabled(ready && !SelectedDue().empty());
    const bool report = SelectedReport() != 0;
    openReportButton->setEnabled(report);
    sendReportButton->setEnabled(report);
    copyReportButton->setEnabled(report);
    markSentButton->setEnabled(report && ready);
}

// Maps each selected row to the entry at the same index in the model's Due list, which holds as
// long as the view shows the model's rows in order. The result is sorted, so entries 7 and 3
// picked in that order come back as 3, 7.
std::vector<qint64> ReportsPanel::SelectedDue() const {
    std::vector<qint64> entries;
    for (const QModelIndex& index : dueTable->selectionModel()->selectedRows()) {
        entries.push_back(m_due->Due()[static_cast<size_t>(index.row())].entry);
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

qint64 ReportsPanel::SelectedReport() const {
    const QList<QTableWidgetItem*> items = reportsTable->selectedItems();
    // 0 stands for no chosen report, and every command tests for it.
    return items.isEmpty() ? 0 : items.front()->data(Qt::UserRole).toLongLong();
}

// Replaces the selection; numbers not in the due list are skipped, so an empty or unknown list
// leaves nothing chosen.
void ReportsPanel::SelectDue(const std::vector<qint64>& entries) {
    dueTable->clearSelection();
    for (const qint64 entry : entries) {
        const int row = m_due->RowOf(entry);
        if (row >= 0) {
            // Select with Rows adds the whole row and keeps the rows chosen in earlier turns of
            // the loop.
            dueTable->selectionModel()->select(m_due->index(row, 0), QItemSelectionModel::Select |
                                                                         QItemSelectionModel::Rows);
        }
    }
    ShowState();
}

void ReportsPanel::MakeReport() {
    const std::vector<qint64> entries = SelectedDue();
    if (entries.empty()) {
        return;
    }
    // A nonzero result from Make counts as a report made; only then is the page read again.
    if (ReportCommands::Make(*m_register, m_settings, entries) != 0) {
        Reload();
        emit ReportsChanged();
    }
}

void ReportsPanel::MakeStockReport() {
    // A stock report passes no entries, only the day chosen in stockDayEdit.
    if (ReportCommands::Make(*m_register, m_settings, {}, stockDayEdit->date()) != 0) {
        Reload();
        emit ReportsChanged();
    }
}

void ReportsPanel::SwitchOffSpecies() {
    const std::vector<qint64> entries = SelectedDue();
    if (entries.empty()) {
        return;
    }
    // Only the species of the lowest-numbered selected entry is switched off; selected entries of
    // other species stay as they are.
    const int row = m_due->RowOf(entries.front());
    const QString species = m_due->Due()[static_cast<size_t>(row)].species;
    const QDate today = platform::Now().date();
    if (!platform::AskConfirmation(
            {tr("No Report"), tr("No report for %1 from %2 on?").arg(species, ShownDate(today)),
             tr("Annex 5 names the species that need no report; your authority may exempt "
                "others. Entries before this day stay due.")})) {
        return;
    }
    // The switch starts today; on failure the reason is shown and the page stays unchanged.
    if (const Outcome done = m_register->SwitchReports(species, false, today); !done.Done()) {
        platform::ShowWarning({tr("The switch could not be kept."), done.Reason()});
        return;
    }
    Reload();
    emit ReportsChanged();
}

void ReportsPanel::OpenReport() {
    if (const qint64 number = SelectedReport()) {
        ReportCommands::Open(*m_register, m_settings, number);
    }
}

void ReportsPanel::SendReport() {
    if (const qint64 number = SelectedReport()) {
        ReportCommands::SendByMail(*m_register, m_settings, number);
    }
}

void ReportsPanel::CopyReport() {
    if (const qint64 number = SelectedReport()) {
        ReportCommands::CopyForPortal(*m_register, m_settings, number);
    }
}

void ReportsPanel::MarkSent(int how) {
    const qint64 number = SelectedReport();
    if (number == 0) {
        return;
    }
    const Outcome marked =
        m_register->MarkReportSent(number, static_cast<SentBy>(how), platform::Now().date());
    if (!marked.Done()) {
        platform::ShowWarning({tr("The sending could not be kept."), marked.Reason()});
        return;
    }
    Reload();
    // Reload dropped the selection, so the report is found again by the number in column 0 and
    // selected, which keeps it chosen for a further sending.
    const int row = [this, number] {
        for (int r = 0; r < reportsTable->rowCount(); ++r) {
            if (reportsTable->item(r, 0)->data(Qt::UserRole).toLongLong() == number) {
                return r;
            }
        }
        return -1;
    }();
    if (row >= 0) {
        reportsTable->selectRow(row);
    }
}
