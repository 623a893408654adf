#pragma once

#include "form/FormModel.h"

#include <QString>
#include <QStringList>

// What the tool tells about a template it still makes a certificate of: a
// text the form had to cut (a name over 40 characters, an address over four
// lines of 40), and a form without a new owner or without a species. One
// line each, naming the template and the field, for stderr.
QStringList TemplateWarnings(const QString& templateFile, const form::FormModel& loaded);
