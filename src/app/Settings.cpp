#include "app/Settings.h"

#include "app/JsonFile.h"
#include "app/KeeperSettings.h"
#include "platform/DebugLog.h"
#include "platform/RegularFile.h"
#include "platform/SpecialFolders.h"

#include <QCoreApplication>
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

    const Result<QByteArray> text = platform::ReadRegularFile(file);
    if (!text.done()) {
        // An unreadable file leaves the folders as they are; start-up makes an
        // unset documents folder the Desktop.
        platform::debugLog(QStringLiteral("Settings: cannot read %1: %2").arg(file, text.reason()));
        return;
    }
    // A text that is no JSON is in the debug log already, with the JSON
    // library's own words.
    const Result<nlohmann::ordered_json> read =
        json_file::parse(text.value(), file, QStringLiteral("Settings"));
    if (!read.done() || !read.value().is_object()) {
        if (read.done()) {
            platform::debugLog(
                QStringLiteral(
                    "Settings: cannot use %1: it holds no JSON object; using the defaults")
                    .arg(file));
        }
        settings.documentsFolder = platform::desktopFolder();
        settings.templatesFolder = platform::documentsFolder();
        ResetKeeperSettings(settings);
        return;
    }
    settings.documentsFolder = folderFrom(read.value(), DocumentsKey, platform::desktopFolder());
    settings.templatesFolder = folderFrom(read.value(), TemplatesKey, platform::documentsFolder());
    ReadKeeperSettings(read.value(), settings);
}

Outcome WriteSettings(Settings& settings) {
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
        return Outcome::Failed({},
                               QCoreApplication::translate("Settings", "there is no data folder"));
    }
    const Outcome written = json_file::write(file, object);
    if (!written.done()) {
        platform::debugLog(
            QStringLiteral("Settings: cannot write %1: %2").arg(file, written.reason()));
    }
    return written;
}

} // namespace app
