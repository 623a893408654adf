#pragma once

#include "app/KeeperProfile.h"
#include "platform/Outcome.h"
#include "register/CertificateRegister.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

// One line of a report: one entry of the stock book, animals of one
// species. Every text is German; a field Tesselo does not hold is empty, for
// the keeper to fill in by hand.
struct ReportLine {
    qint64 entry = 0;       // the stock book's running number
    QString kind;           // "Zugang", "Abgang", "Berichtigung"
    QString species;        // scientific name
    QString commonName;     // as the book holds it
    QString count;          // by sex: males.females[.unknown]
    QString born;           // day of birth or hatching, or age
    QString marks;          // kind, number, day of marking
    QString day;            // of the arrival or departure (dd.MM.yyyy)
    QString how;            // how the animals arrived or left
    QString previousHolder; // an arrival: name and address
    QString breeder;        // if not the previous holder
    QString parents;        // own breeding: the parents' marks
    QString recipient;      // a departure: name and address
    QString documents;      // EU certificate, certificate of origin, import permit
    QString corrects;       // a correction: what it takes back
};

// One species of a stock report.
struct StockLine {
    QString species;
    QString commonName;
    QString count;
    QString entries; // the stock book's running numbers of its arrivals
};

// What a report says. German throughout, whatever the interface speaks.
struct ReportPaper {
    qint64 number = 0;
    QDateTime madeAt;
    QString kind; // the kinds of its lines, or "Bestandsanzeige"
    app::KeeperProfile keeper;
    std::vector<ReportLine> lines;
    QDate stockDay; // a stock report: the day of the stock
    std::vector<StockLine> stock;
    QStringList enclosures;     // the certificates of origin of the lines, described
    QStringList enclosureFiles; // their files, for sending
};

// The report of the stock book's entries numbered entries: the lines from
// the entries and, where an entry came from a certificate, its record; the
// enclosures are those certificates. Fails when an entry is not in the book
// or is no arrival, departure or cancellation of a reported entry.
Result<ReportPaper> EntriesPaper(const CertificateRegister& book, const app::KeeperProfile& keeper,
                                 const std::vector<qint64>& entries);

// The stock report of the whole stock on day.
Result<ReportPaper> StockPaper(const CertificateRegister& book, const app::KeeperProfile& keeper,
                               const QDate& day);

// The purpose in the paper's words; empty when none was chosen.
QString PurposeGerman(const QString& purposeKey);
// The number of animals by sex as German forms write it: "1.1", "0.0.3".
QString GermanCount(const SexCount& count);
