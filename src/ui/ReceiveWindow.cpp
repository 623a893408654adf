/*
 * Shows one received certificate PDF in a window of its own. The labels are filled once from the
 * record, and a state line is recomputed against the stock book. ShowCertificate reuses an open
 * window for the same absolute path, or reads the file and makes a new one; AskAndShow only asks
 * for the file first. ShowState refuses drafts, certificates issued here and ones already
 * received, and otherwise enables adding while the register is ready. AddToStockBook records the
 * arrival, tells the other windows, and runs ShowState again, as each activation does.
 */
#include "ui/ReceiveWindow.h"
#include "ui/MainWindow.h"
#include "ui/ReportCommands.h"
#include "ui/ReportsDueButton.h"

#include "form/FieldNames.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/SpecialFolders.h"
#include "register/RegisterEntry.h"
#include "ui/ButtonRow.h"
#include "ui/DateTexts.h"
#include "ui/EscapeCloses.h"
#include "ui/PlacedControls.h"
#include "ui/Rectangle.h"
#include "ui/RegisterWindow.h"
#include "ui/SingleWindow.h"
#include "ui/TemplateWarning.h"
#include "ui/WindowPlacement.h"
#include "ui/WindowStyle.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include <vector>

namespace {

// One window per certificate file; a second look brings it to the front.
std::vector<QPointer<ReceiveWindow>>& OpenWindows() {
    // QPointers turn null when a window is deleted, so the list never holds a dangling window;
    // ShowCertificate prunes it before each search.
    static std::vector<QPointer<ReceiveWindow>> windows;
    return windows;
}

// Each part is trimmed and blank ones are dropped before joining, so missing fields leave no stray
// separators: {"a", " ", " b "} joined with ", " gives "a, b".
QString Joined(const QStringList& parts, const QString& separator) {
    QStringList present;
    for (const QString& part : parts) {
        if (!part.trimmed().isEmpty()) {
            present << part.trimmed();
        }
    }
    return present.join(separator);
}

// The name and up to four address lines, one per line; blank lines leave no gaps.
QString AddressText(const NameAndAddress& address) {
    return Joined({address.name, address.line1, address.line2, address.line3, address.line4},
                  QStringLiteral("\n"));
}

QLabel* ValueLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    // Lines break where the certificate's texts break, never in between:
    // a wrapped label in a form layout would be cut off.
    label->setWordWrap(false);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

ReceiveWindow* ReceiveWindow::ShowCertificate(QWidget* mainWindow, const QString& pdfFile,
                                              const app::Context& context,
                                              LoadIntoFormFunction loadIntoForm) {
    // Made absolute before the lookup, so a relative and an absolute spelling of the same path
    // find the same window.
    const QString file = QFileInfo(pdfFile).absoluteFilePath();
    auto& windows = OpenWindows();
    // Closed windows are deleted and become null; hidden ones are dropped as well, so neither is
    // brought to the front.
    std::erase_if(windows, [](const QPointer<ReceiveWindow>& w) { return !w || !w->isVisible(); });
    for (const QPointer<ReceiveWindow>& window : windows) {
        if (window->Certificate().file == file) {
            BringToFront(window);
            return window;
        }
    }
    CertificateRead read = ReadReceivedCertificate(file);
    // No window is made for an unreadable file; the warning shows the path with native separators.
    if (!read.Done()) {
        ShowFileWarning(tr("The certificate cannot be read. Nothing was recorded."),
                        QDir::toNativeSeparators(file), read.Reason());
        return nullptr;
    }
    auto* window =
        new ReceiveWindow(mainWindow, std::move(read.Value()), context, std::move(loadIntoForm));
    // Registered before showing, so a second request for the same file finds this window.
    windows.emplace_back(window);
    window->show();
    window->activateWindow();
    return window;
}

ReceiveWindow* ReceiveWindow::AskAndShow(QWidget* mainWindow, QString& folder,
                                         const app::Context& context,
                                         LoadIntoFormFunction loadIntoForm) {
    const auto chosen =
        platform::AskOpenFile({tr("Receive"),
                               tr("Receive Certificate"),
                               tr("Choose the certificate you received with the animals"),
                               platform::ProposedFolder(folder),
                               {tr("Certificate of origin (PDF)"), QStringLiteral("pdf")}});
    if (!chosen) {
        return nullptr;
    }
    // Updated only when a file was chosen; cancelling leaves the folder as it was.
    folder = QFileInfo(*chosen).absolutePath();
    return ShowCertificate(mainWindow, *chosen, context, std::move(loadIntoForm));
}

ReceiveWindow::ReceiveWindow(QWidget* mainWindow, ReceivedCertificate certificate,
                             const app::Context& context, LoadIntoFormFunction loadIntoForm)
    : QWidget(mainWindow, Qt::Window), m_certificate(std::move(certificate)),
      m_registerFile(context.registerFile), m_version(context.version),
      m_loadIntoForm(std::move(loadIntoForm)), m_mainWindow(mainWindow) {
    // Closing deletes the window, which nulls its entry in OpenWindows.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("ReceiveWindow"));
    setWindowTitle(tr("Received Certificate"));
    setFont(ArialPixelFont(13, false));
    resize(620, 520);
    setMinimumSize(480, 400);
    // The controls must exist before the texts and the state are written into them.
    CreateControls();
    ShowCertificateTexts();
    ShowState();
    CloseOnEscape(this);
    // A window without a parent is left where the system puts it.
    if (mainWindow) {
        CentreOnWindow(this, mainWindow);
    }
    ApplyWindowStyle(this);
}

void ReceiveWindow::CreateControls() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignTop);
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    form->setRowWrapPolicy(QFormLayout::DontWrapRows);
    form->setVerticalSpacing(8);
    // Each row gets a bold caption whose buddy is the value label, so the caption's shortcut
    // focuses the value; the value label is returned for its member.
    auto row = [this, form](const QString& caption, const char* name) {
        QLabel* value = ValueLabel(this, name);
        auto* label = new QLabel(caption, this);
        label->setFont(ArialPixelFont(13, true));
        label->setBuddy(value);
        form->addRow(label, value);
        return value;
    };
    m_speciesLabel = row(tr("Species:"), "speciesLabel");
    m_animalsLabel = row(tr("Animals:"), "animalsLabel");
    m_senderLabel = row(tr("From:"), "senderLabel");
    m_newOwnerLabel = row(tr("To:"), "newOwnerLabel");
    m_dateLabel = row(tr("Date:"), "dateLabel");
    m_originLabel = row(tr("Origin:"), "originLabel");
    m_numbersLabel = row(tr("Numbers:"), "numbersLabel");
    m_fileLabel = row(tr("File:"), "fileLabel");
    layout->addLayout(form);
    layout->addStretch(1);

    m_cutLabel = ValueLabel(this, "cutLabel");
    // The only value label that wraps: its text is a sentence that can run past the window's
    // width. It stays hidden unless ShowCertificateTexts finds cut fields.
    m_cutLabel->setWordWrap(true);
    m_cutLabel->setVisible(false);
    layout->addWidget(m_cutLabel);

    m_stateLabel = ValueLabel(this, "stateLabel");
    m_stateLabel->setWordWrap(true); // a line of its own, in the window's width
    layout->addWidget(m_stateLabel);

    auto* buttons = new ButtonRow(this);
    m_buttonRow = buttons;
    m_addToStockBookButton = buttons->Add("addToStockBookButton", tr("&Add to Stock Book"));
    // The keeper's own certificate for handing the animals on, not a copy
    // of the sender's.
    m_loadIntoFormButton = buttons->Add("passOnButton", tr("&Pass On…"));
    buttons->AddStretch();
    m_closeButton = buttons->Add("closeButton", tr("&Close"));
    layout->addWidget(m_buttonRow);

    connect(m_addToStockBookButton, &QPushButton::clicked, this, &ReceiveWindow::AddToStockBook);
    connect(m_loadIntoFormButton, &QPushButton::clicked, this, &ReceiveWindow::LoadIntoForm);
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
}

