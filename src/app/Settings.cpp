#include "app/Settings.h"

#include "app/Globals.h"
#include "app/JsonFile.h"
#include "app/KeeperSettings.h"
#include "platform/DebugLog.h"
#include "platform/SpecialFolders.h"

#include <QDir>
#include <QFileInfo>

namespace settings {

namespace {
const char* const DocumentsKey = "SavePathDocuments";
const char* const TemplatesKey = "SavePathTemplates";

QString configFile() {
    using namespace globals;
    if (dataFolder.isEmpty()) {
        return {};
    }
    return QDir(dataFolder).filePath(settingsFileName);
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

void LoadSettings() {
    using namespace globals;
    const QString file = configFile();
    if (file.isEmpty() || !QFileInfo::exists(file)) {
        templatesFolder = platform::documentsFolder();
        documentsFolder = platform::desktopFolder();
        ResetKeeperSettings();
        return;
    }

    const JsonFile::ReadResult read = JsonFile::read(file);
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
        documentsFolder = platform::desktopFolder();
        templatesFolder = platform::documentsFolder();
        ResetKeeperSettings();
        return;
    }
    documentsFolder = folderFrom(*read.value, DocumentsKey, platform::desktopFolder());
    templatesFolder = folderFrom(*read.value, TemplatesKey, platform::documentsFolder());
    ReadKeeperSettings(*read.value);
}

bool WriteSettings() {
    using namespace globals;
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    object["ProgrammVersion"] = programVersion.toStdString();
    object["FormVersion"] = "1.0.0";

    if (!QFileInfo(documentsFolder).isDir()) {
        documentsFolder = platform::desktopFolder();
    }
    object[DocumentsKey] = QDir::toNativeSeparators(documentsFolder).toStdString();

    if (!QFileInfo(templatesFolder).isDir()) {
        templatesFolder = platform::documentsFolder();
    }
    object[TemplatesKey] = QDir::toNativeSeparators(templatesFolder).toStdString();
    WriteKeeperSettings(object);

    const QString file = configFile();
    if (file.isEmpty()) {
        platform::debugLog(QStringLiteral("Settings: no data folder; settings not written"));
        return false;
    }
    const Outcome written = JsonFile::write(file, object);
    if (!written.done()) {
        platform::debugLog(
            QStringLiteral("Settings: cannot write %1: %2").arg(file, written.reason()));
        return false;
    }
    return true;
}

} // namespace settings
