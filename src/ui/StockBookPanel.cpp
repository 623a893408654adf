/*
 * Shows one register's stock book as a table with a status line and a grid of commands, and
 * carries out those commands against the register. Reload reads the book, hands the ledger to the
 * StockEntryTableModel, keeps the chosen entry by its number, writes the chain check into the
 * status line and ends in ShowState, which enables each button from the register's state and the
 * chosen entry. Commands open window-modal dialogs that are deleted on close; their save callbacks
 * or accepted handlers do the writing, then reload and emit BookChanged. Every Reload emits
 * Checked.
 */
#include "ui/StockBookPanel.h"

#include "platform/AtomicFile.h"
#include "platform/Clock.h"
#include "platform/DefaultApplication.h"
#include "platform/Dialogs.h"
#include "platform/SpecialFolders.h"
#include "record/TemplateFiles.h"
#include "register/CertificateRegister.h"
#include "stockbook/StockBookPdf.h"
#include "ui/ChooseArrivalsDialog.h"
#include "ui/PrintedHashDialog.h"
#include "ui/ReportCommands.h"
#include "ui/StockDialogs.h"
#include "ui/StockEntryDialog.h"
#include "ui/StockEntryTableModel.h"
#include "ui/TemplateWarning.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {} // namespace

// Fills name and address from the default template's previous owner. Both are cleared first, so a
// missing file or a template that fails to load leaves them empty. The address keeps the four
// lines trimmed and drops the blank ones: lines "A", " ", " B " and "" give "A\nB".
void KeeperFromDefaultTemplate(const QString& file, QString& name, QString& address) {
    name.clear();
    address.clear();
    if (file.isEmpty() || !QFileInfo::exists(file)) {
        return;
    }
    const TemplateLoadResult loaded = ReadTemplateFile(file);
    if (loaded.outcome.status != TemplateStatus::Done) {
        return;
    }
    const NameAndAddress& keeper = loaded.record.previousOwner;
    name = keeper.name.Text().trimmed();
    QStringList lines;
    for (const QString& line :
         {keeper.line1.Text(), keeper.line2.Text(), keeper.line3.Text(), keeper.line4.Text()}) {
        if (!line.trimmed().isEmpty()) {
            lines.append(line.trimmed());
        }
    }
    address = lines.join(QLatin1Char('\n'));
}

