/*
 * Defines the run's global state with its starting values and puts it back to them on request;
 * each starting value is written twice, here and in ResetToInitialValues, so a change to one needs
 * the same change in the other.
 */
#include "app/Globals.h"

#include "app/Version.h"

namespace globals {

app::Context context{VersionText(BuildVersion, false), {}, {}, {}, {}};
QString appName;
QString settingsFileName = QStringLiteral("config.json");
QString templatesFolder;
QString documentsFolder;
bool beta = false;
bool adminMode = false;
bool debugMode = false;
bool recordInRegister = true;
QString interfaceLanguage;

void ResetToInitialValues() {
    context = {VersionText(BuildVersion, false), {}, {}, {}, {}};
    appName.clear();
    settingsFileName = QStringLiteral("config.json");
    templatesFolder.clear();
    documentsFolder.clear();
    beta = false;
    adminMode = false;
    debugMode = false;
    recordInRegister = true;
    interfaceLanguage.clear();
}

} // namespace globals
