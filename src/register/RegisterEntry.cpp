#include "register/RegisterEntry.h"

#include "record/TemplateFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

QString DirectionKey(Direction direction) {
    return direction == Direction::Received ? QStringLiteral("received") : QStringLiteral("issued");
}

Direction DirectionOfKey(const QString& key) {
    return key == QLatin1String("received") ? Direction::Received : Direction::Issued;
}

QString DirectionName(Direction direction) {
    return direction == Direction::Received ? QCoreApplication::translate("Register", "received")
                                            : QCoreApplication::translate("Register", "issued");
}

RegisterEntry EntryFor(const clsStructure& record, const QString& pdfFile,
                       const QDateTime& issuedAt, const QString& certificateId) {
    const sAddress& owner = record.OwnerNewAddress;
    RegisterEntry entry;
    entry.issuedAt = issuedAt.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    entry.direction = Direction::Issued;
    entry.certificateId = certificateId;
    entry.file = QDir::cleanPath(QFileInfo(pdfFile).absoluteFilePath());
    entry.sender = record.OwnerPreviousAddress.Name.text().trimmed();
    entry.newOwner = owner.Name.text().trimmed();
    // Four lines, one a line; empty lines at the end are left off.
    QStringList lines{owner.Address_1.text().trimmed(), owner.Address_2.text().trimmed(),
                      owner.Address_3.text().trimmed(), owner.Address_4.text().trimmed()};
    while (!lines.isEmpty() && lines.constLast().isEmpty()) {
        lines.removeLast();
    }
    entry.newOwnerAddress = lines.join(QLatin1Char('\n'));
    entry.species = record.Species;
    entry.commonName = record.CommonName;
    // A record straight from a template has no quantity code yet.
    entry.quantity =
        record.Quantity_Sex.isEmpty()
            ? QuantityCode(record.Quantity_Males, record.Quantity_Females, record.Quantity_Unkown)
            : record.Quantity_Sex;
    entry.males = record.Quantity_Males;
    entry.females = record.Quantity_Females;
    entry.unknown = record.Quantity_Unkown;
    entry.origin = record.OriginInt;
    entry.documentNo = record.BescheinigungsNr;
    entry.stockbookNo = record.BestandbuchNr;
    entry.individualNo = record.MarkingIndividualNo;
    entry.place = record.CertificatePlace;
    entry.date = record.CertificateDate;
    entry.record = TemplateText(record);
    return entry;
}

RegisterEntry ArrivalEntryFor(const clsStructure& record, const QString& pdfFile,
                              const QDateTime& receivedAt, const QString& certificateId) {
    RegisterEntry entry = EntryFor(record, pdfFile, receivedAt, certificateId);
    entry.direction = Direction::Received;
    return entry;
}

QString SearchText(const RegisterEntry& entry) {
    return QStringList{entry.newOwner,    entry.newOwnerAddress, entry.sender,
                       entry.species,     entry.commonName,      entry.documentNo,
                       entry.stockbookNo, entry.individualNo,    entry.place}
        .join(QLatin1Char('\n'))
        .toCaseFolded();
}

QString OriginName(qint64 origin) {
    switch (origin) {
    case 0:
        return QCoreApplication::translate("Register", "Bred by myself");
    case 1:
        return QCoreApplication::translate("Register", "Bred by another person");
    case 2:
        return QCoreApplication::translate("Register", "Legally imported");
    case 3:
        return QCoreApplication::translate("Register", "Held before protection");
    default:
        return QString::number(origin);
    }
}
