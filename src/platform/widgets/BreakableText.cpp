#include "platform/widgets/BreakableText.h"

namespace platform {

namespace {

constexpr qsizetype LongWord = 32; // longer words get places to break
constexpr qsizetype Stretch = 24;  // the most characters between two of them
constexpr QChar ZeroWidthSpace(0x200B);

bool BreaksAfter(QChar c) {
    return c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char('-') ||
           c == QLatin1Char('_') || c == QLatin1Char('.');
}

QString BreakableWord(const QString& word) {
    if (word.size() <= LongWord) {
        return word;
    }
    QString result;
    qsizetype sinceBreak = 0;
    for (qsizetype i = 0; i < word.size(); ++i) {
        const QChar c = word.at(i);
        // Never between the two halves of a character beyond the first plane.
        if (sinceBreak >= Stretch && !c.isLowSurrogate()) {
            result += ZeroWidthSpace;
            sinceBreak = 0;
        }
        result += c;
        ++sinceBreak;
        if (BreaksAfter(c) && i + 1 < word.size()) {
            result += ZeroWidthSpace;
            sinceBreak = 0;
        }
    }
    return result;
}

} // namespace

QString BreakableText(const QString& text) {
    QString result;
    QString word;
    for (const QChar c : text) {
        if (c.isSpace()) {
            result += BreakableWord(word) + c;
            word.clear();
        } else {
            word += c;
        }
    }
    return result + BreakableWord(word);
}

} // namespace platform
