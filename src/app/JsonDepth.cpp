/*
 * Counts how deeply arrays and objects nest in a JSON text in one pass over its bytes, skipping
 * what lies inside strings, and reports the first place where the count passes the limit.
 */
#include "app/JsonDepth.h"

#include <QCoreApplication>

namespace json_depth {

Outcome Check(const char* begin, const char* end, int limit) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    qsizetype line = 1;
    const char* lineStart = begin;
    for (const char* at = begin; at != end; ++at) {
        const char c = *at;
        if (c == '\n') {
            ++line;
            lineStart = at + 1;
        }
        // Inside a string a bracket is only text: a backslash makes the next byte plain, so the
        // text "a\"[" stays one string and its bracket is not counted.
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
        case '"':
            inString = true;
            break;
        case '[':
        case '{':
            if (++depth > limit) {
                return Outcome::Failed(
                    {},
                    QCoreApplication::translate("JsonDepth", "the text nests deeper than %1 levels")
                            .arg(limit) +
                        QCoreApplication::translate("JsonErrorText", " (line %1, column %2)")
                            .arg(line)
                            .arg(at - lineStart + 1));
            }
            break;
        case ']':
        case '}':
            // A closing bracket too many is the parser's to refuse.
            depth = depth > 0 ? depth - 1 : 0;
            break;
        default:
            break;
        }
    }
    return {};
}

} // namespace json_depth
