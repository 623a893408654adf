#pragma once

#include "platform/pdf/PagedPdfDocument.h"
#include "stockbook/BookPeriod.h"
#include "stockbook/StockChain.h"
#include "stockbook/StockLedger.h"

#include <QDate>
#include <QString>

// What the printed book says besides its entries.
struct StockBookPrint {
    QString keeperName;
    QString keeperAddress; // lines, one a line
    BookPeriod period;
    QDate printedOn;
    stock_chain::Check check; // the chain check of the book printed
};

// The printed stock book: A4 landscape, the official model's columns with
// the running stock, one section per species with its entries in the order
// of their days; the keeper, the period and the chain check on the first
// page; "page n of m" and the day of printing on every page.
platform::PagedPdfDocument DrawStockBook(const StockLedger& ledger, const StockBookPrint& print);

// The book's file name for period, without folder: "Stock_Book – <period>.pdf".
QString StockBookFileName(const BookPeriod& period);
