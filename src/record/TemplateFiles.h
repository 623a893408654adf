#pragma once

#include "record/CertificateRecord.h"

#include <QString>

#include <optional>

// What became of a template write or read. On Failed, file names the file and
// reason says why, so that the window can warn the user.
enum class TemplateStatus {
    Done,   // written, or read completely
    NoFile, // dialog cancelled, or the file to read does not exist
    Failed, // an I/O error, or a file that is no template
};

struct [[nodiscard]] TemplateOutcome {
    TemplateStatus status = TemplateStatus::NoFile;
    QString file;
    QString reason;
};

struct [[nodiscard]] TemplateLoadResult {
    // Complete when status is Done; the initial values otherwise, never a
    // half-filled record.
    CertificateRecord record;
    TemplateOutcome outcome;
};

// Writes record as a template. With file given and its folder present it is
// written there without asking; otherwise a save dialog starts in folder.
// folder becomes the Desktop when unset or missing (also when the dialog is
// then cancelled), and the chosen file's folder after a successful save.
TemplateOutcome TemplateWriteFormA(const CertificateRecord& record, QString& folder,
                                   const std::optional<QString>& file);

// Reads a template. With silent, location is the file to read. Otherwise an
// open dialog starts in location, and location becomes the chosen file's folder.
TemplateLoadResult TemplateLoadFormA(QString& location, bool silent);

// The text of the template file for record (what TemplateWriteFormA writes).
QString TemplateText(const CertificateRecord& record);

// Reads a template file directly, without a dialog.
TemplateLoadResult ReadTemplateFile(const QString& file);

// Reads template text kept elsewhere (the register keeps each certificate's
// record so); source names it in a failure.
TemplateLoadResult ReadTemplateText(const QString& text, const QString& source);
