#pragma once

#include "app/Context.h"

#include <QString>

// The global state of the whole run, for the windows and the start-up: the
// context made at start (handed from there to the libraries, which read no
// global), the folders the keeper chooses while the program runs, and the
// build flags. Folder and file references are absolute paths; an empty path
// means "unset".
namespace globals {

using Colour = quint32; // opaque RGB: red * 65536 + green * 256 + blue

// Made by App::Opening.
extern app::Context context;
// The context's parts by name.
inline QString& programVersion = context.version;
inline QString& dataFolder = context.dataFolder;
inline QString& tempFolder = context.tempFolder;
inline QString& defaultTemplateFile = context.defaultTemplateFile;

extern QString appName;
extern QString settingsFileName;
// Where the next template and the next certificate are saved: the keeper's
// last choice, kept in the settings.
extern QString templatesFolder;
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
