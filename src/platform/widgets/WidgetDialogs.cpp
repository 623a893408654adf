#include "platform/widgets/WidgetDialogs.h"

#include "platform/Dialogs.h"
#include "platform/TerminationSignals.h"
#include "platform/widgets/BreakableText.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

namespace {
QWidget* DialogParent() {
    return QApplication::activeWindow();
}

// Once the program is asked to end, no dialog waits for an answer.
bool Ending() {
    return TerminationSignals::Requested();
}

QString NameFilter(const FileType& type) {
    return QStringLiteral("%1 (*.%2)").arg(type.displayName, type.extension);
}

std::optional<QString> RunSaveDialog(const SaveFileRequest& request) {
    if (Ending()) {
        return std::nullopt;
    }
    QFileDialog dialog(DialogParent(), request.title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(NameFilter(request.filter));
    dialog.setDefaultSuffix(request.filter.extension);
    if (!request.promptText.isEmpty()) {
        dialog.setLabelText(QFileDialog::FileName, request.promptText);
    }
    dialog.setDirectory(request.startFolder);
    dialog.selectFile(QDir(request.startFolder).filePath(request.suggestedName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> RunOpenDialog(const OpenFileRequest& request) {
    if (Ending()) {
        return std::nullopt;
    }
    QFileDialog dialog(DialogParent(), request.title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(NameFilter(request.filter));
    dialog.setLabelText(QFileDialog::Accept, request.actionCaption);
    if (!request.promptText.isEmpty()) {
        dialog.setLabelText(QFileDialog::FileName, request.promptText);
    }
    dialog.setDirectory(request.startFolder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

bool RunConfirmation(const ConfirmRequest& request) {
    if (Ending()) {
        return false;
    }
    QMessageBox box(DialogParent());
    box.setIcon(QMessageBox::Warning);
    box.setWindowTitle(QApplication::applicationDisplayName());
    box.setText(BreakableText(request.message));
    box.setInformativeText(BreakableText(request.explanation));
    QPushButton* action = box.addButton(request.actionCaption, QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(action);
    box.exec();
    return box.clickedButton() == action;
}

void RunWarning(const WarningRequest& request) {
    if (Ending()) {
        return;
    }
    WarningBox(request, DialogParent())->exec();
}

SaveChoice RunSaveChanges(const SaveChangesRequest& request) {
    QMessageBox box(DialogParent());
    box.setIcon(QMessageBox::Warning);
    box.setWindowTitle(QApplication::applicationDisplayName());
    box.setText(request.message);
    box.setInformativeText(request.explanation);
    box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveChoice::Save;
    case QMessageBox::Discard:
        return SaveChoice::Discard;
    default:
        return SaveChoice::Cancel;
    }
}

std::optional<QString> RunFolderDialog(const FolderRequest& request) {
    const QString folder =
        QFileDialog::getExistingDirectory(DialogParent(), request.title, request.startFolder);
    if (folder.isEmpty()) {
        return std::nullopt;
    }
    return folder;
}

void RunMessage(const QString& text) {
    if (Ending()) {
        return;
    }
    QMessageBox box(DialogParent());
    box.setText(BreakableText(text));
    box.addButton(QMessageBox::Ok);
    box.exec();
}
} // namespace

std::unique_ptr<QMessageBox> WarningBox(const WarningRequest& request, QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(parent);
    box->setIcon(QMessageBox::Warning);
    box->setWindowTitle(QApplication::applicationDisplayName());
    box->setText(BreakableText(request.message));
    box->setInformativeText(BreakableText(request.explanation));
    box->addButton(QMessageBox::Ok);
    return box;
}

void InstallWidgetDialogs() {
    SetDialogHandlers({RunSaveDialog, RunOpenDialog, RunConfirmation, RunWarning, RunMessage,
                       RunSaveChanges, RunFolderDialog});
}

} // namespace platform
