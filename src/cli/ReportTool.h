#pragma once

#include <QDate>
#include <QString>
#include <QTextStream>

#include <vector>

// tesselo-certificate --reports-due: one line per entry of the stock book
// in registerFile that needs a report to the authority and has none (its
// running number, day, kind, species, number by sex, the day it is due),
// the overdue ones first. Nothing when none is due. Returns the exit status.
[[nodiscard]] int RunReportsDue(const QString& registerFile, const QDate& today, QTextStream& out,
                                QTextStream& err);

// tesselo-certificate --report N[,N...] -o FILE: makes the report of those
// entries with the keeper of config.json beside the register, keeps it in the
// register as the window does, and writes it as outputFile.
[[nodiscard]] int RunReport(const QString& registerFile, const std::vector<qint64>& entries,
                            const QString& outputFile, QTextStream& out, QTextStream& err);

// tesselo-certificate --stock-report [--day DAY] -o FILE: the stock report
// of day, kept and written the same way.
[[nodiscard]] int RunStockReport(const QString& registerFile, const QDate& day,
                                 const QString& outputFile, QTextStream& out, QTextStream& err);

// The running numbers of "N[,N...]"; empty when text holds anything else.
std::vector<qint64> EntryNumbers(const QString& text);
