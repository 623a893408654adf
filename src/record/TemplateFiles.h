#pragma once

#include "platform/Outcome.h"
#include "record/CertificateRecord.h"

#include <QString>

// What became of a template write or read.
enum class TemplateStatus {
    Done,   // written, or read completely
    NoFile, // dialog cancelled, or the file to read does not exist
    Failed, // an I/O error, or a file that is no template
};

struct [[nodiscard]] TemplateOutcome {
    TemplateStatus status = TemplateStatus::NoFile;
    QString file;    // the template written, read or looked for
    Failure failure; // on Failed: the file and why, so that the window can warn the user
};

struct [[nodiscard]] TemplateLoadResult {
    // Complete when status is Done; the initial values otherwise, never a
    // half-filled record.
    CertificateRecord record;
    TemplateOutcome outcome;
};

// Writes record as the template file (atomically). version is the program's
// version text, which a template carries.
TemplateOutcome WriteTemplateFile(const CertificateRecord& record, const QString& file,
                                  const QString& version);

// The text of the template file for record (what WriteTemplateFile writes).
QString TemplateText(const CertificateRecord& record, const QString& version);

// Reads a template file; a missing file is NoFile.
TemplateLoadResult ReadTemplateFile(const QString& file);

// Reads template text kept elsewhere (the register keeps each certificate's
// record so); source names it in a failure.
TemplateLoadResult ReadTemplateText(const QString& text, const QString& source);