void ReceiveWindow::ShowCertificateTexts() {
    const CertificateRecord& r = m_certificate.record;
    m_speciesLabel->setText(Joined(
        {r.species, r.commonName.isEmpty() ? QString() : QStringLiteral("(%1)").arg(r.commonName)},
        QStringLiteral(" ")));
    m_animalsLabel->setText(tr("%1 male(s), %2 female(s), %3 of unknown sex — quantity %4")
                                .arg(r.males)
                                .arg(r.females)
                                .arg(r.unknownSex)
                                .arg(QuantityCode(r.males, r.females, r.unknownSex)));
    m_senderLabel->setText(AddressText(r.previousOwner));
    m_newOwnerLabel->setText(AddressText(r.newOwner));
    m_dateLabel->setText(Joined({r.certificatePlace, r.certificateDate}, QStringLiteral(", ")));

    // The sender's "bred by myself" is, to the receiver, bred by the sender.
    QStringList origin{OriginText(r.originIndex, Direction::Received, r.previousOwner.name.Text())};
    // Indices 0 to 3 add a second line of details: parents, breeder and acquisition, import, or
    // old stock. Any other index shows only the origin text.
    switch (r.originIndex) {
    case 0:
        origin << Joined(
            {r.parentMaleStockbookNo.isEmpty() ? QString()
                                               : tr("father: %1").arg(r.parentMaleStockbookNo),
             r.parentFemaleStockbookNo.isEmpty() ? QString()
                                                 : tr("mother: %1").arg(r.parentFemaleStockbookNo)},
            QStringLiteral(", "));
        break;
    case 1:
        origin << Joined({r.breederAddress, r.dateOfAcquisition.isEmpty()
                                                ? QString()
                                                : tr("acquired %1").arg(r.dateOfAcquisition)},
                         QStringLiteral(", "));
        break;
    case 2:
        origin << Joined(
            {r.importCountry, r.importDate,
             r.importPermitNo.isEmpty() ? QString() : tr("permit %1").arg(r.importPermitNo)},
            QStringLiteral(", "));
        break;
    case 3:
        origin << Joined(
            {r.oldStockSince.isEmpty() ? QString() : tr("held since %1").arg(r.oldStockSince),
             r.oldStockPreviousOwnerAddress},
            QStringLiteral(", "));
        break;
    default:
        break;
    }
    // A details line that comes out blank is dropped, so the origin then takes a single line.
    m_originLabel->setText(Joined(origin, QStringLiteral("\n")));
    m_numbersLabel->setText(Joined(
        {r.certificateNo.isEmpty() ? QString() : tr("certificate no. %1").arg(r.certificateNo),
         r.stockbookNo.isEmpty() ? QString() : tr("stock book no. %1").arg(r.stockbookNo),
         r.markingIndividualNo.isEmpty() ? QString()
                                         : tr("individual no. %1").arg(r.markingIndividualNo)},
        QStringLiteral("\n")));
    // The label appears only when cut fields exist, listing each by its form name.
    if (!m_certificate.cutFields.empty()) {
        QStringList fields;
        for (const form::Field field : m_certificate.cutFields) {
            fields << form::FieldName(field);
        }
        m_cutLabel->setText(tr("The record holds more than the form takes; the stock book and the "
                               "form keep what fits of: %1.")
                                .arg(fields.join(QStringLiteral(", "))));
        m_cutLabel->setVisible(true);
    }
    m_fileLabel->setText(QFileInfo(m_certificate.file).fileName());
    // The label shows only the file name; the tooltip gives the full path and the certificate's
    // id.
    m_fileLabel->setToolTip(
        QDir::toNativeSeparators(m_certificate.file) + QLatin1Char('\n') +
        tr("Certificate id: %1").arg(m_certificate.stamp.id.toString(QUuid::WithoutBraces)));
}

