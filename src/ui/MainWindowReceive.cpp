// The main window's side of received certificates: the start argument, the
// menu item and a PDF dropped on the window all end in a receive window.
#include "ui/MainWindow.h"

#include "form/PassOn.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "receive/PassOnSource.h"
#include "record/TemplateFiles.h"
#include "register/CertificateRegister.h"
#include "stockbook/StockLedger.h"
#include "ui/ReceiveWindow.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace {

// The local PDF files among what is dragged.
QStringList DroppedPdfs(const QMimeData* data) {
    // The result is an empty list for null data or data without URLs. A URL that is not a local
    // file gives an empty path and is skipped. The suffix test ignores case, so "SCAN.PDF" counts.
    QStringList files;
    if (!data || !data->hasUrls()) {
        return files;
    }
    for (const QUrl& url : data->urls()) {
        const QString file = url.toLocalFile();
        if (!file.isEmpty() && file.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
            files << file;
        }
    }
    return files;
}

} // namespace

// The result is true when ShowCertificate returns a window. Its callback hands a received
// certificate to PassOn and passes back whether the form took it.
bool MainWindow::ReceiveCertificate(const QString& pdfFile) {
    return ReceiveWindow::ShowCertificate(this, pdfFile, m_settings.context,
                                          [this](const ReceivedCertificate& certificate) {
                                              return PassOn(certificate);
                                          }) != nullptr;
}

// It uses the same PassOn callback as ReceiveCertificate, but AskAndShow is given m_receiveFolder
// and picks the file itself.
void MainWindow::AskReceiveCertificate() {
    ReceiveWindow::AskAndShow(
        this, m_receiveFolder, m_settings.context,
        [this](const ReceivedCertificate& certificate) { return PassOn(certificate); });
}

bool MainWindow::PassOn(const ReceivedCertificate& certificate) {
    // Typing not yet saved is not lost without a question.
    if (!MayReplaceForm()) {
        return false;
    }
    // The source comes from the certificate, the register file and today's date. Its arrival
    // number is kept in m_passOnArrival once the form is loaded.
    const form::PassOnSource source =
        PassOnSourceFor(certificate, m_settings.context.registerFile, platform::Now().date());
    LoadForm(form::PassOnRecord(certificate.record, m_settings.keeper, source));
    // The certificate issued from this form takes its animals from that arrival.
    m_passOnArrival = source.arrival;
    return true;
}

// Loads the form from a booked arrival given by number. It returns false when the stock book
// cannot be read (with a warning), when the number is not an arrival, or when the form may not be
// replaced.
bool MainWindow::PassOnArrival(qint64 arrival) {
    const CertificateRegister book(m_settings.context.registerFile);
    const Result<CheckedStockBook> read = book.StockBook();
    if (!book.Ready() || !read.Done()) {
        platform::ShowWarning(
            {tr("The stock book cannot be read."), book.Ready() ? read.Reason() : book.Problem()});
        return false;
    }
    const StockLedger ledger(read.Value().entries);
    const StockEntry* entry = ledger.Find(arrival);
    if (entry == nullptr || !entry->IsArrival()) {
        return false;
    }
    // For a received certificate, the register's stored paper is read and handed to PassOn, which
    // asks MayReplaceForm itself. If the lookup or the template read fails, the code falls through
    // to build the form from the stock entry.
    if (entry->kind == EntryKind::CertificateReceived) {
        // The received paper's record carries the origin the animals have.
        const Result<std::optional<RegisterEntry>> found =
            book.EntryOf(entry->certificateId, Direction::Received);
        if (found.Done() && found.Value()) {
            const TemplateLoadResult loaded =
                ReadTemplateText(found.Value()->record, found.Value()->file);
            if (loaded.outcome.status == TemplateStatus::Done) {
                ReceivedCertificate received;
                received.file = found.Value()->file;
                received.record = loaded.record;
                received.stamp.id = QUuid::fromString(entry->certificateId);
                return PassOn(received);
            }
        }
    }
    if (!MayReplaceForm()) {
        return false;
    }
    using Origin = form::BookedArrival::Origin;
    form::BookedArrival booked;
    // Every entry kind other than own breeding and held before protection is treated as Acquired.
    booked.origin = entry->kind == EntryKind::OwnBreeding            ? Origin::OwnBreeding
                    : entry->kind == EntryKind::HeldBeforeProtection ? Origin::HeldBeforeProtection
                                                                     : Origin::Acquired;
    booked.species = entry->species;
    booked.commonName = entry->commonName;
    booked.marking = entry->marking;
    booked.papers = entry->papers;
    // The animals offered are those the ledger says remain of this arrival, not the number it
    // first brought.
    const SexCount held = ledger.Remaining(arrival);
    const form::PassOnSource source{entry->day, platform::Now().date(),
                                    form::HeldAnimals{held.males, held.females, held.unknown},
                                    arrival};
    LoadForm(form::PassOnRecord(booked, m_settings.keeper, source));
    m_passOnArrival = arrival;
    return true;
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    // The drag is accepted only when it carries at least one local PDF. Anything else is left to
    // QMainWindow.
    if (!DroppedPdfs(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
        return;
    }
    QMainWindow::dragEnterEvent(event);
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QStringList files = DroppedPdfs(event->mimeData());
    if (files.isEmpty()) {
        QMainWindow::dropEvent(event);
        return;
    }
    event->acceptProposedAction();
    // Each dropped PDF opens its own receive window, and each call's result is ignored.
    for (const QString& file : files) {
        ReceiveCertificate(file);
    }
}
