#pragma once

#include "app/Context.h"
#include "app/KeeperProfile.h"
#include "platform/Outcome.h"

#include <QString>

namespace app {

// What the program keeps for the keeper from one run to the next in the
// settings file "config.json" of the data folder, beside the run's context.
// Made once at start (app::Opening) and handed to the windows, which change
// it as the keeper chooses; written at every quit. Folders are absolute
// paths; an empty path means "unset".
struct Settings {
    Context context;
    // Where the next certificate and the next template are saved: the
    // keeper's last choice.
    QString documentsFolder;
    QString templatesFolder;
    // Set in the Settings window: whether "Create PDF" records final
    // certificates in the register, and the interface's language ("" for the
    // system's, "en", "de"; spoken from the next start on).
    bool recordInRegister = true;
    QString interfaceLanguage;
    // Where the stock book's exports, prints and papers went last, kept
    // from one run to the next (unset: ProposedFolder's choice).
    QString exportFolder;
    QString printFolder;
    QString papersFolder;
    // The keeper's own name, address and place (the Settings window's page
    // "Keeper").
    KeeperProfile keeper;
};

// Sets the folders and the keeper's choices from the settings file in
// settings.context.dataFolder, or their defaults (Desktop and Documents).
void LoadSettings(Settings& settings);

// Writes the settings file, replacing it atomically. Folders that no longer
// exist are replaced by their defaults first. A failure is also in the debug
// log: at the end of a session nobody may be there to be told.
Outcome WriteSettings(Settings& settings);

} // namespace app
