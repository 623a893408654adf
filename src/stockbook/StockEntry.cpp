/*
 * Groups entry kinds into arrivals, departures and those with a recipient, converts kinds to and
 * from the fixed keys that are stored, and words them in the interface language. One table of ten
 * kind–key pairs serves both directions of the conversion. The key text of a kind goes into every
 * entry's hashed content, so renaming a key would break existing chains.
 */
#include "stockbook/StockEntry.h"

#include <QCoreApplication>

#include <array>
#include <utility>

namespace {

// The table is a function-local static: it is built once, on first use, and lives for the
// program's run.
const std::array<std::pair<EntryKind, const char*>, 10>& Keys() {
    static const std::array<std::pair<EntryKind, const char*>, 10> keys{{
        {EntryKind::OwnBreeding, "own-breeding"},
        {EntryKind::Acquired, "acquired"},
        {EntryKind::HeldBeforeProtection, "held-before-protection"},
        {EntryKind::CertificateReceived, "certificate-received"},
        {EntryKind::GivenAway, "given-away"},
        {EntryKind::Sold, "sold"},
        {EntryKind::Died, "died"},
        {EntryKind::EscapedOrStolen, "escaped-or-stolen"},
        {EntryKind::CertificateIssued, "certificate-issued"},
        {EntryKind::Cancellation, "cancellation"},
    }};
    return keys;
}

} // namespace

// Cancellation is in neither group, so it is neither an arrival nor a departure.
bool IsArrival(EntryKind kind) {
    switch (kind) {
    case EntryKind::OwnBreeding:
    case EntryKind::Acquired:
    case EntryKind::HeldBeforeProtection:
    case EntryKind::CertificateReceived:
        return true;
    default:
        return false;
    }
}

bool IsDeparture(EntryKind kind) {
    switch (kind) {
    case EntryKind::GivenAway:
    case EntryKind::Sold:
    case EntryKind::Died:
    case EntryKind::EscapedOrStolen:
    case EntryKind::CertificateIssued:
        return true;
    default:
        return false;
    }
}

// Only these three departures have a recipient; Died and EscapedOrStolen do not.
bool HasRecipient(EntryKind kind) {
    return kind == EntryKind::GivenAway || kind == EntryKind::Sold ||
           kind == EntryKind::CertificateIssued;
}

// A linear search over ten pairs. A kind missing from the table yields an empty string.
QString KindKey(EntryKind kind) {
    for (const auto& [k, key] : Keys()) {
        if (k == kind) {
            return QString::fromLatin1(key);
        }
    }
    return {};
}

bool KindFromKey(const QString& key, EntryKind& kind) {
    for (const auto& [k, text] : Keys()) {
        // The match is exact and case-sensitive. On no match, kind is left untouched and false is
        // returned.
        if (key == QLatin1String(text)) {
            kind = k;
            return true;
        }
    }
    return false;
}

// The displayed names are worded differently from the stored keys and change with the language;
// only the keys are stored.
QString KindName(EntryKind kind) {
    switch (kind) {
    case EntryKind::OwnBreeding:
        return QCoreApplication::translate("StockBook", "Own breeding");
    case EntryKind::Acquired:
        return QCoreApplication::translate("StockBook", "Bought or received with papers");
    case EntryKind::HeldBeforeProtection:
        return QCoreApplication::translate("StockBook", "Held since before protection");
    case EntryKind::CertificateReceived:
        return QCoreApplication::translate("StockBook", "Received with certificate");
    case EntryKind::GivenAway:
        return QCoreApplication::translate("StockBook", "Given away");
    case EntryKind::Sold:
        return QCoreApplication::translate("StockBook", "Sold");
    case EntryKind::Died:
        return QCoreApplication::translate("StockBook", "Died");
    case EntryKind::EscapedOrStolen:
        return QCoreApplication::translate("StockBook", "Escaped or stolen");
    case EntryKind::CertificateIssued:
        return QCoreApplication::translate("StockBook", "Passed on with certificate");
    case EntryKind::Cancellation:
        return QCoreApplication::translate("StockBook", "Cancellation");
    }
    return {};
}
