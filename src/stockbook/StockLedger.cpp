/*
 * Gives a read-only view of the whole stock book. The constructor indexes the entries by running
 * number, records which cancellation takes back which entry, and lists for each arrival the
 * counting departures that took animals from it. Queries for remaining animals, open arrivals and
 * stock per species are derived from these maps. CheckNew judges a proposed entry against them.
 * With returns a new ledger holding the entry, numbered next, and leaves this one unchanged.
 * Refusals come back as a failed Outcome carrying a translated reason.
 */
#include "stockbook/StockLedger.h"

#include <QCoreApplication>

#include <algorithm>
#include <map>

namespace {

// Why an entry cannot go in the book, in the keeper's words; no file of its own.
Outcome Refused(const QString& why) {
    return Outcome::Failed({}, why);
}

// Orders entries by day; entries on the same day keep their running-number order.
bool Earlier(const StockEntry& a, const StockEntry& b) {
    return a.day != b.day ? a.day < b.day : a.number < b.number;
}

// Each sex is clamped at zero, so an arrival overdrawn in one sex offers nothing of it. For
// example, {2, -1, 0} becomes {2, 0, 0}.
SexCount PositivePart(const SexCount& count) {
    return {std::max<qint64>(count.males, 0), std::max<qint64>(count.females, 0),
            std::max<qint64>(count.unknown, 0)};
}

// A valid count has no negative sex and at least one animal in total.
bool ValidCount(const SexCount& count) {
    return !count.AnyNegative() && count.Total() > 0;
}

} // namespace

StockLedger::StockLedger(std::vector<StockEntry> entries) : m_entries(std::move(entries)) {
    m_index.reserve(static_cast<qsizetype>(m_entries.size()));
    for (qsizetype i = 0; i < static_cast<qsizetype>(m_entries.size()); ++i) {
        const StockEntry& entry = m_entries[static_cast<size_t>(i)];
        // A number that occurs twice maps to its later position, because QHash::insert replaces
        // the earlier one.
        m_index.insert(entry.number, i);
        if (entry.IsCancellation() && entry.cancels != 0) {
            // A cancels value of 0 names no entry and is not recorded.
            m_cancelledBy.insert(entry.cancels, entry.number);
        }
    }
    // This second pass runs after all cancellations are known, so Counts also excludes a departure
    // cancelled by a later entry.
    for (const StockEntry& entry : m_entries) {
        if (entry.IsDeparture() && Counts(entry)) {
            for (const Take& take : entry.takes) {
                m_departed[take.arrival].push_back({entry.number, take.count});
            }
        }
    }
}

// The returned pointer points into m_entries; it is only valid while this ledger lives.
const StockEntry* StockLedger::Find(qint64 number) const {
    const auto it = m_index.constFind(number);
    return it == m_index.constEnd() ? nullptr : &m_entries[static_cast<size_t>(*it)];
}

qint64 StockLedger::NextNumber() const {
    // The next number comes from the last entry's number, not the count, so entries must be in
    // running-number order.
    return m_entries.empty() ? 1 : m_entries.back().number + 1;
}

qint64 StockLedger::CancelledBy(qint64 number) const {
    // 0 means the entry is not cancelled.
    return m_cancelledBy.value(number, 0);
}

bool StockLedger::Counts(const StockEntry& entry) const {
    return !entry.IsCancellation() && CancelledBy(entry.number) == 0;
}

SexCount StockLedger::Remaining(qint64 arrival) const {
    const StockEntry* entry = Find(arrival);
    // Unknown numbers, departures, cancellations and cancelled arrivals all have nothing
    // remaining.
    if (entry == nullptr || !entry->IsArrival() || !Counts(*entry)) {
        return {};
    }
    SexCount left = entry->count;
    // Only counting departures were recorded, so cancelling a departure gives its animals back. A
    // sex can go negative if more left than arrived.
    for (const Departed& departed : m_departed.value(arrival)) {
        left -= departed.count;
    }
    return left;
}

std::vector<Departed> StockLedger::DeparturesOf(qint64 arrival) const {
    return m_departed.value(arrival);
}

std::vector<const StockEntry*> StockLedger::OpenArrivals(const QString& species,
                                                         const QDate& day) const {
    const QString key = SpeciesKey(species);
    std::vector<const StockEntry*> arrivals;
    for (const StockEntry& entry : m_entries) {
        if (entry.IsArrival() && Counts(entry) && SpeciesKey(entry.species) == key &&
            (!day.isValid() || !entry.day.isValid() || entry.day <= day) &&
            !PositivePart(Remaining(entry.number)).IsZero()) {
            arrivals.push_back(&entry);
        }
    }
    // stable_sort puts the earliest arrivals first; FirstInFirstOut relies on this order.
    std::stable_sort(arrivals.begin(), arrivals.end(),
                     [](const StockEntry* a, const StockEntry* b) { return Earlier(*a, *b); });
    return arrivals;
}

