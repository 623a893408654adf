#pragma once

#include "stockbook/SexCount.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <vector>

// What an entry of the stock book records.
enum class EntryKind {
    // Arrivals.
    OwnBreeding,          // hatched or born in the keeper's own collection
    Acquired,             // bought or received with papers
    HeldBeforeProtection, // held since before the species was protected
    CertificateReceived,  // received with a Tesselo certificate
    // Departures.
    GivenAway,
    Sold,
    Died,
    EscapedOrStolen,
    CertificateIssued, // passed on with a certificate issued by Tesselo
    // Neither: takes back an earlier entry.
    Cancellation,
};

bool IsArrival(EntryKind kind);
bool IsDeparture(EntryKind kind);
// Whether the animals went to someone (whose name and address the book then holds).
bool HasRecipient(EntryKind kind);

// The kind as stored: a fixed English key that never changes with the language.
QString KindKey(EntryKind kind);
// The kind of a stored key; false when the key is unknown.
bool KindFromKey(const QString& key, EntryKind& kind);
// The kind in words of the interface language.
QString KindName(EntryKind kind);

// Animals a departure takes from one arrival.
struct Take {
    qint64 arrival = 0; // the arrival's running number
    SexCount count;
    bool operator==(const Take&) const = default;
};

// One entry of the stock book, with the columns of the official model: the
// running number, the day of arrival or departure, the animals (species,
// number by sex, marking and papers), the other party (supplier or source of
// an arrival, recipient of a departure) and, for a departure, the arrivals
// whose animals leave. Entries are never changed once written: a mistake is
// taken back by a cancellation naming the entry it cancels.
struct StockEntry {
    qint64 number = 0; // running number, from 1, given when the entry is written
    EntryKind kind = EntryKind::Acquired;
    QDate day;          // of the arrival, departure or cancellation
    QString recordedAt; // when it was written, "yyyy-MM-ddTHH:mm:ss"
    QString species;    // scientific name
    QString commonName;
    SexCount count;
    QString marking;      // individual marking (ring, chip, photo ...)
    QString papers;       // document, permit and certificate numbers
    QString partyName;    // supplier, source or recipient
    QString partyAddress; // its address lines, one a line
    QString parents;      // own breeding: the parents' stock-book numbers
    QString remark;
    QString certificateId;   // the certificate's UUID, for certificate entries
    qint64 cancels = 0;      // a cancellation: the running number it cancels
    std::vector<Take> takes; // a departure: the arrivals its animals come from

    // What Tesselo itself says of an entry is kept as data and worded when
    // the entry is shown or printed (see EntryTexts.h), so that a German
    // book never holds an English sentence written on an English day.
    QString certificateOf;     // a certificate's entry: the day its paper names
    qint64 writtenAgainAs = 0; // a cancellation: the entry that writes the cancelled one again
    // A certificate's entry: the SHA-256 (hex) of the certificate's row in
    // the register, so that a row changed afterwards breaks the chain's word.
    QByteArray rowHash;
    // 1: written before the three fields above were part of the chain; their
    // texts are then in papers and remark, and a row hash is given afterwards.
    int format = CurrentFormat;
    static constexpr int CurrentFormat = 2;

    QByteArray hash; // SHA-256 (hex) of the content together with the previous hash

    bool IsArrival() const { return ::IsArrival(kind); }
    bool IsDeparture() const { return ::IsDeparture(kind); }
    bool IsCancellation() const { return kind == EntryKind::Cancellation; }
};
