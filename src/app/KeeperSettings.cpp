#include "app/KeeperSettings.h"

#include "app/Globals.h"

#include "platform/DebugLog.h"

namespace settings {

namespace {
const char* const RecordKey = "RecordInRegister";
const char* const LanguageKey = "Language";

bool IsKnownLanguage(const QString& code) {
    return code.isEmpty() || code == QLatin1String("en") || code == QLatin1String("de");
}
} // namespace

void ResetKeeperSettings() {
    globals::recordInRegister = true;
    globals::interfaceLanguage.clear();
}

void ReadKeeperSettings(const nlohmann::ordered_json& object) {
    ResetKeeperSettings();
    if (const auto record = object.find(RecordKey); record != object.end()) {
        if (record->is_string() && record->get<std::string>() == "False") {
            globals::recordInRegister = false;
        } else if (!record->is_string() || record->get<std::string>() != "True") {
            platform::debugLog(QStringLiteral("Settings: \"%1\" is neither \"True\" nor \"False\"; "
                                              "certificates are recorded")
                                   .arg(QString::fromLatin1(RecordKey)));
        }
    }
    if (const auto language = object.find(LanguageKey); language != object.end()) {
        const QString code = language->is_string()
                                 ? QString::fromStdString(language->get<std::string>())
                                 : QString();
        if (language->is_string() && IsKnownLanguage(code)) {
            globals::interfaceLanguage = code;
        } else {
            platform::debugLog(QStringLiteral("Settings: unknown language; the system's is used"));
        }
    }
}

void WriteKeeperSettings(nlohmann::ordered_json& object) {
    object[RecordKey] = globals::recordInRegister ? "True" : "False";
    object[LanguageKey] = globals::interfaceLanguage.toStdString();
}

} // namespace settings