std::vector<Take> StockLedger::FirstInFirstOut(const QString& species, const SexCount& count,
                                               const QDate& day) const {
    std::vector<Take> takes;
    SexCount needed = count;
    for (const StockEntry* arrival : OpenArrivals(species, day)) {
        if (needed.IsZero()) {
            break;
        }
        // Takes as much from each arrival, earliest first, as it has open and is still needed. If
        // the open arrivals hold too little, the takes cover only what they hold, and CheckTakes
        // then refuses the departure.
        const SexCount given = Smaller(PositivePart(Remaining(arrival->number)), needed);
        if (!given.IsZero()) {
            takes.push_back({arrival->number, given});
            needed -= given;
        }
    }
    return takes;
}

Outcome StockLedger::CheckTakes(const StockEntry& departure) const {
    SexCount held;
    for (const StockEntry* arrival : OpenArrivals(departure.species, departure.day)) {
        held += PositivePart(Remaining(arrival->number));
    }
    SexCount taken;
    for (const Take& take : departure.takes) {
        taken += take.count;
    }
    struct Sex {
        QString name;
        qint64 leaving;
        qint64 held;
        qint64 taken;
    };
    const Sex sexes[] = {
        {QCoreApplication::translate("StockBook", "Males"), departure.count.males, held.males,
         taken.males},
        {QCoreApplication::translate("StockBook", "Females"), departure.count.females, held.females,
         taken.females},
        {QCoreApplication::translate("StockBook", "Animals of unknown sex"),
         departure.count.unknown, held.unknown, taken.unknown},
    };
    for (const Sex& sex : sexes) {
        // For each sex, the takes must equal the smaller of what leaves and what is held. Example:
        // 3 females leave, 2 are held. Taking 2 passes, while taking 1 gets the "choose all 2"
        // refusal. With 5 held, anything but 3 gets the first refusal. Only the first failing sex
        // is reported.
        if (sex.taken == std::min(sex.leaving, sex.held)) {
            continue;
        }
        if (sex.held >= sex.leaving || sex.taken > sex.leaving) {
            return Refused(QCoreApplication::translate(
                               "StockBook", "%1 leaving: %2, but the arrivals chosen give %3.")
                               .arg(sex.name)
                               .arg(sex.leaving)
                               .arg(sex.taken));
        }
        return Refused(QCoreApplication::translate(
                           "StockBook", "%1 leaving: %2, and the open arrivals hold only %3: "
                                        "choose all %3 of them (chosen: %4).")
                           .arg(sex.name)
                           .arg(sex.leaving)
                           .arg(sex.held)
                           .arg(sex.taken));
    }
    return {};
}

StockLedger StockLedger::With(StockEntry entry) const {
    // The whole entry list is copied and every index rebuilt. The caller's number is replaced by
    // the next running number.
    std::vector<StockEntry> entries = m_entries;
    entry.number = NextNumber();
    entries.push_back(std::move(entry));
    return StockLedger(std::move(entries));
}

