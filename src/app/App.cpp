#include "app/App.h"

#include "app/Globals.h"
#include "app/RemoveFolder.h"
#include "app/Settings.h"
#include "app/Version.h"
#include "platform/DebugLog.h"
#include "platform/SpecialFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <filesystem>

namespace App {

namespace {
void createFolderIfMissing(const QString& path) {
    std::error_code error;
    std::filesystem::create_directories(path.toStdString(), error);
    if (error) {
        platform::debugLog(QStringLiteral("Could not create the folder %1: %2")
                               .arg(path, QString::fromStdString(error.message())));
    }
}
} // namespace

QString AppNameFromExecutable(const QString& executableFileName) {
    QString name = executableFileName;
    name.remove(QStringLiteral("Debug"), Qt::CaseInsensitive);
    name.remove(QStringLiteral(".exe"), Qt::CaseInsensitive);
    return name;
}

void SetVersionGlobals() {
    globals::beta = BuildVersion.stage == BetaStage;
    globals::programVersion = ProgrammVersionString();
}

void Opening() {
    Opening(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

void Opening(const QString& executableFileName) {
    using namespace globals;

    SetVersionGlobals();

    context = {programVersion, {}, {}, {}, {}};
    templatesFolder.clear();
    documentsFolder.clear();

    appName = AppNameFromExecutable(executableFileName);
    settingsFileName = QStringLiteral("config.json");

    dataFolder = QDir(platform::applicationDataFolder()).filePath(appName);
    createFolderIfMissing(dataFolder);

    tempFolder = QDir(dataFolder).filePath(QStringLiteral("temp"));
    createFolderIfMissing(tempFolder);

    templatesFolder = platform::desktopFolder();
    defaultTemplateFile = QDir(dataFolder).filePath(QStringLiteral("defaultTemplate.tslx"));
    context.registerFile = app::RegisterFileIn(dataFolder);

    settings::LoadSettings();

    if (documentsFolder.isEmpty()) {
        documentsFolder = platform::desktopFolder();
    }
}

void Closing() {
    // At the end of a session nobody could be told; the log keeps it.
    if (const Outcome removed = folders::RemoveEntireFolder(globals::tempFolder, false);
        !removed.done()) {
        platform::debugLog(QStringLiteral("Cannot remove the temporary folder: %1: %2")
                               .arg(removed.failure().file, removed.reason()));
    }
    SaveState();
}

void SaveState() {
    // Failures are in the debug log; at the end of a session nobody could be told.
    [[maybe_unused]] const bool written = settings::WriteSettings();
}

} // namespace App
