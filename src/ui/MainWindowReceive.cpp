// The main window's side of received certificates: the start argument, the
// menu item and a PDF dropped on the window all end in a receive window.
#include "ui/MainWindow.h"

#include "form/PassOn.h"
#include "platform/Clock.h"
#include "receive/PassOnSource.h"
#include "register/CertificateRegister.h"
#include "ui/ReceiveWindow.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace {

// The local PDF files among what is dragged.
QStringList DroppedPdfs(const QMimeData* data) {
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

bool MainWindow::ReceiveCertificate(const QString& pdfFile) {
    return ReceiveWindow::ShowCertificate(
               this, pdfFile, m_settings.context,
               [this](const ReceivedCertificate& certificate) { return PassOn(certificate); }) !=
           nullptr;
}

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
    LoadForm(form::PassOnRecord(
        certificate.record, m_settings.keeper,
        PassOnSourceFor(certificate, m_settings.context.registerFile, platform::Now().date())));
    return true;
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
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
    for (const QString& file : files) {
        ReceiveCertificate(file);
    }
}
