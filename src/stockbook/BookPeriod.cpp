/*
 * Words a period and a day in the interface language, through the "StockBook" translation context.
 * Text takes the first case that matches: no ends, a whole calendar year, an open start, an open
 * end, and otherwise both days.
 */
#include "stockbook/BookPeriod.h"

#include <QCoreApplication>

QString BookPeriod::Text() const {
    if (!from.isValid() && !to.isValid()) {
        return QCoreApplication::translate("StockBook", "All entries");
    }
    // Only 1 January to 31 December of the same year reads as a year. For example, 2024-01-01 to
    // 2024-12-31 gives "Year 2024", while 2024-02-01 to 2025-01-31 falls through to "From … to …".
    if (from.isValid() && to.isValid() && from.day() == 1 && from.month() == 1 &&
        to == QDate(from.year(), 12, 31)) {
        return QCoreApplication::translate("StockBook", "Year %1").arg(from.year());
    }
    if (!from.isValid()) {
        return QCoreApplication::translate("StockBook", "Until %1").arg(DayText(to));
    }
    if (!to.isValid()) {
        return QCoreApplication::translate("StockBook", "From %1").arg(DayText(from));
    }
    return QCoreApplication::translate("StockBook", "From %1 to %2")
        .arg(DayText(from), DayText(to));
}

// The format string is itself translated, so each language can set its own order of day, month and
// year.
QString DayText(const QDate& day) {
    //: The form of a day in the stock book (Qt date format).
    return day.toString(QCoreApplication::translate("StockBook", "yyyy-MM-dd"));
}
