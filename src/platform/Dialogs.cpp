/*
 * Wraps installable dialog handlers so the rest of the program asks questions without a window
 * system. Each Ask function returns no value, Cancel or false when its handler is missing; the
 * ones returning paths also treat an empty answer as none and make the path absolute. Warnings and
 * messages fall back to the debug log. AskSaveFile adds the filter's extension itself and, when
 * that changes the name, asks before replacing an existing file, going back to the dialog on
 * refusal.
 */
#include "platform/Dialogs.h"

#include "platform/DebugLog.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace platform {

// Declared ahead so that ConfirmReplace, in the unnamed namespace above its definition, can call
// it.
bool AskConfirmation(const ConfirmRequest& request);

namespace {
DialogHandlers& Handlers() {
    static DialogHandlers installed;
    return installed;
}

QString WithExtension(const QString& path, const QString& extension) {
    // The match ignores case, so "Frogs.PDF" keeps its name while "frogs.v2" becomes
    // "frogs.v2.pdf"; an empty extension adds nothing.
    if (extension.isEmpty() ||
        QFileInfo(path).suffix().compare(extension, Qt::CaseInsensitive) == 0) {
        return path;
    }
    return path + QLatin1Char('.') + extension;
}
bool ConfirmReplace(const QString& file) {
    const QFileInfo info(file);
    return AskConfirmation(
        {QCoreApplication::translate("Dialogs", "Replace"),
         QCoreApplication::translate("Dialogs", "“%1” already exists. Do you want to replace it?")
             .arg(info.fileName()),
         QCoreApplication::translate("Dialogs", "A file with the same name already exists in “%1”. "
                                                "Replacing it will overwrite its contents.")
             .arg(info.absolutePath())});
}
} // namespace

DialogHandlers SetDialogHandlers(DialogHandlers replacement) {
    return std::exchange(Handlers(), std::move(replacement));
}

std::optional<QString> AskSaveFile(const SaveFileRequest& request) {
    if (!Handlers().saveFile) {
        return std::nullopt;
    }
    // A copy, because a refusal rewrites its start folder and suggested name for the next round.
    SaveFileRequest asked = request;
    for (;;) {
        auto chosen = Handlers().saveFile(asked);
        // An empty answer counts as cancelled, just like no answer.
        if (!chosen || chosen->isEmpty()) {
            return std::nullopt;
        }
        const QString typed = QFileInfo(*chosen).absoluteFilePath();
        const QString file = WithExtension(typed, request.filter.extension);
        // The dialog asked about the name as typed; "Dr. A. Smith" or
        // "frogs.v2" get the extension only now, so the question about the
        // file really written is asked here.
        if (file == typed || !QFileInfo::exists(file) || ConfirmReplace(file)) {
            return file;
        }
        // Not replaced: back to the dialog with the same name.
        asked.startFolder = QFileInfo(typed).absolutePath();
        asked.suggestedName = QFileInfo(typed).fileName();
    }
}

std::optional<QString> AskOpenFile(const OpenFileRequest& request) {
    if (!Handlers().openFile) {
        return std::nullopt;
    }
    auto chosen = Handlers().openFile(request);
    if (!chosen || chosen->isEmpty()) {
        return std::nullopt;
    }
    return QFileInfo(*chosen).absoluteFilePath();
}

bool AskConfirmation(const ConfirmRequest& request) {
    // With no handler there is no confirmation, so nothing is replaced or done unasked.
    return Handlers().confirm ? Handlers().confirm(request) : false;
}

SaveChoice AskSaveChanges(const SaveChangesRequest& request) {
    // With no handler the answer is Cancel, which leaves the document as it is.
    return Handlers().saveChanges ? Handlers().saveChanges(request) : SaveChoice::Cancel;
}

std::optional<QString> AskFolder(const FolderRequest& request) {
    if (!Handlers().chooseFolder) {
        return std::nullopt;
    }
    auto chosen = Handlers().chooseFolder(request);
    if (!chosen || chosen->isEmpty()) {
        return std::nullopt;
    }
    return QFileInfo(*chosen).absoluteFilePath();
}

std::optional<int> AskChoice(const ChoiceRequest& request) {
    if (!Handlers().choose) {
        return std::nullopt;
    }
    const std::optional<int> chosen = Handlers().choose(request);
    // An index outside the request's actions counts as no choice; with three actions, 3 gives no
    // value.
    if (!chosen || *chosen < 0 || *chosen >= request.actions.size()) {
        return std::nullopt;
    }
    return chosen;
}

void ShowWarning(const WarningRequest& request) {
    if (Handlers().warn) {
        Handlers().warn(request);
    } else {
        DebugLog(request.message + QLatin1Char(' ') + request.explanation);
    }
}

void ShowMessage(const QString& text) {
    if (Handlers().inform) {
        Handlers().inform(text);
    } else {
        DebugLog(text);
    }
}

} // namespace platform
