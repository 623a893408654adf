#pragma once

#include <QString>
#include <QStringList>

// The form's four pick lists, their rows and what a row stands for.
namespace form {

// The origin list: row i is origin i (bred by myself, by another person,
// imported, held before protection).
const QStringList& OriginRows();
// The source lists of an import and of animals held before protection.
const QStringList& SourceRows();
// The marking methods; row 0 is "marking not possible".
const QStringList& MarkingRows();

// A row as the window shows it, in the interface's language. The rows
// themselves stay English: they are what the record and the certificate hold.
QString ShownRow(const QString& row);

// The letter of a source row: row 1 "C", row 2 "R", row 3 "W", any other "U".
QString SourceLetter(int row);
// The row of a source letter, in either case; any other text gives row 0.
int SourceRow(const QString& letter);

// A marking row the list has, or row 0 for any other.
int MarkingRow(qint64 index);

} // namespace form
