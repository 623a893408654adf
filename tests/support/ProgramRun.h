#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A program run to its end: the tools that read what Tesselo writes (qpdf,
// poppler's) and Tesselo's own programs.
struct ProgramRun {
    int status = -1;   // the exit code; -1 when it did not start, crashed or ran over a minute
    QByteArray output; // standard output as written
    QString out;       // the same as text
    QString err;
};

ProgramRun RunProgram(const QString& program, const QStringList& arguments);

// The first file embedded in pdf, as poppler's pdfdetach saves it into
// folder; empty when pdfdetach fails.
QByteArray DetachedFile(const QString& pdf, const QString& folder);
