/*
 * Turns the ledger's entries into the book's sections. BookSections groups the entries by the
 * ledger's species key, sorts each group by day and then by number, and runs the stock through
 * every entry from the first. It turns the entries inside the period into rows with RowOf. RowOf
 * fills the columns according to the entry's kind: cancellations, arrivals with their later
 * departures, and departures with the arrivals they draw from. It shares its party and animal
 * texts with JoinedAddress, Destination and AnimalLines. Entries before the period only move the
 * opening stock, and the first entry after the period ends its section.
 */
#include "stockbook/BookSections.h"

#include "stockbook/EntryTexts.h"

#include <QCoreApplication>

#include <algorithm>
#include <map>

namespace {

// The trimmed name comes first, then each non-blank address line, trimmed, all joined with ", ".
// removeAll drops an empty name, so a party with no name does not start with a comma. For example,
// "Zoo A" with the address "Street 1\n\nTown" gives "Zoo A, Street 1, Town".
QString JoinedAddress(const StockEntry& entry) {
    QStringList parts{entry.partyName.trimmed()};
    for (const QString& line : entry.partyAddress.split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty()) {
            parts.append(line.trimmed());
        }
    }
    parts.removeAll(QString());
    return parts.join(QStringLiteral(", "));
}

// Where the animals of a departure went, on one line.
QString Destination(const StockEntry& departure) {
    const QString party = JoinedAddress(departure);
    // The party is used only for kinds that have a recipient and only when a name or an address
    // line is present; otherwise the kind's name stands.
    if (HasRecipient(departure.kind) && !party.isEmpty()) {
        return party;
    }
    return KindName(departure.kind);
}

// The first line is the species alone, or "species – common name". The count line always follows,
// while the marking, papers and remark lines appear only when they are not empty.
QStringList AnimalLines(const StockEntry& entry) {
    QStringList lines;
    lines.append(entry.commonName.trimmed().isEmpty()
                     ? entry.species.trimmed()
                     : entry.species.trimmed() + QStringLiteral(" – ") +
                           entry.commonName.trimmed());
    lines.append(
        QCoreApplication::translate("StockBook", "Number (m,f,u): %1").arg(entry.count.Code()));
    if (!entry.marking.trimmed().isEmpty()) {
        lines.append(
            QCoreApplication::translate("StockBook", "Marking: %1").arg(entry.marking.trimmed()));
    }
    if (const QString papers = entry_texts::Papers(entry); !papers.isEmpty()) {
        lines.append(QCoreApplication::translate("StockBook", "Papers: %1").arg(papers));
    }
    if (const QString remark = entry_texts::Remark(entry); !remark.isEmpty()) {
        lines.append(QCoreApplication::translate("StockBook", "Remark: %1").arg(remark));
    }
    return lines;
}

BookRow RowOf(const StockLedger& ledger, const StockEntry& entry) {
    BookRow row;
    row.number = entry.number;
    row.kind = entry.kind;
    row.cancelledBy = ledger.CancelledBy(entry.number);
    // A cancellation shows only what it cancels, its species and its remark. It fills no days,
    // source or recipients.
    if (entry.IsCancellation()) {
        row.animals.append(
            QCoreApplication::translate("StockBook", "Cancels entry %1").arg(entry.cancels));
        row.animals.append(entry.species.trimmed());
        if (const QString remark = entry_texts::Remark(entry); !remark.isEmpty()) {
            row.animals.append(QCoreApplication::translate("StockBook", "Remark: %1").arg(remark));
        }
        return row;
    }
    row.animals = AnimalLines(entry);
    // The cancelled-by line is put first so that it leads the animals column.
    if (row.cancelledBy != 0) {
        row.animals.prepend(
            QCoreApplication::translate("StockBook", "Cancelled by entry %1").arg(row.cancelledBy));
    }
    if (entry.IsArrival()) {
        row.arrivalDay = DayText(entry.day);
        row.source.append(KindName(entry.kind));
        if (!entry.partyName.trimmed().isEmpty()) {
            row.source.append(entry.partyName.trimmed());
        }
        for (const QString& line : entry.partyAddress.split(QLatin1Char('\n'))) {
            if (!line.trimmed().isEmpty()) {
                row.source.append(line.trimmed());
            }
        }
        if (!entry.parents.trimmed().isEmpty()) {
            row.source.append(QCoreApplication::translate("StockBook", "Parents: %1")
                                  .arg(entry.parents.trimmed()));
        }
        // A departure number that the ledger cannot find is skipped entirely, so departureDays and
        // recipients keep one line each per departure and stay paired.
        for (const Departed& departed : ledger.DeparturesOf(entry.number)) {
            const StockEntry* departure = ledger.Find(departed.departure);
            if (departure == nullptr) {
                continue;
            }
            row.departureDays.append(DayText(departure->day));
            // All animals of the row left at once: the departure alone;
            // otherwise the number that left with it.
            const QString where =
                Destination(*departure) + QStringLiteral(" (") +
                QCoreApplication::translate("StockBook", "entry %1").arg(departure->number) +
                QLatin1Char(')');
            // For example, for an arrival of 1,1, a departure that took 1,0 reads "1,0:
            // <destination> (entry 9)", while one that took all 1,1 shows no count.
            row.recipients.append(departed.count == entry.count
                                      ? where
                                      : departed.count.Code() + QStringLiteral(": ") + where);
        }
        return row;
    }
    // A departure.
    SexCount tied;
    // Each take names the arrival it draws from, and tied sums the takes so that any untied
    // remainder can be shown.
    for (const Take& take : entry.takes) {
        row.source.append(QCoreApplication::translate("StockBook", "From entry %1: %2")
                              .arg(take.arrival)
                              .arg(take.count.Code()));
        tied += take.count;
    }
    // For example, a departure of 2,1 with takes summing to 1,1 adds "Not tied to an arrival:
    // 1,0".
    if (tied != entry.count) {
        row.source.append(QCoreApplication::translate("StockBook", "Not tied to an arrival: %1")
                              .arg((entry.count - tied).Code()));
    }
    row.departureDays.append(DayText(entry.day));
    // Unlike Destination, the departure's own row keeps the kind's name in front of the party.
    row.recipients.append(HasRecipient(entry.kind) && !JoinedAddress(entry).isEmpty()
                              ? KindName(entry.kind) + QStringLiteral(": ") + JoinedAddress(entry)
                              : KindName(entry.kind));
    return row;
}

