#include "ui/TemplateWarning.h"

#include "platform/Dialogs.h"

#include <QDir>

void ShowTemplateWarning(const QString& message, const TemplateOutcome& outcome) {
    platform::showWarning(
        {message, QStringLiteral("File: %1\nReason: %2")
                      .arg(QDir::toNativeSeparators(outcome.file), outcome.reason)});
}
