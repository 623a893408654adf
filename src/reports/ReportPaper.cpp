/*
 * Builds a ReportPaper, the German content of a report, from the register's stock book.
 * EntriesPaper makes one ReportLine per chosen entry, and StockPaper lists the stock held on a
 * day. LineOf fills a line from the stock entry and, when the entry names a readable certificate,
 * from that certificate's record. It then adds the certificate to the paper's enclosures as a side
 * effect. A cancellation is reported as a correction of the entry it cancels, and neither builder
 * writes to the register.
 */
#include "reports/ReportPaper.h"

#include "duties/DueReports.h"
#include "record/TemplateFiles.h"
#include "register/RegisterErrors.h"
#include "stockbook/StockLedger.h"

#include <QFileInfo>

#include <map>

namespace {

// An invalid day gives an empty text, so the form shows a blank field.
QString GermanDay(const QDate& day) {
    return day.isValid() ? day.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

// Name and address on one line, as a form's cell holds them.
QString Party(const QString& name, const QString& address) {
    // The trimmed name comes first, then each non-blank address line: name "N" with address "Weg
    // 1\n1000 Ort" gives "N, Weg 1, 1000 Ort".
    QStringList parts;
    if (!name.trimmed().isEmpty()) {
        parts << name.trimmed();
    }
    for (const QString& line : address.split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty()) {
            parts << line.trimmed();
        }
    }
    return parts.join(QStringLiteral(", "));
}

// Every EntryKind has a text; the empty return after the switch serves only values outside the
// enum.
QString HowGerman(EntryKind kind) {
    switch (kind) {
    case EntryKind::OwnBreeding:
        return QStringLiteral("Eigene Nachzucht");
    case EntryKind::Acquired:
        return QStringLiteral("Erwerb");
    case EntryKind::HeldBeforeProtection:
        return QStringLiteral("Altbestand (vor der Unterschutzstellung)");
    case EntryKind::CertificateReceived:
        return QStringLiteral("Erwerb mit Herkunftsnachweis");
    case EntryKind::GivenAway:
        return QStringLiteral("Verschenkt");
    case EntryKind::Sold:
        return QStringLiteral("Verkauft");
    case EntryKind::Died:
        return QStringLiteral("Gestorben");
    case EntryKind::EscapedOrStolen:
        return QStringLiteral("Entwichen oder gestohlen");
    case EntryKind::CertificateIssued:
        return QStringLiteral("Abgabe mit Herkunftsnachweis");
    case EntryKind::Cancellation:
        return QStringLiteral("Storno");
    }
    return {};
}

// The certificate's record as read from its file, together with the register's file path and issue
// time.
struct Certificate {
    CertificateRecord record;
    QString file;
    QString issuedAt;
};

// The certificate an entry records, when it has one that can be read.
std::optional<Certificate> CertificateOf(const CertificateRegister& book, const StockEntry& entry) {
    // An entry with no certificate id gets no certificate, and its line falls back to the entry's
    // own papers text.
    if (entry.certificateId.isEmpty()) {
        return std::nullopt;
    }
    // Only CertificateReceived looks among received certificates; every other kind looks among
    // issued ones.
    const Direction direction =
        entry.kind == EntryKind::CertificateReceived ? Direction::Received : Direction::Issued;
    const Result<std::optional<RegisterEntry>> found = book.EntryOf(entry.certificateId, direction);
    // A failed lookup, a missing register entry and an unreadable template all give nullopt rather
    // than a failure, so the report is still made without the certificate's details.
    if (!found.Done() || !found.Value()) {
        return std::nullopt;
    }
    const RegisterEntry& registered = *found.Value();
    const TemplateLoadResult read = ReadTemplateText(registered.record, registered.file);
    if (read.outcome.status != TemplateStatus::Done) {
        return std::nullopt;
    }
    return Certificate{read.record, registered.file, registered.issuedAt};
}

// Trims each part, drops blank ones and joins the rest with "; ".
QString Joined(const QStringList& parts) {
    QStringList kept;
    for (const QString& part : parts) {
        if (!part.trimmed().isEmpty()) {
            kept << part.trimmed();
        }
    }
    return kept.join(QStringLiteral("; "));
}

// A parent is named only when it has a stock book number or a usable marking. The marking is left
// out when the record says marking was not possible. E.g. father number 12 with nothing for the
// mother gives "Vater: Bestandsbuch-Nr. 12", because Joined drops the empty mother part.
QString ParentsOf(const CertificateRecord& record) {
    const auto parent = [&record](const QString& which, const QString& number,
                                  const QString& marking) {
        QStringList said;
        if (!number.trimmed().isEmpty()) {
            said << QStringLiteral("Bestandsbuch-Nr. ") + number.trimmed();
        }
        if (!record.parentMarkingNotPossible && !marking.trimmed().isEmpty()) {
            said << QStringLiteral("Kennzeichen ") + marking.trimmed();
        }
        return said.isEmpty() ? QString() : which + QStringLiteral(": ") + said.join(", ");
    };
    return Joined(
        {parent(QStringLiteral("Vater"), record.parentMaleStockbookNo, record.parentMaleMarking),
         parent(QStringLiteral("Mutter"), record.parentFemaleStockbookNo,
                record.parentFemaleMarking)});
}

// For a cancellation, cancelled is the entry it takes back. Species, names and count then come
// from that entry, while number and day come from the cancellation. paper is passed so that
// certificates can be added to its enclosures.
ReportLine LineOf(const CertificateRegister& book, const StockEntry& entry,
                  const StockEntry* cancelled, ReportPaper& paper) {
    const StockEntry& animals = cancelled != nullptr ? *cancelled : entry;
    ReportLine line;
    line.entry = entry.number;
    line.species = animals.species.trimmed();
    line.commonName = animals.commonName.trimmed();
    line.count = GermanCount(animals.count);
    line.day = GermanDay(entry.day);
    // A correction line carries only the animals, the day and the text naming the cancelled
    // entry's direction, number, day and kind. It returns before how, marks, parties and documents
    // are filled.
    if (cancelled != nullptr) {
        line.kind = DueKindGerman(DueKind::Correction);
        line.corrects =
            QStringLiteral("Der %1 Nr. %2 vom %3 (%4) ist storniert")
                .arg(cancelled->IsArrival() ? QStringLiteral("Zugang") : QStringLiteral("Abgang"))
                .arg(cancelled->number)
                .arg(GermanDay(cancelled->day), HowGerman(cancelled->kind));
        if (!entry.remark.trimmed().isEmpty()) {
            line.corrects += QStringLiteral(": ") + entry.remark.trimmed();
        }
        return line;
    }
    line.kind = DueKindGerman(entry.IsArrival() ? DueKind::Arrival : DueKind::Departure);
    line.how = HowGerman(entry.kind);
    line.marks = entry.marking.trimmed();
    // An arrival names the previous holder; a departure names a recipient only when HasRecipient
    // holds for its kind, otherwise neither is filled.
    if (entry.IsArrival()) {
        line.previousHolder = Party(entry.partyName, entry.partyAddress);
    } else if (HasRecipient(entry.kind)) {
        line.recipient = Party(entry.partyName, entry.partyAddress);
    }
    if (!entry.parents.trimmed().isEmpty()) {
        line.parents = QStringLiteral("Bestandsbuch-Nr. ") + entry.parents.trimmed();
    }
    const std::optional<Certificate> certificate = CertificateOf(book, entry);
    if (!certificate) {
        line.documents = entry.papers.trimmed();
        return line;
    }
    const CertificateRecord& record = certificate->record;
    line.born = record.age.trimmed();
    // The certificate's marking replaces the entry's marking only when a marking method is chosen
    // (index not 0).
    if (record.markingMethodIndex != 0) {
        line.marks = Joined({record.markingMethodText, record.markingIndividualNo});
    }
    if (record.originOtherBreeder) {
        line.breeder = Party(QString(), record.breederAddress);
    }
    // Parents from the certificate replace the entry's parents only when the certificate is of own
    // or other breeding and names at least one parent.
    if (record.originOwnBreeding || record.originOtherBreeder) {
        const QString parents = ParentsOf(record);
        if (!parents.isEmpty()) {
            line.parents = parents;
        }
    }
    // The certificate's own date is used when filled in. Otherwise the first 10 characters of the
    // register's issue time are read as an ISO date, and an unparsable one gives an empty day.
    const QString issuedOn =
        record.certificateDate.trimmed().isEmpty()
            ? GermanDay(QDate::fromString(certificate->issuedAt.left(10), Qt::ISODate))
            : record.certificateDate.trimmed();
    QStringList documents;
    if (!record.certificateNo.trimmed().isEmpty()) {
        documents << QStringLiteral("Dokument-Nr. (CITES u. a.) ") + record.certificateNo.trimmed();
    }
    // The certificate-of-origin text is always added once a certificate was found, so documents is
    // never empty on this path.
    documents << QStringLiteral("Herkunftsnachweis vom ") + issuedOn;
    if (record.originImport && !record.importPermitNo.trimmed().isEmpty()) {
        documents << QStringLiteral("Einfuhrgenehmigung Nr. ") + record.importPermitNo.trimmed();
    }
    line.documents = Joined(documents);
    // Description and file are appended together, so the same index in enclosures and
    // enclosureFiles refers to the same certificate. The description names the file without its
    // folder.
    paper.enclosures << QStringLiteral("Herkunftsnachweis vom %1 zu Nr. %2 (%3)")
                            .arg(issuedOn)
                            .arg(entry.number)
                            .arg(QFileInfo(certificate->file).fileName());
    paper.enclosureFiles << certificate->file;
    return line;
}

} // namespace

