#include "ui/RegisterWindow.h"

#include "platform/AtomicFile.h"
#include "platform/Clock.h"
#include "platform/DefaultApplication.h"
#include "platform/Dialogs.h"
#include "platform/SpecialFolders.h"
#include "record/TemplateFiles.h"
#include "register/IssueDates.h"
#include "register/RegisterCsv.h"
#include "register/RegisterSpreadsheet.h"
#include "register/RegisterTableModel.h"
#include "ui/ButtonRow.h"
#include "ui/EscapeCloses.h"
#include "ui/MainWindow.h"
#include "ui/PlacedControls.h"
#include "ui/Rectangle.h"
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

QPointer<RegisterWindow>& openRegister() {
    static QPointer<RegisterWindow> window;
    return window;
}

const QSize WindowSize(1000, 540);

} // namespace

RegisterWindow* RegisterWindow::ShowRegister(MainWindow* mainWindow) {
    return ShowSingleWindow(openRegister(), [mainWindow] {
        return new RegisterWindow(mainWindow, mainWindow->settings().context.registerFile);
    });
}

void RegisterWindow::RegisterChanged() {
    if (RegisterWindow* window = openRegister()) {
        window->Reload();
    }
}

void RegisterWindow::CertificateIssued(const issue::Issued& issued, const QString& dataFolder) {
    if (!issued.recorded.done()) {
        const Failure& failure = issued.recorded.failure();
        ShowFileWarning(tr("The certificate was saved, but the stock book could not be updated."),
                        failure.file.isEmpty() ? dataFolder : failure.file, failure.reason);
    } else if (issued.registered) {
        RegisterChanged();
    }
}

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
    tabPages = new QTabWidget(this);
    tabPages->setObjectName(QStringLiteral("tabPages"));
    outer->addWidget(tabPages, 1);
    auto* certificatesPage = new QWidget(tabPages);
    auto* layout = new QVBoxLayout(certificatesPage);
    layout->setContentsMargins(0, 8, 0, 0);
    layout->setSpacing(8);
    tabPages->addTab(certificatesPage, tr("Certificates"));
    stockBook =
        new StockBookPanel(m_model->certificates().file(), m_mainWindow->settings(), tabPages);
    tabPages->addTab(stockBook, tr("Entries and Stock"));

    auto* searchRow = new QHBoxLayout;
    auto* searchLabel = new QLabel(tr("&Search:"), this);
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    txtSearch->setPlaceholderText(tr("Owner, sender, species, number or place"));
    txtSearch->setClearButtonEnabled(true);
    txtSearch->setAccessibleName(tr("Search the stock book"));
    searchLabel->setBuddy(txtSearch);
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(txtSearch, 1);
    auto* directionLabel = new QLabel(tr("Show:"), this);
    cmbDirection = new QComboBox(this);
    cmbDirection->setObjectName(QStringLiteral("cmbDirection"));
    cmbDirection->addItem(tr("All certificates"), int(DirectionFilter::All));
    cmbDirection->addItem(tr("Received"), int(DirectionFilter::Received));
    cmbDirection->addItem(tr("Issued"), int(DirectionFilter::Issued));
    cmbDirection->setAccessibleName(tr("Which certificates to show"));
    directionLabel->setBuddy(cmbDirection);
    searchRow->addSpacing(12);
    searchRow->addWidget(directionLabel);
    searchRow->addWidget(cmbDirection);
    layout->addLayout(searchRow);

    lblProblem = new QLabel(this);
    lblProblem->setObjectName(QStringLiteral("lblProblem"));
    lblProblem->setWordWrap(true);
    lblProblem->setTextFormat(Qt::PlainText);
    lblProblem->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblProblem->setStyleSheet(QStringLiteral("color: #A00000;"));
    layout->addWidget(lblProblem);

    tblCertificates = new QTableView(this);
    tblCertificates->setObjectName(QStringLiteral("tblCertificates"));
    tblCertificates->setModel(m_model);
    tblCertificates->setAccessibleName(tr("Certificates received and issued"));
    tblCertificates->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblCertificates->setSelectionMode(QAbstractItemView::SingleSelection);
    tblCertificates->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblCertificates->setAlternatingRowColors(true);
    tblCertificates->setWordWrap(false);
    tblCertificates->verticalHeader()->hide();
    tblCertificates->verticalHeader()->setDefaultSectionSize(22);
    QHeaderView* header = tblCertificates->horizontalHeader();
    header->setStretchLastSection(true);
    header->resizeSection(RegisterTableModel::DirectionColumn, 85);
    header->resizeSection(RegisterTableModel::DateColumn, 125);
    header->resizeSection(RegisterTableModel::SenderColumn, 140);
    header->resizeSection(RegisterTableModel::NewOwnerColumn, 140);
    header->resizeSection(RegisterTableModel::SpeciesColumn, 180);
    header->resizeSection(RegisterTableModel::QuantityColumn, 70);
    header->resizeSection(RegisterTableModel::OriginColumn, 150);
    tblCertificates->installEventFilter(this);
    layout->addWidget(tblCertificates, 1);

    lblCount = new QLabel(this);
    lblCount->setObjectName(QStringLiteral("lblCount"));
    layout->addWidget(lblCount);

    auto* buttons = new ButtonRow(this);
    recButtons = buttons;
    btnOpenPdf = buttons->add("btnOpenPdf", tr("&Open PDF"));
    btnLoadIntoForm = buttons->add("btnLoadIntoForm", tr("&Load into Form"));
    btnExport = buttons->add("btnExport", tr("Export Spread&sheet…"));
    btnExportCsv = buttons->add("btnExportCsv", tr("Export &CSV…"));
    btnCancelCertificateEntry = buttons->add("btnCancelCertificateEntry", tr("Cancel Entr&y…"));
    buttons->addStretch();
    btnClose = buttons->add("btnClose", tr("Clos&e"));
    layout->addWidget(recButtons);

    connect(txtSearch, &QLineEdit::textChanged, this, [this](const QString& text) {
        const qint64 selected = SelectedRow() >= 0 ? m_model->Row(SelectedRow()).id : 0;
        (void)m_model->SetSearch(text); // a failure shows in ShowState
        SelectEntry(selected);
        ShowState();
    });
    connect(cmbDirection, &QComboBox::currentIndexChanged, this, [this] {
        const qint64 selected = SelectedRow() >= 0 ? m_model->Row(SelectedRow()).id : 0;
        (void)m_model->SetFilter(DirectionFilter(cmbDirection->currentData().toInt()));
        SelectEntry(selected);
        ShowState();
    });
    connect(tblCertificates, &QAbstractItemView::doubleClicked, this, &RegisterWindow::OpenPdf);
    connect(tblCertificates->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &RegisterWindow::ShowState);
    connect(btnOpenPdf, &QPushButton::clicked, this, &RegisterWindow::OpenPdf);
    connect(btnLoadIntoForm, &QPushButton::clicked, this, &RegisterWindow::LoadIntoForm);
    connect(btnExport, &QPushButton::clicked, this, &RegisterWindow::Export);
    connect(btnExportCsv, &QPushButton::clicked, this, &RegisterWindow::ExportCsv);
    // Return in the search opens the entry it found (the selected one).
    connect(txtSearch, &QLineEdit::returnPressed, this, &RegisterWindow::OpenPdf);
    connect(btnCancelCertificateEntry, &QPushButton::clicked, this, &RegisterWindow::CancelEntry);
    // An entry written on one page shows on the other.
    connect(stockBook, &StockBookPanel::bookChanged, this, &RegisterWindow::Reload);
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);

    if (m_model->rowCount() > 0) {
        tblCertificates->selectRow(0);
    }
}

