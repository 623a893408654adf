#pragma once

#include <QString>

namespace platform {

// text with every code point that a PDF cannot carry as text replaced by
// U+FFFD: unpaired surrogates, the noncharacters (U+FDD0..U+FDEF and the last
// two of every plane, U+FFFE, U+FFFF, U+1FFFF, ...) and NUL. cairo refuses a
// whole text holding one of them, so without this a single odd character in
// a field would stop the certificate from being made.
QString DrawableText(const QString& text);

} // namespace platform
