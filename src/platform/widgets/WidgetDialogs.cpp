/*
 * Puts the program's dialog requests on modal Qt Widgets dialogs. InstallWidgetDialogs passes a
 * set of Run functions to SetDialogHandlers. Each one builds its dialog with the active window as
 * parent, runs it with exec() and turns the keeper's answer into the request's result. Message
 * boxes come from WarningBox, ConfirmationBox, ChoiceBox and SaveChangesBox, and their buttons get
 * Alt letters through WithMnemonic and MnemonicLetter. Most Run functions check Ending() first and
 * return at once with no answer (nullopt, false or nothing) once the program has been asked to
 * end.
 */
#include "platform/widgets/WidgetDialogs.h"

#include "platform/Dialogs.h"
#include "platform/TerminationSignals.h"
#include "platform/widgets/BreakableText.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace platform {

namespace {
// The active window may be null, in which case the dialog opens without a parent.
QWidget* DialogParent() {
    return QApplication::activeWindow();
}

// Once the program is asked to end, no dialog waits for an answer.
bool Ending() {
    return TerminationSignals::Requested();
}

// Qt's own file dialog opens so narrow that a folder's path shows as
// "/tm…rnd"; it gets room for a path, within the screen.
void GiveRoomForPaths(QFileDialog& dialog) {
    // The parent's screen is preferred so that the dialog fits the screen the keeper is looking
    // at; with no parent, the dialog's own screen is used.
    const QScreen* screen =
        dialog.parentWidget() != nullptr ? dialog.parentWidget()->screen() : dialog.screen();
    const QSize wanted(820, 520);
    // The dialog keeps a margin of 40 by 60 pixels inside the available area. A 1366×768 screen
    // leaves 1326×708, so the full 820×520 fits; an 800×600 screen leaves 760×540, so the dialog
    // becomes 760×520.
    dialog.resize(screen != nullptr
                      ? wanted.boundedTo(screen->availableGeometry().size() - QSize(40, 60))
                      : wanted);
}

// Builds a Qt name filter such as "Stock book (*.xyz)" from the type's display name and extension,
// so the dialog lists only that type.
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
    // Adds the filter's extension when the typed name has none.
    dialog.setDefaultSuffix(request.filter.extension);
    if (!request.promptText.isEmpty()) {
        dialog.setLabelText(QFileDialog::FileName, request.promptText);
    }
    dialog.setDirectory(request.startFolder);
    // Preselects the suggested name inside the start folder, so the keeper can accept it as it is.
    dialog.selectFile(QDir(request.startFolder).filePath(request.suggestedName));
    GiveRoomForPaths(dialog);
    // A rejected or closed dialog, or an accepted one with no selection, counts as cancelled.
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
    GiveRoomForPaths(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

bool RunConfirmation(const ConfirmRequest& request) {
    if (Ending()) {
        return false;
    }
    const std::unique_ptr<QMessageBox> box = ConfirmationBox(request, DialogParent());
    box->exec();
    // Only the action button is the default, so Cancel, Escape or closing the box all give false.
    return box->clickedButton() == box->defaultButton();
}

void RunWarning(const WarningRequest& request) {
    if (Ending()) {
        return;
    }
    WarningBox(request, DialogParent())->exec();
}

SaveChoice RunSaveChanges(const SaveChangesRequest& request) {
    // The box has standard buttons, so exec() returns the clicked StandardButton. Any other value,
    // including closing the window, is treated as Cancel.
    switch (SaveChangesBox(request, DialogParent())->exec()) {
    case QMessageBox::Save:
        return SaveChoice::Save;
    case QMessageBox::Discard:
        return SaveChoice::Discard;
    default:
        return SaveChoice::Cancel;
    }
}

std::optional<int> RunChoice(const ChoiceRequest& request) {
    if (Ending()) {
        return std::nullopt;
    }
    const std::unique_ptr<QMessageBox> box = ChoiceBox(request, DialogParent());
    box->exec();
    // Action buttons carry index + 1 in "choice". Cancel has no such property, so toInt() gives 0
    // for it and matches no i + 1. For example, a click on the second action reads 2 and returns
    // 1.
    for (int i = 0; i < request.actions.size(); ++i) {
        if (box->clickedButton() != nullptr &&
            box->clickedButton()->property("choice").toInt() == i + 1) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<QString> RunFolderDialog(const FolderRequest& request) {
    // An empty path means the keeper cancelled.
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
    // Long paths in the text wrap instead of widening the box.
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
    // The handlers are given by position, in the order the handler set lists them.
    SetDialogHandlers({RunSaveDialog, RunOpenDialog, RunConfirmation, RunWarning, RunMessage,
                       RunSaveChanges, RunFolderDialog, RunChoice});
}

} // namespace platform

namespace platform {

QString WithMnemonic(const QString& caption, const QString& taken) {
    // A caption that already has an '&' is left as it is; an escaped "&&" counts too.
    if (caption.contains(QLatin1Char('&'))) {
        return caption;
    }
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar letter = caption.at(i);
        // Only letters can become Alt letters, compared in lower case against taken. For
        // "Continue" with taken "c", 'C' is skipped and the result is "C&ontinue". When every
        // letter is taken, the caption stays without one.
        if (letter.isLetter() && !taken.contains(letter.toLower())) {
            return QString(caption).insert(i, QLatin1Char('&'));
        }
    }
    return caption;
}

std::unique_ptr<QMessageBox> ConfirmationBox(const ConfirmRequest& request, QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(parent);
    box->setIcon(QMessageBox::Warning);
    box->setWindowTitle(QApplication::applicationDisplayName());
    box->setText(BreakableText(request.message));
    box->setInformativeText(BreakableText(request.explanation));
    //: A question box's Cancel, with its Alt letter.
    const QString cancel = QCoreApplication::translate("Dialogs", "&Cancel");
    // The action avoids Cancel's Alt letter, so the two buttons never share a key.
    QPushButton* action = box->addButton(
        WithMnemonic(request.actionCaption, MnemonicLetter(cancel)), QMessageBox::AcceptRole);
    box->addButton(cancel, QMessageBox::RejectRole);
    box->setDefaultButton(action);
    return box;
}

std::unique_ptr<QMessageBox> ChoiceBox(const ChoiceRequest& request, QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(parent);
    box->setIcon(QMessageBox::Question);
    box->setWindowTitle(QApplication::applicationDisplayName());
    box->setText(BreakableText(request.message));
    box->setInformativeText(BreakableText(request.explanation));
    const QString cancel = QCoreApplication::translate("Dialogs", "&Cancel");
    // taken grows with each action's letter. Each later button avoids every letter given before
    // it, as well as Cancel's.
    QString taken = MnemonicLetter(cancel);
    for (qsizetype i = 0; i < request.actions.size(); ++i) {
        const QString caption = WithMnemonic(request.actions.at(i), taken);
        taken += MnemonicLetter(caption);
        QPushButton* action = box->addButton(caption, QMessageBox::AcceptRole);
        action->setProperty("choice", static_cast<int>(i + 1));
        if (i == 0) {
            box->setDefaultButton(action);
        }
    }
    // Escape and closing the box press Cancel, which has no "choice" property, so RunChoice
    // returns nullopt.
    box->setEscapeButton(box->addButton(cancel, QMessageBox::RejectRole));
    return box;
}

std::unique_ptr<QMessageBox> SaveChangesBox(const SaveChangesRequest& request, QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(parent);
    box->setIcon(QMessageBox::Warning);
    box->setWindowTitle(QApplication::applicationDisplayName());
    box->setText(request.message);
    box->setInformativeText(request.explanation);
    box->setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    // Qt's own captions have no Alt letters.
    box->button(QMessageBox::Save)->setText(QCoreApplication::translate("Dialogs", "&Save"));
    box->button(QMessageBox::Discard)->setText(QCoreApplication::translate("Dialogs", "&Discard"));
    box->button(QMessageBox::Cancel)->setText(QCoreApplication::translate("Dialogs", "&Cancel"));
    box->setDefaultButton(QMessageBox::Save);
    box->setEscapeButton(QMessageBox::Cancel);
    return box;
}

QString MnemonicLetter(const QString& caption) {
    // The loop steps past each escaped "&&" pair. In "Save &&As &Copy", the pair at 5 is skipped,
    // the search goes on from 7, finds '&' at 10, and "c" is returned. An '&' at the very end has
    // no letter after it and is ignored.
    for (qsizetype i = caption.indexOf(QLatin1Char('&')); i >= 0 && i + 1 < caption.size();
         i = caption.indexOf(QLatin1Char('&'), i + 2)) {
        if (caption.at(i + 1) != QLatin1Char('&')) {
            return caption.at(i + 1).toLower();
        }
    }
    return {};
}

} // namespace platform