// A key that matches none of the known purposes is returned unchanged, so an empty key gives an
// empty text.
QString PurposeGerman(const QString& purposeKey) {
    if (purposeKey == QLatin1String(app::PurposePrivate)) {
        return QStringLiteral("Private Haltung");
    }
    if (purposeKey == QLatin1String(app::PurposeBreeding)) {
        return QStringLiteral("Zucht");
    }
    if (purposeKey == QLatin1String(app::PurposeCommercial)) {
        return QStringLiteral("Gewerblich");
    }
    return purposeKey; // a newer Tesselo's purpose, as it is
}

// Males and females are always written; unknown only when not zero. 1, 1, 0 gives "1.1" and 0, 0,
// 3 gives "0.0.3".
QString GermanCount(const SexCount& count) {
    QString code = QStringLiteral("%1.%2").arg(count.males).arg(count.females);
    if (count.unknown != 0) {
        code += QStringLiteral(".%1").arg(count.unknown);
    }
    return code;
}

// The stock book is read before the empty check, so a read failure is reported first. Lines follow
// the order of entries, and the first entry that cannot be reported fails the whole paper.
Result<ReportPaper> EntriesPaper(const CertificateRegister& book, const app::KeeperProfile& keeper,
                                 const std::vector<qint64>& entries) {
    const Result<CheckedStockBook> read = book.StockBook();
    if (!read.Done()) {
        return read.Problem();
    }
    if (entries.empty()) {
        return Failure{book.File(), Register::tr("No entry is chosen for the report.")};
    }
    const StockLedger ledger(read.Value().entries);
    ReportPaper paper;
    paper.keeper = keeper;
    QStringList kinds;
    for (const qint64 number : entries) {
        const StockEntry* entry = ledger.Find(number);
        if (entry == nullptr) {
            return Failure{book.File(),
                           Register::tr("The stock book has no entry %1.").arg(number)};
        }
        const StockEntry* cancelled = nullptr;
        // A cancellation must point at an existing entry that is not itself a cancellation.
        if (entry->IsCancellation()) {
            cancelled = ledger.Find(entry->cancels);
            if (cancelled == nullptr || cancelled->IsCancellation()) {
                return Failure{
                    book.File(),
                    Register::tr("Entry %1 takes back no arrival or departure.").arg(number)};
            }
        }
        ReportLine line = LineOf(book, *entry, cancelled, paper);
        // kind collects each distinct line kind once, in first-seen order: lines of kinds A, B, A
        // give "A, B".
        if (!kinds.contains(line.kind)) {
            kinds << line.kind;
        }
        paper.lines.push_back(std::move(line));
    }
    paper.kind = kinds.join(QStringLiteral(", "));
    return paper;
}

