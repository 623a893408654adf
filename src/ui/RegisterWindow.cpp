/*
 * The single stock book window has three tabs: a certificate table fed by a RegisterTableModel, a
 * StockBookPanel and a ReportsPanel, both panels opened on the model's register file. The search
 * text and the direction combo narrow the model. Every change, reload or selection change ends in
 * ShowState, which sets the problem line, the counts and the buttons from the register's
 * readiness, the stock book's findings and the selected row. Reload is the shared refresh: it
 * reloads the panels that did not send the signal, then the model, and keeps the selected entry by
 * id. The buttons and keys act on the selected row.
 */
#include "ui/RegisterWindow.h"

#include "platform/AtomicFile.h"
#include "platform/Clock.h"
#include "platform/DefaultApplication.h"
#include "platform/Dialogs.h"
#include "platform/SpecialFolders.h"
#include "receive/ReceivedCertificate.h"
#include "record/TemplateFiles.h"
#include "register/IssueDates.h"
#include "register/RegisterCsv.h"
#include "register/RegisterSpreadsheet.h"
#include "ui/ButtonRow.h"
#include "ui/EscapeCloses.h"
#include "ui/MainWindow.h"
#include "ui/PlacedControls.h"
#include "ui/Rectangle.h"
#include "ui/RegisterTableModel.h"
#include "ui/ReportsPanel.h"
#include "ui/SingleWindow.h"
#include "ui/StockBookPanel.h"
#include "ui/TemplateWarning.h"
#include "ui/WindowPlacement.h"
#include "ui/WindowStyle.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// A QPointer turns null when the window is deleted on close, so RegisterChanged does nothing while
// no window is open.
QPointer<RegisterWindow>& OpenRegister() {
    static QPointer<RegisterWindow> window;
    return window;
}

const QSize WindowSize(1000, 540);

} // namespace

RegisterWindow* RegisterWindow::ShowRegister(MainWindow* mainWindow) {
    return ShowSingleWindow(OpenRegister(), [mainWindow] {
        return new RegisterWindow(mainWindow, mainWindow->Settings().context.registerFile);
    });
}

RegisterWindow* RegisterWindow::ShowReports(MainWindow* mainWindow) {
    RegisterWindow* window = ShowRegister(mainWindow);
    // The window may be newly made or already open; either way it switches to the reports tab.
    window->m_pageTabs->setCurrentWidget(window->reports);
    return window;
}

void RegisterWindow::RegisterChanged() {
    if (RegisterWindow* window = OpenRegister()) {
        window->Reload();
    }
}

// A failed recording warns, naming the failure's file or, when that is empty, the data folder. A
// recorded and registered certificate reloads an open window. Anything else does nothing.
void RegisterWindow::CertificateIssued(const issue::Issued& issued, const QString& dataFolder) {
    if (!issued.recorded.Done()) {
        const Failure& failure = issued.recorded.Problem();
        ShowFileWarning(tr("The certificate was saved, but the stock book could not be updated."),
                        failure.file.isEmpty() ? dataFolder : failure.file, failure.reason);
    } else if (issued.registered) {
        RegisterChanged();
    }
}

// The model is created in the initializer because CreateControls takes the register file from it
// for both panels.
RegisterWindow::RegisterWindow(MainWindow* mainWindow, const QString& registerFile)
    : QWidget(mainWindow, Qt::Window), m_mainWindow(mainWindow),
      m_model(new RegisterTableModel(registerFile, this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("RegisterWindow"));
    setWindowTitle(tr("Stock Book"));
    setFont(ArialPixelFont(13, false));
    resize(WindowSize);
    setMinimumSize(640, 360);
    CreateControls();
    ShowState();
    CentreOnWindow(this, mainWindow);
    ApplyWindowStyle(this);
    CloseOnEscape(this);
}

