/*
 * Keeps a form record as a template file named recovery.tslx in the data folder and hands it back
 * once. Keep writes it atomically; Take reads it and deletes it whether or not it could be read.
 * Both go through RecoveryFile, which gives an empty path when there is no data folder.
 */
#include "ui/RecoveryTemplate.h"

#include "platform/AtomicFile.h"
#include "platform/DebugLog.h"
#include "record/TemplateFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace recovery {

QString RecoveryFile(const QString& dataFolder) {
    return dataFolder.isEmpty() ? QString()
                                : QDir(dataFolder).filePath(QStringLiteral("recovery.tslx"));
}

Outcome Keep(const CertificateRecord& record, const app::Context& context) {
    const QString file = RecoveryFile(context.dataFolder);
    // Without a data folder nothing is written; the failure carries no file name.
    if (file.isEmpty()) {
        return Outcome::Failed({},
                               QCoreApplication::translate("Settings", "there is no data folder"));
    }
    const Outcome written =
        platform::WriteFileAtomically(file, TemplateText(record, context.version).toUtf8());
    if (!written.Done()) {
        platform::DebugLog(
            QStringLiteral("The form could not be kept in %1: %2").arg(file, written.Reason()));
    }
    return written;
}

std::optional<CertificateRecord> Take(const QString& dataFolder) {
    const QString file = RecoveryFile(dataFolder);
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        return std::nullopt;
    }
    TemplateLoadResult read = ReadTemplateFile(file);
    // Removed before the status is checked, so a file that cannot be read is not offered again at
    // each start.
    QFile::remove(file);
    if (read.outcome.status != TemplateStatus::Done) {
        platform::DebugLog(QStringLiteral("The kept form %1 cannot be read: %2")
                               .arg(file, read.outcome.failure.reason));
        return std::nullopt;
    }
    return std::move(read.record);
}

} // namespace recovery
