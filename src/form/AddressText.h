#pragma once

#include <QString>
#include <QStringList>

// The address areas hold up to four lines; these helpers split and measure
// their text.
namespace address_text {

// The platform's line end.
inline const QString LineEnd = QStringLiteral("\n");

// Every line end (CR LF, CR, LF) becomes the platform's, and the text is split
// there. The empty text gives no lines.
QStringList SplitLines(const QString& text);

// text as a multi-line text area gives it back: every line end and paragraph
// or line separator (also the two frame marks of a text document) becomes
// the platform's line end, and a no-break space becomes a space.
QString AreaText(const QString& text);

// Line length in characters (code points, so that a character outside the
// basic plane counts once and is never cut in half).
qsizetype LineLength(const QString& line);
QString LeftCharacters(const QString& line, qsizetype count);

} // namespace address_text
