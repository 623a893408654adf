/*
 * Maps directions to their stored keys and translated names, and builds a RegisterEntry from a
 * CertificateRecord. EntryFor() fills every column and the record's template text;
 * ArrivalEntryFor() reuses it and changes only the direction, so issued and received entries share
 * one layout. SearchText() folds the searchable columns into one text, and OriginText() and
 * OriginName() put the origin code into words for lists and exports.
 */
#include "register/RegisterEntry.h"

#include "record/TemplateFiles.h"
#include "register/SearchFolding.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

QString DirectionKey(Direction direction) {
    return direction == Direction::Received ? QStringLiteral("received") : QStringLiteral("issued");
}

// Only the exact text "received" gives Received; an empty, misspelt or upper-case key reads as
// Issued.
Direction DirectionOfKey(const QString& key) {
    return key == QLatin1String("received") ? Direction::Received : Direction::Issued;
}

// Uses the context "Register", the same one Register::tr() uses, so these words share its
// translations.
QString DirectionName(Direction direction) {
    return direction == Direction::Received ? QCoreApplication::translate("Register", "received")
                                            : QCoreApplication::translate("Register", "issued");
}

RegisterEntry EntryFor(const CertificateRecord& record, const QString& pdfFile,
                       const QDateTime& issuedAt, const QString& version,
                       const QString& certificateId) {
    const NameAndAddress& owner = record.newOwner;
    RegisterEntry entry;
    // The zero-padded form sorts by time when compared as text.
    entry.issuedAt = issuedAt.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    entry.direction = Direction::Issued;
    entry.certificateId = certificateId;
    // The path is made absolute and cleaned, so "." and ".." parts are gone and the same PDF
    // always gives the same text.
    entry.file = QDir::cleanPath(QFileInfo(pdfFile).absoluteFilePath());
    entry.sender = record.previousOwner.name.Text().trimmed();
    entry.newOwner = owner.name.Text().trimmed();
    // Four lines, one a line; empty lines at the end are left off.
    QStringList lines{owner.line1.Text().trimmed(), owner.line2.Text().trimmed(),
                      owner.line3.Text().trimmed(), owner.line4.Text().trimmed()};
    // Only trailing empty lines go; an empty line between filled ones stays, e.g. "Street", "",
    // "Town", "" becomes "Street\n\nTown". Four empty lines give an empty address.
    while (!lines.isEmpty() && lines.constLast().isEmpty()) {
        lines.removeLast();
    }
    entry.newOwnerAddress = lines.join(QLatin1Char('\n'));
    entry.species = record.species;
    entry.commonName = record.commonName;
    // A record straight from a template has no quantity code yet.
    entry.quantity = record.quantityText.isEmpty()
                         ? QuantityCode(record.males, record.females, record.unknownSex)
                         : record.quantityText;
    entry.males = record.males;
    entry.females = record.females;
    entry.unknown = record.unknownSex;
    entry.origin = record.originIndex;
    entry.documentNo = record.certificateNo;
    entry.stockbookNo = record.stockbookNo;
    entry.individualNo = record.markingIndividualNo;
    entry.place = record.certificatePlace;
    entry.date = record.certificateDate;
    // The whole record is kept as template text tagged with version, beside the columns copied
    // above.
    entry.record = TemplateText(record, version);
    return entry;
}

RegisterEntry ArrivalEntryFor(const CertificateRecord& record, const QString& pdfFile,
                              const QDateTime& receivedAt, const QString& certificateId,
                              const QString& version) {
    // certificateId and version are passed in EntryFor()'s order, which differs from this
    // function's own.
    RegisterEntry entry = EntryFor(record, pdfFile, receivedAt, version, certificateId);
    entry.direction = Direction::Received;
    return entry;
}

QString SearchText(const RegisterEntry& entry) {
    // The fields are joined with line breaks, so the end of one field and the start of the next do
    // not run together into one word before folding.
    return register_search::Folded(QStringList{entry.newOwner, entry.newOwnerAddress, entry.sender,
                                               entry.species, entry.commonName, entry.documentNo,
                                               entry.stockbookNo, entry.individualNo, entry.place}
                                       .join(QLatin1Char('\n')));
}

QString OriginText(qint64 origin, Direction direction, const QString& sender) {
    // A received entry with origin 0 and a non-blank sender reads as bred by that sender, e.g.
    // sender " Keeper A " gives "Bred by Keeper A". With a blank sender, or for an issued entry,
    // it falls through to the plain name.
    if (direction == Direction::Received && origin == 0 && !sender.trimmed().isEmpty()) {
        return QCoreApplication::translate("Register", "Bred by %1").arg(sender.trimmed());
    }
    return OriginName(origin);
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
    // A code outside 0 to 3 is shown as its number, e.g. 7 gives "7".
    default:
        return QString::number(origin);
    }
}
