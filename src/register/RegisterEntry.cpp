#include "register/RegisterEntry.h"

#include "record/TemplateFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

RegisterEntry EntryFor(const CertificateRecord& record, const QString& pdfFile,
                       const QDateTime& issuedAt, const QString& version) {
    const NameAndAddress& owner = record.NewOwner;
    RegisterEntry entry;
    entry.issuedAt = issuedAt.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    entry.file = QDir::cleanPath(QFileInfo(pdfFile).absoluteFilePath());
    entry.newOwner = owner.Name.text().trimmed();
    // Four lines, one a line; empty lines at the end are left off.
    QStringList lines{owner.Line1.text().trimmed(), owner.Line2.text().trimmed(),
                      owner.Line3.text().trimmed(), owner.Line4.text().trimmed()};
    while (!lines.isEmpty() && lines.constLast().isEmpty()) {
        lines.removeLast();
    }
    entry.newOwnerAddress = lines.join(QLatin1Char('\n'));
    entry.species = record.Species;
    entry.commonName = record.CommonName;
    // A record straight from a template has no quantity code yet.
    entry.quantity = record.QuantityText.isEmpty()
                         ? QuantityCode(record.Males, record.Females, record.UnknownSex)
                         : record.QuantityText;
    entry.males = record.Males;
    entry.females = record.Females;
    entry.unknown = record.UnknownSex;
    entry.origin = record.OriginIndex;
    entry.documentNo = record.CertificateNo;
    entry.stockbookNo = record.StockbookNo;
    entry.individualNo = record.MarkingIndividualNo;
    entry.place = record.CertificatePlace;
    entry.date = record.CertificateDate;
    entry.record = TemplateText(record, version);
    return entry;
}

QString SearchText(const RegisterEntry& entry) {
    return QStringList{
        entry.newOwner,   entry.newOwnerAddress, entry.species,      entry.commonName,
        entry.documentNo, entry.stockbookNo,     entry.individualNo, entry.place}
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
