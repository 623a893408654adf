#include "app/Globals.h"

#include "app/Version.h"

namespace globals {

QString programVersion = VersionText(BuildVersion, false);
QString appName;
QString settingsFileName = QStringLiteral("config.json");
QString dataFolder;
QString tempFolder;
QString templatesFolder;
QString defaultTemplateFile;
QString documentsFolder;
bool beta = false;
bool adminMode = false;
bool debugMode = false;
bool recordInRegister = true;
QString interfaceLanguage;

void ResetToInitialValues() {
    programVersion = VersionText(BuildVersion, false);
    appName.clear();
    settingsFileName = QStringLiteral("config.json");
    dataFolder.clear();
    tempFolder.clear();
    templatesFolder.clear();
    defaultTemplateFile.clear();
    documentsFolder.clear();
    beta = false;
    adminMode = false;
    debugMode = false;
    recordInRegister = true;
    interfaceLanguage.clear();
}

} // namespace globals