void RegisterWindow::ShowState() {
    const CertificateRegister& certificates = m_model->certificates();
    if (certificates.ready()) {
        lblProblem->hide();
    } else {
        lblProblem->setText(
            tr("The stock book cannot be used: %1\nFile: %2")
                .arg(certificates.problem(), QDir::toNativeSeparators(certificates.file())));
        lblProblem->show();
    }
    const int shown = m_model->rowCount();
    if (!certificates.ready()) {
        lblCount->clear();
    } else if (m_model->search().trimmed().isEmpty() && m_model->filter() == DirectionFilter::All) {
        lblCount->setText(shown == 1 ? tr("1 certificate") : tr("%1 certificates").arg(shown));
    } else {
        lblCount->setText(shown == 1 ? tr("1 certificate found")
                                     : tr("%1 certificates found").arg(shown));
    }
    const bool selected = SelectedRow() >= 0;
    btnOpenPdf->setEnabled(selected);
    btnLoadIntoForm->setEnabled(selected);
    btnCancelCertificateEntry->setEnabled(selected);
    btnExport->setEnabled(shown > 0);
    btnExportCsv->setEnabled(shown > 0);
    txtSearch->setEnabled(certificates.ready());
    cmbDirection->setEnabled(certificates.ready());
}

int RegisterWindow::SelectedRow() const {
    const QModelIndexList rows = tblCertificates->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.constFirst().row();
}