Result<ReportPaper> StockPaper(const CertificateRegister& book, const app::KeeperProfile& keeper,
                               const QDate& day) {
    const Result<CheckedStockBook> read = book.StockBook();
    if (!read.Done()) {
        return read.Problem();
    }
    const Result<std::vector<ReportSwitch>> switches = book.ReportSwitches();
    if (!switches.Done()) {
        return switches.Problem();
    }
    std::vector<StockEntry> untilDay;
    // Entries after day are dropped before the ledger is built, so the stock is that at the end of
    // day. Entries without a valid day are always kept.
    for (const StockEntry& entry : read.Value().entries) {
        if (!entry.day.isValid() || entry.day <= day) {
            untilDay.push_back(entry);
        }
    }
    const StockLedger ledger(untilDay);
    ReportPaper paper;
    paper.keeper = keeper;
    paper.kind = QStringLiteral("Bestandsanzeige");
    paper.stockDay = day;
    std::map<QString, QStringList> arrivals;
    // The numbers of counted arrivals are grouped by StockLedger::SpeciesKey, the same key used
    // below to find them for each species.
    for (const StockEntry& entry : ledger.Entries()) {
        if (entry.IsArrival() && ledger.Counts(entry)) {
            arrivals[StockLedger::SpeciesKey(entry.species)] << QString::number(entry.number);
        }
    }
    for (const SpeciesStock& species : ledger.Stock()) {
        // Species with no animals, or not needing a report on day, are left out, so stock may end
        // up empty. operator[] gives an empty entries text for a species with no counted arrivals.
        if (species.count.Total() <= 0 || !NeedsReport(species.species, day, switches.Value())) {
            continue;
        }
        paper.stock.push_back({species.species, species.commonName, GermanCount(species.count),
                               arrivals[StockLedger::SpeciesKey(species.species)].join(", ")});
    }
    return paper;
}
