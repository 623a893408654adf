#pragma once

#include "stockbook/StockLedger.h"

#include <QString>

#include <vector>

// A stock book written from a short script, one step per line:
//   + DAY SPECIES COUNT [KIND]        an arrival (KIND a key, "acquired" by default)
//   - DAY SPECIES COUNT [@N:COUNT ...] a departure, tied first in first out,
//                                      or to the arrivals named after "@"
//   x DAY N                           a cancellation of entry N
// DAY is yyyy-MM-dd, SPECIES one word ("_" for a space), COUNT a quantity code.
// Every step is checked as the book checks a new entry; a refused step stops
// the script and leaves its reason.
struct BookScript {
    std::vector<StockEntry> entries;
    QString refused; // the reason the last step was refused, or empty

    static BookScript Run(const QString& script);
};

SexCount CountOf(const QString& code);

// entries with their running numbers and hashes, as the book writes them.
std::vector<StockEntry> Chained(std::vector<StockEntry> entries);