void RegisterWindow::CreateControls() {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 12, 12, 12);
    m_pageTabs = new QTabWidget(this);
    m_pageTabs->setObjectName(QStringLiteral("pageTabs"));
    outer->addWidget(m_pageTabs, 1);
    auto* certificatesPage = new QWidget(m_pageTabs);
    auto* layout = new QVBoxLayout(certificatesPage);
    layout->setContentsMargins(0, 8, 0, 0);
    layout->setSpacing(8);
    m_pageTabs->addTab(certificatesPage, tr("Certificates"));
    // The panels receive the register's own file path and the main window's settings.
    stockBook =
        new StockBookPanel(m_model->Certificates().File(), m_mainWindow->Settings(), m_pageTabs);
    m_pageTabs->addTab(stockBook, tr("Entries and Stock"));
    reports =
        new ReportsPanel(m_model->Certificates().File(), m_mainWindow->Settings(), m_pageTabs);
    m_pageTabs->addTab(reports, tr("Reports"));

    auto* searchRow = new QHBoxLayout;
    auto* searchLabel = new QLabel(tr("&Search:"), this);
    m_searchEdit = new QLineEdit(this);
    m_searchEdit->setObjectName(QStringLiteral("searchEdit"));
    m_searchEdit->setPlaceholderText(tr("Owner, sender, species, number or place"));
    m_searchEdit->setClearButtonEnabled(true);
    m_searchEdit->setAccessibleName(tr("Search the stock book"));
    searchLabel->setBuddy(m_searchEdit);
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(m_searchEdit, 1);
    auto* directionLabel = new QLabel(tr("Show:"), this);
    m_directionCombo = new QComboBox(this);
    m_directionCombo->setObjectName(QStringLiteral("directionCombo"));
    m_directionCombo->addItem(tr("All certificates"), int(DirectionFilter::All));
    m_directionCombo->addItem(tr("Received"), int(DirectionFilter::Received));
    m_directionCombo->addItem(tr("Issued"), int(DirectionFilter::Issued));
    m_directionCombo->setAccessibleName(tr("Which certificates to show"));
    directionLabel->setBuddy(m_directionCombo);
    searchRow->addSpacing(12);
    searchRow->addWidget(directionLabel);
    searchRow->addWidget(m_directionCombo);
    layout->addLayout(searchRow);

    m_problemLabel = new QLabel(this);
    m_problemLabel->setObjectName(QStringLiteral("problemLabel"));
    m_problemLabel->setWordWrap(true);
    m_problemLabel->setTextFormat(Qt::PlainText);
    m_problemLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_problemLabel->setStyleSheet(QStringLiteral("color: #A00000;"));
    layout->addWidget(m_problemLabel);

    m_certificatesTable = new QTableView(this);
    m_certificatesTable->setObjectName(QStringLiteral("certificatesTable"));
    m_certificatesTable->setModel(m_model);
    m_certificatesTable->setAccessibleName(tr("Certificates received and issued"));
    m_certificatesTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_certificatesTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_certificatesTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_certificatesTable->setAlternatingRowColors(true);
    m_certificatesTable->setWordWrap(false);
    m_certificatesTable->verticalHeader()->hide();
    m_certificatesTable->verticalHeader()->setDefaultSectionSize(22);
    QHeaderView* header = m_certificatesTable->horizontalHeader();
    header->setStretchLastSection(true);
    header->resizeSection(RegisterTableModel::DirectionColumn, 85);
    header->resizeSection(RegisterTableModel::DateColumn, 125);
    header->resizeSection(RegisterTableModel::SenderColumn, 140);
    header->resizeSection(RegisterTableModel::NewOwnerColumn, 140);
    header->resizeSection(RegisterTableModel::SpeciesColumn, 180);
    header->resizeSection(RegisterTableModel::QuantityColumn, 70);
    header->resizeSection(RegisterTableModel::OriginColumn, 150);
    // Lets eventFilter turn Return, Enter and Delete on the table into commands.
    m_certificatesTable->installEventFilter(this);
    layout->addWidget(m_certificatesTable, 1);

    m_countLabel = new QLabel(this);
    m_countLabel->setObjectName(QStringLiteral("countLabel"));
    m_bookStateLabel = new QLabel(this);
    m_bookStateLabel->setObjectName(QStringLiteral("bookStateLabel"));
    auto* statusLine = new QHBoxLayout;
    statusLine->addWidget(m_countLabel);
    statusLine->addStretch(1);
    statusLine->addWidget(m_bookStateLabel);
    layout->addLayout(statusLine);

    auto* buttons = new ButtonRow(this);
    m_buttonRow = buttons;
    m_openPdfButton = buttons->Add("openPdfButton", tr("&Open PDF"));
    m_loadIntoFormButton = buttons->Add("loadIntoFormButton", tr("&Load into Form"));
    m_exportSpreadsheetButton = buttons->Add("exportSpreadsheetButton", tr("Export Sp&readsheet…"));
    m_exportCsvButton = buttons->Add("exportCsvButton", tr("Export &CSV…"));
    m_cancelCertificateEntryButton =
        buttons->Add("cancelCertificateEntryButton", tr("Cancel Entr&y…"));
    buttons->AddStretch();
    m_closeButton = buttons->Add("closeButton", tr("Clos&e"));
    layout->addWidget(m_buttonRow);

    connect(m_searchEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
        // The selected entry is remembered by id before the model resets, because a reset drops
        // the selection and the rows' positions change. When the id is not among the new rows,
        // SelectEntry picks the first row.
        const qint64 selected = SelectedRow() >= 0 ? m_model->Row(SelectedRow()).id : 0;
        (void)m_model->SetSearch(text); // a failure shows in ShowState
        SelectEntry(selected);
        ShowState();
    });
    connect(m_directionCombo, &QComboBox::currentIndexChanged, this, [this] {
        const qint64 selected = SelectedRow() >= 0 ? m_model->Row(SelectedRow()).id : 0;
        (void)m_model->SetFilter(DirectionFilter(m_directionCombo->currentData().toInt()));
        SelectEntry(selected);
        ShowState();
    });
    connect(m_certificatesTable, &QAbstractItemView::doubleClicked, this, &RegisterWindow::OpenPdf);
    // Each selection change re-evaluates which buttons work and the Pass On label.
    connect(m_certificatesTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &RegisterWindow::ShowState);
    connect(m_openPdfButton, &QPushButton::clicked, this, &RegisterWindow::OpenPdf);
    connect(m_loadIntoFormButton, &QPushButton::clicked, this, &RegisterWindow::LoadIntoForm);
    connect(m_exportSpreadsheetButton, &QPushButton::clicked, this, &RegisterWindow::Export);
    connect(m_exportCsvButton, &QPushButton::clicked, this, &RegisterWindow::ExportCsv);
    // Return in the search opens the entry it found (the selected one).
    connect(m_searchEdit, &QLineEdit::returnPressed, this, &RegisterWindow::OpenPdf);
    connect(m_cancelCertificateEntryButton, &QPushButton::clicked, this,
            &RegisterWindow::CancelEntry);
    // An entry written on one page shows on the other.
    connect(stockBook, &StockBookPanel::BookChanged, this, &RegisterWindow::Reload);
    connect(stockBook, &StockBookPanel::Checked, this, &RegisterWindow::ShowState);
    // Raises the main window only when it took the arrival.
    connect(stockBook, &StockBookPanel::PassOnRequested, this, [this](qint64 arrival) {
        if (m_mainWindow->PassOnArrival(arrival)) {
            BringToFront(m_mainWindow);
        }
    });
    connect(reports, &ReportsPanel::ReportsChanged, this, &RegisterWindow::Reload);
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);

    // Starting with the first row selected makes the row buttons usable at once.
    if (m_model->rowCount() > 0) {
        m_certificatesTable->selectRow(0);
    }
}

