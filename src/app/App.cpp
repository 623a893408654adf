#include "app/App.h"

#include "app/Version.h"
#include "app/modBasicFunctions.h"
#include "app/modGolbalVariables.h"
#include "app/mod_Setting.h"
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
    modGolbalVariables::BETA = BuildVersion.stage == BetaStage;
    modGolbalVariables::ProgrammVersion = ProgrammVersionString();
}

void Opening() {
    Opening(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

void Opening(const QString& executableFileName) {
    using namespace modGolbalVariables;

    SetVersionGlobals();

    ProgrammDataPath.clear();
    ProgrammTempPath.clear();
    Save_Path_Templates.clear();
    Save_Path_Documents.clear();
    TempalteDefaultFile.clear();

    AppName = AppNameFromExecutable(executableFileName);
    ConfigSaveFile = QStringLiteral("config.json");

    ProgrammDataPath = QDir(platform::applicationDataFolder()).filePath(AppName);
    createFolderIfMissing(ProgrammDataPath);

    ProgrammTempPath = QDir(ProgrammDataPath).filePath(QStringLiteral("temp"));
    createFolderIfMissing(ProgrammTempPath);

    Save_Path_Templates = platform::desktopFolder();
    TempalteDefaultFile = QDir(ProgrammDataPath).filePath(QStringLiteral("defaultTemplate.tslx"));

    mod_Setting::LoadSetting();

    if (Save_Path_Documents.isEmpty()) {
        Save_Path_Documents = platform::desktopFolder();
    }
}

void Closing() {
    modBasicFunctions::RemoveEntireFolder(modGolbalVariables::ProgrammTempPath, false);
    SaveState();
}

void SaveState() {
    // Failures are in the debug log; at the end of a session nobody could be told.
    [[maybe_unused]] const bool written = mod_Setting::WriteSettings();
}

} // namespace App
