#pragma once

#include "record/CertificateRecord.h"

#include <QDateTime>
#include <QString>

// One issued certificate as the register keeps it: the columns a keeper
// searches and lists, and the whole record as template text, so that the
// form can be filled from it again exactly.
struct RegisterEntry {
    qint64 id = 0;    // given by the register; 0 before the entry is added
    QString issuedAt; // local date and time, "yyyy-MM-ddTHH:mm:ss"
    QString file;     // the PDF's absolute path
    QString newOwner;
    QString newOwnerAddress; // the address lines, one a line, without empty ones at the end
    QString species;
    QString commonName;
    QString quantity; // the quantity code, "1,2" or "0,0,1"
    qint64 males = 0;
    qint64 females = 0;
    qint64 unknown = 0;
    qint64 origin = 0; // 0 to 3
    QString documentNo;
    QString stockbookNo;
    QString individualNo;
    QString place;
    QString date;   // as printed on the certificate
    QString record; // the template text of the whole record
};

// The entry for the final certificate of record saved as pdfFile at issuedAt;
// version is the one its template text carries.
RegisterEntry EntryFor(const CertificateRecord& record, const QString& pdfFile,
                       const QDateTime& issuedAt, const QString& version);

// What the search looks through: owner, address, species, the three numbers
// and place, case-folded so that "müller" finds "Müller".
QString SearchText(const RegisterEntry& entry);

// The short English name of an origin (0 to 3) for lists and exports.
QString OriginName(qint64 origin);
