/*
 * Reads and writes the keeper's profile as the object "Keeper" of the settings: one table of keys
 * and member pointers drives both directions for the text fields, ReportDays is handled on its
 * own, and any member the table does not know is kept in others so that writing returns it
 * unchanged.
 */
#include "app/KeeperProfile.h"

#include "platform/DebugLog.h"

#include <array>

namespace app {

namespace {
const char* const KeeperKey = "Keeper";

// Pairs a key with a pointer to a KeeperProfile member, so that one loop can both read into and
// write out of any text field.
struct Field {
    const char* key;
    QString KeeperProfile::*member;
};

// Every text member of "Keeper"; a new one is a line here.
const std::array<Field, 12> Fields{{
    {"Name", &KeeperProfile::name},
    {"Address", &KeeperProfile::address},
    {"Place", &KeeperProfile::place},
    {"Phone", &KeeperProfile::phone},
    {"Email", &KeeperProfile::email},
    {"KeepingLocation", &KeeperProfile::keepingLocation},
    {"Purpose", &KeeperProfile::purpose},
    {"Land", &KeeperProfile::land},
    {"AuthorityName", &KeeperProfile::authorityName},
    {"AuthorityAddress", &KeeperProfile::authorityAddress},
    {"AuthorityEmail", &KeeperProfile::authorityEmail},
    {"AuthorityReference", &KeeperProfile::authorityReference},
}};
const char* const ReportDaysKey = "ReportDays";

// The known keys are the twelve in Fields plus ReportDays; they decide what goes into others and
// what may never overwrite a written field.
bool IsKnown(const std::string& key) {
    if (key == ReportDaysKey) {
        return true;
    }
    for (const Field& field : Fields) {
        if (key == field.key) {
            return true;
        }
    }
    return false;
}

// A whole number of days in 0..MaxReportDays, written as a number; anything
// else gives the default, so that no report is thought due later than asked.
int ReportDaysOf(const nlohmann::ordered_json& value) {
    if (value.is_number_integer()) {
        // The value is read as long long before the range check, so a value such as 400 or -3 is
        // seen as out of range and gives the default of 1.
        const auto days = value.get<long long>();
        if (days >= 0 && days <= KeeperProfile::MaxReportDays) {
            return static_cast<int>(days);
        }
    }
    platform::DebugLog(QStringLiteral("Settings: \"Keeper\".\"ReportDays\" is no number of days "
                                      "(0 to %1); %2 is used")
                           .arg(KeeperProfile::MaxReportDays)
                           .arg(KeeperProfile::DefaultReportDays));
    return KeeperProfile::DefaultReportDays;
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
        // A known key whose value is not text, such as a number, is logged and left empty; it does
        // not go into others.
        if (!value->is_string()) {
            platform::DebugLog(QStringLiteral("Settings: \"Keeper\".\"%1\" is not text; left empty")
                                   .arg(QString::fromLatin1(field.key)));
            continue;
        }
        keeper.*field.member = QString::fromStdString(value->get<std::string>());
    }
    if (const auto days = member->find(ReportDaysKey); days != member->end()) {
        keeper.reportDays = ReportDaysOf(*days);
    }
    return keeper;
}

void WriteKeeperProfile(const KeeperProfile& keeper, nlohmann::ordered_json& settingsObject) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const Field& field : Fields) {
        object[field.key] = (keeper.*field.member).toStdString();
    }
    object[ReportDaysKey] = keeper.reportDays;
    for (auto item = keeper.others.begin(); item != keeper.others.end(); ++item) {
        // Known keys are skipped here so that an entry in others can never overwrite the fields
        // and ReportDays written just above.
        if (!IsKnown(item.key())) {
            object[item.key()] = item.value();
        }
    }
    // The whole member is replaced, so keys in the old "Keeper" that are neither known nor in
    // others do not survive.
    settingsObject[KeeperKey] = std::move(object);
}

} // namespace app
