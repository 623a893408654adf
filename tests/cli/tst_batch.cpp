/*
 * Tests the batch on good templates, final and draft: an unreadable template among good ones, the
 * output folder option, a file given as the folder, and a save that fails. Each test isolates the
 * home folder and captures the log. Most also fix the clock to RunTime, so the expected file names
 * are known in advance. RunBatch from the fixture runs the batch, and entries and PdfText inspect
 * what it left on disk.
 */
#include "CliFixture.h"
#include "CliTest.h"

#include "TestSupport.h"
#include "cli/CertificateBatch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The fixed run time is what every expected name is built from. The date gives 2024-06-16 in
// FinalName, and 14:30:05 on that day gives the draft name tmp20240616143005.pdf.
const QDateTime RunTime(QDate(2024, 6, 16), QTime(14, 30, 5));
const QString FinalName =
    QStringLiteral("Certificate_of_Origin \u2013 2024-06-16 \u2013 Maximilian Mustermann.pdf");

// Hidden is included so that a leftover dot file would show up in the comparisons.
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// Restores the current folder when the test ends.
class CurrentFolder {
public:
    // This changes the current folder for the whole process, so relative paths given to the batch
    // resolve against folder until the destructor runs.
    explicit CurrentFolder(const QString& folder) : m_previous(QDir::currentPath()) {
        QDir::setCurrent(folder);
    }
    ~CurrentFolder() { QDir::setCurrent(m_previous); }
    // Copying is deleted so the previous folder is restored exactly once.
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    QString m_previous;
};

} // namespace

void CliTest::goodTemplate_data() {
    QTest::addColumn<bool>("draft");
    QTest::addColumn<QString>("name");
    QTest::newRow("final certificate") << false << FinalName;
    QTest::newRow("draft preview") << true << QStringLiteral("tmp20240616143005.pdf");
}