void ReceiveWindow::ShowState() {
    // Checked before the register is opened: a draft is refused whatever the stock book holds.
    if (m_certificate.stamp.draft) {
        m_stateLabel->setText(tr("This is a draft preview, not an issued certificate. It cannot be "
                                 "added to the stock book."));
        m_addToStockBookButton->setEnabled(false);
        return;
    }
    // A fresh register is opened on each call, so changes made since the window opened are seen.
    const CertificateRegister stockBook(m_registerFile);
    const QString id = m_certificate.stamp.id.toString(QUuid::WithoutBraces);
    // The issued lookup comes first, so a certificate of the keeper's own is refused before the
    // received check. A lookup that fails counts as not found and falls through.
    if (const Result<std::optional<RegisterEntry>> issued =
            stockBook.EntryOf(id, Direction::Issued);
        issued.Done() && issued.Value()) {
        m_stateLabel->setText(tr("You issued this certificate yourself: the stock book holds it "
                                 "as a departure, so it cannot be added as an arrival."));
        m_addToStockBookButton->setEnabled(false);
        return;
    }
    const Result<std::optional<RegisterEntry>> found = stockBook.EntryOf(id, Direction::Received);
    // The stored time of the arrival is shown, and the button stays off so the same certificate is
    // not entered twice.
    if (found.Done() && found.Value()) {
        m_stateLabel->setText(tr("This certificate is in the stock book: received %1.")
                                  .arg(ShownStoredTime(found.Value()->issuedAt)));
        m_addToStockBookButton->setEnabled(false);
        return;
    }
    m_stateLabel->setText(stockBook.Ready()
                              ? tr("This certificate is not in the stock book yet.")
                              : tr("The stock book cannot be used: %1").arg(stockBook.Problem()));
    // Otherwise adding is possible only while the register can be used.
    m_addToStockBookButton->setEnabled(stockBook.Ready());
}

