#pragma once

#include "record/CertificateRecord.h"

#include <QString>

// The certificate measured: imported animals, owners with Greek, Czech and
// Polish names, every field of the page filled.
CertificateRecord ImportCaseRecord();

// The import case with three texts at the longest a field without a limit
// holds (32,767 characters), each shortened to its cell.
CertificateRecord LongFieldsRecord();

// The template file of the import case.
QString ImportCaseTemplate();
