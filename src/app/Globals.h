#pragma once

#include <QString>

// The global state of the whole run. Folder and file references are absolute
// paths; an empty path means "unset".
namespace globals {

using Colour = quint32; // opaque RGB: red * 65536 + green * 256 + blue

extern QString programVersion;
extern QString appName;
extern QString settingsFileName;
extern QString dataFolder;
extern QString tempFolder;
extern QString templatesFolder;
extern QString defaultTemplateFile;
extern QString documentsFolder;
extern bool beta;
extern bool adminMode;
extern bool debugMode;
// Set in the Settings window: whether "Create PDF" records final
// certificates in the register, and the interface's language ("" for the
// system's, "en", "de"; spoken from the next start on).
extern bool recordInRegister;
extern QString interfaceLanguage;

inline constexpr Colour WindowBackgroundColour = 12508310; // BEDC96
inline constexpr Colour PanelBackgroundColour = 11197560;  // AADC78
inline constexpr Colour PanelBorderColour = 5934120;       // 5A8C28
inline constexpr Colour MenuBackgroundColour = 9868950;    // 969696
inline constexpr Colour MenuBorderColour = 0;              // 000000

// Puts every global back to its value before start-up.
void ResetToInitialValues();

} // namespace globals
