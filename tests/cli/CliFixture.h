#pragma once

// Templates, runs of the batch and look-ups shared by the tool's tests.

#include "TestRecords.h"
#include "platform/pdf/PdfDocument.h"
#include "record/CertificateRecord.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// The test values with another new owner and species, so that certificates
// of one run can be told apart.
CertificateRecord RecordFor(const QString& newOwner, const QString& species);

// The template text for record, with the members in changes set as given
// (hand-edited values the writer would never produce).
QByteArray TemplateJson(const CertificateRecord& record, const QJsonObject& changes = {});

// Writes text into folder/fileName and returns the file's path.
QString WriteTemplate(const QString& folder, const QString& fileName, const QByteArray& text);

// What RunCertificateBatch returned and told.
struct BatchRun {
    int status = -1;
    QStringList out; // the lines on stdout
    QString err;
};
BatchRun RunBatch(const QStringList& templates, const QString& outputFolder, bool draft = false,
                  const QString& registerFile = {}, int threads = 0);

// The first difference between two documents, in the properties or in any
// field of any drawing operation; empty when they are the same.
QString FirstDifference(const platform::PdfDocument& actual, const platform::PdfDocument& expected);

// The text of a PDF file's page, read back with poppler; empty when it is no PDF.
QString PdfText(const QString& path);
