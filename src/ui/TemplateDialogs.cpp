/*
 * Ties template writing and reading to the platform file dialogs and keeps the caller's remembered
 * folder current. Writing skips the dialog for a given file whose folder exists; otherwise it
 * proposes a name from today's date and the new owner's name. Loading reads the given location
 * directly when silent, or asks for one file first.
 */
#include "ui/TemplateDialogs.h"

#include "app/FileNames.h"
#include "app/Version.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/SpecialFolders.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

platform::FileType TemplateFileType() {
    return {QCoreApplication::translate("TemplateFiles", "Tesselo Type-A/tslx"),
            QStringLiteral("tslx")};
}

} // namespace

TemplateOutcome TemplateWriteFormA(const CertificateRecord& record, QString& folder,
                                   const std::optional<QString>& file) {
    const QString version = ProgramVersion();
    // Only a non-empty file whose folder is a directory is written without asking; a file in a
    // missing folder falls through to the dialog.
    if (file && !file->isEmpty() && QFileInfo(QFileInfo(*file).absolutePath()).isDir()) {
        return WriteTemplateFile(record, *file, version);
    }

    // folder is changed before the dialog, so a cancel still leaves the proposed folder in it.
    folder = platform::ProposedFolder(folder);
    // The name is the date in yyyyMMdd form, then " - " and the owner's name made safe for a file
    // name.
    const QString suggestedName = platform::Now().date().toString(QStringLiteral("yyyyMMdd")) +
                                  QStringLiteral(" - ") + FileNameSafe(record.newOwner.name);
    const auto chosen = platform::AskSaveFile(
        {suggestedName, QCoreApplication::translate("TemplateFiles", "Save Template"), QString(),
         TemplateFileType(), folder});
    if (!chosen) {
        return {TemplateStatus::NoFile, {}, {}};
    }
    TemplateOutcome outcome = WriteTemplateFile(record, *chosen, version);
    // Only a successful write moves folder to the chosen file's folder; a failed one keeps the
    // proposed folder.
    if (outcome.status == TemplateStatus::Done) {
        folder = QFileInfo(*chosen).absolutePath();
    }
    return outcome;
}

TemplateLoadResult TemplateLoadFormA(QString& location, bool silent) {
    if (silent) {
        return ReadTemplateFile(location);
    }
    const auto chosen =
        platform::AskOpenFile({QCoreApplication::translate("TemplateFiles", "Select Template File"),
                               QCoreApplication::translate("TemplateFiles", "Select Files"),
                               QCoreApplication::translate("TemplateFiles", "Select one file"),
                               platform::NearestExistingFolder(location), TemplateFileType()});
    if (!chosen) {
        // A cancelled dialog gives an empty record with NoFile.
        return {CertificateRecord{}, {TemplateStatus::NoFile, {}, {}}};
    }
    // location changes only when the chosen file exists; the read runs either way.
    if (QFileInfo::exists(*chosen)) {
        location = QFileInfo(*chosen).absolutePath();
    }
    return ReadTemplateFile(*chosen);
}