void RegisterWindow::ShowStockBookPage() {
    if (stockBook != nullptr) {
        m_pageTabs->setCurrentWidget(stockBook);
    }
}

void RegisterWindow::ShowState() {
    const CertificateRegister& certificates = m_model->Certificates();
    // Three cases. A ready book with no findings hides the line; this includes the case with no
    // panel. A ready book with findings shows them. An unusable book shows its problem and file.
    if (certificates.Ready() && (stockBook == nullptr || stockBook->ChainFindings().isEmpty())) {
        m_problemLabel->hide();
    } else if (certificates.Ready()) {
        // A change made outside Tesselo shows on whichever page is open.
        m_problemLabel->setText(
            tr("The stock book was changed outside Tesselo. %1").arg(stockBook->ChainFindings()));
        m_problemLabel->show();
    } else {
        m_problemLabel->setText(
            tr("The stock book cannot be used: %1\nFile: %2")
                .arg(certificates.Problem(), QDir::toNativeSeparators(certificates.File())));
        m_problemLabel->show();
    }
    const int shown = m_model->rowCount();
    if (!certificates.Ready()) {
        m_countLabel->clear();
    } else if (m_model->Search().trimmed().isEmpty() && m_model->Filter() == DirectionFilter::All) {
        m_countLabel->setText(shown == 1 ? tr("1 certificate") : tr("%1 certificates").arg(shown));
    } else {
        m_countLabel->setText(shown == 1 ? tr("1 certificate found")
                                         : tr("%1 certificates found").arg(shown));
    }
    // The window's status line says what the last check of the book found.
    if (certificates.Ready() && stockBook != nullptr) {
        const bool intact = stockBook->ChainFindings().isEmpty();
        m_bookStateLabel->setText(intact ? tr("Stock book checked: intact")
                                         : tr("Stock book checked: changed outside Tesselo"));
        m_bookStateLabel->setStyleSheet(intact ? QString() : QStringLiteral("color: #A00000;"));
    } else {
        m_bookStateLabel->clear();
    }
    // The row commands need a selected row; exporting needs at least one shown row, so an empty
    // filtered list cannot be exported.
    const bool selected = SelectedRow() >= 0;
    m_openPdfButton->setEnabled(selected);
    m_loadIntoFormButton->setEnabled(selected);
    // Received animals are handed on; the keeper's own papers are issued again.
    m_loadIntoFormButton->setText(selected && m_model->Row(SelectedRow()).direction ==
                                                  Direction::Received
                                      ? tr("&Pass On…")
                                      : tr("&Load into Form"));
    m_cancelCertificateEntryButton->setEnabled(selected);
    m_exportSpreadsheetButton->setEnabled(shown > 0);
    m_exportCsvButton->setEnabled(shown > 0);
    // Searching and filtering are turned off while the register cannot be used.
    m_searchEdit->setEnabled(certificates.Ready());
    m_directionCombo->setEnabled(certificates.Ready());
}

