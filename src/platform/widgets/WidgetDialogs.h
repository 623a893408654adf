#pragma once

#include "platform/Dialogs.h"

#include <QMessageBox>

#include <memory>

namespace platform {

// The message box of a warning, as shown: long paths in it wrap.
std::unique_ptr<QMessageBox> WarningBox(const WarningRequest& request, QWidget* parent = nullptr);

// Installs the real modal dialogs (file dialogs, message boxes) of Qt Widgets.
void InstallWidgetDialogs();

} // namespace platform
