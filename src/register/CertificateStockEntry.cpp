/*
 * Turns a register certificate into a stock-book entry and writes it through the store.
 * StockEntryFor fills the entry from the register fields, reading the sender's name and address
 * from the record for a received certificate. StockBookRecorder reads where the book ends once in
 * Open. Record then builds each entry, works out a departure's takes from the entries of its
 * species, appends the entry and adds it to its species cache, so a later departure in the same
 * run sees it.
 */
#include "register/CertificateStockEntry.h"

#include "record/TemplateFiles.h"
#include "stockbook/EntryTexts.h"
#include "stockbook/StockLedger.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

StockEntry StockEntryFor(const RegisterEntry& certificate) {
    StockEntry entry;
    entry.kind = EntryKind::CertificateIssued;
    // The day is the first ten characters of issuedAt, its date part; certificateOf falls back to
    // the same date part when the certificate's own date is blank.
    entry.day = QDate::fromString(certificate.issuedAt.left(10), Qt::ISODate);
    entry.recordedAt = certificate.issuedAt;
    entry.species = certificate.species;
    entry.commonName = certificate.commonName;
    entry.count = {certificate.males, certificate.females, certificate.unknown};
    entry.marking = certificate.individualNo;
    entry.papers = certificate.documentNo.trimmed();
    entry.certificateOf = entry_texts::CertificateDay(
        certificate.date.trimmed().isEmpty() ? certificate.issuedAt.left(10) : certificate.date);
    entry.certificateId = certificate.certificateId;
    if (certificate.direction == Direction::Received) {
        // An arrival from the certificate's previous owner, whose address the
        // record holds.
        entry.kind = EntryKind::CertificateReceived;
        entry.partyName = certificate.sender;
        // When the record cannot be read, the entry keeps the sender as party and has no address.
        const TemplateLoadResult read = ReadTemplateText(certificate.record, certificate.file);
        if (read.outcome.status == TemplateStatus::Done) {
            const NameAndAddress& sender = read.record.previousOwner;
            if (entry.partyName.trimmed().isEmpty()) {
                entry.partyName = sender.name.Text().trimmed();
            }
            QStringList lines;
            // Blank lines are dropped and the rest are trimmed and joined with line breaks, so two
            // filled lines of four give a two-line address.
            for (const QString& line : {sender.line1.Text(), sender.line2.Text(),
                                        sender.line3.Text(), sender.line4.Text()}) {
                if (!line.trimmed().isEmpty()) {
                    lines.append(line.trimmed());
                }
            }
            entry.partyAddress = lines.join(QLatin1Char('\n'));
        }
        return entry;
    }
    entry.partyName = certificate.newOwner;
    entry.partyAddress = certificate.newOwnerAddress;
    return entry;
}

StockBookRecorder::StockBookRecorder(const QSqlDatabase& db, const stock_book_store::End& end)
    : m_db(db), m_end(end) {}

Result<StockBookRecorder> StockBookRecorder::Open(const QSqlDatabase& db) {
    // A copy, because ReadEnd takes a non-const connection while Open receives a const one.
    QSqlDatabase connection = db;
    const Result<stock_book_store::End> end = stock_book_store::ReadEnd(connection);
    if (!end.Done()) {
        return end.Problem();
    }
    return StockBookRecorder(db, end.Value());
}

namespace {

// The takes of a departure of count animals of species on day, first from
// arrival as far as it holds them, then first in, first out.
std::vector<Take> TakesFrom(const StockLedger& ledger, qint64 arrival, const QString& species,
                            const SexCount& count, const QDate& day) {
    // Falls back to plain first in, first out when the arrival is unknown, not an arrival,
    // cancelled, of another species by SpeciesKey, or dated after the departure.
    const StockEntry* from = ledger.Find(arrival);
    if (from == nullptr || !from->IsArrival() || ledger.CancelledBy(arrival) != 0 ||
        StockLedger::SpeciesKey(from->species) != StockLedger::SpeciesKey(species) ||
        from->day > day) {
        return ledger.FirstInFirstOut(species, count, day);
    }
    const SexCount held = ledger.Remaining(arrival);
    // Each sex is clamped to what the arrival still holds, never below zero: 3 males and 2 females
    // against 1 male and 5 females held give first 1 male and 2 females, leaving rest at 2 males.
    const SexCount first{std::clamp<qint64>(count.males, 0, std::max<qint64>(held.males, 0)),
                         std::clamp<qint64>(count.females, 0, std::max<qint64>(held.females, 0)),
                         std::clamp<qint64>(count.unknown, 0, std::max<qint64>(held.unknown, 0))};
    if (first.males + first.females + first.unknown == 0) {
        return ledger.FirstInFirstOut(species, count, day);
    }
    std::vector<Take> takes{{arrival, first}};
    const SexCount rest = count - first;
    if (rest.males + rest.females + rest.unknown > 0) {
        // What the arrival gave is gone before the rest is looked for.
        StockEntry taken;
        taken.kind = EntryKind::GivenAway;
        taken.day = day;
        taken.species = species;
        taken.count = first;
        taken.takes = takes;
        // The ledger gets a made-up departure of first from the arrival, so first in, first out
        // cannot take those same animals again.
        for (const Take& take : ledger.With(taken).FirstInFirstOut(species, rest, day)) {
            takes.push_back(take);
        }
    }
    return takes;
}

} // namespace

Outcome StockBookRecorder::Record(const RegisterEntry& certificate, qint64 fromArrival) {
    StockEntry entry = StockEntryFor(certificate);
    const QString key = StockLedger::SpeciesKey(entry.species);
    // Only departures need the species' entries; each species is read from the store once, then
    // served from m_species.
    auto species = m_species.find(key);
    if (entry.IsDeparture()) {
        if (species == m_species.end()) {
            Result<stock_book_store::Book> read = stock_book_store::ReadForTakes(m_db, key);
            if (!read.Done()) {
                return read.Problem();
            }
            species = m_species.emplace(key, std::move(read.Value().entries)).first;
        }
        const StockLedger ledger(species->second);
        entry.takes = fromArrival > 0
                          ? TakesFrom(ledger, fromArrival, entry.species, entry.count, entry.day)
                          : ledger.FirstInFirstOut(entry.species, entry.count, entry.day);
    }
    // No check against the book: the certificate was issued, and the book
    // says so. A stock it takes below zero shows in the stock view.
    if (Outcome appended = stock_book_store::Append(m_db, m_end, entry, certificate.id);
        !appended.Done()) {
        return appended;
    }
    // Only a species already cached is updated, so the next departure through this recorder counts
    // this entry.
    if (species != m_species.end()) {
        species->second.push_back(std::move(entry));
    }
    return {};
}
