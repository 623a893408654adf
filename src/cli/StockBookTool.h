#pragma once

#include <QDate>
#include <QString>
#include <QTextStream>

// tesselo-certificate --stock-book: the printed stock book of registerFile
// for the days from..to (an invalid day leaves that end open), written to
// outputFile. The keeper named at the top is the keeper of config.json in
// the register's folder. Every finding of the chain check goes to err, and
// the status is then 1. Returns the exit status; out receives the file
// written, err why nothing was.
[[nodiscard]] int RunStockBook(const QString& registerFile, const QDate& from, const QDate& to,
                               const QString& outputFile, QTextStream& out, QTextStream& err);

// tesselo-certificate --check-against HASH: compares the stock book of
// registerFile with a printed one whose last hash was printedHash. Says on out
// that the book is unchanged up to that entry (0), or on err the first
// difference, or that no entry has that hash (1).
[[nodiscard]] int RunCheckAgainst(const QString& registerFile, const QString& printedHash,
                                  QTextStream& out, QTextStream& err);
