/*
 * Builds the record that fills the form when the keeper hands animals on, either from a received
 * certificate's record or from a stock-book arrival that came without one. Both paths name the
 * keeper as previous owner through KeeperParty, pass the held counts through ClampCount before
 * making the quantity code from them, date the certificate today and set the origin fields, and
 * they call SetOriginFlags last so the flags follow the chosen origin index. CheckNotToTheKeeper
 * stands apart and compares names with case and spacing folded.
 */
#include "form/PassOn.h"

#include <QCoreApplication>
#include <QStringList>

namespace form {

namespace {

// Two-digit day and month, four-digit year, joined by dots.
const QString DayFormat = QStringLiteral("dd.MM.yyyy");

// The name and address on one line, as the breeder's and the previous
// owner's fields of the origin hold them.
QString OneLine(const NameAndAddress& party) {
    // Blank parts are dropped, so no empty ", , " appears: a name "x", a blank line1 and a line2
    // "y" give "x, y"; all blank gives an empty string.
    QStringList parts;
    for (const QString& text : {party.name.Text(), party.line1.Text(), party.line2.Text(),
                                party.line3.Text(), party.line4.Text()}) {
        if (!text.trimmed().isEmpty()) {
            parts.append(text.trimmed());
        }
    }
    return parts.join(QStringLiteral(", "));
}

// Names compared as a keeper writes them: case and spacing aside.
QString Folded(const QString& name) {
    // simplified trims and collapses inner whitespace runs, so "x   Y " and "x y" fold to the same
    // text.
    return name.simplified().toCaseFolded();
}

} // namespace

NameAndAddress KeeperParty(const app::KeeperProfile& keeper) {
    NameAndAddress party;
    party.name = keeper.name.trimmed();
    QStringList lines;
    // Blank address lines are skipped, so only lines with text count toward the four fields.
    for (const QString& line : keeper.address.split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty()) {
            lines.append(line.trimmed());
        }
    }
    CappedText<100>* const fields[] = {&party.line1, &party.line2, &party.line3, &party.line4};
    // The fourth field takes every line from index 3 on, joined with ", ": six lines a..f give
    // line4 "d, e, f". With fewer than four lines the later fields stay at their defaults.
    for (qsizetype i = 0; i < lines.size() && i < 4; ++i) {
        *fields[i] = i == 3 ? lines.mid(3).join(QStringLiteral(", ")) : lines[i];
    }
    return party;
}

