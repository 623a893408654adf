#include "cli/TerminalText.h"

namespace {

// C0, DEL and C1: what a terminal may take as a command.
bool IsControl(QChar c) {
    return c.category() == QChar::Other_Control;
}

} // namespace

QString TerminalText(const QString& text) {
    QString printable = text;
    for (QChar& c : printable) {
        if (IsControl(c)) {
            c = QLatin1Char('?');
        }
    }
    return printable;
}

QString TerminalJson(const QString& json) {
    QString printable;
    printable.reserve(json.size());
    for (const QChar c : json) {
        if (IsControl(c) && c != QLatin1Char('\n')) {
            printable += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        } else {
            printable += c;
        }
    }
    return printable;
}
