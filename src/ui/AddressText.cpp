/*
 * Splits address text into lines, and measures and cuts each line by Unicode characters, so a
 * character outside the basic plane counts once and is never cut in half.
 */
#include "ui/AddressText.h"

namespace AddressText {

QStringList SplitLines(const QString& text) {
    // Empty text has no lines at all, not one empty line.
    if (text.isEmpty()) {
        return {};
    }
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), LineEnd);
    normalised.replace(QLatin1Char('\r'), LineEnd);
    return normalised.split(LineEnd);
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

} // namespace AddressText
