#include "platform/Dialogs.h"

#include "platform/DebugLog.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace platform {

bool askConfirmation(const ConfirmRequest& request);

namespace {
DialogHandlers& handlers() {
    static DialogHandlers installed;
    return installed;
}

QString withExtension(const QString& path, const QString& extension) {
    if (extension.isEmpty() ||
        QFileInfo(path).suffix().compare(extension, Qt::CaseInsensitive) == 0) {
        return path;
    }
    return path + QLatin1Char('.') + extension;
}
bool confirmReplace(const QString& file) {
    const QFileInfo info(file);
    return askConfirmation(
        {QCoreApplication::translate("Dialogs", "Replace"),
         QCoreApplication::translate("Dialogs", "“%1” already exists. Do you want to replace it?")
             .arg(info.fileName()),
         QCoreApplication::translate("Dialogs", "A file with the same name already exists in “%1”. "
                                                "Replacing it will overwrite its contents.")
             .arg(info.absolutePath())});
}
} // namespace

DialogHandlers setDialogHandlers(DialogHandlers replacement) {
    return std::exchange(handlers(), std::move(replacement));
}

std::optional<QString> askSaveFile(const SaveFileRequest& request) {
    if (!handlers().saveFile) {
        return std::nullopt;
    }
    SaveFileRequest asked = request;
    for (;;) {
        auto chosen = handlers().saveFile(asked);
        if (!chosen || chosen->isEmpty()) {
            return std::nullopt;
        }
        const QString typed = QFileInfo(*chosen).absoluteFilePath();
        const QString file = withExtension(typed, request.filter.extension);
        // The dialog asked about the name as typed; "Dr. A. Smith" or
        // "frogs.v2" get the extension only now, so the question about the
        // file really written is asked here.
        if (file == typed || !QFileInfo::exists(file) || confirmReplace(file)) {
            return file;
        }
        // Not replaced: back to the dialog with the same name.
        asked.startFolder = QFileInfo(typed).absolutePath();
        asked.suggestedName = QFileInfo(typed).fileName();
    }
}

std::optional<QString> askOpenFile(const OpenFileRequest& request) {
    if (!handlers().openFile) {
        return std::nullopt;
    }
    auto chosen = handlers().openFile(request);
    if (!chosen || chosen->isEmpty()) {
        return std::nullopt;
    }
    return QFileInfo(*chosen).absoluteFilePath();
}

bool askConfirmation(const ConfirmRequest& request) {
    return handlers().confirm ? handlers().confirm(request) : false;
}

SaveChoice askSaveChanges(const SaveChangesRequest& request) {
    return handlers().saveChanges ? handlers().saveChanges(request) : SaveChoice::Cancel;
}

std::optional<QString> askFolder(const FolderRequest& request) {
    if (!handlers().chooseFolder) {
        return std::nullopt;
    }
    auto chosen = handlers().chooseFolder(request);
    if (!chosen || chosen->isEmpty()) {
        return std::nullopt;
    }
    return QFileInfo(*chosen).absoluteFilePath();
}

void showWarning(const WarningRequest& request) {
    if (handlers().warn) {
        handlers().warn(request);
    } else {
        debugLog(request.message + QLatin1Char(' ') + request.explanation);
    }
}

void showMessage(const QString& text) {
    if (handlers().inform) {
        handlers().inform(text);
    } else {
        debugLog(text);
    }
}

} // namespace platform
