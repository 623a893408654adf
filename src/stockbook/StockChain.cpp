/*
 * Builds and checks the stock book's hash chain. Each entry's fields are written as
 * length-prefixed bytes, and the SHA-256 of the previous entry's stored hash followed by those
 * bytes becomes the entry's hex hash. Verify walks the entries against the running number and the
 * count and hash the book last recorded, and collects every finding instead of stopping at the
 * first. CheckAgainst re-hashes from entry 1 up to the entry that carries a printed hash. Hasher
 * reuses one hash object and one buffer for all entries of a walk, and every result is worded
 * through QCoreApplication::translate in the "StockBook" context.
 */
#include "stockbook/StockChain.h"

#include "stockbook/BookPeriod.h"

#include <QCoreApplication>
#include <QCryptographicHash>

#include <QStringList>

#include <algorithm>
#include <array>
#include <charconv>

namespace stock_chain {

namespace {

// Each field as its length, ':', its bytes and ';'. Numbers and ASCII text
// are written straight into bytes; a check of thousands of entries would
// otherwise spend its time making small strings.
void AppendField(QByteArray& bytes, const char* data, qsizetype size) {
    // 24 characters hold any 64-bit value in decimal, so to_chars cannot run out of room. For
    // example, size 5 with data "hello" appends "5:hello;".
    std::array<char, 24> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), size);
    bytes.append(digits.data(), written.ptr - digits.data());
    bytes.append(':');
    bytes.append(data, size);
    bytes.append(';');
}

void Append(QByteArray& bytes, const QByteArray& field) {
    AppendField(bytes, field.constData(), field.size());
}

// Non-ASCII text falls back to UTF-8, so the prefix counts bytes, not QChars. The ASCII path below
// gives exactly the bytes the fallback would give ("Bufo" → "4:Bufo;"), so both paths hash alike.
void Append(QByteArray& bytes, const QString& field) {
    const QChar* chars = field.constData();
    const qsizetype size = field.size();
    for (qsizetype i = 0; i < size; ++i) {
        if (chars[i].unicode() >= 0x80) {
            Append(bytes, field.toUtf8());
            return;
        }
    }
    // ASCII: its UTF-8 is one byte a character.
    std::array<char, 24> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), size);
    bytes.append(digits.data(), written.ptr - digits.data());
    bytes.append(':');
    // The buffer is grown once and filled in place, so no temporary QByteArray is made for the
    // text.
    const qsizetype start = bytes.size();
    bytes.resize(start + size);
    char* out = bytes.data() + start;
    for (qsizetype i = 0; i < size; ++i) {
        out[i] = static_cast<char>(chars[i].unicode());
    }
    bytes.append(';');
}

// Numbers are hashed as their decimal text: 42 becomes "2:42;" and -1 becomes "2:-1;".
void Append(QByteArray& bytes, qint64 number) {
    std::array<char, 24> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), number);
    AppendField(bytes, digits.data(), written.ptr - digits.data());
}

// The sexes always go in the same order, males, females, unknown; swapping them would change every
// hash.
void Append(QByteArray& bytes, const SexCount& count) {
    Append(bytes, count.males);
    Append(bytes, count.females);
    Append(bytes, count.unknown);
}

// day as yyyy-MM-dd, as Qt::ISODate writes it.
QString IsoDay(const QDate& day) {
    int year = 0;
    int month = 0;
    int dayOfMonth = 0;
    day.getDate(&year, &month, &dayOfMonth);
    // Only four-digit years take the fast path below. Invalid days and years such as 987 or 12000
    // are written by Qt itself.
    if (!day.isValid() || year < 1000 || year > 9999) {
        return day.toString(Qt::ISODate);
    }
    std::array<char16_t, 10> text{};
    // put writes value's last digits right to left into digits places from at. For example, put(5,
    // 3, 2) writes '0' and '3' at places 5 and 6.
    const auto put = [&text](std::size_t at, int value, int digits) {
        for (int i = digits - 1; i >= 0; --i) {
            text[at + static_cast<std::size_t>(i)] = static_cast<char16_t>(u'0' + value % 10);
            value /= 10;
        }
    };
    put(0, year, 4);
    text[4] = u'-';
    put(5, month, 2);
    text[7] = u'-';
    put(8, dayOfMonth, 2);
    // char16_t and QChar are both single UTF-16 code units, so the array can be read as ten
    // QChars.
    return QString(reinterpret_cast<const QChar*>(text.data()), 10);
}

