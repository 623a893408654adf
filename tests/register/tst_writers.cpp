/*
 * Runs external programs at the same time against one register file and checks that no entry is
 * lost or duplicated. runAtOnce starts every process before waiting on any, so their writes
 * overlap, and it gathers each one's exit code and output. Each test then requires exit code 0, an
 * empty stderr and exactly the expected owners in the register.
 */
#include "RegisterFixture.h"
#include "RegisterTest.h"
#include "app/Version.h"

#include "TestSupport.h"
#include "record/TemplateFiles.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Starts every command at once and waits for all of them.
struct Run {
    // -1 stands for a crash, a kill or a timeout, so only a normal exit carries the process's own
    // code.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};
std::vector<Run> runAtOnce(const QString& program, const std::vector<QStringList>& arguments,
                           const QString& workingFolder = {}) {
    // One owner-only runtime folder is shared by all processes of one call and removed when
    // runAtOnce returns. Qt also complains about a runtime folder that others can open.
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    std::vector<std::unique_ptr<QProcess>> processes;
    for (const QStringList& args : arguments) {
        auto process = std::make_unique<QProcess>();
        if (!workingFolder.isEmpty()) {
            process->setWorkingDirectory(workingFolder);
        }
        // A desktop session has its runtime folder; without it Qt says so on stderr.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        process->setProcessEnvironment(environment);
        process->start(program, args);
        processes.push_back(std::move(process));
    }
    std::vector<Run> runs;
    for (auto& process : processes) {
        // One that does not end in time is killed and counts as failed.
        const bool finished = process->waitForFinished(120000);
        if (!finished) {
            process->kill();
            process->waitForFinished();
        }
        // On a timeout, stderr is replaced by a message, so the stderr check reports why the run
        // failed.
        runs.push_back(
            {finished && process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1,
             process->readAllStandardOutput(),
             finished ? process->readAllStandardError() : QByteArray("did not finish in time")});
    }
    return runs;
}

} // namespace

// Three writers of 120 certificates each must leave 360 owners, named "A 0" to "C 119".
void RegisterTest::concurrentWritersLoseNothing() {
    // Three programs create the same new register at once and each records
    // its certificates, one connection per certificate.
    TempHome home;
    const QString file = home.file("register.sqlite");
    const int perWriter = 120;
    const std::vector<Run> runs =
        runAtOnce(QStringLiteral(REGISTER_WRITER), {{file, "A", QString::number(perWriter)},
                                                    {file, "B", QString::number(perWriter)},
                                                    {file, "C", QString::number(perWriter)}});
    for (const Run& run : runs) {
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QVERIFY2(run.err.isEmpty(), run.err.constData());
    }
    const QStringList owners = OwnersListed(file);
    QCOMPARE(owners.size(), 3 * perWriter);
    // The count is 360 and all 360 expected names are in the set, so there is no duplicate and no
    // loss.
    const QSet<QString> distinct(owners.begin(), owners.end());
    for (const char* tag : {"A", "B", "C"}) {
        for (int i = 0; i < perWriter; ++i) {
            QVERIFY(distinct.contains(QStringLiteral("%1 %2").arg(QLatin1String(tag)).arg(i)));
        }
    }
}

void RegisterTest::toolRunTwiceAtOnce() {
    TempHome home;
    QTemporaryDir work;
    QStringList first{"-o", "one"};
    QStringList second{"-o", "two"};
    const int perRun = 6;
    for (int i = 0; i < perRun; ++i) {
        // Fills both argument lists in turn with six template files each, named and owned by tag
        // and index.
        for (auto [list, tag] : {std::pair{&first, "one"}, std::pair{&second, "two"}}) {
            CertificateRecord record = TestValuesRecord();
            record.newOwner.name = QStringLiteral("%1 %2").arg(QLatin1String(tag)).arg(i);
            const QString name = QStringLiteral("%1-%2.tslx").arg(QLatin1String(tag)).arg(i);
            QFile out(QDir(work.path()).filePath(name));
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(TemplateText(record, ProgramVersion()).toUtf8());
            *list << name;
        }
    }
    QDir(work.path()).mkpath("one"); // a folder the tool makes is said on stderr
    QDir(work.path()).mkpath("two");
    const std::vector<Run> runs =
        runAtOnce(QStringLiteral(TESSELO_CERTIFICATE_TOOL), {first, second}, work.path());
    for (const Run& run : runs) {
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QVERIFY2(run.err.isEmpty(), run.err.constData());
    }
    // The tool writes to the register under the data home, not to a path it is given.
    const QString file = QDir(home.dataHome()).filePath("Tesselo/register.sqlite");
    QStringList owners = OwnersListed(file);
    // Both lists are sorted, because the two runs' entries interleave in any order.
    owners.sort();
    QStringList expected;
    for (int i = 0; i < perRun; ++i) {
        expected << QStringLiteral("one %1").arg(i) << QStringLiteral("two %1").arg(i);
    }
    expected.sort();
    QCOMPARE(owners, expected);
}
