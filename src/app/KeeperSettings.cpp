/*
 * Reads and writes the record and language choices and the keeper profile; reading starts from the
 * defaults, so a member that is missing or unusable keeps its default.
 */
#include "app/KeeperSettings.h"

#include "platform/DebugLog.h"

namespace app {

namespace {
const char* const RecordKey = "RecordInRegister";
const char* const LanguageKey = "Language";

bool IsKnownLanguage(const QString& code) {
    return code.isEmpty() || code == QLatin1String("en") || code == QLatin1String("de");
}
} // namespace

void ResetKeeperSettings(Settings& settings) {
    settings.recordInRegister = true;
    settings.interfaceLanguage.clear();
    settings.keeper = {};
}

void ReadKeeperSettings(const nlohmann::ordered_json& object, Settings& settings) {
    ResetKeeperSettings(settings);
    settings.keeper = ReadKeeperProfile(object);
    if (const auto record = object.find(RecordKey); record != object.end()) {
        // Only the texts "True" and "False" count; any other value, including a JSON true or
        // false, is logged and leaves recording on.
        if (record->is_string() && record->get<std::string>() == "False") {
            settings.recordInRegister = false;
        } else if (!record->is_string() || record->get<std::string>() != "True") {
            platform::DebugLog(QStringLiteral("Settings: \"%1\" is neither \"True\" nor \"False\"; "
                                              "certificates are recorded")
                                   .arg(QString::fromLatin1(RecordKey)));
        }
    }
    if (const auto language = object.find(LanguageKey); language != object.end()) {
        const QString code = language->is_string()
                                 ? QString::fromStdString(language->get<std::string>())
                                 : QString();
        // A code other than "", "en" or "de" (for example "fr"), or a value that is not text, is
        // logged and leaves the system's language in use.
        if (language->is_string() && IsKnownLanguage(code)) {
            settings.interfaceLanguage = code;
        } else {
            platform::DebugLog(QStringLiteral("Settings: unknown language; the system's is used"));
        }
    }
}

void WriteKeeperSettings(const Settings& settings, nlohmann::ordered_json& object) {
    // Recording is written as the text "True" or "False", the only two values the reading above
    // accepts.
    object[RecordKey] = settings.recordInRegister ? "True" : "False";
    object[LanguageKey] = settings.interfaceLanguage.toStdString();
    WriteKeeperProfile(settings.keeper, object);
}

} // namespace app