// The content of entry into bytes, which is emptied first.
void WriteContent(QByteArray& bytes, const StockEntry& entry) {
    // The field order and the format tag are part of every stored hash: reordering, adding or
    // dropping a field breaks all existing chains. Format-1 entries keep their old tag and leave
    // out the last three fields, so their old hashes still verify. The entry's own hash is never
    // part of its content.
    bytes.clear();
    const bool second = entry.format >= 2;
    Append(bytes, second ? QByteArrayLiteral("tesselo-stock-book-2")
                         : QByteArrayLiteral("tesselo-stock-book-1"));
    Append(bytes, entry.number);
    Append(bytes, KindKey(entry.kind));
    Append(bytes, IsoDay(entry.day));
    Append(bytes, entry.recordedAt);
    Append(bytes, entry.species);
    Append(bytes, entry.commonName);
    Append(bytes, entry.count);
    Append(bytes, entry.marking);
    Append(bytes, entry.papers);
    Append(bytes, entry.partyName);
    Append(bytes, entry.partyAddress);
    Append(bytes, entry.parents);
    Append(bytes, entry.remark);
    Append(bytes, entry.certificateId);
    Append(bytes, entry.cancels);
    // The number of takes goes first, so the boundary between the take list and the fields after
    // it cannot shift.
    Append(bytes, static_cast<qint64>(entry.takes.size()));
    for (const Take& take : entry.takes) {
        Append(bytes, take.arrival);
        Append(bytes, take.count);
    }
    if (second) {
        Append(bytes, entry.certificateOf);
        Append(bytes, entry.writtenAgainAs);
        Append(bytes, entry.rowHash);
    }
}

// Hashes entries one after another with one hash and one buffer.
class Hasher {
public:
    // The buffer is reserved once and reused by WriteContent, which clears it for each entry.
    Hasher() { m_content.reserve(1024); }
    QByteArray Hash(const StockEntry& entry, const QByteArray& previousHash) {
        WriteContent(m_content, entry);
        // A reset is needed because one hash object serves many entries; without it, earlier
        // entries would leak into this digest.
        m_hash.reset();
        m_hash.addData(previousHash);
        m_hash.addData(m_content);
        // toHex gives lowercase digits; CheckAgainst lowercases typed hashes to match this.
        return m_hash.result().toHex();
    }

private:
    QCryptographicHash m_hash{QCryptographicHash::Sha256};
    QByteArray m_content;
};

} // namespace

QByteArray StartHash() {
    // 64 '0' characters, as long as a hex digest, stand before entry 1.
    return QByteArray(64, '0');
}

QByteArray Content(const StockEntry& entry) {
    QByteArray bytes;
    WriteContent(bytes, entry);
    return bytes;
}

QByteArray Hash(const StockEntry& entry, const QByteArray& previousHash) {
    // A fresh Hasher is made for each call; loops over many entries keep their own Hasher instead.
    return Hasher().Hash(entry, previousHash);
}

