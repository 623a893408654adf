#include "platform/Dialogs.h"

#include "platform/DebugLog.h"

#include <QFileInfo>

namespace platform {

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
} // namespace

DialogHandlers setDialogHandlers(DialogHandlers replacement) {
    return std::exchange(handlers(), std::move(replacement));
}

std::optional<QString> askSaveFile(const SaveFileRequest& request) {
    if (!handlers().saveFile) {
        return std::nullopt;
    }
    auto chosen = handlers().saveFile(request);
    if (!chosen || chosen->isEmpty()) {
        return std::nullopt;
    }
    return withExtension(QFileInfo(*chosen).absoluteFilePath(), request.filter.extension);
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