int RegisterWindow::SelectedRow() const {
    const QModelIndexList rows = m_certificatesTable->selectionModel()->selectedRows();
    // Single selection means at most one row; -1 means none, and every caller checks for it before
    // Row().
    return rows.isEmpty() ? -1 : rows.constFirst().row();
}

void RegisterWindow::SelectEntry(qint64 id) {
    const int row = m_model->RowOf(id);
    if (row >= 0) {
        m_certificatesTable->selectRow(row);
    } else if (m_model->rowCount() > 0) {
        // When the remembered entry is gone, the first row is selected; an empty table is left
        // without a selection.
        m_certificatesTable->selectRow(0);
    }
}

void RegisterWindow::Reload() {
    // When called by a panel's signal, sender() is that panel, which is not reloaded again. When
    // called directly or by another sender, both panels reload.
    if (stockBook != nullptr && sender() != stockBook) {
        stockBook->Reload();
    }
    if (reports != nullptr && sender() != reports) {
        reports->Reload();
    }
    // Sent on every reload, whether or not the reports changed.
    emit ReportsMayHaveChanged();
    const qint64 selected = SelectedRow() >= 0 ? m_model->Row(SelectedRow()).id : 0;
    (void)m_model->Reload(); // a failure shows in ShowState
    SelectEntry(selected);
    ShowState();
}

void RegisterWindow::OpenPdf() {
    const int row = SelectedRow();
    if (row < 0) {
        return;
    }
    const QString file = m_model->Row(row).file;
    // Checked first so a moved or deleted file gets its own message instead of a failing viewer.
    if (!QFileInfo(file).isFile()) {
        ShowFileWarning(tr("The certificate is no longer where it was saved. It may have been "
                           "moved or deleted."),
                        file, tr("the file does not exist"));
        return;
    }
    if (!platform::OpenWithDefaultApplication(file)) {
        ShowFileWarning(tr("No PDF viewer opened the certificate."), file,
                        tr("No program is set up to open PDF files. Open the file with a PDF "
                           "viewer of your choice."));
    }
}

