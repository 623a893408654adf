#pragma once

#include "record/TemplateFiles.h"

#include <QString>

// Shows a warning that names the file and the reason it failed, under
// message (what the user is told happened).
void ShowFileWarning(const QString& message, const QString& file, const QString& reason);

// The same for a template that failed to load or save.
void ShowTemplateWarning(const QString& message, const TemplateOutcome& outcome);
