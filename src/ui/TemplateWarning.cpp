#include "ui/TemplateWarning.h"

#include "platform/Dialogs.h"

#include <QDir>

void ShowFileWarning(const QString& message, const QString& file, const QString& reason) {
    platform::showWarning(
        {message,
         QStringLiteral("File: %1\nReason: %2").arg(QDir::toNativeSeparators(file), reason)});
}

void ShowTemplateWarning(const QString& message, const TemplateOutcome& outcome) {
    ShowFileWarning(message, outcome.file, outcome.reason);
}