// previous is the last accepted entry's stored hash; previousMade is the hash that entry's content
// actually gives. Entries numbered below expected are reported as inserted and skipped, so the
// chain resumes from the entry before them. An entry after a gap is hashed but never judged
// Changed. check.entries counts every stored entry, including skipped ones.
Check Verify(const std::vector<StockEntry>& entries, qint64 headCount, const QByteArray& headHash) {
    using Kind = Finding::Kind;
    Check check;
    check.entries = static_cast<qint64>(entries.size());
    check.lastHash = entries.empty() ? StartHash() : entries.back().hash;
    QByteArray previous = StartHash();
    // The hash the previous entry's content gives: after an entry whose hash
    // alone was changed, the next one still follows from it.
    QByteArray previousMade = StartHash();
    qint64 expected = 1;
    Hasher hasher;
    for (const StockEntry& entry : entries) {
        if (entry.number < expected) {
            // A number out of order or twice: the chain goes on from the one before.
            check.findings.push_back({Kind::Inserted, entry.number, entry.number});
            continue;
        }
        const bool afterGap = entry.number > expected;
        if (afterGap) {
            // Gap example: headCount 10 and entries 1, 2, 5. At 5, expected is 3, so Removed runs
            // from 3 to min(4, 10) = 4. With headCount 3 instead, Removed is 3..3, and 5 is then
            // Inserted because it lies beyond the head.
            const qint64 lastMissing = std::min(entry.number - 1, std::max(headCount, expected));
            if (expected <= headCount) {
                check.findings.push_back({Kind::Removed, expected, lastMissing});
            }
        }
        // made is computed even when no Changed test follows, so the next entry always has
        // previousMade.
        const QByteArray made = hasher.Hash(entry, previous);
        if (entry.number > headCount) {
            // Beyond what the book last wrote: made elsewhere.
            check.findings.push_back({Kind::Inserted, entry.number, entry.number});
        } else if (!afterGap && made != entry.hash &&
                   (previousMade == previous || hasher.Hash(entry, previousMade) != entry.hash)) {
            check.findings.push_back({Kind::Changed, entry.number, entry.number});
        }
        previousMade = made;
        previous = entry.hash;
        expected = entry.number + 1;
    }
    // lastNumber is the highest number accepted in order. For an empty book it is 0: headCount 0
    // then gives no finding, and headCount 4 gives EndCut 1..4.
    const qint64 lastNumber = expected - 1;
    if (headCount > lastNumber) {
        // Example: the head recorded 10 but the last accepted entry is 7, giving EndCut 8..10.
        check.findings.push_back({Kind::EndCut, lastNumber + 1, headCount});
    } else if (headCount == lastNumber && lastNumber > 0 && headHash != previous) {
        // The last entry was replaced by one with a hash of its own making.
        const Finding replaced{Kind::Changed, lastNumber, lastNumber};
        // This avoids naming the same last entry twice when the loop already reported it Changed.
        if (check.findings.empty() || !(check.findings.back() == replaced)) {
            check.findings.push_back(replaced);
        }
    }
    return check;
}

QString Finding::Text() const {
    switch (kind) {
    case Kind::Changed:
        return QCoreApplication::translate("StockBook", "Entry %1 was changed outside Tesselo.")
            .arg(entry);
    case Kind::Removed:
        // A range (last > entry) takes the plural sentence; a single entry takes the singular one.
        if (last > entry) {
            return QCoreApplication::translate("StockBook",
                                               "Entries %1 to %2 were removed outside Tesselo.")
                .arg(entry)
                .arg(last);
        }
        return QCoreApplication::translate("StockBook", "Entry %1 was removed outside Tesselo.")
            .arg(entry);
    case Kind::Inserted:
        return QCoreApplication::translate("StockBook", "Entry %1 was inserted outside Tesselo.")
            .arg(entry);
    case Kind::CertificateChanged:
    case Kind::CertificateAdded:
    case Kind::CertificateRemoved:
        return CertificateText();
    case Kind::GuardsRemoved:
        return QCoreApplication::translate(
                   "StockBook",
                   "The register's guard against changing entries was removed outside Tesselo "
                   "and put back on %1.")
            .arg(DayText(day));
    case Kind::EndCut:
        if (last > entry) {
            return QCoreApplication::translate(
                       "StockBook",
                       "The end of the book was cut outside Tesselo: entries %1 to %2 are missing.")
                .arg(entry)
                .arg(last);
        }
        return QCoreApplication::translate(
                   "StockBook", "The end of the book was cut outside Tesselo: entry %1 is missing.")
            .arg(entry);
    }
    // This is reached only by a value outside the enumerators.
    return {};
}

