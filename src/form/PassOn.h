#pragma once

#include "app/KeeperProfile.h"
#include "platform/Outcome.h"
#include "record/CertificateRecord.h"

#include <QDate>

#include <optional>

// Handing on animals one received: the form for the receiver's own
// certificate, made from the record the sender's certificate carries. The
// origin follows the animals, so the sender's "bred by myself" becomes
// "bred by" the sender.
namespace form {

// How many animals of each sex an arrival still holds.
struct HeldAnimals {
    qint64 males = 0;
    qint64 females = 0;
    qint64 unknown = 0;
};

// What the handing on is made from besides the received record.
struct PassOnSource {
    QDate arrivalDay;                // the day the animals arrived here
    QDate today;                     // the day of the new certificate
    std::optional<HeldAnimals> held; // what the arrival still holds; none: as received
    qint64 arrival = 0;              // the arrival's running number in the stock book, or 0
};

// The keeper of the profile as a certificate names an owner: lines of the
// address beyond the fourth share the last one.
NameAndAddress KeeperParty(const app::KeeperProfile& keeper);

// The record to fill the form with: the keeper (or, without a profile, the
// received certificate's new owner) as previous owner, no new owner, the
// animals' description and documents carried, the numbers held, the
// keeper's place and today, and the origin as the animals have it now.
CertificateRecord PassOnRecord(const CertificateRecord& received, const app::KeeperProfile& keeper,
                               const PassOnSource& source);

// An arrival of the keeper's stock book that came without a Tesselo
// certificate, as handing its animals on needs it.
struct BookedArrival {
    enum class Origin { OwnBreeding, Acquired, HeldBeforeProtection };
    Origin origin = Origin::OwnBreeding;
    QString species;
    QString commonName;
    QString marking; // the individual marking
    QString papers;  // document and permit numbers
};

// The record to fill the form with for handing on animals of arrival: the
// keeper as previous owner, the animals held, the keeper's place and today.
// Own breeding stays "bred by myself", held before protection is held "by
// myself" since the arrival's day; animals acquired are "bred by another
// person" acquired on that day, with the breeder left for the keeper to
// name (the supplier need not have bred them).
CertificateRecord PassOnRecord(const BookedArrival& arrival, const app::KeeperProfile& keeper,
                               const PassOnSource& source);

// A certificate is never issued by the keeper to the keeper: refused with
// the reason when record's new owner is the keeper of the profile (or, with
// no profile, its own previous owner).
Outcome CheckNotToTheKeeper(const CertificateRecord& record, const app::KeeperProfile& keeper);

} // namespace form
