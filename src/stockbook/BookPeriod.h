#pragma once

#include <QDate>
#include <QString>

// The days a printed book covers: all, one year, or from one day to another.
// An invalid from or to leaves that end open.
struct BookPeriod {
    QDate from;
    QDate to;

    static BookPeriod All() { return {}; }
    static BookPeriod Year(int year) { return {QDate(year, 1, 1), QDate(year, 12, 31)}; }

    bool Contains(const QDate& day) const {
        return (!from.isValid() || day >= from) && (!to.isValid() || day <= to);
    }
    bool Before(const QDate& day) const { return from.isValid() && day < from; }
    // The period in words of the interface language.
    QString Text() const;
};

// A day as the book writes it, in the interface language's form.
QString DayText(const QDate& day);
