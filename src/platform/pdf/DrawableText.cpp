/*
 * Copies a UTF-16 text one unit or surrogate pair at a time, keeping each drawable code point and
 * putting a single U+FFFD in place of each one that is not, so the result is never longer than the
 * input.
 */
#include "platform/pdf/DrawableText.h"

namespace platform {

namespace {

bool Drawable(char32_t c) {
    if (c == 0 || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
        return false;
    }
    // (c & 0xFFFE) == 0xFFFE holds for the last two code points of every plane: 0x1FFFF & 0xFFFE
    // is 0xFFFE, so U+1FFFF is refused.
    return !(c >= 0xFDD0 && c <= 0xFDEF) && (c & 0xFFFE) != 0xFFFE;
}

} // namespace

QString DrawableText(const QString& text) {
    const auto replacement = QChar(QChar::ReplacementCharacter);
    QString result;
    result.reserve(text.size());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        // A pair is judged as one code point, and a refused pair becomes one U+FFFD. A lone
        // surrogate falls through to Drawable, which refuses it.
        if (c.isHighSurrogate() && i + 1 < size && text.at(i + 1).isLowSurrogate()) {
            const char32_t code = QChar::surrogateToUcs4(c, text.at(i + 1));
            if (Drawable(code)) {
                result.append(c);
                result.append(text.at(i + 1));
            } else {
                result.append(replacement);
            }
            ++i;
        } else if (Drawable(c.unicode())) {
            result.append(c);
        } else {
            result.append(replacement);
        }
    }
    return result;
}

} // namespace platform
