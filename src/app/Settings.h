#pragma once

// The settings file "config.json" in the data folder: the documents folder and
// the templates folder, kept from one run to the next, and the keeper's
// choices of the Settings window (app/KeeperSettings.h).
namespace settings {

// Sets documentsFolder and templatesFolder from the file, or their
// defaults (Desktop and Documents).
void LoadSettings();

// Writes the file from the globals, replacing it atomically. Folders that no
// longer exist are replaced by their defaults first. Returns false (and logs)
// when the file could not be written.
bool WriteSettings();

} // namespace settings
