#pragma once

#include "platform/Outcome.h"

#include <QSqlDatabase>
#include <QString>

// The register's table and its versions. The file says whose it is through
// PRAGMA application_id and which version of the table it holds through
// PRAGMA user_version.
namespace register_schema {

inline constexpr qint64 ApplicationId = 0x54534C4F; // "TSLO"
// 1: issued certificates; 2: the stock book of received and issued ones;
// 3: the stock book's entries with their hash chain, and entries by hand;
// 4: the stock book's entries by species, and every search text folded;
// 5: the entries' texts as data, and each certificate's row bound to its entry;
// 6: the reports to the authority and the keeper's report switches.
inline constexpr qint64 CurrentVersion = 6;
// From this version on every search text is folded as
// register_search::Folded() folds: only an upgrade from an older one refolds.
inline constexpr qint64 FoldedVersion = 4;
// The oldest version read as it is when the register cannot be written (and
// so not upgraded): the version before only adds what writing needs.
inline constexpr qint64 ReadableVersion = 3;

// What an open database holds.
enum class Kind {
    Current, // our table at CurrentVersion
    Older,   // our table at an older version: to be upgraded
    Empty,   // a new, empty database: to be created
    Newer,   // our table at a version this program does not know
    Damaged, // ours by its id, but with no version and yet tables in it; or no
             // database at all (garbage, a cut file)
    Foreign, // anything else that is a database
};

struct Identity {
    Kind kind = Kind::Foreign;
    qint64 version = 0;
};

// Looks at db without changing it.
Result<Identity> Identify(QSqlDatabase& db);

// Creates the table, or upgrades it, inside one write transaction (so that two
// programs opening a new register at once create it once). Done when db
// holds the current table afterwards.
Outcome Prepare(QSqlDatabase& db);

// The statement that makes the table "certificates" as version made it; the
// register keeps its text as it was made.
QString CertificatesTable(qint64 version);

} // namespace register_schema
