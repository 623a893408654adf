/*
 * Checks that preparing certificates on several threads gives the same result as a serial batch.
 * runIn runs one batch into its own folder and blocks one owner's output name with a directory, so
 * that owner's saves fail. It then gathers the reported output, the error text, the files written
 * with what each says, and the register rows. Throughout, it puts a placeholder in place of the
 * folder path, so two runs in different folders can be compared. parallelBatchEqualsSerial runs
 * one mixed template list with one thread and with several and compares everything field by field.
 * preparationThreads calls PrepareInParallel directly and checks which threads prepare and where
 * results are finished.
 */
#include "CliFixture.h"
#include "CliTest.h"

#include "TestSupport.h"
#include "cli/CertificateBatch.h"
#include "cli/ParallelPreparation.h"
#include "receive/ReceivedCertificate.h"
#include "register/CertificateRegister.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <mutex>
#include <set>

namespace {

// Fixed so that drafts within one run share a second, and so the blocked final name's date matches
// the folder runIn creates.
const QDateTime RunTime(QDate(2024, 6, 16), QTime(14, 30, 5));

// What a certificate says: its page's text, the record it carries and the
// time of issue. Every certificate carries an id of its own, so two runs
// never give the same bytes.
QByteArray certificateSays(const QString& path) {
    // An unreadable file gives an empty result; the test requires every serial entry to be
    // non-empty, so a failed read shows there.
    const CertificateRead read = ReadReceivedCertificate(path);
    if (!read.Done()) {
        return {};
    }
    // Page text, carried record, issue time in ISO form and a draft marker are joined; the
    // per-certificate id is left out, so the strings of two runs can match.
    return (PdfText(path) + QLatin1Char('\n') + read.Value().recordText +
            read.Value().stamp.issuedAt.toString(Qt::ISODate) +
            (read.Value().stamp.draft ? QStringLiteral(" draft") : QString()))
        .toUtf8();
}

// Everything one batch run leaves: its result, the file names sorted by name, what each file says
// in that same order, and the register's entries.
struct ParallelRun {
    BatchRun run;
    QStringList files;
    std::vector<QByteArray> contents;
    std::vector<RegisterEntry> entries;
};

// The batch of templates into folder/out with the register folder/register.sqlite.
ParallelRun runIn(const QString& folder, const QStringList& templates, bool draft, int threads) {
    // The certificates go to folder/out, next to the register file, so only PDFs and blocking
    // folders are listed from out.
    const QString out = QDir(folder).filePath(QStringLiteral("out"));
    // Where the blocked owner's certificate would go, a folder: its saves fail.
    QDir().mkpath(QDir(out).filePath(
        QStringLiteral("Certificate_of_Origin \u2013 2024-06-16 \u2013 Blocked.pdf")));
    // Each run gets its own register inside its own folder, so the serial and parallel runs keep
    // separate entries.
    const QString registerFile = QDir(folder).filePath(QStringLiteral("register.sqlite"));
    ParallelRun outcome;
    outcome.run = RunBatch(templates, out, draft, registerFile, threads);
    // Stated relative to the folder, so that two runs compare.
    outcome.run.out.replaceInStrings(folder, QStringLiteral("<folder>"));
    outcome.run.err.replace(folder, QStringLiteral("<folder>"));
    // Hidden files are listed too, so a stray hidden file left in out by one run would show up in
    // the comparison.
    outcome.files = QDir(out).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& file : std::as_const(outcome.files)) {
        outcome.contents.push_back(certificateSays(QDir(out).filePath(file)));
    }
    // Without a register file the entries stay empty; draft runs are expected to have none.
    if (QFile::exists(registerFile)) {
        const CertificateRegister reg(registerFile);
        Result<std::vector<RegisterEntry>> read = reg.Entries(QString());
        for (RegisterEntry& entry : read.Value()) {
            // Register rows hold the full output path, so the folder is replaced here as it is in
            // out and err.
            entry.file.replace(folder, QStringLiteral("<folder>"));
        }
        outcome.entries = std::move(read.Value());
    }
    return outcome;
}

