#pragma once

#include <QLocale>
#include <QString>

// An entry's issue time ("yyyy-MM-ddTHH:mm:ss", as the register keeps it) in
// the short format of locale, the year with four digits: "13.12.2026 06:30"
// in German, "12/13/2026 6:30 AM" in American English. A text that is no
// such time is shown as it is.
QString ShownIssueTime(const QString& issuedAt, const QLocale& locale);
// The same, the date alone.
QString ShownIssueDate(const QString& issuedAt, const QLocale& locale);
