#include "app/JsonFile.h"

#include <QFile>
#include <QSaveFile>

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

QString write(const QString& path, const nlohmann::ordered_json& value) {
    const std::string text = value.dump(2) + "\n";
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString();
    }
    if (file.write(text.data(), static_cast<qint64>(text.size())) !=
        static_cast<qint64>(text.size())) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit()) {
        return file.errorString();
    }
    return {};
}

} // namespace JsonFile