// Puts the 18 fields in a fixed order and reports the first that differs, by its index and both
// values. It returns an empty string when all match. Index 0 is the id and 17 the record.
QString firstDifference(const RegisterEntry& a, const RegisterEntry& b) {
    const QStringList left{QString::number(a.id),
                           a.issuedAt,
                           a.file,
                           a.newOwner,
                           a.newOwnerAddress,
                           a.species,
                           a.commonName,
                           a.quantity,
                           QString::number(a.males),
                           QString::number(a.females),
                           QString::number(a.unknown),
                           QString::number(a.origin),
                           a.documentNo,
                           a.stockbookNo,
                           a.individualNo,
                           a.place,
                           a.date,
                           a.record};
    const QStringList right{QString::number(b.id),
                            b.issuedAt,
                            b.file,
                            b.newOwner,
                            b.newOwnerAddress,
                            b.species,
                            b.commonName,
                            b.quantity,
                            QString::number(b.males),
                            QString::number(b.females),
                            QString::number(b.unknown),
                            QString::number(b.origin),
                            b.documentNo,
                            b.stockbookNo,
                            b.individualNo,
                            b.place,
                            b.date,
                            b.record};
    for (qsizetype i = 0; i < left.size(); ++i) {
        if (left[i] != right[i]) {
            return QStringLiteral("field %1: \"%2\" / \"%3\"").arg(i).arg(left[i], right[i]);
        }
    }
    return {};
}

} // namespace

void CliTest::parallelBatchEqualsSerial_data() {
    QTest::addColumn<bool>("draft");
    QTest::addColumn<int>("threads");
    QTest::newRow("final, 2 threads") << false << 2;
    // Sixteen threads for the eleven templates checks that surplus threads change neither the
    // order nor the content of what is written.
    QTest::newRow("final, more threads than certificates") << false << 16;
    QTest::newRow("draft, 3 threads") << true << 3;
}

