#include "stockbook/StockChain.h"

#include <QCoreApplication>
#include <QCryptographicHash>

namespace StockChain {

namespace {

void append(QByteArray& bytes, const QByteArray& field) {
    bytes += QByteArray::number(field.size());
    bytes += ':';
    bytes += field;
    bytes += ';';
}

void append(QByteArray& bytes, const QString& field) {
    append(bytes, field.toUtf8());
}

void append(QByteArray& bytes, qint64 number) {
    append(bytes, QByteArray::number(number));
}

void append(QByteArray& bytes, const SexCount& count) {
    append(bytes, count.males);
    append(bytes, count.females);
    append(bytes, count.unknown);
}

} // namespace

QByteArray StartHash() {
    return QByteArray(64, '0');
}

QByteArray Content(const StockEntry& entry) {
    QByteArray bytes;
    bytes.reserve(256);
    append(bytes, QByteArrayLiteral("tesselo-stock-book-1"));
    append(bytes, entry.number);
    append(bytes, KindKey(entry.kind));
    append(bytes, entry.day.toString(Qt::ISODate));
    append(bytes, entry.recordedAt);
    append(bytes, entry.species);
    append(bytes, entry.commonName);
    append(bytes, entry.count);
    append(bytes, entry.marking);
    append(bytes, entry.papers);
    append(bytes, entry.partyName);
    append(bytes, entry.partyAddress);
    append(bytes, entry.parents);
    append(bytes, entry.remark);
    append(bytes, entry.certificateId);
    append(bytes, entry.cancels);
    append(bytes, static_cast<qint64>(entry.takes.size()));
    for (const Take& take : entry.takes) {
        append(bytes, take.arrival);
        append(bytes, take.count);
    }
    return bytes;
}

QByteArray Hash(const StockEntry& entry, const QByteArray& previousHash) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(previousHash);
    hash.addData(Content(entry));
    return hash.result().toHex();
}

Check Verify(const std::vector<StockEntry>& entries, qint64 headCount, const QByteArray& headHash) {
    Check check;
    check.entries = static_cast<qint64>(entries.size());
    check.lastHash = entries.empty() ? StartHash() : entries.back().hash;
    QByteArray previous = StartHash();
    qint64 expected = 1;
    for (const StockEntry& entry : entries) {
        if (entry.number > expected) {
            return {Check::Result::Removed, expected, check.entries, check.lastHash};
        }
        // A number out of order or twice, or content that does not give its hash.
        if (entry.number < expected || Hash(entry, previous) != entry.hash) {
            return {Check::Result::Changed, entry.number, check.entries, check.lastHash};
        }
        previous = entry.hash;
        ++expected;
    }
    if (headCount > check.entries) {
        return {Check::Result::Removed, check.entries + 1, check.entries, check.lastHash};
    }
    if (headCount < check.entries) {
        // Entries beyond what the book last wrote came from elsewhere.
        return {Check::Result::Changed, headCount + 1, check.entries, check.lastHash};
    }
    if (headHash != previous) {
        // The last entry was replaced by one with a hash of its own making.
        return {Check::Result::Changed, check.entries, check.entries, check.lastHash};
    }
    return check;
}

QString Check::text() const {
    switch (result) {
    case Result::Intact:
        if (entries == 0) {
            return QCoreApplication::translate("StockBook", "Intact: no entries yet.");
        }
        return QCoreApplication::translate("StockBook",
                                           "Intact: entries 1 to %1, none changed or removed.")
            .arg(entries);
    case Result::Changed:
        return QCoreApplication::translate("StockBook", "Entry %1 was changed outside Tesselo.")
            .arg(entry);
    case Result::Removed:
        return QCoreApplication::translate("StockBook", "Entry %1 was removed outside Tesselo.")
            .arg(entry);
    }
    return {};
}

} // namespace StockChain
