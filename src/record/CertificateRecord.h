#pragma once

#include "record/NameAndAddress.h"

#include <QString>

// Everything one certificate of origin states. Plain data: a new record holds
// the initial values below; the producers fill it, the consumers read it.
class CertificateRecord {
public:
    QString DocumentNumber;
    QString Species;
    QString CommonName;
    QString Age;
    QString SizeLength;
    QString QuantityText;
    QString Weight;
    QString CertificateNo;
    QString StockbookNo;
    QString MarkingIndividualNo;
    QString SpecificCharacteristics;
    QString ParentMaleStockbookNo;
    QString ParentFemaleStockbookNo;
    bool ParentMarkingNotPossible = true;
    QString ParentMaleMarking;
    QString BreederAddress;
    QString DateOfAcquisition;
    QString ImportCountry;
    QString ImportDate;
    QString ImportPermitNo;
    QString ImportSource = QStringLiteral("U");
    bool OldStockOwnHolding = false;
    QString OldStockPreviousOwnerAddress;
    QString OldStockSince;
    QString OldStockSource = QStringLiteral("U");
    QString Remark;
    QString ParentFemaleMarking;
    bool OriginOwnBreeding = true;
    bool OriginOtherBreeder = false;
    bool OriginImport = false;
    bool OriginOldStock = false;
    QString CertificatePlace;
    QString CertificateDate;
    qint64 Males = 0;
    qint64 Females = 0;
    qint64 UnknownSex = 0;
    NameAndAddress NewOwner;
    NameAndAddress PreviousOwner;
    QString MarkingMethodText;
    qint64 MarkingMethodIndex = 0;
    qint64 OriginIndex = 0;

    bool operator==(const CertificateRecord&) const = default;
};

// The most animals one counter holds.
inline constexpr qint64 CountMaximum = 99;
// A count brought into 0..CountMaximum (hand-edited templates may hold others).
qint64 ClampCount(qint64 count);

// The quantity code: males "," females, and "," unknown only when not 0.
QString QuantityCode(qint64 males, qint64 females, qint64 unknown);

// Sets the four origin flags from an origin number; outside 0..3 all are false.
void SetOriginFlags(CertificateRecord& record, qint64 origin);
