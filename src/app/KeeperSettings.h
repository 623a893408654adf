#pragma once

#include "app/Settings.h"

#include <nlohmann/json.hpp>

#include <QList>
#include <QString>

// The settings a keeper chooses in the Settings window besides the folder
// for certificates (Settings::recordInRegister, Settings::interfaceLanguage),
// kept in config.json beside the two folders. A file of an older Tesselo has
// neither member and loads as before: certificates are recorded, the
// system's language is spoken.
namespace app {

// The two members from object; a missing or unusable one gives its default.
void ReadKeeperSettings(const nlohmann::ordered_json& object, Settings& settings);
// Their defaults.
void ResetKeeperSettings(Settings& settings);
// Adds the two members to object.
void WriteKeeperSettings(const Settings& settings, nlohmann::ordered_json& object);

} // namespace app
