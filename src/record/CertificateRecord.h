#pragma once

#include "record/sAddress.h"

#include <QString>

// Everything one certificate of origin states. Plain data: a new record holds
// the initial values below; the producers fill it, the consumers read it.
class clsStructure {
public:
    QString COO_DocumentNumber;
    QString Species;
    QString CommonName;
    QString Age;
    QString Size_Lenght;
    QString Quantity_Sex;
    QString Weight;
    QString BescheinigungsNr;
    QString BestandbuchNr;
    QString MarkingIndividualNo;
    QString SpecificCharacteristics;
    QString ElternMännchenBestandsbuchNr;
    QString ElternWeibchenBestandsbuchNr;
    bool ElternKennzeichen_nicht_moeglich = true;
    QString ElternMännchenKennzeichen;
    QString FremdNachzuchtAnschrift;
    QString FremdNachzuchtErwerbsdatum;
    QString Einfuhrland;
    QString EinfuhrDatum;
    QString EinfuhrGenehmigungsnummer;
    QString EinfuhrSource = QStringLiteral("U");
    bool EigernerAltbesitz = false;
    QString AltbesitzFremdAdresse;
    QString AltbesitzSeit;
    QString AltbesitzSource = QStringLiteral("U");
    QString Bemerkung;
    QString ElternWeibchenKennzeichen;
    bool TierHerkunftEigenzucht = true;
    bool TierHerkunftFremdzucht = false;
    bool TierHerkunftImport = false;
    bool TierHerkunftAltbesitz = false;
    QString CertificatePlace;
    QString CertificateDate;
    qint64 Quantity_Males = 0;
    qint64 Quantity_Females = 0;
    qint64 Quantity_Unkown = 0;
    sAddress OwnerNewAddress;
    sAddress OwnerPreviousAddress;
    QString MarkingMethodText;
    qint64 MarkingMethodIndex = 0;
    qint64 OriginInt = 0;

    bool operator==(const clsStructure&) const = default;
};

// The most animals one counter holds.
inline constexpr qint64 CountMaximum = 99;
// A count brought into 0..CountMaximum (hand-edited templates may hold others).
qint64 ClampCount(qint64 count);

// The quantity code: males "," females, and "," unknown only when not 0.
QString QuantityCode(qint64 males, qint64 females, qint64 unknown);

// Sets the four origin flags from an origin number; outside 0..3 all are false.
void SetOriginFlags(clsStructure& record, qint64 origin);
