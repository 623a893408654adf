/*
 * Saves a certificate PDF to disk and, after a save through the dialog, opens it in the user's
 * viewer. SaveWithDialog picks a start folder, asks for the file, runs the beforeSave callback,
 * then goes through SavePdf and SaveRenderedPdf to the atomic write. Only a Saved outcome records
 * the file's folder as the documents folder and opens the file. Failures are logged and returned
 * with the path and reason.
 */
#include "pdf/DrawingHelpers.h"

#include "app/Globals.h"
#include "platform/AtomicFile.h"
#include "platform/DebugLog.h"
#include "platform/DefaultApplication.h"
#include "platform/Dialogs.h"
#include "platform/SpecialFolders.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace pdf {

bool OpenSavedPdf(const QString& path) {
    if (!platform::openWithDefaultApplication(path)) {
        platform::debugLog(QStringLiteral("PDF: cannot open %1").arg(path));
        return false;
    }
    return true;
}

PdfOutcome SavePdf(const platform::PdfDocument& document, const QString& path) {
    return SaveRenderedPdf(document.render(), path);
}

PdfOutcome SaveRenderedPdf(const platform::PdfDocument::Rendered& rendered, const QString& path) {
    // A render error skips the write, so the target file is left untouched and the render's
    // message becomes the failure reason.
    const platform::WriteOutcome saved = rendered.error.isEmpty()
                                             ? platform::WriteFileAtomically(path, rendered.bytes)
                                             : platform::WriteOutcome::Failed(rendered.error);
    if (!saved.written) {
        platform::debugLog(QStringLiteral("PDF: cannot save %1: %2").arg(path, saved.reason));
        return {PdfStatus::Failed, path, saved.reason};
    }
    return {PdfStatus::Saved, path, {}};
}

PdfOutcome SaveWithDialog(const platform::PdfDocument& document, const QString& suggestedName,
                          const QString& folder, const BeforeSave& beforeSave) {
    QString startFolder = folder;
    // A missing or non-folder start resets the remembered folder to the Desktop, so later dialogs
    // start there too.
    if (startFolder.isEmpty() || !QFileInfo(startFolder).isDir()) {
        globals::documentsFolder = platform::desktopFolder();
        startFolder = globals::documentsFolder;
    }
    // Without a Desktop the dialog starts in the nearest folder that exists.
    startFolder = platform::NearestExistingFolder(startFolder);
    const auto chosen = platform::askSaveFile(
        {suggestedName,
         QCoreApplication::translate("SaveDocument", "Save PDF"),
         QString(), // the dialog's usual "File name:" label
         {QCoreApplication::translate("SaveDocument", "PDF document"), QStringLiteral("pdf")},
         startFolder});
    if (!chosen) {
        return {PdfStatus::Cancelled, {}, {}};
    }
    // beforeSave gets the chosen path before anything is written, so it can act on the exact file
    // name.
    if (beforeSave) {
        beforeSave(*chosen);
    }
    PdfOutcome outcome = SavePdf(document, *chosen);
    if (outcome.status != PdfStatus::Saved) {
        return outcome;
    }
    globals::documentsFolder = QFileInfo(*chosen).absolutePath();
    outcome.opened = OpenSavedPdf(*chosen);
    return outcome;
}

} // namespace pdf
