/*
 * Builds the settings at start and ends the session at quit. Opening fills the context with the
 * version and with paths under the platform's application data folder, creating the data and temp
 * folders. It then loads the settings file and sends an empty documents or templates folder to the
 * desktop. Closing removes the temp folder and then writes the settings through SaveState;
 * failures in either reach only the debug log.
 */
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
void CreateFolderIfMissing(const QString& path) {
    std::error_code error;
    // The error_code overload reports a failure instead of throwing, and a folder that already
    // exists is no error.
    std::filesystem::create_directories(path.toStdString(), error);
    if (error) {
        platform::DebugLog(QStringLiteral("Could not create the folder %1: %2")
                               .arg(path, QString::fromStdString(error.message())));
    }
}
} // namespace

Settings Opening() {
    Settings settings;
    Context& context = settings.context;
    context.version = ProgramVersion();

    context.dataFolder = QDir(platform::ApplicationDataFolder()).filePath(ProgramName);
    CreateFolderIfMissing(context.dataFolder);

    context.tempFolder = QDir(context.dataFolder).filePath(QStringLiteral("temp"));
    CreateFolderIfMissing(context.tempFolder);

    context.defaultTemplateFile =
        QDir(context.dataFolder).filePath(QStringLiteral("defaultTemplate.tslx"));
    context.registerFile = RegisterFileIn(context.dataFolder);

    LoadSettings(settings);
    // These defaults come after loading, so a folder saved earlier wins.
    if (settings.documentsFolder.isEmpty()) {
        settings.documentsFolder = platform::DesktopFolder();
    }
    if (settings.templatesFolder.isEmpty()) {
        settings.templatesFolder = platform::DesktopFolder();
    }
    return settings;
}

void Closing(Settings& settings) {
    // At the end of a session nobody could be told; the log keeps it.
    if (const Outcome removed = folders::RemoveEntireFolder(settings.context.tempFolder, false);
        !removed.Done()) {
        platform::DebugLog(QStringLiteral("Cannot remove the temporary folder: %1: %2")
                               .arg(removed.Problem().file, removed.Reason()));
    }
    SaveState(settings);
}

void SaveState(Settings& settings) {
    // Failures are in the debug log; at the end of a session nobody could be told.
    (void)WriteSettings(settings);
}

} // namespace app