void RegisterWindow::LoadIntoForm() {
    const int row = SelectedRow();
    if (row < 0) {
        return;
    }
    const Result<std::optional<RegisterEntry>> read =
        m_model->Certificates().Entry(m_model->Row(row).id);
    if (!read.Done() || !read.Value()) {
        platform::ShowWarning({tr("The entry cannot be read from the register."),
                               read.Done() ? tr("It has been removed meanwhile.") : read.Reason()});
        Reload();
        return;
    }
    const RegisterEntry& entry = *read.Value();
    const TemplateLoadResult loaded =
        ReadTemplateText(entry.record, tr("the register entry of %1").arg(entry.newOwner));
    if (loaded.outcome.status != TemplateStatus::Done) {
        ShowTemplateWarning(tr("The entry's form cannot be read. The form is unchanged."),
                            loaded.outcome);
        return;
    }
    // Received entries become a ReceivedCertificate rebuilt from the entry's file, record and id.
    // The branch returns before the replace-form question below.
    if (entry.direction == Direction::Received) {
        // Received animals are handed on with the keeper's own certificate.
        ReceivedCertificate received;
        received.file = entry.file;
        received.record = loaded.record;
        received.stamp.id = QUuid::fromString(entry.certificateId);
        if (m_mainWindow->PassOn(received)) {
            BringToFront(m_mainWindow);
        }
        return;
    }
    // Typed data in the form is not replaced without a question.
    if (!m_mainWindow->MayReplaceForm()) {
        return;
    }
    m_mainWindow->LoadForm(loaded.record);
    BringToFront(m_mainWindow);
}

void RegisterWindow::Export() {
    ExportAs(ExportKind::Spreadsheet);
}

void RegisterWindow::ExportCsv() {
    ExportAs(ExportKind::Csv);
}

void RegisterWindow::ExportAs(ExportKind kind) {
    // Read with the model's current search and filter, so the export holds what the table shows.
    const Result<std::vector<RegisterEntry>> read =
        m_model->Certificates().Entries(m_model->Search(), m_model->Filter());
    if (!read.Done()) {
        platform::ShowWarning({tr("The list cannot be read from the register."), read.Reason()});
        return;
    }
    // A reference into the settings: the folder chosen below is remembered for the next export.
    QString& folder = m_mainWindow->Settings().exportFolder;
    const bool spreadsheet = kind == ExportKind::Spreadsheet;
    const QString extension = spreadsheet ? QStringLiteral("fods") : QStringLiteral("csv");
    // Today's date in yyyy-MM-dd goes into the proposed file name, before the extension.
    const QString today = platform::Now().date().toString(QStringLiteral("yyyy-MM-dd"));
    const auto chosen = platform::AskSaveFile(
        {tr("Stock Book %1").arg(today) + QLatin1Char('.') + extension,
         tr("Export"),
         QString(),
         {spreadsheet ? tr("OpenDocument spreadsheet") : tr("CSV (comma-separated values)"),
          extension},
         platform::ProposedFolder(folder)});
    if (!chosen) {
        return;
    }
    // Stored before writing, so the folder is remembered even when the write fails.
    folder = QFileInfo(*chosen).absolutePath();
    const Outcome written = platform::WriteFileAtomically(
        *chosen, spreadsheet ? RegisterSpreadsheet(read.Value()) : RegisterCsv(read.Value()));
    if (!written.Done()) {
        ShowFileWarning(tr("The list could not be exported."), *chosen, written.Reason());
    }
}

void RegisterWindow::CancelEntry() {
    const int row = SelectedRow();
    if (row < 0) {
        return;
    }
    // The book is never changed afterwards: the certificate's entry is
    // taken back by a cancellation, and the certificate stays listed.
    stockBook->Reload();
    const Result<qint64> number = m_model->Certificates().StockEntryOf(m_model->Row(row).id);
    // A number of 0 means the certificate has no stock entry.
    if (!number.Done() || number.Value() == 0) {
        platform::ShowWarning(
            {tr("The certificate has no entry in the stock book."), number.Reason()});
        return;
    }
    stockBook->CancelEntryNumber(number.Value());
}

bool RegisterWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_certificatesTable && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only plain or keypad keys act; with other modifiers the key goes on to the table as
        // usual. Returning true keeps the table from handling the key as well.
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                OpenPdf();
                return true;
            case Qt::Key_Delete:
                CancelEntry();
                return true;
            default:
                break;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void RegisterWindow::changeEvent(QEvent* event) {
    // Certificates written by tesselo-certificate meanwhile show up when the
    // keeper comes back to the window.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        // The id is taken before the model may reset.
        const qint64 selected = SelectedRow() >= 0 ? m_model->Row(SelectedRow()).id : 0;
        // Nothing is refreshed unless the model read the register again. Then the panel, the
        // selection and the state follow; the reports panel is not reloaded here.
        if (m_model->ReloadIfChanged()) {
            stockBook->Reload();
            SelectEntry(selected);
            ShowState();
        }
    }
    QWidget::changeEvent(event);
}
