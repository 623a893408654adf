/*
 * Scans PDF value syntax far enough to split a dictionary into its top-level entries, check that
 * text is one whole value, shrink white space, and read references and whole numbers. Scanner
 * keeps a view and a position. skipValue chooses a case by the first byte and recurses into arrays
 * and dictionaries, up to MaxDepth. DictionaryEntries walks with the same scanner and records the
 * byte ranges of each key and value instead of parsing them, so callers receive values exactly as
 * written.
 */
#include "platform/pdf/PdfValueReader.h"

#include <QList>

#include <algorithm>
#include <limits>

namespace platform::pdfsyntax {

namespace {

// Deeper nesting than any page description needs; a bound keeps a damaged
// file from exhausting the stack.
constexpr int MaxDepth = 64;

// The six PDF white-space bytes, NUL included.
bool isWhite(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

bool isDelimiter(char c) {
    return QByteArrayView("()<>[]{}/%").contains(c);
}

bool isRegular(char c) {
    return !isWhite(c) && !isDelimiter(c);
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

class Scanner {
public:
    explicit Scanner(QByteArrayView text) : m_text(text) {}

    qsizetype pos() const { return m_pos; }
    void setPos(qsizetype pos) { m_pos = pos; }
    bool atEnd() const { return m_pos >= m_text.size(); }
    bool startsHere(QByteArrayView word) const { return m_text.sliced(m_pos).startsWith(word); }

    void skipSpace() {
        while (!atEnd()) {
            const char c = m_text[m_pos];
            if (isWhite(c)) {
                ++m_pos;
            } else if (c == '%') {
                while (!atEnd() && m_text[m_pos] != '\n' && m_text[m_pos] != '\r') {
                    ++m_pos;
                }
            } else {
                return;
            }
        }
    }

    void skipRegular() {
        while (!atEnd() && isRegular(m_text[m_pos])) {
            ++m_pos;
        }
    }

    // Moves past one value; false when there is none, or a damaged one.
    bool skipValue(int depth = 0) {
        skipSpace();
        if (atEnd() || depth > MaxDepth) {
            return false;
        }
        const char c = m_text[m_pos];
        if (c == '/') {
            ++m_pos;
            skipRegular();
            return true;
        }
        if (c == '(') {
            return skipLiteralString();
        }
        if (startsHere("<<")) {
            return skipDictionary(depth);
        }
        if (c == '<') {
            return skipHexString();
        }
        if (c == '[') {
            ++m_pos;
            for (;;) {
                skipSpace();
                if (atEnd()) {
                    return false;
                }
                if (m_text[m_pos] == ']') {
                    ++m_pos;
                    return true;
                }
                if (!skipValue(depth + 1)) {
                    return false;
                }
            }
        }
        // A number may start with a sign or a dot.
        if (isDigit(c) || c == '+' || c == '-' || c == '.') {
            return skipNumberOrReference();
        }
        // Only the keywords true, false and null remain; any other word, or an empty one at a
        // stray ")" or ">", fails.
        const qsizetype start = m_pos;
        skipRegular();
        const QByteArrayView word = m_text.sliced(start, m_pos - start);
        return word == "true" || word == "false" || word == "null";
    }

    // Expects the position on "<<". Each entry needs a key starting with '/' and one value after
    // it; running out before ">>" fails.
    bool skipDictionary(int depth) {
        m_pos += 2;
        for (;;) {
            skipSpace();
            if (startsHere(">>")) {
                m_pos += 2;
                return true;
            }
            if (atEnd() || m_text[m_pos] != '/' || !skipValue(depth + 1) || !skipValue(depth + 1)) {
                return false;
            }
        }
    }

private:
    // open counts nesting, so balanced parentheses inside need no escape; a backslash skips the
    // byte after it.
    bool skipLiteralString() {
        int open = 0;
        while (!atEnd()) {
            const char c = m_text[m_pos++];
            if (c == '\\') {
                ++m_pos;
            } else if (c == '(') {
                ++open;
            } else if (c == ')' && --open == 0) {
                return m_pos <= m_text.size();
            }
        }
        return false;
    }

    // Only hex digits and white space may come before '>'.
    bool skipHexString() {
        for (++m_pos; !atEnd(); ++m_pos) {
            const char c = m_text[m_pos];
            if (c == '>') {
                ++m_pos;
                return true;
            }
            if (!isHexDigit(c) && !isWhite(c)) {
                return false;
            }
        }
        return false;
    }

    // A number, or "N G R" when the number starts a reference.
    bool skipNumberOrReference() {
        const qsizetype start = m_pos;
        skipRegular();
        const QByteArrayView number = m_text.sliced(start, m_pos - start);
        bool whole = true;
        for (const char c : number) {
            if (!isDigit(c) && c != '.' && c != '+' && c != '-') {
                return false;
            }
            whole = whole && isDigit(c);
        }
        if (!whole) {
            return true;
        }
        const qsizetype afterNumber = m_pos;
        skipSpace();
        const qsizetype generationStart = m_pos;
        skipRegular();
        const QByteArrayView generation = m_text.sliced(generationStart, m_pos - generationStart);
        const bool generationWhole =
            !generation.isEmpty() && std::all_of(generation.begin(), generation.end(), isDigit);
        if (generationWhole) {
            skipSpace();
            if (!atEnd() && m_text[m_pos] == 'R' &&
                (m_pos + 1 == m_text.size() || !isRegular(m_text[m_pos + 1]))) {
                ++m_pos;
                return true;
            }
        }
        // Rewinding leaves the following numbers as values of their own, as in [1 2 3].
        m_pos = afterNumber;
        return true;
    }

    QByteArrayView m_text;
    qsizetype m_pos = 0;
};

} // namespace

// Duplicate keys are kept in order. A value's slice starts after the white space before it and
// ends where skipValue stops, before any trailing space. Bytes after ">>" are not examined.
std::optional<std::vector<DictionaryEntry>> DictionaryEntries(QByteArrayView text, qsizetype* end) {
    Scanner scanner(text);
    scanner.skipSpace();
    if (!scanner.startsHere("<<")) {
        return std::nullopt;
    }
    scanner.setPos(scanner.pos() + 2);
    std::vector<DictionaryEntry> entries;
    for (;;) {
        scanner.skipSpace();
        if (scanner.startsHere(">>")) {
            if (end) {
                *end = scanner.pos() + 2;
            }
            return entries;
        }
        if (scanner.atEnd() || !scanner.startsHere("/")) {
            return std::nullopt;
        }
        const qsizetype keyStart = scanner.pos();
        scanner.setPos(keyStart + 1);
        scanner.skipRegular();
        const qsizetype keyEnd = scanner.pos();
        scanner.skipSpace();
        const qsizetype valueStart = scanner.pos();
        if (!scanner.skipValue(1)) {
            return std::nullopt;
        }
        entries.push_back({text.sliced(keyStart, keyEnd - keyStart).toByteArray(),
                           text.sliced(valueStart, scanner.pos() - valueStart).toByteArray()});
    }
}

// "1 0 R" counts as one value; "1 2" does not.
bool IsOneValue(QByteArrayView text) {
    Scanner scanner(text);
    if (!scanner.skipValue()) {
        return false;
    }
    scanner.skipSpace();
    return scanner.atEnd();
}

// Hex strings are outside literal strings, so their white space is collapsed too. Example: "<< /A
// 1 % note\n>>" gives "<< /A 1 >>".
QByteArray Compacted(QByteArrayView text) {
    QByteArray kept;
    kept.reserve(text.size());
    int open = 0; // parentheses open in a literal string
    // A comment counts as white space; a run of it becomes one blank.
    const auto blank = [&kept] {
        if (!kept.isEmpty() && kept.back() != ' ') {
            kept += ' ';
        }
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (open > 0) {
            kept += c;
            // The escaped byte is copied as it is, so "\)" does not close the string.
            if (c == '\\' && i + 1 < text.size()) {
                kept += text[++i];
            } else if (c == '(') {
                ++open;
            } else if (c == ')') {
                --open;
            }
        } else if (c == '%') {
            while (i + 1 < text.size() && text[i + 1] != '\n' && text[i + 1] != '\r') {
                ++i;
            }
            blank();
        } else if (isWhite(c)) {
            blank();
        } else {
            if (c == '(') {
                ++open;
            }
            kept += c;
        }
    }
    if (!kept.isEmpty() && kept.back() == ' ') {
        kept.chop(1);
    }
    return kept;
}

// simplified() collapses white space, so "12   0\nR" is accepted; the generation must be exactly
// 0.
std::optional<int> ReferencedNumber(QByteArrayView value) {
    const QList<QByteArray> parts = value.toByteArray().simplified().split(' ');
    if (parts.size() != 3 || parts[1] != "0" || parts[2] != "R") {
        return std::nullopt;
    }
    const std::optional<qint64> number = WholeNumber(parts[0]);
    // WholeNumber already bounds the value to fit qint64; this also bounds it to int.
    if (!number || *number > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(*number);
}

// At most 15 digits, so toLongLong cannot overflow; a sign is not accepted.
std::optional<qint64> WholeNumber(QByteArrayView value) {
    const QByteArrayView digits = value.trimmed();
    if (digits.isEmpty() || digits.size() > 15 ||
        !std::all_of(digits.begin(), digits.end(), isDigit)) {
        return std::nullopt;
    }
    return digits.toLongLong();
}

} // namespace platform::pdfsyntax
