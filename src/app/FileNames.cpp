#include "app/FileNames.h"

namespace {

// Control and format characters (a right-to-left override U+202E can make
// "...fdp.exe" read as "...exe.pdf"), line and paragraph separators and
// broken surrogates have no place in a file name.
bool Unfit(char32_t c) {
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    if (c < 0x10000 && forbidden.contains(QChar(static_cast<char16_t>(c)))) {
        return true;
    }
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

} // namespace

QString FileNameSafe(const QString& text) {
    QString safe;
    safe.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        if (Unfit(c)) {
            safe += QLatin1Char('-');
        } else if (c >= 0x10000) {
            safe += QChar(QChar::highSurrogate(c));
            safe += QChar(QChar::lowSurrogate(c));
        } else {
            safe += QChar(static_cast<char16_t>(c));
        }
    }
    // "." and ".." alone would name a folder, not a file.
    if (safe == QLatin1String(".") || safe == QLatin1String("..")) {
        safe.fill(QLatin1Char('-'));
    }
    return safe;
}
