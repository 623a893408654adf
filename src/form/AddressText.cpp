/*
 * Normalises and measures the text of address areas. SplitLines and AreaText turn every form of
 * line end into LineEnd, and LineLength and LeftCharacters count and cut by code point rather than
 * by UTF-16 unit.
 */
#include "form/AddressText.h"

namespace address_text {

QStringList SplitLines(const QString& text) {
    if (text.isEmpty()) {
        return {};
    }
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), LineEnd);
    normalised.replace(QLatin1Char('\r'), LineEnd);
    // Empty lines are kept, so a blank middle line still counts as one of the four.
    return normalised.split(LineEnd);
}

QString AreaText(const QString& text) {
    QString area = text;
    // CR LF goes first so that its CR is not turned into a second line end.
    area.replace(QStringLiteral("\r\n"), LineEnd);
    for (const char16_t separator : {u'\r', u'\u2028', u'\u2029', u'\uFDD0', u'\uFDD1'}) {
        area.replace(QChar(separator), LineEnd);
    }
    area.replace(QChar(u'\u00A0'), QLatin1Char(' '));
    return area;
}

qsizetype LineLength(const QString& line) {
    return line.toUcs4().size();
}

QString LeftCharacters(const QString& line, qsizetype count) {
    const QList<uint> codePoints = line.toUcs4();
    if (codePoints.size() <= count) {
        return line;
    }
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(codePoints.constData()), count);
}

} // namespace address_text