void CliTest::goodTemplate() {
    QFETCH(bool, draft);
    QFETCH(QString, name);
    TempHome home;
    LogCapture log;
    FixedClock clock(RunTime);
    QTemporaryDir work;
    const QString file = WriteTemplate(work.path(), QStringLiteral("test values.tslx"),
                                       TemplateJson(TestValuesRecord()));
    const QString folder = QDir(work.path()).filePath(QStringLiteral("certificates"));
    // The folder already exists, so no "made the folder" message is expected and err must stay
    // empty.
    QVERIFY(QDir().mkpath(folder));

    const BatchRun run = RunBatch({file}, folder, draft);

    QCOMPARE(run.status, ExitDone);
    QCOMPARE(run.err, QString());
    // The one printed line is the certificate's full path, the folder joined with the row's name.
    QCOMPARE(run.out, QStringList{QDir(folder).filePath(name)});
    const QString text = PdfText(run.out.first());
    QVERIFY2(text.contains(QStringLiteral("Maximilian Mustermann")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Salamandra salamandra longirostris")));
    // The word appears in the page text only for the draft preview.
    QCOMPARE(text.contains(QStringLiteral("draft")), draft);
    // The certificate and nothing else: no data folder, no settings, no preview folder.
    QCOMPARE(entries(folder), QStringList{name});
    // The run writes nothing under the temporary home, neither in its data home nor under .config.
    QCOMPARE(entries(home.dataHome()), QStringList());
    QCOMPARE(entries(home.file(QStringLiteral(".config"))), QStringList());
}

void CliTest::unreadableTemplate_data() {
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    // No file is written for this row; the batch gets a path that does not exist.
    QTest::newRow("missing file") << false << QByteArray()
                                  << QStringLiteral("the file does not exist");
    QTest::newRow("not JSON") << true << QByteArray("{ \"OwnerNewName\": ")
                              << QStringLiteral("not a template file: the text ends too early");
    QTest::newRow("no object") << true << QByteArray("[1, 2]")
                               << QStringLiteral("the file holds no JSON object");
    // The override puts a word into a member that must hold a whole number.
    QTest::newRow("count that is no number")
        << true << TemplateJson(TestValuesRecord(), {{"QuantityMales", "many"}})
        << QStringLiteral("\"QuantityMales\" holds \"many\", which is no whole number");
}

void CliTest::unreadableTemplate() {
    QFETCH(bool, exists);
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    TempHome home;
    LogCapture log;
    FixedClock clock(RunTime);
    QTemporaryDir work;
    const QString first = WriteTemplate(work.path(), QStringLiteral("first.tslx"),
                                        TemplateJson(RecordFor("Anna Erste", "Python regius")));
    // The bad path sits between the two good ones on the command line, whether or not the file
    // exists.
    const QString bad = exists ? WriteTemplate(work.path(), QStringLiteral("bad.tslx"), content)
                               : QDir(work.path()).filePath(QStringLiteral("bad.tslx"));
    const QString last = WriteTemplate(work.path(), QStringLiteral("last.tslx"),
                                       TemplateJson(RecordFor("Bert Zweiter", "Morelia viridis")));
    const QString folder = QDir(work.path()).filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(folder));

    const BatchRun run = RunBatch({first, bad, last}, folder);

    QCOMPARE(run.status, ExitFailed);
    // The templates before and after the unreadable one are still written, in order.
    QCOMPARE(run.out.size(), 2);
    QVERIFY(run.out[0].endsWith(QStringLiteral("Anna Erste.pdf")));
    QVERIFY(run.out[1].endsWith(QStringLiteral("Bert Zweiter.pdf")));
    QVERIFY(PdfText(run.out[0]).contains(QStringLiteral("Python regius")));
    QVERIFY(PdfText(run.out[1]).contains(QStringLiteral("Morelia viridis")));
    // Nothing is written for the bad template, not even a partial file.
    QCOMPARE(entries(folder).size(), 2);

    const QStringList told = run.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Exactly two lines are expected: the bad template's reason, then the summary.
    QCOMPARE(told.size(), 2);
    QVERIFY2(told[0].contains(QStringLiteral("\"%1\"").arg(bad)), qPrintable(told[0]));
    QVERIFY2(told[0].contains(reason), qPrintable(told[0]));
    // The good templates must not be named in any error.
    QVERIFY(!run.err.contains(first) && !run.err.contains(last));
    // The summary counts failed templates out of all templates given: one of the three.
    QVERIFY2(told[1].contains(QStringLiteral("1 of 3")), qPrintable(told[1]));
}

void CliTest::outputFolder_data() {
    QTest::addColumn<QString>("option");  // as typed, relative to the current folder
    QTest::addColumn<QString>("printed"); // the line told for the certificate
    QTest::addColumn<bool>("made");
    // With no option the certificate goes to the current folder, and the printed line is the bare
    // file name.
    QTest::newRow("none: the current folder") << QString() << FinalName << false;
    QTest::newRow("relative folder")
        << QStringLiteral("out") << QStringLiteral("out/") + FinalName << false;
    // A trailing separator must not double the slash in the printed path.
    QTest::newRow("trailing separator")
        << QStringLiteral("out/") << QStringLiteral("out/") + FinalName << false;
    QTest::newRow("missing folders are made")
        << QStringLiteral("new/deeper") << QStringLiteral("new/deeper/") + FinalName << true;
}

void CliTest::outputFolder() {
    QFETCH(QString, option);
    QFETCH(QString, printed);
    QFETCH(bool, made);
    TempHome home;
    LogCapture log;
    FixedClock clock(RunTime);
    QTemporaryDir work;
    // Only "out" is made beforehand, so only the new/deeper row makes folders and reports doing
    // so.
    QVERIFY(QDir(work.path()).mkpath(QStringLiteral("out")));
    const QString file = WriteTemplate(work.path(), QStringLiteral("test values.tslx"),
                                       TemplateJson(TestValuesRecord()));
    // Set only after the template is written, so the batch below gets a name relative to work.
    const CurrentFolder current(work.path());

    const BatchRun run = RunBatch({QStringLiteral("test values.tslx")}, option);

    QCOMPARE(run.status, ExitDone);
    QCOMPARE(run.out, QStringList{printed});
    // The printed path is relative, so it is resolved against work to open the PDF.
    QVERIFY(PdfText(QDir(work.path()).filePath(printed)).contains(QStringLiteral("Musterstadt")));
    if (made) {
        // The message quotes the folder as it was typed, not as an absolute path.
        QVERIFY2(run.err.contains(QStringLiteral("made the folder \"%1\"").arg(option)),
                 qPrintable(run.err));
    } else {
        QCOMPARE(run.err, QString());
    }
}

void CliTest::outputFolderIsAFile() {
    TempHome home;
    LogCapture log;
    QTemporaryDir work;
    const QString file = WriteTemplate(work.path(), QStringLiteral("test values.tslx"),
                                       TemplateJson(TestValuesRecord()));
    // WriteTemplate is used here just to create an ordinary file.
    const QString notAFolder =
        WriteTemplate(work.path(), QStringLiteral("notes.txt"), QByteArray("my notes"));

    const BatchRun run = RunBatch({file}, notAFolder);

    QCOMPARE(run.status, ExitFailed);
    QCOMPARE(run.out, QStringList());
    QVERIFY2(run.err.contains(QStringLiteral("\"%1\"").arg(notAFolder)), qPrintable(run.err));
    QVERIFY(run.err.contains(QStringLiteral("not a folder")));
    QFile notes(notAFolder);
    QVERIFY(notes.open(QIODevice::ReadOnly));
    QCOMPARE(notes.readAll(), QByteArray("my notes"));
    // The work folder still holds only the template and the notes: nothing was created beside
    // them.
    QCOMPARE(entries(work.path()).size(), 2);
}

void CliTest::saveFailure() {
    TempHome home;
    LogCapture log;
    FixedClock clock(RunTime);
    QTemporaryDir work;
    const QString blocked = WriteTemplate(work.path(), QStringLiteral("blocked.tslx"),
                                          TemplateJson(RecordFor("Blocked", "Python regius")));
    const QString free = WriteTemplate(work.path(), QStringLiteral("free.tslx"),
                                       TemplateJson(RecordFor("Free", "Morelia viridis")));
    const QString folder = QDir(work.path()).filePath(QStringLiteral("out"));
    // A folder where the first certificate would go makes its save fail.
    const QString taken = QDir(folder).filePath(
        QStringLiteral("Certificate_of_Origin \u2013 2024-06-16 \u2013 Blocked.pdf"));
    // A folder at the exact file name of the first certificate blocks its save, while the second
    // saves normally.
    QVERIFY(QDir().mkpath(taken));

    const BatchRun run = RunBatch({blocked, free}, folder);

    QCOMPARE(run.status, ExitFailed);
    // Only the free certificate is printed, and the failure does not stop the batch.
    QCOMPARE(run.out.size(), 1);
    QVERIFY(PdfText(run.out[0]).contains(QStringLiteral("Morelia viridis")));
    const QStringList told = run.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(told.size(), 2);
    QVERIFY2(told[0].contains(QStringLiteral("\"%1\"").arg(blocked)), qPrintable(told[0]));
    QVERIFY2(told[0].contains(QStringLiteral("\"%1\"").arg(taken)), qPrintable(told[0]));
    // A reason follows the names.
    QVERIFY2(!told[0].section(QStringLiteral("\": "), -1).trimmed().isEmpty(), qPrintable(told[0]));
    QVERIFY(told[1].contains(QStringLiteral("1 of 2")));
    // The blocking folder is left as it was.
    QVERIFY(QFileInfo(taken).isDir());
}
