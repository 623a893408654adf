#pragma once

#include "record/CertificateRecord.h"

#include <QDateTime>
#include <QString>

// Which way the animals of a certificate went: the keeper issued it (a
// departure) or received it from the previous owner (an arrival).
enum class Direction {
    Issued,
    Received,
};

// The direction's name in the register file: "issued" or "received".
QString DirectionKey(Direction direction);
// The direction of a stored name; Issued for anything but "received".
Direction DirectionOfKey(const QString& key);
// The direction in words for lists and exports (translated).
QString DirectionName(Direction direction);

// One certificate as the stock book keeps it: the columns a keeper searches
// and lists, and the whole record as template text, so that the form can be
// filled from it again exactly.
struct RegisterEntry {
    qint64 id = 0;    // given by the register; 0 before the entry is added
    QString issuedAt; // when it was issued or received: local "yyyy-MM-ddTHH:mm:ss"
    Direction direction = Direction::Issued;
    QString certificateId; // the UUID the certificate carries in its PDF
    QString file;          // the PDF's absolute path
    QString sender;        // from whom: the certificate's previous owner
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
    // Read with the list, never stored in the row: its stock-book entry was cancelled.
    bool cancelled = false;
};

// The entry for the final certificate of record saved as pdfFile at issuedAt,
// carrying certificateId (the register gives an entry without one a new id);
// version is the one its template text carries.
RegisterEntry EntryFor(const CertificateRecord& record, const QString& pdfFile,
                       const QDateTime& issuedAt, const QString& version,
                       const QString& certificateId = {});

// The entry for a certificate received as pdfFile at receivedAt.
RegisterEntry ArrivalEntryFor(const CertificateRecord& record, const QString& pdfFile,
                              const QDateTime& receivedAt, const QString& certificateId,
                              const QString& version);

// What the search looks through: owner, address, sender, species, the three
// numbers and place, folded (register/SearchFolding.h) so that "muller" finds
// "Müller".
QString SearchText(const RegisterEntry& entry);

// The short English name of an origin (0 to 3) for lists and exports.
QString OriginName(qint64 origin);

// The origin in the reader's words: a received certificate's "bred by
// myself" is the sender's, so it reads "Bred by" the sender.
QString OriginText(qint64 origin, Direction direction, const QString& sender);