QString Finding::CertificateText() const {
    const QString when = DayText(day);
    // An empty party is shown as a dash, so the sentence never reads "from" or "to" followed by
    // nothing.
    const QString who = party.isEmpty() ? QStringLiteral("–") : party;
    // received picks "from" wording (the sender) over "to" wording (the recipient). The default
    // branches cover CertificateRemoved.
    if (received) {
        switch (kind) {
        case Kind::CertificateChanged:
            return QCoreApplication::translate(
                       "StockBook", "Certificate of %1 from %2 was changed outside Tesselo.")
                .arg(when, who);
        case Kind::CertificateAdded:
            return QCoreApplication::translate(
                       "StockBook", "Certificate of %1 from %2 has no entry in the stock book: it "
                                    "was added, or its entry removed, outside Tesselo.")
                .arg(when, who);
        default:
            return QCoreApplication::translate(
                       "StockBook", "Certificate of %1 from %2 was removed outside Tesselo.")
                .arg(when, who);
        }
    }
    switch (kind) {
    case Kind::CertificateChanged:
        return QCoreApplication::translate("StockBook",
                                           "Certificate of %1 to %2 was changed outside Tesselo.")
            .arg(when, who);
    case Kind::CertificateAdded:
        return QCoreApplication::translate(
                   "StockBook", "Certificate of %1 to %2 has no entry in the stock book: it was "
                                "added, or its entry removed, outside Tesselo.")
            .arg(when, who);
    default:
        return QCoreApplication::translate("StockBook",
                                           "Certificate of %1 to %2 was removed outside Tesselo.")
            .arg(when, who);
    }
}

QString Check::Text() const {
    if (findings.empty()) {
        // An intact book names its range as 1 to the number of stored entries.
        if (entries == 0) {
            return QCoreApplication::translate("StockBook", "Intact: no entries yet.");
        }
        return QCoreApplication::translate("StockBook",
                                           "Intact: entries 1 to %1, none changed or removed.")
            .arg(entries);
    }
    QStringList sentences;
    for (const Finding& finding : findings) {
        sentences.append(finding.Text());
    }
    return sentences.join(QLatin1Char(' '));
}

PaperCheck CheckAgainst(const std::vector<StockEntry>& entries, const QByteArray& printedHash) {
    // The typed hash is trimmed and lowercased to match the lowercase hex that Hasher stores.
    const QByteArray wanted = printedHash.trimmed().toLower();
    const auto printed = std::find_if(entries.begin(), entries.end(),
                                      [&wanted](const StockEntry& e) { return e.hash == wanted; });
    // The first entry whose stored hash equals the typed one is taken. An empty input is NotFound
    // even if some entry's hash is empty.
    if (wanted.isEmpty() || printed == entries.end()) {
        return {PaperCheck::Result::NotFound, 0};
    }
    QByteArray previous = StartHash();
    qint64 expected = 1;
    Hasher hasher;
    // Re-hashing runs from entry 1 through the matched entry inclusive, each entry chained on the
    // stored hash before it. Unlike Verify, there are no head values here and nothing beyond the
    // printed entry is looked at.
    for (auto entry = entries.begin(); entry != std::next(printed); ++entry) {
        // A gap, a number twice or content that does not give its hash.
        if (entry->number != expected || hasher.Hash(*entry, previous) != entry->hash) {
            // The smaller number is reported. For entries 1, 2, 4 with the printed hash on 4, the
            // walk reaches 4 while expecting 3, so Changed names 3, the first missing entry.
            return {PaperCheck::Result::Changed, std::min(entry->number, expected)};
        }
        previous = entry->hash;
        ++expected;
    }
    return {PaperCheck::Result::Unchanged, printed->number};
}

QString PaperCheck::Text() const {
    switch (result) {
    case Result::Unchanged:
        return QCoreApplication::translate("StockBook",
                                           "Unchanged: entries 1 to %1 are as on the printed book.")
            .arg(entry);
    case Result::NotFound:
        return QCoreApplication::translate(
            "StockBook",
            "No entry has the hash printed: the book was changed after it was printed, "
            "or the hash was not typed as printed.");
    case Result::Changed:
        return QCoreApplication::translate("StockBook", "Entry %1 differs from the printed book.")
            .arg(entry);
    }
    return {};
}

} // namespace stock_chain
