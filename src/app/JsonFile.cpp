#include "app/JsonFile.h"

#include <QCoreApplication>

#include "app/JsonDepth.h"
#include "app/JsonErrorText.h"
#include "platform/AtomicFile.h"
#include "platform/DebugLog.h"

namespace json_file {

namespace {

// The encoding a byte order mark names, when it is one other than UTF-8's.
QString OtherEncoding(const QByteArray& bytes) {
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
QString TrailingNul(const QByteArray& bytes) {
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

Result<nlohmann::ordered_json> Parse(const QByteArray& text, const QString& file,
                                     const QString& reader) {
    // detail is the JSON library's own text: for the debug log, never for the keeper.
    const auto refused = [&file, &reader](const QString& reason, const QString& detail = {}) {
        platform::DebugLog(
            QStringLiteral("%1: cannot read %2: %3%4")
                .arg(reader, file, reason,
                     detail.isEmpty() ? QString() : QStringLiteral(" [%1]").arg(detail)));
        return Failure{file, reason};
    };
    if (text.trimmed().isEmpty()) {
        return refused(QCoreApplication::translate("JsonFile", "the file is empty"));
    }
    if (const QString encoding = OtherEncoding(text); !encoding.isEmpty()) {
        return refused(
            QCoreApplication::translate("JsonFile", "the file is written in %1, not in UTF-8")
                .arg(encoding));
    }
    if (const Outcome depth = json_depth::Check(text.constBegin(), text.constEnd());
        !depth.Done()) {
        return refused(depth.Reason(), QStringLiteral("nesting beyond the limit"));
    }
    try {
        nlohmann::ordered_json value =
            nlohmann::ordered_json::parse(text.constBegin(), text.constEnd());
        if (const QString trailing = TrailingNul(text); !trailing.isEmpty()) {
            return refused(trailing, QStringLiteral("NUL byte after the JSON"));
        }
        return value;
    } catch (const nlohmann::json::exception& e) {
        // Not only parse errors: a number beyond a double throws out_of_range.
        return refused(JsonErrorText(e), QString::fromUtf8(e.what()));
    }
}

Outcome Write(const QString& path, const nlohmann::ordered_json& value) {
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
