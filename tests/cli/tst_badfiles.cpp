/*
 * Tests the batch on bad input: a bad template placed between two good ones, and a certificate
 * written onto a full filesystem. Both expect a failed status with a readable reason on the error
 * stream.
 */
#include "CliFixture.h"
#include "CliTest.h"

#include "BadFiles.h"
#include "FullDisk.h"
#include "TestSupport.h"
#include "cli/CertificateBatch.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

void CliTest::badTemplateFile_data() {
    AddBadFileColumns();
    AddBadFileRows();
}

void CliTest::badTemplateFile() {
    // Between two good templates: the batch says why in plain words and goes on.
    QFETCH(QString, kind);
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    TempHome home;
    LogCapture log;
    QTemporaryDir work;
    const QString first = WriteTemplate(work.path(), QStringLiteral("first.tslx"),
                                        TemplateJson(RecordFor("Anna Erste", "Python regius")));
    const QString bad = QDir(work.path()).filePath(QStringLiteral("bad.tslx"));
    // MakeBadFile writes the row's kind of bad file at the path between the two good templates.
    QVERIFY(MakeBadFile(bad, kind, content));
    const QString last = WriteTemplate(work.path(), QStringLiteral("last.tslx"),
                                       TemplateJson(RecordFor("Bert Zweiter", "Morelia viridis")));
    const QString folder = QDir(work.path()).filePath(QStringLiteral("out"));

    const BatchRun run = RunBatch({first, bad, last}, folder);

    // The run fails overall, yet both good templates still yield a printed certificate.
    QCOMPARE(run.status, ExitFailed);
    QCOMPARE(run.out.size(), 2);
    const QStringList told = run.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(told.size() >= 2, qPrintable(run.err));
    // The last error line is the run's summary count, as unreadableTemplate checks, so the bad
    // template's message is the one before it.
    const QString line = told[told.size() - 2];
    QVERIFY2(line.startsWith(
                 QStringLiteral("tesselo-certificate: cannot read the template \"%1\": ").arg(bad)),
             qPrintable(line));
    QVERIFY2(line.endsWith(reason), qPrintable(line));
    // The JSON library's own exception text must not reach the user.
    QVERIFY2(!run.err.contains(QStringLiteral("json.exception")), qPrintable(run.err));
}

void CliTest::certificateOntoFullDisk() {
    TempHome home;
    LogCapture log;
    FullDisk disk;
    if (!disk.mounted()) {
        QSKIP("cannot mount a small tmpfs here (needs root)");
    }
    QTemporaryDir work;
    const QString file = WriteTemplate(work.path(), QStringLiteral("test values.tslx"),
                                       TemplateJson(TestValuesRecord()));
    // The disk is filled only after the template is written in work, so only the certificate's
    // write runs out of space.
    disk.fill();

    const BatchRun run = RunBatch({file}, disk.path());

    QCOMPARE(run.status, ExitFailed);
    QVERIFY2(run.err.contains(QStringLiteral(": No space left on device")), qPrintable(run.err));
    QVERIFY(!run.err.contains(QStringLiteral("Unknown error")));
    // Only the filler is left: the failed save leaves no partial or hidden file behind.
    QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("filler")});
}
