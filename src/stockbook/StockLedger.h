#pragma once

#include "platform/Outcome.h"
#include "stockbook/StockEntry.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

// What the book holds of one species now.
struct SpeciesStock {
    QString species;
    QString commonName;
    SexCount count; // arrivals minus departures
    QDate lastChange;
    // Entries after which a count of the species stood below zero, in the
    // order of their days: the book misses an arrival, or holds a departure
    // too many. Such a species is shown as faulty, never left out.
    std::vector<qint64> belowZero;
};

// Animals that left an arrival with one departure.
struct Departed {
    qint64 departure = 0;
    SexCount count;
};

// The stock book's entries read as a whole: which entries are cancelled,
// what each arrival still holds, where its animals went, and the stock per
// species. Entries count from their day on, in the order of their days (a
// later running number on the same day comes later); a cancelled entry and
// a cancellation count for nothing.
class StockLedger {
public:
    StockLedger() = default;
    // entries in running-number order, as the book holds them.
    explicit StockLedger(std::vector<StockEntry> entries);

    const std::vector<StockEntry>& Entries() const { return m_entries; }
    const StockEntry* Find(qint64 number) const;
    // The running number the next entry gets.
    qint64 NextNumber() const;

    // The cancellation that cancels number, or 0.
    qint64 CancelledBy(qint64 number) const;
    // Whether entry changes the stock: an arrival or departure not cancelled.
    bool Counts(const StockEntry& entry) const;

    // What arrival still holds after the departures tied to it.
    SexCount Remaining(qint64 arrival) const;
    // The departures tied to arrival, in running-number order.
    std::vector<Departed> DeparturesOf(qint64 arrival) const;

    // The arrivals of species a departure on day may take animals from,
    // oldest first: not cancelled, of that day or earlier, with animals left.
    std::vector<const StockEntry*> OpenArrivals(const QString& species, const QDate& day) const;

    // The arrivals a departure of count animals of species on day would take
    // from, first in first out: the oldest arrival with animals of a sex left
    // gives them first. Takes less than count when the stock holds less.
    std::vector<Take> FirstInFirstOut(const QString& species, const SexCount& count,
                                      const QDate& day) const;

    // Whether entry can be added to the book as it is; when not, why.
    Outcome CheckNew(const StockEntry& entry) const;
    // Whether the arrivals a departure takes from add up; when not, why. In
    // each sex the arrivals chosen give every animal that leaves, or, when
    // the open arrivals hold fewer, all they hold.
    Outcome CheckTakes(const StockEntry& departure) const;

    // The book with entry added as its next entry: a choice seen before it
    // is written.
    StockLedger With(StockEntry entry) const;

    // The stock per species, by species name.
    std::vector<SpeciesStock> Stock() const;
    // The species the book names, each once, by name.
    QStringList Species() const;

    // The key under which species of any spelling count together.
    static QString SpeciesKey(const QString& species);

private:
    std::vector<StockEntry> m_entries;
    QHash<qint64, qsizetype> m_index;                // running number -> position
    QHash<qint64, qint64> m_cancelledBy;             // running number -> cancellation
    QHash<qint64, std::vector<Departed>> m_departed; // arrival -> departures
};
