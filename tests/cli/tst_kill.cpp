#include "CliFixture.h"
#include "CliTest.h"

#include "TestSupport.h"
#include "cli/CertificateBatch.h"
#include "receive/ReceivedCertificate.h"
#include "register/CertificateRegister.h"
#include "register/PendingCertificate.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

// The tool killed after a certificate's file is in place but before its
// entry is complete: the file is not reported, and the entry is there once
// the register is next opened.
void CliTest::killBetweenSaveAndEntry() {
    TempHome home;
    QTemporaryDir work;
    const QString file = WriteTemplate(
        work.path(), QStringLiteral("anna.tslx"),
        TemplateJson(RecordFor(QStringLiteral("Anna"), QStringLiteral("Gekko gecko"))));
    const QString folder = QDir(work.path()).filePath(QStringLiteral("out"));
    const QString registerFile = home.file(QStringLiteral("register.sqlite"));
    int output[2] = {-1, -1};
    QVERIFY(::pipe(output) == 0);

    const pid_t child = ::fork();
    if (child == 0) {
        ::close(output[0]);
        PendingCertificate::SetBeforeCompleteHook([] { ::raise(SIGKILL); });
        QFile stdoutFile;
        if (!stdoutFile.open(output[1], QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            ::_exit(2);
        }
        QTextStream out(&stdoutFile);
        QString errors;
        QTextStream err(&errors);
        [[maybe_unused]] const int status =
            RunCertificateBatch({file}, folder, false, out, err, registerFile);
        ::_exit(3); // never reached: killed before the entry is complete
    }
    ::close(output[1]);
    QByteArray printed;
    char buffer[512];
    for (ssize_t got; (got = ::read(output[0], buffer, sizeof buffer)) > 0;) {
        printed.append(buffer, got);
    }
    ::close(output[0]);
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status));
    QCOMPARE(WTERMSIG(status), SIGKILL);

    // Saved, but not printed: it was not yet recorded.
    const QStringList saved = QDir(folder).entryList(QDir::Files);
    QCOMPARE(saved.size(), 1);
    QCOMPARE(printed, QByteArray());
    const QString pdf = QDir(folder).filePath(saved.front());

    CertificateRegister certificates(registerFile);
    const Result<std::vector<RegisterRow>> rows = certificates.Rows({});
    QVERIFY(rows.Done());
    QCOMPARE(rows.Value().size(), std::size_t(1));
    QCOMPARE(rows.Value().front().file, QFileInfo(pdf).absoluteFilePath());
    QCOMPARE(rows.Value().front().newOwner, QStringLiteral("Anna"));
}

// The tool killed after its pending entry, before the rename, while an
// earlier run's certificate of the same name is in the folder: that file is
// not the entry's certificate, so the entry goes, and the stock book keeps
// one departure for the one certificate there is.
void CliTest::killBetweenEntryAndRename() {
    TempHome home;
    QTemporaryDir work;
    const QString file = WriteTemplate(
        work.path(), QStringLiteral("anna.tslx"),
        TemplateJson(RecordFor(QStringLiteral("Anna"), QStringLiteral("Gekko gecko"))));
    const QString folder = QDir(work.path()).filePath(QStringLiteral("out"));
    const QString registerFile = home.file(QStringLiteral("register.sqlite"));
    {
        QString printed;
        QString errors;
        QTextStream out(&printed);
        QTextStream err(&errors);
        QCOMPARE(RunCertificateBatch({file}, folder, false, out, err, registerFile), ExitDone);
    }
    const QStringList before = QDir(folder).entryList(QDir::Files);
    QCOMPARE(before.size(), 1);
    const QString pdf = QDir(folder).filePath(before.front());
    const CertificateRead first = ReadReceivedCertificate(pdf);
    QVERIFY2(first.Done(), qPrintable(first.Reason()));

    const pid_t child = ::fork();
    if (child == 0) {
        PendingCertificate::SetAfterPendingHook([] { ::raise(SIGKILL); });
        QString printed;
        QString errors;
        QTextStream out(&printed);
        QTextStream err(&errors);
        [[maybe_unused]] const int status =
            RunCertificateBatch({file}, folder, false, out, err, registerFile);
        ::_exit(3); // never reached: killed before the file is renamed
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status));
    QCOMPARE(WTERMSIG(status), SIGKILL);
    // The earlier certificate is still the one at the name.
    QCOMPARE(QDir(folder).entryList(QDir::Files), before);

    CertificateRegister certificates(registerFile);
    const Result<std::vector<RegisterEntry>> entries = certificates.Entries({});
    QVERIFY(entries.Done());
    QCOMPARE(entries.Value().size(), std::size_t(1));
    QCOMPARE(entries.Value().front().certificateId,
             first.Value().stamp.id.toString(QUuid::WithoutBraces));
    const Result<CheckedStockBook> book = certificates.StockBook();
    QVERIFY(book.Done());
    QCOMPARE(book.Value().entries.size(), std::size_t(1));
    QCOMPARE(book.Value().entries.front().certificateId, entries.Value().front().certificateId);
    // Nor is it left pending, out of sight.
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "raw");
        db.setDatabaseName(registerFile);
        QVERIFY(db.open());
        QSqlQuery query(QStringLiteral("SELECT count(*) FROM certificates"), db);
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toLongLong(), qint64(1));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
}
