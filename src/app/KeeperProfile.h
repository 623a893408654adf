#pragma once

#include <nlohmann/json.hpp>

#include <QString>

// The keeper who issues every paper: the previous owner of a new form, the
// keeper named on the stock book, the Author of a certificate. Kept in
// config.json as the member "Keeper"; never taken from a certificate.
namespace app {

// The purposes of keeping a report names, as stored.
inline const char* const PurposePrivate = "Private";
inline const char* const PurposeBreeding = "Breeding";
inline const char* const PurposeCommercial = "Commercial";

struct KeeperProfile {
    static constexpr int DefaultReportDays = 1;
    static constexpr int MaxReportDays = 366;

    QString name;
    QString address; // lines, separated by "\n"
    QString place;   // where the keeper signs
    // For the reports to the authority of the keeper's Land.
    QString phone; // by day
    QString email;
    QString keepingLocation; // lines; empty when the animals are kept at the address
    QString purpose;         // a PurposeKey, or empty when not chosen
    QString land;
    QString authorityName;
    QString authorityAddress; // lines
    QString authorityEmail;
    QString authorityReference; // the keeper's reference number there
    // Days a report may take after the arrival or departure: "without
    // delay" is read as the next day by several authorities.
    int reportDays = DefaultReportDays;
    // The members of "Keeper" this Tesselo does not know, written back as
    // they were so that a newer Tesselo's profile survives an older one.
    nlohmann::ordered_json others = nlohmann::ordered_json::object();

    // Whether the keeper has given a name; without one no paper is
    // addressed from the profile.
    bool Known() const { return !name.trimmed().isEmpty(); }
};

// The member "Keeper" of a settings object; a missing or unusable member (or
// one of its fields) is empty, ReportDays then its default.
KeeperProfile ReadKeeperProfile(const nlohmann::ordered_json& settingsObject);
// Sets the member "Keeper" of settingsObject.
void WriteKeeperProfile(const KeeperProfile& keeper, nlohmann::ordered_json& settingsObject);

} // namespace app