Outcome StockLedger::CheckNew(const StockEntry& entry) const {
    // A cancellation is judged only by the entry it names, so its own day, species and count are
    // not checked.
    if (entry.IsCancellation()) {
        const StockEntry* cancelled = Find(entry.cancels);
        if (cancelled == nullptr) {
            return Refused(QCoreApplication::translate("StockBook", "There is no entry %1.")
                               .arg(entry.cancels));
        }
        if (cancelled->IsCancellation()) {
            return Refused(
                QCoreApplication::translate(
                    "StockBook",
                    "Entry %1 is a cancellation itself; a cancellation is never taken back.")
                    .arg(entry.cancels));
        }
        if (const qint64 by = CancelledBy(entry.cancels); by != 0) {
            return Refused(QCoreApplication::translate("StockBook",
                                                       "Entry %1 is already cancelled by entry %2.")
                               .arg(entry.cancels)
                               .arg(by));
        }
        // An arrival cannot be cancelled while counting departures take from it, because its
        // animals would leave from nothing.
        if (cancelled->IsArrival() && !DeparturesOf(entry.cancels).empty()) {
            return Refused(
                QCoreApplication::translate(
                    "StockBook",
                    "Animals of entry %1 have left with entry %2: cancel that departure first.")
                    .arg(entry.cancels)
                    .arg(DeparturesOf(entry.cancels).front().departure));
        }
        return {};
    }
    if (!entry.day.isValid()) {
        return Refused(QCoreApplication::translate("StockBook", "The entry has no valid day."));
    }
    if (entry.species.trimmed().isEmpty()) {
        return Refused(QCoreApplication::translate("StockBook", "The entry names no species."));
    }
    if (!ValidCount(entry.count)) {
        return Refused(QCoreApplication::translate("StockBook", "The entry holds no animals."));
    }
    // Arrivals need nothing more. Departures go on to have their takes checked one by one, then in
    // total.
    if (!entry.IsDeparture()) {
        return {};
    }
    std::vector<qint64> named;
    for (const Take& take : entry.takes) {
        if (std::find(named.begin(), named.end(), take.arrival) != named.end()) {
            return Refused(QCoreApplication::translate("StockBook", "Entry %1 is chosen twice.")
                               .arg(take.arrival));
        }
        named.push_back(take.arrival);
        const StockEntry* arrival = Find(take.arrival);
        if (arrival == nullptr || !arrival->IsArrival()) {
            return Refused(QCoreApplication::translate("StockBook", "Entry %1 is no arrival.")
                               .arg(take.arrival));
        }
        if (!Counts(*arrival)) {
            return Refused(QCoreApplication::translate("StockBook", "Entry %1 is cancelled.")
                               .arg(take.arrival));
        }
        if (SpeciesKey(arrival->species) != SpeciesKey(entry.species)) {
            return Refused(QCoreApplication::translate("StockBook", "Entry %1 holds %2, not %3.")
                               .arg(take.arrival)
                               .arg(arrival->species, entry.species));
        }
        // A take from an arrival dated after the departure day is refused; an arrival on the same
        // day passes.
        if (arrival->day > entry.day) {
            return Refused(QCoreApplication::translate(
                               "StockBook", "The animals of entry %1 arrived only after this day.")
                               .arg(take.arrival));
        }
        // The take must hold animals, none negative, and fit within what the arrival still has.
        if (take.count.AnyNegative() || take.count.IsZero() ||
            Smaller(take.count, Remaining(take.arrival)) != take.count) {
            return Refused(QCoreApplication::translate("StockBook", "Entry %1 holds %2 only.")
                               .arg(take.arrival)
                               .arg(Remaining(take.arrival).Code()));
        }
    }
    return CheckTakes(entry);
}

// The first pass names each species; the second applies the counting entries in day order.
// belowZero records each entry after which some sex is negative, for example a departure dated
// before its arrival. Cancellations never count, so every counting non-arrival is a departure and
// is subtracted.
std::vector<SpeciesStock> StockLedger::Stock() const {
    // By species key; std::map keeps them by name.
    std::map<QString, SpeciesStock> stocks;
    std::vector<const StockEntry*> counted;
    counted.reserve(m_entries.size());
    for (const StockEntry& entry : m_entries) {
        if (Counts(entry)) {
            counted.push_back(&entry);
            // Named as its first entry spells it.
            SpeciesStock& stock = stocks[SpeciesKey(entry.species)];
            if (stock.species.isEmpty()) {
                stock.species = entry.species.trimmed();
            }
            if (stock.commonName.isEmpty()) {
                stock.commonName = entry.commonName.trimmed();
            }
        }
    }
    std::stable_sort(counted.begin(), counted.end(),
                     [](const StockEntry* a, const StockEntry* b) { return Earlier(*a, *b); });
    for (const StockEntry* entry : counted) {
        SpeciesStock& stock = stocks[SpeciesKey(entry->species)];
        if (entry->IsArrival()) {
            stock.count += entry->count;
        } else {
            stock.count -= entry->count;
        }
        if (!stock.lastChange.isValid() || entry->day > stock.lastChange) {
            stock.lastChange = entry->day;
        }
        if (stock.count.AnyNegative()) {
            stock.belowZero.push_back(entry->number);
        }
    }
    std::vector<SpeciesStock> result;
    result.reserve(stocks.size());
    for (auto& [key, stock] : stocks) {
        result.push_back(std::move(stock));
    }
    return result;
}

QStringList StockLedger::Species() const {
    // emplace keeps the first spelling seen for a key. The list is ordered by key and also
    // includes species of cancelled entries.
    std::map<QString, QString> names;
    for (const StockEntry& entry : m_entries) {
        const QString species = entry.species.trimmed();
        if (!species.isEmpty()) {
            names.emplace(SpeciesKey(species), species);
        }
    }
    QStringList result;
    for (const auto& [key, name] : names) {
        result.append(name);
    }
    return result;
}

QString StockLedger::SpeciesKey(const QString& species) {
    // Runs of whitespace collapse and case folds, so "Testudo  hermanni" and "testudo hermanni"
    // share a key.
    return species.simplified().toCaseFolded();
}
