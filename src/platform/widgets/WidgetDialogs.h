#pragma once

namespace platform {

// Installs the real modal dialogs (file dialogs, message boxes) of Qt Widgets.
void installWidgetDialogs();

} // namespace platform
