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

void ResetToInitialValues() {
    context = {VersionText(BuildVersion, false), {}, {}, {}, {}};
    appName.clear();
    settingsFileName = QStringLiteral("config.json");
    templatesFolder.clear();
    documentsFolder.clear();
    beta = false;
    adminMode = false;
    debugMode = false;
}

} // namespace globals
