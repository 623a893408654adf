/*
 * Builds stock books for the ledger tests from a short text script and renumbers and rehashes
 * entry lists. Run turns each script step into a StockEntry, lets a StockLedger over the entries
 * accepted so far give the next number, the first-in-first-out takes and the acceptance check, and
 * links every accepted entry to the previous entry's hash. Chained rebuilds the numbers and hashes
 * of a whole list from the start, which the tests use to write a book again as the program would.
 */
#include "BookScript.h"

#include "stockbook/StockChain.h"

#include <QStringList>

// Reads a "males,females,unknown" code; missing or non-numeric parts give 0, so "2,1" is 2 males,
// 1 female and 0 of unknown sex.
SexCount CountOf(const QString& code) {
    const QStringList parts = code.split(QLatin1Char(','));
    SexCount count;
    count.males = parts.value(0).toLongLong();
    count.females = parts.value(1).toLongLong();
    count.unknown = parts.value(2).toLongLong();
    return count;
}

BookScript BookScript::Run(const QString& script) {
    BookScript book;
    // Empty steps such as one after a trailing ";" are skipped, and simplified() collapses runs of
    // blanks so words split cleanly on single spaces.
    for (const QString& line : script.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList words = line.simplified().split(QLatin1Char(' '));
        // The ledger is built again for every step, so its numbering and checks include every
        // entry accepted before this one.
        const StockLedger ledger(book.entries);
        StockEntry entry;
        entry.number = ledger.NextNumber();
        entry.day = QDate::fromString(words.value(1), Qt::ISODate);
        if (words.value(0) == QLatin1String("x")) {
            entry.kind = EntryKind::Cancellation;
            entry.cancels = words.value(2).toLongLong();
            // A cancellation takes its species from the entry it cancels when that entry exists;
            // otherwise the species stays empty and the check below decides.
            if (const StockEntry* cancelled = ledger.Find(entry.cancels)) {
                entry.species = cancelled->species;
            }
        } else {
            entry.species = words.value(2).replace(QLatin1Char('_'), QLatin1Char(' '));
            entry.count = CountOf(words.value(3));
            if (words.value(0) == QLatin1String("+")) {
                entry.kind = EntryKind::Acquired;
                if (words.size() > 4) {
                    // A fifth word may change the kind by key; if the key is not known the kind
                    // stays Acquired, since the result of KindFromKey is not used.
                    KindFromKey(words.value(4), entry.kind);
                }
            } else {
                entry.kind = EntryKind::Sold;
                if (words.size() > 4) {
                    for (qsizetype i = 4; i < words.size(); ++i) {
                        // "@2:1,0" loses its "@" and gives arrival 2 and the count 1,0; every word
                        // from the fifth on is one such choice.
                        const QStringList take = words[i].mid(1).split(QLatin1Char(':'));
                        entry.takes.push_back({take.value(0).toLongLong(), CountOf(take.value(1))});
                    }
                } else {
                    // Without chosen arrivals the ledger offers takes oldest first, limited to
                    // arrivals on or before the departure's day.
                    entry.takes = ledger.FirstInFirstOut(entry.species, entry.count, entry.day);
                }
            }
        }
        // The same check the book runs on a new entry; an empty reason means accepted, otherwise
        // the step is dropped and the script stops with the entries accepted so far.
        book.refused = ledger.CheckNew(entry).Reason();
        if (!book.refused.isEmpty()) {
            break;
        }
        // The first entry hashes onto the chain's start value and each later one onto the previous
        // entry's hash, so changing any entry changes every hash after it.
        entry.hash = stock_chain::Hash(entry, book.entries.empty() ? stock_chain::StartHash()
                                                                   : book.entries.back().hash);
        book.entries.push_back(entry);
    }
    return book;
}

// Numbers the entries 1, 2, 3 in their list order and rehashes each onto the one before, whatever
// their old numbers and hashes were.
std::vector<StockEntry> Chained(std::vector<StockEntry> entries) {
    QByteArray previous = stock_chain::StartHash();
    qint64 number = 0;
    for (StockEntry& entry : entries) {
        entry.number = ++number;
        entry.hash = stock_chain::Hash(entry, previous);
        previous = entry.hash;
    }
    return entries;
}
