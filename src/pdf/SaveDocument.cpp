#include "pdf/modPDF_Basics.h"

#include "app/modGolbalVariables.h"
#include "platform/DebugLog.h"
#include "platform/DefaultApplication.h"
#include "platform/Dialogs.h"
#include "platform/SpecialFolders.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace modPDF_Basics {

bool PDF_OpenSaved(const QString& path) {
    if (!platform::openWithDefaultApplication(path)) {
        platform::debugLog(QStringLiteral("PDF: cannot open %1").arg(path));
        return false;
    }
    return true;
}

PdfOutcome PDF_SaveToFile(const platform::PdfDocument& document, const QString& path) {
    const platform::WriteOutcome saved = document.save(path);
    if (!saved.written) {
        platform::debugLog(QStringLiteral("PDF: cannot save %1: %2").arg(path, saved.reason));
        return {PdfStatus::Failed, path, saved.reason};
    }
    return {PdfStatus::Saved, path, {}};
}

PdfOutcome PDF_SaveDocument(const platform::PdfDocument& document, const QString& suggestedName,
                            const QString& folder, const BeforeSave& beforeSave) {
    QString startFolder = folder;
    if (startFolder.isEmpty() || !QFileInfo(startFolder).isDir()) {
        modGolbalVariables::Save_Path_Documents = platform::desktopFolder();
        startFolder = modGolbalVariables::Save_Path_Documents;
    }
    // Without a Desktop the dialog starts in the nearest folder that exists.
    startFolder = platform::NearestExistingFolder(startFolder);
    const auto chosen =
        platform::askSaveFile({suggestedName,
                               QCoreApplication::translate("SaveDocument", "Save PDF"),
                               QCoreApplication::translate("SaveDocument", "Prompt Text"),
                               {QStringLiteral("document/pdf"), QStringLiteral("pdf")},
                               startFolder});
    if (!chosen) {
        return {PdfStatus::Cancelled, {}, {}};
    }
    if (beforeSave) {
        beforeSave(*chosen);
    }
    PdfOutcome outcome = PDF_SaveToFile(document, *chosen);
    if (outcome.status != PdfStatus::Saved) {
        return outcome;
    }
    modGolbalVariables::Save_Path_Documents = QFileInfo(*chosen).absolutePath();
    outcome.opened = PDF_OpenSaved(*chosen);
    return outcome;
}

} // namespace modPDF_Basics
