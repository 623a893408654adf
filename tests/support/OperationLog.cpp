/*
 * Turns drawing operations into text, one line per operation. Each line holds the operation's
 * kind, coordinates and text, then " | " and the drawing state. Every line, the last included,
 * ends in a newline. One Numbers formatter gives every number in a log the same precision.
 * FirstDifference walks two such texts line by line.
 */
#include "OperationLog.h"

#include <QStringList>

namespace {

class Numbers {
public:
    explicit Numbers(int digits) : m_digits(digits) {}
    // Format 'g' with m_digits significant digits drops trailing zeros: with 12 digits, 2.0 gives
    // 2 and 1.0/3 gives 0.333333333333.
    QString operator()(double value) const { return QString::number(value, 'g', m_digits); }

private:
    int m_digits;
};

QString quoted(const QString& text) {
    QString escaped = text;
    // Backslashes are doubled before the quotes are escaped; otherwise the backslash added in
    // front of each quote would be doubled again. The text He said "hi" becomes "He said \"hi\"".
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('"'), QLatin1String("\\\""));
    escaped.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QString stateText(const platform::GraphicsState& s, const Numbers& number) {
    return QStringLiteral("pen=%1 colour=%2 font=%3 size=%4 bold=%5 italic=%6 transparency=%7 "
                          "rotate=%8")
        .arg(number(s.penSize), s.drawingColor.Name(), quoted(s.fontName), number(s.fontSize))
        .arg(int(s.bold))
        .arg(int(s.italic))
        .arg(number(s.transparency), number(s.rotate));
}

} // namespace

QString OperationLog(const std::vector<platform::GraphicsOperation>& ops, const QString& version,
                     int digits) {
    using Kind = platform::GraphicsOperation::Kind;
    const Numbers number(digits);
    QStringList lines;
    for (const auto& op : ops) {
        QString line;
        switch (op.kind) {
        case Kind::Line:
            line = QStringLiteral("line %1 %2 %3 %4")
                       .arg(number(op.x), number(op.y), number(op.x2), number(op.y2));
            break;
        case Kind::Rectangle:
            line = QStringLiteral("rectangle %1 %2 %3 %4")
                       .arg(number(op.x), number(op.y), number(op.width), number(op.height));
            break;
        case Kind::Text: {
            QString text = op.text;
            QString requested = op.requestedText;
            // The version is replaced in both the drawn and the requested text, so both log the
            // same marker. With an empty version, both texts stay as drawn.
            if (!version.isEmpty()) {
                text.replace(version, QStringLiteral("@VERSION@"));
                requested.replace(version, QStringLiteral("@VERSION@"));
            }
            line = QStringLiteral("text %1 %2 %3 requested=%4 limit=%5 shorten=%6 width=%7")
                       .arg(number(op.x), number(op.y), quoted(text), quoted(requested),
                            number(op.width))
                       .arg(int(op.shorten))
                       .arg(number(op.textWidth));
            break;
        }
        }
        // The state goes on every line, so a change of pen, colour or font shows on the very
        // operation it affects.
        lines << line + QStringLiteral(" | ") + stateText(op.state, number);
    }
    // An empty list of operations gives a single newline.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString FirstDifference(const QString& expected, const QString& actual) {
    const QStringList want = expected.split(QLatin1Char('\n'));
    const QStringList got = actual.split(QLatin1Char('\n'));
    // Runs to the length of the longer list, and the shorter side reads <end>. A log one line
    // short reports the missing line against <end>. Lines count from 1 in the message.
    for (qsizetype i = 0; i < qMax(want.size(), got.size()); ++i) {
        const QString w = i < want.size() ? want[i] : QStringLiteral("<end>");
        const QString g = i < got.size() ? got[i] : QStringLiteral("<end>");
        if (w != g) {
            return QStringLiteral("line %1:\n  expected: %2\n  drawn:    %3").arg(i + 1).arg(w, g);
        }
    }
    // Empty means that every line matched.
    return {};
}
