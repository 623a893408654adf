#include "register/RegisterEntry.h"

#include "record/TemplateFiles.h"
#include "register/SearchFolding.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

RegisterEntry EntryFor(const clsStructure& record, const QString& pdfFile,
                       const QDateTime& issuedAt) {
    const sAddress& owner = record.OwnerNewAddress;
    RegisterEntry entry;
    entry.issuedAt = issuedAt.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    entry.file = QDir::cleanPath(QFileInfo(pdfFile).absoluteFilePath());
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

QString SearchText(const RegisterEntry& entry) {
    return register_search::Folded(QStringList{entry.newOwner, entry.newOwnerAddress, entry.species,
                                               entry.commonName, entry.documentNo,
                                               entry.stockbookNo, entry.individualNo, entry.place}
                                       .join(QLatin1Char('\n')));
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
