#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// How the windows write a day and a time: one form per language, the
// interface's (QLocale() follows it). German dd.MM.yyyy and HH:mm; another
// language as the system's locale writes it, the year with four digits.
// Files keep ISO dates; these are for reading only.

// "13.12.2026"
QString ShownDate(const QDate& day);
// "13.12.2026 14:26"
QString ShownDateTime(const QDateTime& time);
// A stored time ("2026-12-13T14:26:00") as ShownDateTime writes it; a text
// that is no such time is shown as it is.
QString ShownStoredTime(const QString& stored);
// The display format of a date entry (QDateEdit::setDisplayFormat).
QString DateEntryFormat();