// Opens a register connection of its own; the model is parented to the panel, so Qt deletes it
// with the panel.
StockBookPanel::StockBookPanel(const QString& registerFile, app::Settings& settings,
                               QWidget* parent)
    : QWidget(parent), m_settings(settings),
      m_register(std::make_unique<CertificateRegister>(registerFile)),
      m_model(new StockEntryTableModel(this)) {
    setObjectName(QStringLiteral("StockBookPanel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 8, 0, 0);

    entriesTable = new QTableView(this);
    entriesTable->setObjectName(QStringLiteral("entriesTable"));
    entriesTable->setModel(m_model);
    entriesTable->setAccessibleName(tr("Stock book entries"));
    entriesTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    entriesTable->setSelectionMode(QAbstractItemView::SingleSelection);
    entriesTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    entriesTable->setAlternatingRowColors(true);
    entriesTable->setWordWrap(false);
    entriesTable->verticalHeader()->hide();
    entriesTable->verticalHeader()->setDefaultSectionSize(22);
    QHeaderView* header = entriesTable->horizontalHeader();
    // The last column takes whatever width the fixed sections leave.
    header->setStretchLastSection(true);
    header->resizeSection(StockEntryTableModel::NumberColumn, 50);
    header->resizeSection(StockEntryTableModel::DayColumn, 90);
    header->resizeSection(StockEntryTableModel::KindColumn, 215);
    header->resizeSection(StockEntryTableModel::SpeciesColumn, 190);
    header->resizeSection(StockEntryTableModel::QuantityColumn, 60);
    header->resizeSection(StockEntryTableModel::PartyColumn, 160);
    layout->addWidget(entriesTable, 1);

    statusLabel = new QLabel(this);
    statusLabel->setObjectName(QStringLiteral("statusLabel"));
    statusLabel->setWordWrap(true);
    layout->addWidget(statusLabel);

    auto* buttons = new QGridLayout;
    // Each button gets an object name and the panel as parent; the grid only places it.
    auto button = [this](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    newArrivalButton = button("newArrivalButton", tr("New &Arrival…"));
    newDepartureButton = button("newDepartureButton", tr("New &Departure…"));
    cancelEntryButton = button("cancelEntryButton", tr("Ca&ncel Entry…"));
    chooseArrivalsButton = button("chooseArrivalsButton", tr("Choose A&rrivals…"));
    stockButton = button("stockButton", tr("S&tock…"));
    checkButton = button("checkButton", tr("C&heck Stock Book"));
    checkAgainstButton = button("checkAgainstButton", tr("Check A&gainst a Printed Book…"));
    passOnButton = button("passOnButton", tr("Pass &On…"));
    passOnButton->setToolTip(tr("Fills the form to hand on the animals this arrival still holds"));
    printButton = button("printButton", tr("&Print Stock Book…"));
    exportPapersButton = button("exportPapersButton", tr("E&xport Papers…"));
    reportButton = button("reportButton", tr("Report to the A&uthority…"));
    buttons->addWidget(newArrivalButton, 0, 0);
    buttons->addWidget(newDepartureButton, 0, 1);
    buttons->addWidget(cancelEntryButton, 0, 2);
    buttons->addWidget(stockButton, 0, 3);
    buttons->addWidget(checkButton, 1, 0);
    buttons->addWidget(printButton, 1, 1);
    buttons->addWidget(exportPapersButton, 1, 2);
    buttons->addWidget(chooseArrivalsButton, 1, 3);
    buttons->addWidget(checkAgainstButton, 2, 0);
    buttons->addWidget(passOnButton, 2, 1);
    buttons->addWidget(reportButton, 2, 2);
    layout->addLayout(buttons);

    // NewArrival and PrintStockBook are overloaded, so lambdas choose the overload without
    // arguments where a member pointer would be ambiguous.
    connect(newArrivalButton, &QPushButton::clicked, this, [this] { NewArrival(); });
    connect(newDepartureButton, &QPushButton::clicked, this, &StockBookPanel::NewDeparture);
    connect(cancelEntryButton, &QPushButton::clicked, this, &StockBookPanel::CancelEntry);
    connect(chooseArrivalsButton, &QPushButton::clicked, this, &StockBookPanel::ChooseArrivals);
    connect(stockButton, &QPushButton::clicked, this, &StockBookPanel::ShowStock);
    connect(checkButton, &QPushButton::clicked, this, &StockBookPanel::CheckStockBook);
    connect(checkAgainstButton, &QPushButton::clicked, this,
            &StockBookPanel::CheckAgainstPrintedBook);
    connect(passOnButton, &QPushButton::clicked, this,
            [this] { emit PassOnRequested(SelectedEntry()); });
    connect(printButton, &QPushButton::clicked, this, [this] { PrintStockBook(); });
    connect(exportPapersButton, &QPushButton::clicked, this, &StockBookPanel::ExportPapers);
    connect(reportButton, &QPushButton::clicked, this, &StockBookPanel::ReportEntry);
    // Reload calls ShowState itself, so the first selection needs no signal; the connection made
    // after it serves every later change.
    Reload();
    connect(entriesTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &StockBookPanel::ShowState);
}

StockBookPanel::~StockBookPanel() = default;

void StockBookPanel::Reload() {
    // Taken before SetLedger resets the model, so the same entry can be chosen again even when its
    // row moves.
    const qint64 selected = SelectedEntry();
    const Result<CheckedStockBook> read = m_register->StockBook();
    // A failed read shows as an empty ledger.
    m_model->SetLedger(StockLedger(read.Done() ? read.Value().entries : std::vector<StockEntry>()));
    // Keeps the chain findings only when the book was read and its check is not intact; otherwise
    // the findings are empty.
    m_chainFindings =
        read.Done() && !read.Value().check.Intact() ? read.Value().check.Text() : QString();
    // Three cases: unreadable (red, with the reason), read with a broken chain (red, the count
    // plus the findings), and intact (the count in the default colour).
    if (!read.Done()) {
        statusLabel->setText(tr("The stock book cannot be read: %1").arg(read.Reason()));
        statusLabel->setStyleSheet(QStringLiteral("color: #A00000;"));
    } else if (!read.Value().check.Intact()) {
        statusLabel->setText(tr("Entries: %1.").arg(m_model->rowCount()) + QLatin1Char(' ') +
                             read.Value().check.Text());
        statusLabel->setStyleSheet(QStringLiteral("color: #A00000;"));
    } else {
        statusLabel->setText(tr("Entries: %1.").arg(m_model->rowCount()));
        statusLabel->setStyleSheet(QString());
    }
    SelectEntry(selected);
    ShowState();
    emit Checked();
}

// Selects the row of number, or the first row when number is 0 or no longer in the book; an empty
// table selects nothing.
void StockBookPanel::SelectEntry(qint64 number) {
    const int row = m_model->RowOf(number);
    if (row >= 0) {
        entriesTable->selectRow(row);
    } else if (m_model->rowCount() > 0) {
        entriesTable->selectRow(0);
    }
}

// 0 means no entry: it is returned while the table or its selection model is missing, or when no
// row is chosen.
qint64 StockBookPanel::SelectedEntry() const {
    if (entriesTable == nullptr || entriesTable->selectionModel() == nullptr) {
        return 0;
    }
    const QModelIndexList rows = entriesTable->selectionModel()->selectedRows();
    return rows.isEmpty() ? 0 : m_model->Entry(rows.constFirst().row()).number;
}

void StockBookPanel::ShowState() {
    const bool ready = m_register->Ready();
    const qint64 selected = SelectedEntry();
    const StockEntry* entry = m_model->Ledger().Find(selected);
    newArrivalButton->setEnabled(ready);
    newDepartureButton->setEnabled(ready);
    // Cancelling is offered only for an entry that is not itself a cancellation and has not been
    // cancelled yet.
    cancelEntryButton->setEnabled(ready && entry != nullptr && !entry->IsCancellation() &&
                                  m_model->Ledger().CancelledBy(selected) == 0);
    // Choosing arrivals needs a departure that the ledger counts.
    chooseArrivalsButton->setEnabled(ready && entry != nullptr && entry->IsDeparture() &&
                                     m_model->Ledger().Counts(*entry));
    stockButton->setEnabled(ready);
    checkButton->setEnabled(ready);
    printButton->setEnabled(ready);
    exportPapersButton->setEnabled(ready);
    checkAgainstButton->setEnabled(ready);
    // What the chosen arrival still holds, counted only for an arrival that has not been
    // cancelled; Pass On needs at least one animal of any sex, so 0 males, 0 females and 1 unknown
    // is enough.
    const SexCount held =
        entry != nullptr && entry->IsArrival() && m_model->Ledger().CancelledBy(selected) == 0
            ? m_model->Ledger().Remaining(selected)
            : SexCount{};
    passOnButton->setEnabled(ready && held.males + held.females + held.unknown > 0);
    // Reporting needs a writable register and any entry except a cancellation whose cancels is 0.
    reportButton->setEnabled(ready && !m_register->ReadOnly() && entry != nullptr &&
                             (!entry->IsCancellation() || entry->cancels != 0));
}

// Reports the single chosen entry; BookChanged is emitted only when Make returns nonzero, and this
// page is not read again.
void StockBookPanel::ReportEntry() {
    const qint64 selected = SelectedEntry();
    if (selected != 0 && ReportCommands::Make(*m_register, m_settings, {selected}) != 0) {
        emit BookChanged();
    }
}

void StockBookPanel::NewArrival() {
    NewEntry(true);
}

void StockBookPanel::NewArrival(const StockEntry& prefill) {
    NewEntry(true, &prefill);
}

void StockBookPanel::NewDeparture() {
    NewEntry(false);
}

// The dialog gets the current ledger and today's date. Its save callback returns an empty string
// when the entry was kept and a reason otherwise.
void StockBookPanel::NewEntry(bool arrival, const StockEntry* prefill) {
    auto* dialog = new StockEntryDialog(arrival ? StockEntryDialog::Mode::Arrival
                                                : StockEntryDialog::Mode::Departure,
                                        m_model->Ledger(), platform::Now().date(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (prefill != nullptr) {
        dialog->Fill(*prefill);
    }
    dialog->save = [this](StockEntry& entry) -> QString {
        // A departure of a species that MayPassOn refuses is stopped before anything is written.
        if (entry.IsDeparture() && !ReportCommands::MayPassOn(entry.species)) {
            return tr("Not recorded: the animals stay.");
        }
        const Outcome added = m_register->AddStockEntry(entry);
        if (!added.Done()) {
            return added.Reason();
        }
        // Reload comes first so the new entry has a row for SelectEntry; the report offer comes
        // last, once the book shows the entry.
        Reload();
        SelectEntry(entry.number);
        emit BookChanged();
        ReportCommands::OfferReport(m_settings, entry.species);
        return {};
    };
    dialog->open();
}

void StockBookPanel::CancelEntry() {
    CancelEntryNumber(SelectedEntry());
}

// Cancels by number. A trial cancellation is checked against the ledger before the keeper is
// asked, so a refused cancellation never reaches the question.
void StockBookPanel::CancelEntryNumber(qint64 number) {
    const StockEntry* entry = m_model->Ledger().Find(number);
    if (entry == nullptr) {
        return;
    }
    const Outcome refused = [&] {
        StockEntry cancellation;
        cancellation.kind = EntryKind::Cancellation;
        cancellation.cancels = number;
        return m_model->Ledger().CheckNew(cancellation);
    }();
    if (!refused.Done()) {
        platform::ShowWarning({tr("Entry %1 cannot be cancelled.").arg(number), refused.Reason()});
        return;
    }
    // The question names the entry by its kind, its species with the count code and, when there is
    // one, its party.
    QStringList what{KindName(entry->kind),
                     entry->species + QLatin1Char(' ') + entry->count.Code()};
    if (!entry->partyName.isEmpty()) {
        what.append(entry->partyName);
    }
    if (!platform::AskConfirmation(
            {tr("Cancel Entry"),
             tr("Do you want to cancel entry %1 (%2)?")
                 .arg(number)
                 .arg(what.join(QStringLiteral(", "))),
             tr("The entry stays in the book, marked as cancelled by a new entry. Record the "
                "right entry afterwards.")})) {
        return;
    }
    // Written with today's date and an empty text.
    const Result<qint64> cancellation =
        m_register->CancelStockEntry(number, platform::Now().date(), QString());
    if (!cancellation.Done()) {
        platform::ShowWarning(
            {tr("Entry %1 could not be cancelled.").arg(number), cancellation.Reason()});
    }
    // Read again whether or not the cancellation worked, so the page shows what the register
    // holds; the new cancellation entry is chosen only on success.
    Reload();
    if (cancellation.Done()) {
        SelectEntry(cancellation.Value());
        emit BookChanged();
    }
}

void StockBookPanel::ChooseArrivals() {
    const qint64 number = SelectedEntry();
    const StockEntry* entry = m_model->Ledger().Find(number);
    // The conditions ShowState uses for this button are checked again here before the dialog
    // opens.
    if (entry == nullptr || !entry->IsDeparture() || !m_model->Ledger().Counts(*entry)) {
        return;
    }
    auto* dialog = new ChooseArrivalsDialog(m_model->Ledger(), number, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->save = [this, number](const std::vector<Take>& takes) -> QString {
        const Result<Rewritten> chosen =
            m_register->ChooseArrivals(number, takes, platform::Now().date());
        if (!chosen.Done()) {
            return chosen.Reason();
        }
        Reload();
        // Selects the departure as numbered in the register's result.
        SelectEntry(chosen.Value().departure);
        emit BookChanged();
        return {};
    };
    dialog->open();
}

// Reads the book afresh rather than relying on the model, shows the last hash, then reloads so the
// status line agrees with this check.
void StockBookPanel::CheckStockBook() {
    const Result<CheckedStockBook> read = m_register->StockBook();
    if (!read.Done()) {
        platform::ShowWarning({tr("The stock book cannot be read."), read.Reason()});
        return;
    }
    const stock_chain::Check& check = read.Value().check;
    // lastHash is taken as Latin-1 text.
    const QString hash = tr("Last hash (SHA-256): %1").arg(QString::fromLatin1(check.lastHash));
    // An intact chain gives a plain message; a broken one gives a warning with the findings.
    if (check.Intact()) {
        platform::ShowMessage(tr("The stock book is intact.") + QLatin1Char('\n') + check.Text() +
                              QLatin1Char('\n') + hash);
    } else {
        platform::ShowWarning({tr("The stock book was changed outside Tesselo."),
                               check.Text() + QLatin1Char('\n') + hash});
    }
    Reload();
}

void StockBookPanel::CheckAgainstPrintedBook() {
    auto* dialog = new PrintedHashDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The book is read when the dialog is accepted, not when it opened, and its entries are
    // compared with the hash the dialog returns.
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        const Result<CheckedStockBook> read = m_register->StockBook();
        if (!read.Done()) {
            platform::ShowWarning({tr("The stock book cannot be read."), read.Reason()});
            return;
        }
        const stock_chain::PaperCheck check =
            stock_chain::CheckAgainst(read.Value().entries, dialog->Hash());
        if (check.Unchanged()) {
            platform::ShowMessage(check.Text());
        } else {
            platform::ShowWarning({tr("The stock book is not as it was printed."), check.Text()});
        }
    });
    dialog->open();
}

// Opens the stock view on the current ledger; nothing is written.
void StockBookPanel::ShowStock() {
    auto* dialog = new StockDialog(m_model->Ledger(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void StockBookPanel::PrintStockBook() {
    QString name;
    QString address;
    if (m_settings.keeper.Known()) {
        name = m_settings.keeper.name.trimmed();
        address = m_settings.keeper.address.trimmed();
    } else {
        // Before a keeper is set in the Settings: the default template's.
        KeeperFromDefaultTemplate(m_settings.context.defaultTemplateFile, name, address);
    }
    PrintStockBook(name, address);
}

void StockBookPanel::PrintStockBook(const QString& name, const QString& address) {
    // Opens prefilled with name and address. On accept, the book is read at that moment, a PDF
    // file is asked for under a name built from the chosen period, and the print is stamped with
    // today's date and the chain check before it is drawn.
    auto* dialog = new PrintStockBookDialog(name, address, platform::Now().date(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        StockBookPrint print = dialog->Print();
        const Result<CheckedStockBook> read = m_register->StockBook();
        if (!read.Done()) {
            platform::ShowWarning({tr("The stock book cannot be read."), read.Reason()});
            return;
        }
        const auto chosen =
            platform::AskSaveFile({StockBookFileName(print.period),
                                   tr("Print Stock Book"),
                                   tr("Save the stock book as"),
                                   {tr("PDF document"), QStringLiteral("pdf")},
                                   platform::ProposedFolder(m_settings.printFolder)});
        if (!chosen) {
            return;
        }
        // The folder is remembered as soon as a file is chosen, even if saving then fails.
        m_settings.printFolder = QFileInfo(*chosen).absolutePath();
        print.printedOn = platform::Now().date();
        print.check = read.Value().check;
        const Outcome written =
            DrawStockBook(StockLedger(read.Value().entries), print).Save(*chosen);
        if (!written.Done()) {
            ShowFileWarning(tr("The stock book could not be saved."), *chosen, written.Reason());
            // Asked again with what the keeper typed, not the template's.
            PrintStockBook(print.keeperName, print.keeperAddress);
            return;
        }
        // A failed start of the viewer only warns; the saved file stays.
        if (!platform::OpenWithDefaultApplication(*chosen)) {
            ShowFileWarning(tr("No PDF viewer opened the stock book."), *chosen,
                            tr("No program is set up to open PDF files. Open the file with a PDF "
                               "viewer of your choice."));
        }
    });
    dialog->open();
}

// Copies each paper the book lists into one chosen folder. Sources that cannot be opened are
// listed and skipped; the first failed write warns and stops, and the papers copied before it stay
// in place.
void StockBookPanel::ExportPapers() {
    const Result<std::vector<BookPaper>> read = m_register->BookPapers();
    if (!read.Done()) {
        platform::ShowWarning({tr("The stock book cannot be read."), read.Reason()});
        return;
    }
    const std::vector<BookPaper>& papers = read.Value();
    if (papers.empty()) {
        platform::ShowMessage(tr("The stock book holds no certificates to export."));
        return;
    }
    const auto folder = platform::AskFolder(
        {tr("Export Papers"), platform::ProposedFolder(m_settings.papersFolder)});
    if (!folder) {
        return;
    }
    // The folder is remembered before any copy is made.
    m_settings.papersFolder = *folder;
    int copied = 0;
    QStringList missing;
    QString failure;
    for (const BookPaper& paper : papers) {
        QFile source(paper.file);
        if (!source.open(QIODevice::ReadOnly)) {
            missing.append(QDir::toNativeSeparators(paper.file));
            continue;
        }
        // Named by the running number, so that the papers sort like the book.
        const QString target = QDir(*folder).filePath(
            QStringLiteral("%1.pdf").arg(paper.number, 4, 10, QLatin1Char('0')));
        // The name above pads the number with zeros to at least four digits: paper 7 is written as
        // 0007.pdf, paper 12345 as 12345.pdf.
        const Outcome written = platform::WriteFileAtomically(target, source.readAll());
        if (!written.Done()) {
            failure = written.Reason();
            ShowFileWarning(tr("The papers could not all be exported."), target, failure);
            return;
        }
        ++copied;
    }
    // The summary gives the number of copies; any missing sources turn it into a warning that
    // lists their paths.
    if (missing.isEmpty()) {
        platform::ShowMessage(tr("Papers exported: %1.").arg(copied));
    } else {
        platform::ShowWarning({tr("Papers exported: %1. The certificates of some entries are no "
                                  "longer where they were saved.")
                                   .arg(copied),
                               missing.join(QLatin1Char('\n'))});
    }
}
