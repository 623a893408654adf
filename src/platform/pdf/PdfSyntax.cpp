/*
 * Turns names, text, dates and object numbers into PDF value bytes ready to be placed in a written
 * object. Each function stands alone; the date form comes from PdfDate.
 */
#include "platform/pdf/PdfSyntax.h"

#include "platform/pdf/XmpMetadata.h"

namespace platform::pdfsyntax {

namespace {

bool isDelimiter(char c) {
    return QByteArrayView("()<>[]{}/%").contains(c);
}

bool isPlainAscii(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7E) {
            return false;
        }
    }
    return true;
}

} // namespace

// Escaped bytes are those outside 0x21–0x7E, '#' itself and delimiters. Example: "a b" gives
// /a#20b.
QByteArray Name(QByteArrayView name) {
    QByteArray written("/");
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x21 || byte > 0x7E || c == '#' || isDelimiter(c)) {
            written += '#' + QByteArray::number(byte, 16).rightJustified(2, '0').toUpper();
        } else {
            written += c;
        }
    }
    return written;
}

// The literal form is used only when every character is printable ASCII, so no control byte ever
// enters a literal.
QByteArray TextString(const QString& text) {
    if (isPlainAscii(text)) {
        QByteArray literal("(");
        for (const QChar c : text) {
            const char ascii = static_cast<char>(c.unicode());
            if (ascii == '\\' || ascii == '(' || ascii == ')') {
                literal += '\\';
            }
            literal += ascii;
        }
        return literal + ')';
    }
    QByteArray utf16;
    utf16.reserve(2 + 2 * text.size());
    utf16 += "\xFE\xFF";
    // Each UTF-16 code unit is written high byte first; a surrogate pair passes through as two
    // units. Example: "é" gives <FEFF00E9>.
    for (const QChar c : text) {
        utf16 += static_cast<char>(c.unicode() >> 8);
        utf16 += static_cast<char>(c.unicode() & 0xFF);
    }
    return '<' + utf16.toHex().toUpper() + '>';
}

QByteArray DateString(const QDateTime& time) {
    return '(' + PdfDate(time) + ')';
}

QByteArray Reference(int number) {
    return QByteArray::number(number) + " 0 R";
}

} // namespace platform::pdfsyntax
