#pragma once

#include "form/FormFields.h"
#include "record/CertificateEnvelope.h"
#include "record/CertificateRecord.h"
#include "register/CertificateRegister.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

// A certificate received from another keeper: the record its PDF carries.
struct ReceivedCertificate {
    QString file; // the PDF, as given
    // As the form takes it: through the form's rules, like a loaded
    // template, with what a field cannot hold cut.
    CertificateRecord record;
    CertificateStamp stamp;
    QString recordText; // the record as template text, as embedded (what --record prints)
    std::vector<form::Field> cutFields; // the fields whose text the form had to cut
};

// The certificate, or the file and why its record could not be read, in the
// keeper's words.
using CertificateRead = Result<ReceivedCertificate>;

// Reads the record embedded in the PDF file. A file that is missing, larger
// than MaxCertificatePdfBytes, damaged, encrypted, without a Tesselo record,
// or whose record fails the template reader's checks gives a reason.
CertificateRead ReadReceivedCertificate(const QString& file);

// The same for a PDF already in memory; file names it in the outcome.
CertificateRead ReadReceivedCertificatePdf(const QByteArray& pdf, const QString& file);

// What became of recording a received certificate.
enum class ArrivalStatus {
    Recorded,
    AlreadyRecorded, // received before: nothing added
    Refused,         // a draft, which is no certificate handed over, or one issued here
    Failed,
};

struct [[nodiscard]] ArrivalOutcome {
    ArrivalStatus status = ArrivalStatus::Failed;
    Failure failure; // when Refused or Failed: the certificate refused, or the register, and why
    qint64 id = 0;   // the stock book entry, added or found
};

// Records certificate as an arrival in the stock book registerFile at
// receivedAt; a certificate received before is recorded once, a draft and a
// certificate this register holds as issued (its own, come back) never.
// version is the one the entry's template text carries.
ArrivalOutcome RecordArrival(const QString& registerFile, const ReceivedCertificate& certificate,
                             const QDateTime& receivedAt, const QString& version);
