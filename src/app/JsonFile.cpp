#include "app/JsonFile.h"

#include <QCoreApplication>

#include "app/JsonErrorText.h"
#include "platform/AtomicFile.h"
#include "platform/RegularFile.h"

namespace JsonFile {

ReadResult read(const QString& path) {
    const platform::FileReadOutcome file = platform::ReadRegularFile(path);
    if (!file.bytes) {
        return {std::nullopt, true, file.reason, {}};
    }
    if (file.bytes->trimmed().isEmpty()) {
        return {
            std::nullopt, false, QCoreApplication::translate("JsonFile", "the file is empty"), {}};
    }
    try {
        return {nlohmann::ordered_json::parse(file.bytes->constBegin(), file.bytes->constEnd()),
                false,
                {},
                {}};
    } catch (const nlohmann::json::exception& e) {
        // Not only parse errors: a number beyond a double throws out_of_range.
        return {std::nullopt, false, JsonErrorText(e), QString::fromUtf8(e.what())};
    }
}

platform::WriteOutcome write(const QString& path, const nlohmann::ordered_json& value) {
    try {
        return platform::WriteFileAtomically(path, QByteArray::fromStdString(value.dump(2) + "\n"));
    } catch (const nlohmann::json::exception& e) {
        // dump() refuses text that is not UTF-8; Qt's conversion never makes such.
        return platform::WriteOutcome::Failed(JsonErrorText(e));
    }
}

} // namespace JsonFile
