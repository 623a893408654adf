#pragma once

#include "record/TemplateFiles.h"

#include <QString>

#include <optional>

// Templates through the file dialogs.

// Writes record as a template of this build's version. With file given and
// its folder present it is written there without asking; otherwise a save
// dialog starts in folder. folder becomes the Desktop when unset or missing
// (also when the dialog is then cancelled), and the chosen file's folder
// after a successful save.
TemplateOutcome TemplateWriteFormA(const CertificateRecord& record, QString& folder,
                                   const std::optional<QString>& file);

// Reads a template. With silent, location is the file to read. Otherwise an
// open dialog starts in location, and location becomes the chosen file's folder.
TemplateLoadResult TemplateLoadFormA(QString& location, bool silent);
