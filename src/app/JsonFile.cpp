#include "app/JsonFile.h"

#include "platform/AtomicFile.h"

#include <QFile>

namespace JsonFile {

ReadResult read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {std::nullopt, true, file.errorString()};
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return {std::nullopt, true, file.errorString()};
    }
    try {
        return {nlohmann::ordered_json::parse(bytes.constBegin(), bytes.constEnd()), false, {}};
    } catch (const nlohmann::json::parse_error& e) {
        return {std::nullopt, false,
                QStringLiteral("not valid JSON (%1)").arg(QString::fromUtf8(e.what()))};
    }
}

platform::WriteOutcome write(const QString& path, const nlohmann::ordered_json& value) {
    return platform::WriteFileAtomically(path, QByteArray::fromStdString(value.dump(2) + "\n"));
}

} // namespace JsonFile
