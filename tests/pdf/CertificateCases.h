#pragma once

// The certificate cases whose drawing-operation logs are kept as golden files
// in tests/data/certificates/<name>.log.

#include "record/CertificateRecord.h"

#include <QString>

#include <vector>

struct CertificateCase {
    QString name;
    CertificateRecord record;
    bool draft = false;
};

std::vector<CertificateCase> CertificateCases();

// tests/data/certificates/<name>.log
QString GoldenLogFile(const QString& caseName);
