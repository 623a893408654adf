#pragma once

#include "record/clsStructure.h"

#include <QString>

// The certificate measured: imported animals, owners with Greek, Czech and
// Polish names, every field of the page filled.
clsStructure ImportCaseRecord();

// The import case with three texts at the longest a field without a limit
// holds (32,767 characters), each shortened to its cell.
clsStructure LongFieldsRecord();

// The template file of the import case.
QString ImportCaseTemplate();
