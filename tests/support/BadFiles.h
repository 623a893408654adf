#pragma once

// Files a keeper can meet in place of a template or config.json, each with
// the words the program must give: numbers beyond a double (in a member the
// program reads and in one it ignores), a cut-off text, nesting deeper than
// any file of ours has, a named pipe, a link
// to /dev/zero, a file too large to be one of ours, a folder.

#include <QByteArray>
#include <QString>

// Columns "kind" (QString: "file" for a file holding content, else "fifo",
// "zero", "large", "folder"), "content" (QByteArray) and "reason" (QString,
// the expected reason's end); rows for every bad file. A "file" row is a JSON
// fault, the others cannot be read at all.
void AddBadFileColumns();
void AddBadFileRows();

// Makes the bad file of kind at path; false when the system refuses (then
// the row cannot be tried).
bool MakeBadFile(const QString& path, const QString& kind, const QByteArray& content);
