#include "record/TemplateFiles.h"

#include "app/FileNames.h"
#include "app/JsonFile.h"
#include "app/modGolbalVariables.h"
#include "platform/Clock.h"
#include "platform/DebugLog.h"
#include "platform/Dialogs.h"
#include "platform/SpecialFolders.h"
#include "record/TemplateFormat.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace TemplateFormat;

namespace {

template <class... Ts> struct Overloaded : Ts... { using Ts::operator()...; };

bool isWritten(Presence presence, const clsStructure& record, const Key& key) {
    switch (presence) {
    case Presence::Always:
        return true;
    case Presence::WhenNotBlank: {
        const auto& address = std::get<AddressField>(key.field);
        return !AddressLine(record.*address.owner, address.line).trimmed().isEmpty();
    }
    case Presence::Origin0:
        return record.TierHerkunftEigenzucht;
    case Presence::Origin1:
        return record.TierHerkunftFremdzucht;
    case Presence::Origin2:
        return record.TierHerkunftImport;
    case Presence::Origin3:
        return record.TierHerkunftAltbesitz;
    }
    return false;
}

std::string utf8(const QString& text) {
    return text.toStdString();
}

nlohmann::ordered_json templateObject(const clsStructure& record) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const Key& key : TemplateKeys()) {
        if (!isWritten(key.presence, record, key)) {
            continue;
        }
        object[key.name] = std::visit(
            Overloaded{
                [](const Constant& c) -> nlohmann::ordered_json { return c.value; },
                [](const ProgramVersion&) -> nlohmann::ordered_json {
                    return utf8(modGolbalVariables::ProgrammVersion);
                },
                [&](const AddressField& a) -> nlohmann::ordered_json {
                    return utf8(AddressLine(record.*a.owner, a.line).trimmed());
                },
                [&](QString clsStructure::*text) -> nlohmann::ordered_json {
                    return utf8((record.*text).trimmed());
                },
                [&](qint64 clsStructure::*number) -> nlohmann::ordered_json {
                    return std::to_string(record.*number);
                },
                [&](bool clsStructure::*flag) -> nlohmann::ordered_json {
                    return record.*flag ? "True" : "False";
                },
                [&](const OriginNumber&) -> nlohmann::ordered_json { return record.OriginInt; },
            },
            key.field);
    }
    return object;
}

TemplateOutcome writeFile(const QString& file, const nlohmann::ordered_json& object) {
    const platform::WriteOutcome written = JsonFile::write(file, object);
    if (!written.written) {
        platform::debugLog(
            QStringLiteral("Template: cannot write %1: %2").arg(file, written.reason));
        return {TemplateStatus::Failed, file, written.reason};
    }
    return {TemplateStatus::Done, file, {}};
}

} // namespace

QString TemplateText(const clsStructure& record) {
    return QString::fromStdString(templateObject(record).dump(2) + "\n");
}

TemplateOutcome TemplateWriteFormA(const clsStructure& record, QString& folder,
                                   const std::optional<QString>& file) {
    const nlohmann::ordered_json object = templateObject(record);

    if (file && !file->isEmpty() && QFileInfo(QFileInfo(*file).absolutePath()).isDir()) {
        return writeFile(*file, object);
    }

    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = platform::desktopFolder();
    }
    const QString suggestedName = platform::now().date().toString(QStringLiteral("yyyyMMdd")) +
                                  QStringLiteral(" - ") + FileNameSafe(record.OwnerNewAddress.Name);
    const auto chosen = platform::askSaveFile(
        // No prompt text of its own: the dialog's usual "File name:" label.
        {suggestedName, QCoreApplication::translate("TemplateFiles", "Save Template"), QString(),
         FileType(),
         platform::NearestExistingFolder(folder)});
    if (!chosen) {
        return {TemplateStatus::NoFile, {}, {}};
    }
    TemplateOutcome outcome = writeFile(*chosen, object);
    if (outcome.status == TemplateStatus::Done) {
        folder = QFileInfo(*chosen).absolutePath();
    }
    return outcome;
}
