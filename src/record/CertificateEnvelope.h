#pragma once

#include "platform/Outcome.h"
#include "record/CertificateRecord.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUuid>

// The record a certificate carries inside its PDF: a small JSON envelope
// around the record exactly as a template holds it.
//
//   { "Format": "Tesselo certificate record", "FormatVersion": 1,
//     "CertificateId": "<uuid>", "Issued": "<ISO date and time>",
//     "Draft": false, "Record": { ...the template's keys... } }

// The embedded file's name and type.
inline const QString CertificateRecordFileName = QStringLiteral("certificate-of-origin.json");
inline const QString CertificateRecordMimeType = QStringLiteral("application/json");

// The largest certificate PDF read, and the largest record taken from one:
// anything bigger is refused before it is read.
inline constexpr qint64 MaxCertificatePdfBytes = 20 * 1024 * 1024;
inline constexpr qsizetype MaxCertificateRecordBytes = 1024 * 1024;

// Who issued which certificate when: the same id is in the issuer's register
// and in every register the certificate is received into.
struct CertificateStamp {
    QUuid id;
    QDateTime issuedAt;
    bool draft = false;

    bool operator==(const CertificateStamp&) const = default;
};

// A stamp with a new random id, issued at issuedAt.
CertificateStamp NewCertificateStamp(const QDateTime& issuedAt, bool draft);

// The envelope's text (UTF-8 JSON) for record; version is the one its
// template text carries.
QByteArray CertificateEnvelope(const CertificateRecord& record, const CertificateStamp& stamp,
                               const QString& version);

// An envelope read back.
struct Envelope {
    CertificateRecord record; // through the template reader, as a .tslx file is read
    CertificateStamp stamp;
    QString recordText; // the record as template text, as it was embedded
};

// Reads an envelope. The record must pass the template reader; a text nested
// deeper than json_depth::Limit, a format of another name, a newer format
// version, an id that is no UUID, a date that is none or a draft flag that is
// not JSON true or false are refused with a reason.
Result<Envelope> ReadCertificateEnvelope(const QByteArray& json);
