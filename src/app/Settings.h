#pragma once

// The settings file "config.json" in the data folder: the documents folder and
// the templates folder, kept from one run to the next.
namespace mod_Setting {

// Sets Save_Path_Documents and Save_Path_Templates from the file, or their
// defaults (Desktop and Documents).
void LoadSetting();

// Writes the file from the globals, replacing it atomically. Folders that no
// longer exist are replaced by their defaults first. Returns false (and logs)
// when the file could not be written.
bool WriteSettings();

} // namespace mod_Setting
