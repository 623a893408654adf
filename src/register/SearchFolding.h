#pragma once

#include "platform/Outcome.h"

#include <QSqlDatabase>
#include <QString>

// The register's search compares folded texts: letter case, accents and the
// like do not count, so that "stastny" finds "Šťastný", "zolcinski" finds
// "Żółciński" and "strasse" finds "Straße".
namespace register_search {

// text without letter case and diacritics: decomposed, combining marks left
// out, the letters that carry no decomposition (ß, ł, ø, đ, æ …) written out
// in plain letters, case-folded. Folding a folded text changes nothing.
QString Folded(const QString& text);

// Brings the search texts that an earlier Tesselo wrote (case-folded only)
// to the folding above, inside the caller's write transaction. Only texts
// holding a letter beyond ASCII can differ, so only those are read. The
// register's upgrade to the version whose texts are all folded runs it once
// (register_schema::FoldedVersion): a change to Folded() needs a new version
// of the register, whose upgrade refolds.
Outcome RefoldSearchTexts(QSqlDatabase& db);

} // namespace register_search
