#pragma once

#include "form/FormModel.h"

#include <QString>
#include <QStringList>

#include <vector>

// What the tool tells about a template it still makes a certificate of: a
// text the form had to cut (a name over 40 characters, an address over four
// lines of 40), and a form without a new owner or without a species. One
// line each, naming the template and the field, for stderr.
QStringList TemplateWarnings(const QString& templateFile, const form::FormModel& loaded);

// What the tool tells about a received certificate whose record holds more
// than the form takes (cutFields, as the form cut them): one line a field,
// naming the file, for stderr.
QStringList ReceivedCutWarnings(const QString& pdfFile, const std::vector<form::Field>& cutFields);
