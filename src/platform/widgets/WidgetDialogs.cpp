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
QWidget* dialogParent() {
    return QApplication::activeWindow();
}

// Once the program is asked to end, no dialog waits for an answer.
bool ending() {
    return TerminationSignals::Requested();
}

QString nameFilter(const FileType& type) {
    return QStringLiteral("%1 (*.%2)").arg(type.displayName, type.extension);
}

std::optional<QString> runSaveDialog(const SaveFileRequest& request) {
    if (ending()) {
        return std::nullopt;
    }
    QFileDialog dialog(dialogParent(), request.title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(nameFilter(request.filter));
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

std::optional<QString> runOpenDialog(const OpenFileRequest& request) {
    if (ending()) {
        return std::nullopt;
    }
    QFileDialog dialog(dialogParent(), request.title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(nameFilter(request.filter));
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

bool runConfirmation(const ConfirmRequest& request) {
    if (ending()) {
        return false;
    }
    QMessageBox box(dialogParent());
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

void runWarning(const WarningRequest& request) {
    if (ending()) {
        return;
    }
    WarningBox(request, dialogParent())->exec();
}

SaveChoice runSaveChanges(const SaveChangesRequest& request) {
    QMessageBox box(dialogParent());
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

std::optional<QString> runFolderDialog(const FolderRequest& request) {
    const QString folder =
        QFileDialog::getExistingDirectory(dialogParent(), request.title, request.startFolder);
    if (folder.isEmpty()) {
        return std::nullopt;
    }
    return folder;
}

void runMessage(const QString& text) {
    if (ending()) {
        return;
    }
    QMessageBox box(dialogParent());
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

void installWidgetDialogs() {
    setDialogHandlers({runSaveDialog, runOpenDialog, runConfirmation, runWarning, runMessage,
                       runSaveChanges, runFolderDialog});
}

} // namespace platform