CertificateRecord PassOnRecord(const CertificateRecord& received, const app::KeeperProfile& keeper,
                               const PassOnSource& source) {
    CertificateRecord record;
    // Without a known profile, the received certificate's new owner, the one who got the animals,
    // becomes the previous owner.
    record.previousOwner = keeper.Known() ? KeeperParty(keeper) : received.newOwner;
    // The animals and their papers.
    record.species = received.species;
    record.commonName = received.commonName;
    record.age = received.age;
    record.sizeLength = received.sizeLength;
    record.weight = received.weight;
    record.documentNumber = received.documentNumber;
    record.certificateNo = received.certificateNo;
    record.stockbookNo = received.stockbookNo;
    record.markingIndividualNo = received.markingIndividualNo;
    record.specificCharacteristics = received.specificCharacteristics;
    record.markingMethodIndex = received.markingMethodIndex;
    record.markingMethodText = received.markingMethodText;
    // No held counts given: the received certificate's own counts are used.
    const HeldAnimals held =
        source.held.value_or(HeldAnimals{received.males, received.females, received.unknownSex});
    record.males = ClampCount(held.males);
    record.females = ClampCount(held.females);
    record.unknownSex = ClampCount(held.unknown);
    record.quantityText = QuantityCode(record.males, record.females, record.unknownSex);
    record.certificatePlace = keeper.place.trimmed();
    record.certificateDate = source.today.toString(DayFormat);

    // The sender as one line; it is used when the sender bred the animals or held them before
    // protection.
    const QString sender = OneLine(received.previousOwner);
    // Origin 0 turns into origin 1 with the sender as breeder; origins 1 and 2 carry their fields;
    // origin 3 keeps its since-date and source.
    switch (received.originIndex) {
    case 0:
        // Bred by the sender: the sender is the breeder, acquired on arrival.
        record.originIndex = 1;
        record.breederAddress = sender;
        record.dateOfAcquisition = source.arrivalDay.toString(DayFormat);
        break;
    case 1:
        record.originIndex = 1;
        record.breederAddress = received.breederAddress;
        record.dateOfAcquisition = received.dateOfAcquisition;
        break;
    case 2:
        record.originIndex = 2;
        record.importCountry = received.importCountry;
        record.importDate = received.importDate;
        record.importPermitNo = received.importPermitNo;
        record.importSource = received.importSource;
        break;
    case 3:
        record.originIndex = 3;
        record.oldStockSince = received.oldStockSince;
        record.oldStockSource = received.oldStockSource;
        // The receiver did not hold these animals before protection, so own holding is always
        // false here.
        record.oldStockOwnHolding = false;
        // Held before protection by the sender: the sender is the pre-owner now.
        record.oldStockPreviousOwnerAddress =
            received.oldStockOwnHolding ? sender : received.oldStockPreviousOwnerAddress;
        break;
    // An origin index outside 0..3 is kept as it is, with no origin fields copied.
    default:
        record.originIndex = received.originIndex;
        break;
    }
    // Runs after the switch so the flags match the index it settled on.
    SetOriginFlags(record, record.originIndex);
    return record;
}

CertificateRecord PassOnRecord(const BookedArrival& arrival, const app::KeeperProfile& keeper,
                               const PassOnSource& source) {
    CertificateRecord record;
    record.previousOwner = KeeperParty(keeper);
    record.species = arrival.species.trimmed();
    record.commonName = arrival.commonName.trimmed();
    record.markingIndividualNo = arrival.marking.trimmed();
    record.documentNumber = arrival.papers.trimmed();
    // No held counts given: all three counts are zero.
    const HeldAnimals held = source.held.value_or(HeldAnimals{});
    record.males = ClampCount(held.males);
    record.females = ClampCount(held.females);
    record.unknownSex = ClampCount(held.unknown);
    record.quantityText = QuantityCode(record.males, record.females, record.unknownSex);
    record.certificatePlace = keeper.place.trimmed();
    record.certificateDate = source.today.toString(DayFormat);
    // Origin fields that a case does not set keep their defaults.
    switch (arrival.origin) {
    case BookedArrival::Origin::OwnBreeding:
        record.originIndex = 0;
        break;
    case BookedArrival::Origin::Acquired:
        record.originIndex = 1;
        // The breeder address stays empty for the keeper to fill in.
        record.dateOfAcquisition = source.arrivalDay.toString(DayFormat);
        break;
    case BookedArrival::Origin::HeldBeforeProtection:
        record.originIndex = 3;
        record.oldStockOwnHolding = true;
        record.oldStockSince = source.arrivalDay.toString(DayFormat);
        break;
    }
    SetOriginFlags(record, record.originIndex);
    return record;
}

Outcome CheckNotToTheKeeper(const CertificateRecord& record, const app::KeeperProfile& keeper) {
    const QString keeperName = keeper.Known() ? keeper.name : record.previousOwner.name.Text();
    const QString newOwner = Folded(record.newOwner.name.Text());
    // An empty new owner passes, so a form that does not yet name one is not refused.
    if (newOwner.isEmpty() || newOwner != Folded(keeperName)) {
        return Outcome::Success();
    }
    // The failure carries an empty file, since it concerns no file.
    return Outcome::Failed(
        QString(), QCoreApplication::translate(
                       "PassOn", "the new owner is %1, the keeper who issues the certificate; "
                                 "a certificate hands animals on to someone else")
                       .arg(record.newOwner.name.Text().simplified()));
}

} // namespace form
