#pragma once

#include <nlohmann/json.hpp>

#include <QList>
#include <QString>

// The settings a keeper chooses in the Settings window besides the folder
// for certificates (globals::recordInRegister, globals::interfaceLanguage),
// kept in config.json beside the two folders. A file of an older Tesselo has
// neither member and loads as before: certificates are recorded, the
// system's language is spoken.
namespace settings {

// The two members from object; a missing or unusable one gives its default.
void ReadKeeperSettings(const nlohmann::ordered_json& object);
// Their defaults.
void ResetKeeperSettings();
// Adds the two members to object.
void WriteKeeperSettings(nlohmann::ordered_json& object);

} // namespace settings
