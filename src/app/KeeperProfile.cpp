#include "app/KeeperProfile.h"

#include "platform/DebugLog.h"

#include <array>

namespace app {

namespace {
const char* const KeeperKey = "Keeper";

struct Field {
    const char* key;
    QString KeeperProfile::*member;
};

// Every text member of "Keeper"; a new one is a line here.
const std::array<Field, 3> Fields{{
    {"Name", &KeeperProfile::name},
    {"Address", &KeeperProfile::address},
    {"Place", &KeeperProfile::place},
}};

bool IsKnown(const std::string& key) {
    for (const Field& field : Fields) {
        if (key == field.key) {
            return true;
        }
    }
    return false;
}
} // namespace

KeeperProfile ReadKeeperProfile(const nlohmann::ordered_json& settingsObject) {
    KeeperProfile keeper;
    const auto member = settingsObject.find(KeeperKey);
    if (member == settingsObject.end()) {
        return keeper;
    }
    if (!member->is_object()) {
        platform::DebugLog(QStringLiteral("Settings: \"Keeper\" is no object; no keeper is known"));
        return keeper;
    }
    for (auto item = member->begin(); item != member->end(); ++item) {
        if (!IsKnown(item.key())) {
            keeper.others[item.key()] = item.value();
        }
    }
    for (const Field& field : Fields) {
        const auto value = member->find(field.key);
        if (value == member->end()) {
            continue;
        }
        if (!value->is_string()) {
            platform::DebugLog(QStringLiteral("Settings: \"Keeper\".\"%1\" is not text; left empty")
                                   .arg(QString::fromLatin1(field.key)));
            continue;
        }
        keeper.*field.member = QString::fromStdString(value->get<std::string>());
    }
    return keeper;
}

void WriteKeeperProfile(const KeeperProfile& keeper, nlohmann::ordered_json& settingsObject) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const Field& field : Fields) {
        object[field.key] = (keeper.*field.member).toStdString();
    }
    for (auto item = keeper.others.begin(); item != keeper.others.end(); ++item) {
        if (!IsKnown(item.key())) {
            object[item.key()] = item.value();
        }
    }
    settingsObject[KeeperKey] = std::move(object);
}

} // namespace app
