#include "app/Settings.h"

#include "app/JsonFile.h"
#include "app/KeeperSettings.h"
#include "platform/DebugLog.h"
#include "platform/SpecialFolders.h"

#include <QDir>
#include <QFileInfo>

namespace app {

namespace {
const char* const DocumentsKey = "SavePathDocuments";
const char* const TemplatesKey = "SavePathTemplates";

QString configFile(const QString& dataFolder) {
    if (dataFolder.isEmpty()) {
        return {};
    }
    return QDir(dataFolder).filePath(QStringLiteral("config.json"));
}

// A member gives its folder unless it is missing, blank or not text.
QString folderFrom(const nlohmann::ordered_json& object, const char* key, const QString& fallback) {
    const auto member = object.find(key);
    if (member == object.end()) {
        return fallback;
    }
    if (!member->is_string()) {
        platform::debugLog(QStringLiteral("Settings: \"%1\" is not text; using %2")
                               .arg(QString::fromUtf8(key), fallback));
        return fallback;
    }
    const QString value = QString::fromStdString(member->get<std::string>());
    return value.trimmed().isEmpty() ? fallback : value;
}
} // namespace

void LoadSettings(Settings& settings) {
    const QString file = configFile(settings.context.dataFolder);
    if (file.isEmpty() || !QFileInfo::exists(file)) {
        settings.templatesFolder = platform::documentsFolder();
        settings.documentsFolder = platform::desktopFolder();
        ResetKeeperSettings(settings);
        return;
    }

    const json_file::ReadResult read = json_file::read(file);
    if (read.readFailed) {
        // An unreadable file leaves the folders as they are; start-up makes an
        // unset documents folder the Desktop.
        platform::debugLog(QStringLiteral("Settings: cannot read %1: %2").arg(file, read.error));
        return;
    }
    if (!read.value || !read.value->is_object()) {
        // The JSON library's own text, when there is one, is for this log only.
        const QString why = read.value ? QStringLiteral("it holds no JSON object")
                            : read.detail.isEmpty()
                                ? read.error
                                : QStringLiteral("%1 [%2]").arg(read.error, read.detail);
        platform::debugLog(
            QStringLiteral("Settings: cannot use %1: %2; using the defaults").arg(file, why));
        settings.documentsFolder = platform::desktopFolder();
        settings.templatesFolder = platform::documentsFolder();
        ResetKeeperSettings(settings);
        return;
    }
    settings.documentsFolder = folderFrom(*read.value, DocumentsKey, platform::desktopFolder());
    settings.templatesFolder = folderFrom(*read.value, TemplatesKey, platform::documentsFolder());
    ReadKeeperSettings(*read.value, settings);
}

bool WriteSettings(Settings& settings) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    object["ProgrammVersion"] = settings.context.version.toStdString();
    object["FormVersion"] = "1.0.0";

    if (!QFileInfo(settings.documentsFolder).isDir()) {
        settings.documentsFolder = platform::desktopFolder();
    }
    object[DocumentsKey] = QDir::toNativeSeparators(settings.documentsFolder).toStdString();

    if (!QFileInfo(settings.templatesFolder).isDir()) {
        settings.templatesFolder = platform::documentsFolder();
    }
    object[TemplatesKey] = QDir::toNativeSeparators(settings.templatesFolder).toStdString();
    WriteKeeperSettings(settings, object);

    const QString file = configFile(settings.context.dataFolder);
    if (file.isEmpty()) {
        platform::debugLog(QStringLiteral("Settings: no data folder; settings not written"));
        return false;
    }
    const Outcome written = json_file::write(file, object);
    if (!written.done()) {
        platform::debugLog(
            QStringLiteral("Settings: cannot write %1: %2").arg(file, written.reason()));
        return false;
    }
    return true;
}

} // namespace app
