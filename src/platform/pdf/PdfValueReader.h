#pragma once

// Reading the values of a PDF written by our own drawing library: enough of
// the syntax to find a dictionary's entries and to tell one whole value from
// a damaged one. Never used on PDFs from outside.

#include <QByteArray>
#include <QByteArrayView>

#include <optional>
#include <vector>

namespace platform::pdfsyntax {

// One top-level entry of a dictionary, both as written: the key with its
// slash, the value from its first byte to its last.
struct DictionaryEntry {
    QByteArray key;
    QByteArray value;
};

// The entries of the dictionary that text starts with (after white space);
// nothing when text does not start with a whole dictionary. end, when given,
// receives the position just after its closing ">>".
std::optional<std::vector<DictionaryEntry>> DictionaryEntries(QByteArrayView text,
                                                              qsizetype* end = nullptr);

// Whether text holds exactly one whole value (white space and comments around it).
bool IsOneValue(QByteArrayView text);

// text without its comments and with each run of white space outside
// literal strings made one blank (none at either end); the strings stay as
// they are. The same value in fewer bytes.
QByteArray Compacted(QByteArrayView text);

// The object number of a reference "N 0 R"; nothing for any other value.
std::optional<int> ReferencedNumber(QByteArrayView value);

// A non-negative whole number as written ("79"); nothing for any other value.
std::optional<qint64> WholeNumber(QByteArrayView value);

} // namespace platform::pdfsyntax
