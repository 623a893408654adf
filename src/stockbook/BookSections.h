#pragma once

#include "stockbook/BookPeriod.h"
#include "stockbook/StockLedger.h"

#include <QStringList>

#include <vector>

// One entry as a row of the book, in the official model's columns. Each
// column is a list of lines.
struct BookRow {
    qint64 number = 0;
    EntryKind kind = EntryKind::Acquired;
    qint64 cancelledBy = 0; // the cancellation that takes this row back, or 0
    QString arrivalDay;
    QStringList animals;       // species, number by sex, marking, papers
    QStringList source;        // supplier or other source
    QStringList departureDays; // one line per departure
    QStringList recipients;    // recipient or kind of departure, one line per departure
    SexCount stock;            // the species' stock after this row
    bool belowZero = false;    // the stock stands below zero after this row
};

// The rows of one species, in the order of their days.
struct BookSection {
    QString species;
    QString commonName;
    SexCount opening; // the stock before the period
    std::vector<BookRow> rows;
    SexCount closing; // the stock at the end of the period
};

// The book's sections for period, one per species by name, each holding the
// entries of its days in that period. A species without entries in the
// period is left out.
std::vector<BookSection> BookSections(const StockLedger& ledger, const BookPeriod& period);

// The model's columns' headings in the interface language, and the running stock's.
QStringList BookColumnHeadings();
