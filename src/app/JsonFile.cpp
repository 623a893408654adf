#include "app/JsonFile.h"

#include <QCoreApplication>

#include "app/JsonDepth.h"
#include "app/JsonErrorText.h"
#include "platform/AtomicFile.h"
#include "platform/RegularFile.h"

namespace json_file {

namespace {

// The encoding a byte order mark names, when it is one other than UTF-8's.
QString otherEncoding(const QByteArray& bytes) {
    // UTF-32 first: its little-endian mark begins with UTF-16's.
    if (bytes.startsWith(QByteArray("\xFF\xFE\x00\x00", 4))) {
        return QStringLiteral("UTF-32 (little-endian)");
    }
    if (bytes.startsWith(QByteArray("\x00\x00\xFE\xFF", 4))) {
        return QStringLiteral("UTF-32 (big-endian)");
    }
    if (bytes.startsWith("\xFF\xFE")) {
        return QStringLiteral("UTF-16 (little-endian)");
    }
    if (bytes.startsWith("\xFE\xFF")) {
        return QStringLiteral("UTF-16 (big-endian)");
    }
    return {};
}

// The JSON library takes a NUL byte for the end of the text: when the text
// before one was read whole, the NUL and whatever follows it are text after
// the end, refused as any other.
QString trailingNul(const QByteArray& bytes) {
    const qsizetype nul = bytes.indexOf('\0');
    if (nul < 0) {
        return {};
    }
    const QByteArray before = bytes.left(nul);
    const qsizetype line = before.count('\n') + 1;
    const qsizetype column = nul - (before.lastIndexOf('\n') + 1) + 1;
    return QCoreApplication::translate("JsonErrorText", "more text follows the end") +
           QCoreApplication::translate("JsonErrorText", " (line %1, column %2)")
               .arg(line)
               .arg(column);
}

} // namespace

ReadResult read(const QString& path) {
    const Result<QByteArray> file = platform::ReadRegularFile(path);
    if (!file.done()) {
        return {std::nullopt, true, file.reason(), {}};
    }
    if (file.value().trimmed().isEmpty()) {
        return {
            std::nullopt, false, QCoreApplication::translate("JsonFile", "the file is empty"), {}};
    }
    if (const QString encoding = otherEncoding(file.value()); !encoding.isEmpty()) {
        return {std::nullopt,
                false,
                QCoreApplication::translate("JsonFile", "the file is written in %1, not in UTF-8")
                    .arg(encoding),
                {}};
    }
    if (const QString deep = json_depth::TooDeep(file.value().constBegin(), file.value().constEnd());
        !deep.isEmpty()) {
        return {std::nullopt, false, deep, QStringLiteral("nesting beyond the limit")};
    }
    try {
        nlohmann::ordered_json value =
            nlohmann::ordered_json::parse(file.value().constBegin(), file.value().constEnd());
        if (const QString trailing = trailingNul(file.value()); !trailing.isEmpty()) {
            return {std::nullopt, false, trailing, QStringLiteral("NUL byte after the JSON")};
        }
        return {std::move(value), false, {}, {}};
    } catch (const nlohmann::json::exception& e) {
        // Not only parse errors: a number beyond a double throws out_of_range.
        return {std::nullopt, false, JsonErrorText(e), QString::fromUtf8(e.what())};
    }
}

Outcome write(const QString& path, const nlohmann::ordered_json& value) {
    try {
        // Templates and settings may be kept elsewhere through a link, as with editors.
        return platform::WriteFileAtomically(path, QByteArray::fromStdString(value.dump(2) + "\n"),
                                             platform::LinkAtName::FollowToRegularFile);
    } catch (const nlohmann::json::exception& e) {
        // dump() refuses text that is not UTF-8; Qt's conversion never makes such.
        return Outcome::Failed(path, JsonErrorText(e));
    }
}

} // namespace json_file