// Entries of the same day are ordered by their numbers, so the running stock follows the order in
// which they were entered.
bool Earlier(const StockEntry* a, const StockEntry* b) {
    return a->day != b->day ? a->day < b->day : a->number < b->number;
}

} // namespace

std::vector<BookSection> BookSections(const StockLedger& ledger, const BookPeriod& period) {
    // Entries whose species give the same key share one section, and the map yields the sections
    // in ascending key order.
    std::map<QString, std::vector<const StockEntry*>> bySpecies;
    for (const StockEntry& entry : ledger.Entries()) {
        bySpecies[StockLedger::SpeciesKey(entry.species)].push_back(&entry);
    }
    std::vector<BookSection> sections;
    for (auto& [key, entries] : bySpecies) {
        BookSection section;
        // Named as its first entry spells it.
        for (const StockEntry* entry : entries) {
            // This loop runs before the sort, so "first" means first in ledger order. An entry
            // with a blank name passes the choice on to the next entry.
            if (section.species.isEmpty()) {
                section.species = entry->species.trimmed();
            }
            if (section.commonName.isEmpty()) {
                section.commonName = entry->commonName.trimmed();
            }
        }
        // The stable sort keeps the ledger order for entries that Earlier ranks equal.
        std::stable_sort(entries.begin(), entries.end(), Earlier);
        SexCount stock;
        for (const StockEntry* entry : entries) {
            // The stock moves before the period checks, so every entry the ledger counts, even one
            // before the period, is included, and each row's stock already includes its own entry.
            // An entry the ledger does not count still gets a row, but it leaves the stock
            // unchanged.
            if (ledger.Counts(*entry)) {
                if (entry->IsArrival()) {
                    stock += entry->count;
                } else if (entry->IsDeparture()) {
                    stock -= entry->count;
                }
            }
            // For example, with the period Year 2024, an entry of 2023-05-01 only sets the opening
            // stock. An entry of 2025-01-02 breaks the loop, because every later entry is sorted
            // after it. When the start is open, Before is never true and the opening stays zero.
            if (period.Before(entry->day)) {
                section.opening = stock;
                continue;
            }
            if (!period.Contains(entry->day)) {
                break;
            }
            BookRow row = RowOf(ledger, *entry);
            row.stock = stock;
            row.belowZero = stock.AnyNegative();
            section.rows.push_back(std::move(row));
        }
        // The closing stock is the last row's stock. A species with entries only outside the
        // period gets no section, even if its opening stock is not zero.
        if (!section.rows.empty()) {
            section.closing = section.rows.back().stock;
            sections.push_back(std::move(section));
        }
    }
    return sections;
}

// The seven headings are in the column order the drawing code indexes, with the running stock
// last.
QStringList BookColumnHeadings() {
    return {
        QCoreApplication::translate("StockBook", "No."),
        QCoreApplication::translate("StockBook", "Day of arrival"),
        QCoreApplication::translate("StockBook",
                                    "Animals: species, number by sex, marking, papers"),
        QCoreApplication::translate("StockBook", "Supplier or other source"),
        QCoreApplication::translate("StockBook", "Day of departure"),
        QCoreApplication::translate("StockBook", "Recipient or kind of departure"),
        QCoreApplication::translate("StockBook", "Stock"),
    };
}
