#include "app/App.h"

#include "app/RemoveFolder.h"
#include "app/Settings.h"
#include "app/Version.h"
#include "platform/DebugLog.h"
#include "platform/SpecialFolders.h"

#include <QDir>

#include <filesystem>

namespace app {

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

Settings Opening() {
    Settings settings;
    Context& context = settings.context;
    context.version = ProgramVersion();

    context.dataFolder = QDir(platform::applicationDataFolder()).filePath(ProgramName);
    createFolderIfMissing(context.dataFolder);

    context.tempFolder = QDir(context.dataFolder).filePath(QStringLiteral("temp"));
    createFolderIfMissing(context.tempFolder);

    context.defaultTemplateFile =
        QDir(context.dataFolder).filePath(QStringLiteral("defaultTemplate.tslx"));
    context.registerFile = RegisterFileIn(context.dataFolder);

    LoadSettings(settings);
    if (settings.documentsFolder.isEmpty()) {
        settings.documentsFolder = platform::desktopFolder();
    }
    if (settings.templatesFolder.isEmpty()) {
        settings.templatesFolder = platform::desktopFolder();
    }
    return settings;
}

void Closing(Settings& settings) {
    // At the end of a session nobody could be told; the log keeps it.
    if (const Outcome removed = folders::RemoveEntireFolder(settings.context.tempFolder, false);
        !removed.done()) {
        platform::debugLog(QStringLiteral("Cannot remove the temporary folder: %1: %2")
                               .arg(removed.Problem().file, removed.reason()));
    }
    SaveState(settings);
}

void SaveState(Settings& settings) {
    // Failures are in the debug log; at the end of a session nobody could be told.
    (void)WriteSettings(settings);
}

} // namespace app