void RegisterWindow::SelectEntry(qint64 id) {
    const int row = m_model->RowOf(id);
    if (row >= 0) {
        tblCertificates->selectRow(row);
    } else if (m_model->rowCount() > 0) {
        tblCertificates->selectRow(0);
    }
}

void RegisterWindow::Reload() {
    if (stockBook != nullptr && sender() != stockBook) {
        stockBook->Reload();
    }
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
    if (!QFileInfo(file).isFile()) {
        ShowFileWarning(tr("The certificate is no longer where it was saved. It may have been "
                           "moved or deleted."),
                        file, tr("the file does not exist"));
        return;
    }
    if (!platform::openWithDefaultApplication(file)) {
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
    const RegisterEntryRead read = m_model->certificates().Entry(m_model->Row(row).id);
    if (!read.outcome.done() || !read.entry) {
        platform::showWarning(
            {tr("The entry cannot be read from the register."),
             read.outcome.done() ? tr("It has been removed meanwhile.") : read.outcome.reason()});
        Reload();
        return;
    }
    const TemplateLoadResult loaded = ReadTemplateText(
        read.entry->record, tr("the register entry of %1").arg(read.entry->newOwner));
    if (loaded.outcome.status != TemplateStatus::Done) {
        ShowTemplateWarning(tr("The entry's form cannot be read. The form is unchanged."),
                            loaded.outcome);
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
    const RegisterEntries read =
        m_model->certificates().Entries(m_model->search(), m_model->filter());
    if (!read.outcome.done()) {
        platform::showWarning(
            {tr("The list cannot be read from the register."), read.outcome.reason()});
        return;
    }
    QString folder = m_mainWindow->settings().documentsFolder;
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = platform::desktopFolder();
    }
    const bool spreadsheet = kind == ExportKind::Spreadsheet;
    const QString extension = spreadsheet ? QStringLiteral("fods") : QStringLiteral("csv");
    const QString today = platform::now().date().toString(QStringLiteral("yyyy-MM-dd"));
    const auto chosen = platform::askSaveFile(
        {tr("Stock Book %1").arg(today) + QLatin1Char('.') + extension,
         tr("Export"),
         QString(),
         {spreadsheet ? tr("OpenDocument spreadsheet") : tr("CSV (comma-separated values)"),
          extension},
         folder});
    if (!chosen) {
        return;
    }
    const Outcome written = platform::WriteFileAtomically(
        *chosen, spreadsheet ? RegisterSpreadsheet(read.entries) : RegisterCsv(read.entries));
    if (!written.done()) {
        ShowFileWarning(tr("The list could not be exported."), *chosen, written.reason());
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
    const qint64 number = m_model->certificates().StockEntryOf(m_model->Row(row).id);
    if (number == 0) {
        platform::showWarning({tr("The certificate has no entry in the stock book."), QString()});
        return;
    }
    stockBook->CancelEntryNumber(number);
}

bool RegisterWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == tblCertificates && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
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
        const qint64 selected = SelectedRow() >= 0 ? m_model->Row(SelectedRow()).id : 0;
        if (m_model->ReloadIfChanged()) {
            stockBook->Reload();
            SelectEntry(selected);
            ShowState();
        }
    }
    QWidget::changeEvent(event);
}
