/*
 * Runs an outside program to its end and keeps its exit code and output as bytes and as UTF-8
 * text. DetachedFile builds on it to save a PDF's first attachment with pdfdetach and read it
 * back.
 */
#include "ProgramRun.h"

#include "TestFiles.h"

#include <QDir>

#include <QProcess>

ProgramRun RunProgram(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // A program that fails to start or runs over 60 seconds yields the default ProgramRun: status
    // -1 and empty output.
    if (!process.waitForFinished(60000)) {
        return {};
    }
    ProgramRun run;
    // A crash gives -1 instead of whatever exit code was left behind.
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = process.readAllStandardOutput();
    run.out = QString::fromUtf8(run.output);
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QByteArray DetachedFile(const QString& pdf, const QString& folder) {
    const QString saved = QDir(folder).filePath(QStringLiteral("detached"));
    const ProgramRun run =
        RunProgram(QStringLiteral("pdfdetach"), {QStringLiteral("-save"), QStringLiteral("1"),
                                                 QStringLiteral("-o"), saved, pdf});
    // When pdfdetach fails, the saved file is not read at all.
    return run.status == 0 ? ReadBytes(saved) : QByteArray();
}
