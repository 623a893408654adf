/*
 * Loads and saves the program's settings in config.json in the data folder: LoadSettings fills a
 * Settings from that file or from defaults, reading the folders here and passing the rest to
 * ReadKeeperSettings, and WriteSettings checks that each folder still exists, builds the JSON
 * object and writes it through json_file.
 */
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
// The last folder of each kind of the stock book's files; written only when
// set and still there.
const char* const ExportsKey = "SavePathExports";
const char* const PrintsKey = "SavePathPrints";
const char* const PapersKey = "SavePathPapers";

// The folder members of each kind of file, read and written alike.
struct LastFolder {
    const char* key;
    QString Settings::*folder;
};
// Each entry pairs a key with a Settings member, so reading and writing loop over the same three
// folders.
const LastFolder LastFolders[] = {
    {ExportsKey, &Settings::exportFolder},
    {PrintsKey, &Settings::printFolder},
    {PapersKey, &Settings::papersFolder},
};

QString ConfigFile(const QString& dataFolder) {
    if (dataFolder.isEmpty()) {
        return {};
    }
    return QDir(dataFolder).filePath(QStringLiteral("config.json"));
}

// A member gives its folder unless it is missing, blank or not text.
QString FolderFrom(const nlohmann::ordered_json& object, const char* key, const QString& fallback) {
    const auto member = object.find(key);
    if (member == object.end()) {
        return fallback;
    }
    if (!member->is_string()) {
        platform::DebugLog(QStringLiteral("Settings: \"%1\" is not text; using %2")
                               .arg(QString::fromUtf8(key), fallback));
        return fallback;
    }
    const QString value = QString::fromStdString(member->get<std::string>());
    // A value made only of spaces counts as blank, so "  " gives the fallback, while any other
    // path is kept exactly as written.
    return value.trimmed().isEmpty() ? fallback : value;
}
} // namespace

void LoadSettings(Settings& settings) {
    const QString file = ConfigFile(settings.context.dataFolder);
    // When there is no data folder or no file yet, the documents folder becomes the Desktop, the
    // templates folder the Documents folder, and the keeper settings take their defaults; the last
    // folders are left as they were.
    if (file.isEmpty() || !QFileInfo::exists(file)) {
        settings.templatesFolder = platform::DocumentsFolder();
        settings.documentsFolder = platform::DesktopFolder();
        ResetKeeperSettings(settings);
        return;
    }

    const Result<QByteArray> text = platform::ReadRegularFile(file);
    if (!text.Done()) {
        // An unreadable file leaves the folders as they are; start-up makes an
        // unset documents folder the Desktop.
        platform::DebugLog(QStringLiteral("Settings: cannot read %1: %2").arg(file, text.Reason()));
        return;
    }
    // A text that is no JSON is in the debug log already, with the JSON
    // library's own words.
    const Result<nlohmann::ordered_json> read =
        json_file::Parse(text.Value(), file, QStringLiteral("Settings"));
    // A file that is JSON but not an object, such as [] or 3, is logged here; a parse failure was
    // already logged by Parse. Both cases fall back to the defaults.
    if (!read.Done() || !read.Value().is_object()) {
        if (read.Done()) {
            platform::DebugLog(
                QStringLiteral(
                    "Settings: cannot use %1: it holds no JSON object; using the defaults")
                    .arg(file));
        }
        settings.documentsFolder = platform::DesktopFolder();
        settings.templatesFolder = platform::DocumentsFolder();
        ResetKeeperSettings(settings);
        return;
    }
    settings.documentsFolder = FolderFrom(read.Value(), DocumentsKey, platform::DesktopFolder());
    settings.templatesFolder = FolderFrom(read.Value(), TemplatesKey, platform::DocumentsFolder());
    for (const LastFolder& last : LastFolders) {
        // The last folders fall back to empty, which means unset.
        settings.*last.folder = FolderFrom(read.Value(), last.key, QString());
    }
    ReadKeeperSettings(read.Value(), settings);
}

Outcome WriteSettings(Settings& settings) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    object["ProgrammVersion"] = settings.context.version.toStdString();
    object["FormVersion"] = "1.0.0";

    // Each folder is checked while the object is built: one that is no longer a folder is also
    // replaced in settings, so the caller sees the corrected folder even when writing fails.
    if (!QFileInfo(settings.documentsFolder).isDir()) {
        settings.documentsFolder = platform::DesktopFolder();
    }
    object[DocumentsKey] = QDir::toNativeSeparators(settings.documentsFolder).toStdString();

    if (!QFileInfo(settings.templatesFolder).isDir()) {
        settings.templatesFolder = platform::DocumentsFolder();
    }
    object[TemplatesKey] = QDir::toNativeSeparators(settings.templatesFolder).toStdString();
    for (const LastFolder& last : LastFolders) {
        QString& folder = settings.*last.folder;
        if (!folder.isEmpty() && !QFileInfo(folder).isDir()) {
            folder.clear(); // proposed anew next time
        }
        if (!folder.isEmpty()) {
            object[last.key] = QDir::toNativeSeparators(folder).toStdString();
        }
    }
    WriteKeeperSettings(settings, object);

    const QString file = ConfigFile(settings.context.dataFolder);
    // The object and the folder corrections are made before this check, so without a data folder
    // the settings still change in memory even though nothing is written.
    if (file.isEmpty()) {
        platform::DebugLog(QStringLiteral("Settings: no data folder; settings not written"));
        return Outcome::Failed({},
                               QCoreApplication::translate("Settings", "there is no data folder"));
    }
    // A failed write is logged here and also returned, so the caller can tell the keeper.
    const Outcome written = json_file::Write(file, object);
    if (!written.Done()) {
        platform::DebugLog(
            QStringLiteral("Settings: cannot write %1: %2").arg(file, written.Reason()));
    }
    return written;
}

} // namespace app
