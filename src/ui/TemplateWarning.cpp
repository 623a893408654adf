/*
 * Wraps the platform warning box: the message, then a detail naming the file in native separators
 * and the reason.
 */
#include "ui/TemplateWarning.h"

#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QDir>

void ShowFileWarning(const QString& message, const QString& file, const QString& reason) {
    platform::ShowWarning(
        {message, QCoreApplication::translate("TemplateWarning", "File: %1\nReason: %2")
                      .arg(QDir::toNativeSeparators(file), reason)});
}

void ShowTemplateWarning(const QString& message, const TemplateOutcome& outcome) {
    ShowFileWarning(message, outcome.failure.file, outcome.failure.reason);
}