void ReceiveWindow::AddToStockBook() {
    const ArrivalOutcome added =
        RecordArrival(m_registerFile, m_certificate, platform::Now(), m_version);
    switch (added.status) {
    // After a recorded arrival, any open stock book window reloads, listeners get
    // StockBookChanged, and the reports button refreshes. A report is offered only when the parent
    // is a MainWindow.
    case ArrivalStatus::Recorded:
        // An open stock book shows the arrival at once.
        RegisterWindow::RegisterChanged();
        emit StockBookChanged();
        ReportsDueButton::Refresh();
        if (auto* main = qobject_cast<MainWindow*>(m_mainWindow)) {
            ReportCommands::OfferReport(main->Settings(), m_certificate.record.species);
        }
        break;
    case ArrivalStatus::AlreadyRecorded:
        platform::ShowMessage(
            tr("This certificate was received before. The stock book holds it once."));
        break;
    // A refusal and a failure get the same warning, naming the register file and the reason.
    case ArrivalStatus::Refused:
    case ArrivalStatus::Failed:
        ShowFileWarning(tr("The certificate could not be added to the stock book."),
                        QDir::toNativeSeparators(m_registerFile), added.failure.reason);
        break;
    }
    // Run after every outcome, so the label and the button follow what the book now holds.
    ShowState();
}

void ReceiveWindow::LoadIntoForm() {
    // The main window is raised only when a callback is set, it loaded the record, and there is a
    // main window.
    if (m_loadIntoForm && m_loadIntoForm(m_certificate) && m_mainWindow) {
        BringToFront(m_mainWindow);
    }
}

void ReceiveWindow::changeEvent(QEvent* event) {
    // The stock book may have been changed elsewhere meanwhile.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        ShowState();
    }
    // The base class still handles the event after the check.
    QWidget::changeEvent(event);
}
