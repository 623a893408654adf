#pragma once

#include "platform/Dialogs.h"

#include <QMessageBox>

#include <memory>

namespace platform {

// The message box of a warning, as shown: long paths in it wrap.
std::unique_ptr<QMessageBox> WarningBox(const WarningRequest& request, QWidget* parent = nullptr);

// The question boxes, as shown: every button with its Alt letter.
std::unique_ptr<QMessageBox> ConfirmationBox(const ConfirmRequest& request,
                                             QWidget* parent = nullptr);
// The box of a choice: an action button each (Alt letters given where the
// caption has none), the first the default, and Cancel; the action buttons
// carry their index + 1 in the property "choice".
std::unique_ptr<QMessageBox> ChoiceBox(const ChoiceRequest& request, QWidget* parent = nullptr);
std::unique_ptr<QMessageBox> SaveChangesBox(const SaveChangesRequest& request,
                                            QWidget* parent = nullptr);

// The caption with an Alt letter: as it is when it has one, otherwise on its
// first letter not among taken (lower case letters).
QString WithMnemonic(const QString& caption, const QString& taken);
// The Alt letter of a caption, in lower case; empty without one.
QString MnemonicLetter(const QString& caption);

// Installs the real modal dialogs (file dialogs, message boxes) of Qt Widgets.
void InstallWidgetDialogs();

} // namespace platform
