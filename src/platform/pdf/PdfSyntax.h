#pragma once

// Writing PDF values: names, text strings, dates and references, each
// escaped as a reader expects them.

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

namespace platform::pdfsyntax {

// A name with its slash; bytes a name cannot hold as they are written as #XX
// ("application/json" → /application#2Fjson).
QByteArray Name(QByteArrayView name);

// A text string: plain ASCII as a literal string with \ ( ) escaped, any
// other text as UTF-16BE with its byte order mark, in hex.
QByteArray TextString(const QString& text);

// A date as a literal string: (D:YYYYMMDDHHmmSS+HH'mm').
QByteArray DateString(const QDateTime& time);

// An indirect reference: "N 0 R".
QByteArray Reference(int number);

} // namespace platform::pdfsyntax
