#pragma once

#include "platform/Outcome.h"

#include <QString>

#include <cstddef>

// Every JSON the program reads is flat or nearly so (a template is one
// object, a certificate's envelope holds one more). The JSON library builds,
// copies and destroys a value by recursion, so a text nested a few thousand
// levels deep would run the stack out: its depth is checked first, without
// recursion, and a deeper text is refused before it is parsed.
namespace json_depth {

// The deepest nesting of arrays and objects any JSON Tesselo reads may have.
inline constexpr int Limit = 16;

// Whether the JSON text in [begin, end) is nested no deeper than limit; the
// failure (naming no file) gives the line and column where it goes past it.
// Looks at each byte once; text inside strings does not count, and text
// that is no JSON at all is left for the parser to refuse.
Outcome Check(const char* begin, const char* end, int limit = Limit);

} // namespace json_depth
