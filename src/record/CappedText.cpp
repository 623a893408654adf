/*
 * Cuts text to a budget of UTF-8 bytes without splitting a character. It walks whole code points,
 * joining surrogate pairs, and adds up each one's UTF-8 length until the next one would go over
 * the limit.
 */
#include "record/CappedText.h"

QString CutToUtf8Bytes(const QString& text, int maxBytes) {
    int bytes = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        const char32_t code = text.at(end).isHighSurrogate() && end + 1 < text.size()
                                  ? QChar::surrogateToUcs4(text.at(end), text.at(end + 1))
                                  : text.at(end).unicode();
        const int units = code > 0xFFFF ? 2 : 1;
        // For example, with text "aé" and a limit of 2 bytes, 'a' takes 1 byte and 'é' would need
        // 2 more, making 3, so the result is "a". A surrogate pair is 2 UTF-16 units and 4 bytes.
        const int size = code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
        if (bytes + size > maxBytes) {
            break;
        }
        bytes += size;
        end += units;
    }
    // When everything fits, text itself is returned.
    return end == text.size() ? text : text.left(end);
}
