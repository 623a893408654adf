/*
 * Applies the address-area rule of four lines of at most forty characters, and moves text between
 * an area and the four lines of a NameAndAddress. ProvedAddress decides whether typed text breaks
 * the rule and builds its replacement, which AddressAreaText and ProvedCursorPosition hand to the
 * editor. SetAddressLines and AddressAreaOf carry an area's text into a record and back.
 */
#include "form/AddressRule.h"

#include "form/AddressText.h"

#include <algorithm>

namespace form {

std::optional<QString> ProvedAddress(const QString& text) {
    QStringList lines = address_text::SplitLines(text.trimmed());
    bool cut = false;
    for (QString& line : lines) {
        if (address_text::LineLength(line) > AddressLineLength) {
            line = address_text::LeftCharacters(line, AddressLineLength);
            cut = true;
        }
    }
    if (lines.size() <= AddressLines && !cut) {
        return std::nullopt;
    }
    // This pads as well as drops, so a proved text always has exactly four line ends. For example,
    // two lines where one was cut become the two lines, then two empty ones.
    lines.resize(AddressLines);
    QString proved;
    for (const QString& line : std::as_const(lines)) {
        proved += line + address_text::LineEnd;
    }
    return proved;
}

QString AddressAreaText(const QString& text) {
    return ProvedAddress(text).value_or(text);
}

int ProvedCursorPosition(const QString& proved) {
    return static_cast<int>(proved.length()) - 1;
}

void SetAddressLines(NameAndAddress& address, const QString& areaText) {
    const QString text = areaText.trimmed();
    if (text.isEmpty()) {
        return;
    }
    const QStringList lines = address_text::SplitLines(text);
    CappedText<100>* targets[] = {&address.line1, &address.line2, &address.line3, &address.line4};
    // Only as many targets as there are lines are written: a two-line area leaves line3 and line4
    // as they were.
    for (qsizetype line = 0; line < std::min<qsizetype>(lines.size(), AddressLines); ++line) {
        *targets[line] = lines.at(line).trimmed();
    }
}

QString AddressAreaOf(const NameAndAddress& address) {
    QString text;
    for (const QString& line :
         {address.line1.Text(), address.line2.Text(), address.line3.Text(), address.line4.Text()}) {
        text += line.trimmed() + address_text::LineEnd;
    }
    return text.trimmed();
}

} // namespace form
