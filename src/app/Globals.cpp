#include "app/modGolbalVariables.h"

#include "app/Version.h"

namespace modGolbalVariables {

QString ProgrammVersion = VersionText(BuildVersion, false);
QString AppName;
QString ConfigSaveFile = QStringLiteral("config.json");
QString ProgrammDataPath;
QString ProgrammTempPath;
QString Save_Path_Templates;
QString TempalteDefaultFile;
QString Save_Path_Documents;
bool BETA = false;
bool Admin = false;
bool DebugMode = false;

void ResetToInitialValues() {
    ProgrammVersion = VersionText(BuildVersion, false);
    AppName.clear();
    ConfigSaveFile = QStringLiteral("config.json");
    ProgrammDataPath.clear();
    ProgrammTempPath.clear();
    Save_Path_Templates.clear();
    TempalteDefaultFile.clear();
    Save_Path_Documents.clear();
    BETA = false;
    Admin = false;
    DebugMode = false;
}

} // namespace modGolbalVariables
