#pragma once

#include "record/NameAndAddress.h"

#include <QString>

#include <optional>

// The address areas: four lines of at most 40 characters, and how an area's
// text becomes the four lines of an NameAndAddress and back.
namespace form {

inline constexpr int AddressLines = 4;
inline constexpr int AddressLineLength = 40;

// The text an address area must be given instead of text, or nothing when
// text keeps to four lines of at most 40 characters (it then stays as typed).
// The replacement is four lines, each followed by a line end; a longer line
// keeps its first 40 characters.
std::optional<QString> ProvedAddress(const QString& text);

// text as an address area holds it: proved when it breaks the rule, as given otherwise.
QString AddressAreaText(const QString& text);

// Where the insertion point goes after an area was given a proved text:
// just before its final line end.
int ProvedCursorPosition(const QString& proved);

// The area's text into address: nothing when it is blank, otherwise its
// first four lines, each trimmed; further lines are dropped.
void SetAddressLines(NameAndAddress& address, const QString& areaText);

// The four lines of address as an area shows them: each trimmed and followed
// by a line end, the whole trimmed.
QString AddressAreaOf(const NameAndAddress& address);

} // namespace form