void CliTest::parallelBatchEqualsSerial() {
    QFETCH(bool, draft);
    QFETCH(int, threads);
    TempHome home;
    LogCapture log;
    FixedClock clock(RunTime);
    QTemporaryDir work;
    const auto write = [&work](const char* file, const QString& owner, const QString& species) {
        return WriteTemplate(work.path(), QLatin1String(file),
                             TemplateJson(RecordFor(owner, species)));
    };
    const QString anna = write("anna.tslx", QStringLiteral("Anna Adler"), "Python regius");
    const QString jiri = write("jiri.tslx", QStringLiteral("Jiří Dvořák"), "Salamandra");
    // Duplicate names, an unreadable template and a missing one midway, and
    // saves that fail midway.
    const QStringList templates{
        anna,
        WriteTemplate(work.path(), QStringLiteral("broken.tslx"), "{ \"OwnerNewName\": "),
        write("anna2.tslx", QStringLiteral("Anna Adler"), "Morelia viridis"),
        write("blocked.tslx", QStringLiteral("Blocked"), "Boa constrictor"),
        QDir(work.path()).filePath(QStringLiteral("missing.tslx")),
        jiri,
        write("anna3.tslx", QStringLiteral("Anna Adler"), "Boa constrictor"),
        // Told on stderr, in its place among the other messages.
        WriteTemplate(work.path(), QStringLiteral("no species.tslx"),
                      TemplateJson(RecordFor(QStringLiteral("Carla Cruz"), "Boa constrictor"),
                                   QJsonObject{{"Species", "  "}})),
        write("blocked2.tslx", QStringLiteral("Blocked"), "Boa imperator"),
        jiri,
        anna,
    };
    // Separate folders keep each run from seeing the other's files or register; their paths
    // differ, which is why runIn substitutes <folder>.
    QTemporaryDir serialFolder;
    QTemporaryDir parallelFolder;

    const ParallelRun serial = runIn(serialFolder.path(), templates, draft, 1);
    const ParallelRun parallel = runIn(parallelFolder.path(), templates, draft, threads);

    // What the serial batch makes of these templates. Draft previews made in
    // one second share a name too, and never go where the blocked owner's
    // certificate would.
    const qsizetype written = draft ? 9 : 7;
    // Of the eleven templates, the broken and the missing one fail to load and the two Blocked
    // finals fail to save, leaving 7 finals. Drafts don't use the owner's name, so both Blocked
    // drafts are written too, giving 9. The fourth Anna Adler final is named " (4)".
    QCOMPARE(serial.run.status, ExitFailed);
    QCOMPARE(serial.run.out.size(), written);
    QCOMPARE(serial.files.size(), written);
    // Only finals are registered, one entry for each final written; draft runs register none.
    QCOMPARE(serial.entries.size(), draft ? 0U : 7U);
    QVERIFY(serial.run.out.last().endsWith(draft ? QStringLiteral(" (9).pdf")
                                                 : QStringLiteral("Anna Adler (4).pdf")));
    QVERIFY2(serial.run.err.contains(QStringLiteral("no species.tslx")),
             qPrintable(serial.run.err));

    // Status, stdout and stderr must match exactly, so messages are ordered as in the serial run
    // even when templates finish out of order.
    QCOMPARE(parallel.run.status, serial.run.status);
    QCOMPARE(parallel.run.out, serial.run.out);
    QCOMPARE(parallel.run.err, serial.run.err);
    QCOMPARE(parallel.files, serial.files);
    // Contents are compared in the sorted file order, so the same name must hold the same
    // certificate in both runs; equal names with swapped contents fail here.
    for (std::size_t i = 0; i < serial.contents.size(); ++i) {
        QVERIFY2(!serial.contents[i].isEmpty(), qPrintable(serial.files[int(i)]));
        QVERIFY2(parallel.contents[i] == serial.contents[i], qPrintable(serial.files[int(i)]));
    }
    QCOMPARE(parallel.entries.size(), serial.entries.size());
    for (std::size_t i = 0; i < serial.entries.size(); ++i) {
        const QString difference = firstDifference(parallel.entries[i], serial.entries[i]);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
}

// workers says whether preparing must leave the calling thread. It is false for one template or
// one thread. With 0, meaning one thread per core, it is true only when the machine has more than
// one core.
void CliTest::preparationThreads_data() {
    QTest::addColumn<int>("templates");
    QTest::addColumn<int>("threads");
    QTest::addColumn<bool>("workers");
    QTest::newRow("one template") << 1 << 4 << false;
    QTest::newRow("one thread") << 30 << 1 << false;
    QTest::newRow("two threads") << 30 << 2 << true;
    QTest::newRow("one per core") << 30 << 0 << (QThread::idealThreadCount() > 1);
}

void CliTest::preparationThreads() {
    QFETCH(int, templates);
    QFETCH(int, threads);
    QFETCH(bool, workers);
    QStringList files;
    for (int i = 0; i < templates; ++i) {
        files << QString::number(i);
    }
    // preparing is filled from whatever threads prepare, so inserts are guarded; finished is only
    // touched by the finishing callback, which must run on the test's own thread.
    std::mutex mutex;
    std::set<QThread*> preparing;
    QStringList finished;
    bool finishedHere = true;
    PrepareInParallel(
        files, threads,
        [&](const QString& file) {
            {
                const std::lock_guard lock(mutex);
                preparing.insert(QThread::currentThread());
            }
            PreparedCertificate prepared;
            // The template name doubles as the PDF bytes, so the finishing callback can check that
            // it got each file's own result.
            prepared.certificate.pdf = file.toUtf8();
            return prepared;
        },
        [&](const QString& file, const PreparedCertificate& prepared) {
            // thread() is the thread CliTest lives on; one finish anywhere else leaves
            // finishedHere false for good.
            finishedHere = finishedHere && QThread::currentThread() == thread();
            QCOMPARE(prepared.certificate.pdf.Value(), file.toUtf8());
            finished << file;
        });
    // Finishes arrive in input order, whatever order the preparations complete in.
    QCOMPARE(finished, files);
    QVERIFY(finishedHere);
    // With workers the test thread prepared nothing; without them only the test thread prepared,
    // so exactly one thread is in the set.
    QCOMPARE(preparing.count(thread()) == 0, workers);
    if (workers) {
        QVERIFY(preparing.size() >= 1);
        // With 0 threads the test allows up to 64 distinct preparing threads.
        QVERIFY(preparing.size() <= static_cast<std::size_t>(threads > 0 ? threads : 64));
    } else {
        QCOMPARE(preparing.size(), 1U);
    }
}
