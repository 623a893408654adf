#pragma once

#include "record/TemplateFiles.h"

#include <QString>

// Shows a warning that names the template file of outcome and the reason it
// failed, under message (what the user is told happened).
void ShowTemplateWarning(const QString& message, const TemplateOutcome& outcome);
