#pragma once

#include "stockbook/StockEntry.h"

#include <QByteArray>
#include <QDate>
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

// One thing the check found wrong.
struct Finding {
    enum class Kind {
        Changed,  // entry does not give its hash (or was written outside Tesselo)
        Removed,  // entries entry..last are missing between two others
        Inserted, // entry stands where no entry was written, or twice
        EndCut,   // entries entry..last, the end of the book, are missing
        // A certificate's row in the register, against the hash its entry carries:
        CertificateChanged, // the row differs
        CertificateAdded,   // a row no entry was written for
        CertificateRemoved, // the row of an entry is gone
        GuardsRemoved,      // the triggers that refuse changes were dropped, and put back
    };
    Finding() = default;
    Finding(Kind found, qint64 first, qint64 lastOfRange)
        : kind(found), entry(first), last(lastOfRange) {}

    Kind kind = Kind::Changed;
    qint64 entry = 0;
    qint64 last = 0; // the last entry of a range; equal to entry for one
    // A certificate's finding: the day and the other keeper of its entry
    // (the recipient, or the sender of a received one). GuardsRemoved: the
    // day they were put back.
    QDate day;
    QString party;
    bool received = false;

    bool operator==(const Finding&) const = default;
    // The finding in words of the interface language.
    QString Text() const;

private:
    QString CertificateText() const;
};

// What the check found: every entry changed, removed or inserted, and
// whether the end of the book was cut.
struct Check {
    std::vector<Finding> findings;
    qint64 entries = 0;  // how many entries the book holds
    QByteArray lastHash; // the last entry's stored hash (StartHash() when empty)

    bool Intact() const { return findings.empty(); }
    // The result in words of the interface language: every finding, one
    // sentence each.
    QString Text() const;
};

// Checks entries, which are in running-number order, against their hashes,
// and goes on after a finding so that every one is named. headCount and
// headHash are what the book recorded when it last wrote an entry (0 and
// StartHash() for a new book): they show entries removed from the end, which
// the chain alone cannot. The entry after a removed one cannot be checked
// (the hash it was made from is gone) and is taken as written.
Check Verify(const std::vector<StockEntry>& entries, qint64 headCount, const QByteArray& headHash);

// What comparing the book with a printed copy found: the printed book
// carries the hash of its last entry, which only a book unchanged up to that
// entry still has.
struct PaperCheck {
    enum class Result {
        Unchanged, // the entry with the hash and every one before it as printed
        NotFound,  // no entry has the hash: the book was changed after it was printed
        Changed,   // the entry is there, but the chain up to it is broken
    };
    Result result = Result::NotFound;
    qint64 entry = 0; // Unchanged: the entry with the hash; Changed: the first that differs

    bool Unchanged() const { return result == Result::Unchanged; }
    // The result in words of the interface language.
    QString Text() const;
};

// Compares entries (in running-number order) with a printed book whose last
// hash was printedHash (64 hex digits, either case).
PaperCheck CheckAgainst(const std::vector<StockEntry>& entries, const QByteArray& printedHash);

} // namespace stock_chain
