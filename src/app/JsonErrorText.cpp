/*
 * Turns the JSON library's exceptions into short sentences for the keeper: dynamic_cast finds the
 * kind of exception, and for parse errors the library's message is searched for known phrases,
 * with the line and column it names added at the end.
 */
#include "app/JsonErrorText.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// "parse error at line 3, column 7: ..." names where the reader stopped.
QString Place(const QString& text) {
    // When the message has no "at line N, column M", no place is added and the sentence stands
    // alone.
    static const QRegularExpression where(QStringLiteral("at line (\\d+), column (\\d+)"));
    const QRegularExpressionMatch match = where.match(text);
    if (!match.hasMatch()) {
        return {};
    }
    return QCoreApplication::translate("JsonErrorText", " (line %1, column %2)")
        .arg(match.captured(1), match.captured(2));
}

QString ParseErrorText(const QString& text) {
    const QString at = Place(text);
    // A text value cut off reads as a string without its closing quote.
    if (text.contains(QLatin1String("unexpected end of input")) ||
        text.contains(QLatin1String("missing closing quote"))) {
        return QCoreApplication::translate("JsonErrorText", "the text ends too early") + at;
    }
    if (text.contains(QLatin1String("ill-formed UTF-8"))) {
        return QCoreApplication::translate("JsonErrorText", "the text is not in UTF-8") + at;
    }
    if (text.contains(QLatin1String("control character"))) {
        return QCoreApplication::translate("JsonErrorText", "a text holds a control character") +
               at;
    }
    if (text.contains(QLatin1String("surrogate")) || text.contains(QLatin1String("\\u"))) {
        return QCoreApplication::translate("JsonErrorText", "a text holds a broken \\u escape") +
               at;
    }
    if (text.contains(QLatin1String("invalid number"))) {
        return QCoreApplication::translate("JsonErrorText", "a number is written wrongly") + at;
    }
    if (text.contains(QLatin1String("expected end of input"))) {
        return QCoreApplication::translate("JsonErrorText", "more text follows the end") + at;
    }
    // A parse message that matches none of the phrases above gets this general sentence, still
    // followed by its place when one was found.
    return QCoreApplication::translate("JsonErrorText", "the text is not written as JSON") + at;
}

} // namespace

QString JsonErrorText(const nlohmann::json::exception& error) {
    const QString text = QString::fromUtf8(error.what());
    if (dynamic_cast<const nlohmann::json::parse_error*>(&error) != nullptr) {
        return ParseErrorText(text);
    }
    // Of the out_of_range errors only id 406 is a number too large to hold; its message quotes the
    // number, which is shown back, as in "the number 1e400 is too large".
    if (dynamic_cast<const nlohmann::json::out_of_range*>(&error) != nullptr && error.id == 406) {
        // "number overflow parsing '1e400'"
        static const QRegularExpression number(QStringLiteral("'([^']*)'"));
        const QRegularExpressionMatch match = number.match(text);
        return match.hasMatch()
                   ? QCoreApplication::translate("JsonErrorText", "the number %1 is too large")
                         .arg(match.captured(1))
                   : QCoreApplication::translate("JsonErrorText", "a number is too large");
    }
    if (dynamic_cast<const nlohmann::json::type_error*>(&error) != nullptr) {
        return QCoreApplication::translate("JsonErrorText", "a value is of the wrong kind");
    }
    return QCoreApplication::translate("JsonErrorText", "the text cannot be read as JSON");
}
