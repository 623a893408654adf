#pragma once

#include "record/NameAndAddress.h"

#include <QString>

// Everything one certificate of origin states. Plain data: a new record holds
// the initial values below; the producers fill it, the consumers read it.
class CertificateRecord {
public:
    QString documentNumber;
    QString species;
    QString commonName;
    QString age;
    QString sizeLength;
    QString quantityText;
    QString weight;
    QString certificateNo;
    QString stockbookNo;
    QString markingIndividualNo;
    QString specificCharacteristics;
    QString parentMaleStockbookNo;
    QString parentFemaleStockbookNo;
    bool parentMarkingNotPossible = true;
    QString parentMaleMarking;
    QString breederAddress;
    QString dateOfAcquisition;
    QString importCountry;
    QString importDate;
    QString importPermitNo;
    QString importSource = QStringLiteral("U");
    bool oldStockOwnHolding = false;
    QString oldStockPreviousOwnerAddress;
    QString oldStockSince;
    QString oldStockSource = QStringLiteral("U");
    QString remark;
    QString parentFemaleMarking;
    bool originOwnBreeding = true;
    bool originOtherBreeder = false;
    bool originImport = false;
    bool originOldStock = false;
    QString certificatePlace;
    QString certificateDate;
    qint64 males = 0;
    qint64 females = 0;
    qint64 unknownSex = 0;
    NameAndAddress newOwner;
    NameAndAddress previousOwner;
    QString markingMethodText;
    qint64 markingMethodIndex = 0;
    qint64 originIndex = 0;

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
