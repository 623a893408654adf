#pragma once

#include "stockbook/StockEntry.h"

#include <QByteArray>
#include <QString>

#include <vector>

// The stock book's hash chain. Each entry carries the SHA-256 of its content
// together with the previous entry's hash, so that an entry changed or
// removed afterwards (say, with an SQLite tool) breaks the chain from there
// on. This shows a change; it cannot stop one.
namespace stock_chain {

// The hash before the first entry.
QByteArray StartHash();

// Every field of entry except its hash, in a fixed order, each with its
// length in front so that no two different entries give the same bytes.
QByteArray Content(const StockEntry& entry);

// SHA-256 (64 hex digits) of previousHash followed by entry's content.
QByteArray Hash(const StockEntry& entry, const QByteArray& previousHash);

// What the check found.
struct Check {
    enum class Result {
        Intact,  // every entry as written
        Changed, // entry was changed (or written outside Tesselo)
        Removed, // entry is missing
    };
    Result result = Result::Intact;
    qint64 entry = 0;    // the first entry changed or removed
    qint64 entries = 0;  // how many entries the book holds
    QByteArray lastHash; // the last entry's stored hash (StartHash() when empty)

    bool Intact() const { return result == Result::Intact; }
    // The result in words of the interface language.
    QString Text() const;
};

// Checks entries, which are in running-number order, against their hashes.
// headCount and headHash are what the book recorded when it last wrote an
// entry (0 and StartHash() for a new book): they show entries removed from
// the end, which the chain alone cannot.
Check Verify(const std::vector<StockEntry>& entries, qint64 headCount, const QByteArray& headHash);

} // namespace stock_chain
