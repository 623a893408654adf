#pragma once

#include <nlohmann/json.hpp>

#include <QString>

// The keeper who issues every paper: the previous owner of a new form, the
// keeper named on the stock book, the Author of a certificate. Kept in
// config.json as the member "Keeper"; never taken from a certificate.
namespace app {

struct KeeperProfile {
    QString name;
    QString address; // lines, separated by "\n"
    QString place;   // where the keeper signs
    // The members of "Keeper" this Tesselo does not know, written back as
    // they were so that a newer Tesselo's profile survives an older one.
    nlohmann::ordered_json others = nlohmann::ordered_json::object();

    // Whether the keeper has given a name; without one no paper is
    // addressed from the profile.
    bool Known() const { return !name.trimmed().isEmpty(); }
};

// The member "Keeper" of a settings object; a missing or unusable member (or
// one of its fields) is empty.
KeeperProfile ReadKeeperProfile(const nlohmann::ordered_json& settingsObject);
// Sets the member "Keeper" of settingsObject.
void WriteKeeperProfile(const KeeperProfile& keeper, nlohmann::ordered_json& settingsObject);

} // namespace app
