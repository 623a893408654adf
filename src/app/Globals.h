#pragma once

#include <QString>

// The global state of the whole run. Folder and file references are absolute
// paths; an empty path means "unset".
namespace modGolbalVariables {

using Colour = quint32; // opaque RGB: red * 65536 + green * 256 + blue

extern QString ProgrammVersion;
extern QString AppName;
extern QString ConfigSaveFile;
extern QString ProgrammDataPath;
extern QString ProgrammTempPath;
extern QString Save_Path_Templates;
extern QString TempalteDefaultFile;
extern QString Save_Path_Documents;
extern bool BETA;
extern bool Admin;
extern bool DebugMode;

inline constexpr Colour ColorWindowsBackground = 12508310; // BEDC96
inline constexpr Colour ColorPanelBackground = 11197560;   // AADC78
inline constexpr Colour ColorPanelBorder = 5934120;        // 5A8C28
inline constexpr Colour ColorMenueBackground = 9868950;    // 969696
inline constexpr Colour ColorMenueBorder = 0;              // 000000

// Puts every global back to its value before start-up.
void ResetToInitialValues();

} // namespace modGolbalVariables
