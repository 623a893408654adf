#include "RegisterFixture.h"
#include "RegisterTest.h"

#include "TestSupport.h"
#include "app/Version.h"
#include "pdf/Certificate.h"
#include "register/PendingCertificate.h"
#include "register/RegisterSchema.h"
#include "register/WriteTransaction.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QDateTime May2(QDate(2024, 5, 2), QTime(10, 0, 0));

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

qint64 count(const QString& file, const QString& table) {
    return RawValue(file, QStringLiteral("SELECT count(*) FROM ") + table).toLongLong();
}

// Runs body in a child process and gives its exit status; a child ended by
// a signal gives 128 + the signal's number, as a shell does. With
// unprivileged, the child first becomes the user "nobody" when the tests run
// as root, for whom no file is read-only.
int inChild(const std::function<int()>& body, bool unprivileged = false) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (unprivileged && ::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            ::_exit(90);
        }
        ::_exit(body());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) {
        return -1;
    }
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

// A folder the user "nobody" may work in.
QString openFolder(const QTemporaryDir& dir) {
    ::chmod(QFile::encodeName(dir.path()).constData(), 0777);
    return dir.path();
}

void handTo(const QString& path) {
    if (::getuid() == 0) {
        QVERIFY(::chown(QFile::encodeName(path).constData(), 65534, 65534) == 0);
    }
}

} // namespace

void RegisterTest::killedSaveIsSettled_data() {
    // What is at the certificate's name when the program is killed.
    QTest::addColumn<QString>("atName");
    QTest::addColumn<bool>("entryKept"); // the entry after the next opening
    QTest::newRow("killed after the file was put in place") << "its certificate" << true;
    QTest::newRow("killed before the file was put in place") << "nothing" << false;
    // An earlier run's certificate of the same name, which the rename would
    // have replaced: it carries another certificate id.
    QTest::newRow("killed before the rename, an older certificate of that name")
        << "an older certificate" << false;
    QTest::newRow("a file of that name that is no certificate") << "no certificate" << false;
}

void RegisterTest::killedSaveIsSettled() {
    QFETCH(QString, atName);
    QFETCH(bool, entryKept);
    TempHome home;
    const QString file = home.file(QStringLiteral("register.sqlite"));
    const QString pdf = home.file(QStringLiteral("Anna.pdf"));
    AddEntries(file, {{"Bert", "Pogona", {}, {}, {}, {}, May2}});
    const CertificateRecord anna = RecordFrom({"Anna", "Gekko", {}, {}, {}, {}, May2});
    const CertificateStamp stamp = NewCertificateStamp(May2, false);
    const QString id = stamp.id.toString(QUuid::WithoutBraces);
    if (atName == QLatin1String("an older certificate")) {
        QVERIFY(pdf::CertificateDocument(anna, NewCertificateStamp(May2, false), ProgramVersion())
                    .Save(pdf)
                    .Done());
    } else if (atName == QLatin1String("no certificate")) {
        QVERIFY(WriteBytes(pdf, "%PDF-1.5"));
    }

    // The program is killed between the pending entry and its completion.
    const int status = inChild([&] {
        PendingCertificate entry(file, anna, pdf, May2, ProgramVersion(), id);
        if (!entry.Written().Done()) {
            return 1;
        }
        if (atName == QLatin1String("its certificate") &&
            !pdf::CertificateDocument(anna, stamp, ProgramVersion()).Save(pdf).Done()) {
            return 2;
        }
        ::raise(SIGKILL);
        return 3;
    });
    QCOMPARE(status, 128 + SIGKILL);
    QCOMPARE(count(file, "certificates"), qint64(2));
    QCOMPARE(count(file, "pending_certificates"), qint64(1));
    // Never listed while pending, nor in the stock book; the next opening settles it.
    QCOMPARE(count(file, "certificates WHERE new_owner = 'Anna'"), qint64(1));
    QCOMPARE(count(file, "stock_entries"), qint64(1));

    const QStringList listed = OwnersListed(file);
    QCOMPARE(listed, entryKept ? QStringList({"Anna", "Bert"}) : QStringList{"Bert"});
    QCOMPARE(count(file, "pending_certificates"), qint64(0));
    QCOMPARE(count(file, "certificates"), qint64(entryKept ? 2 : 1));
    // A kept certificate joins the stock book as it is settled; a dropped one never did.
    QCOMPARE(count(file, "stock_entries"), qint64(entryKept ? 2 : 1));
}

void RegisterTest::pendingEntryOfARunningSave() {
    TempHome home;
    const QString file = home.file(QStringLiteral("register.sqlite"));
    const QString pdf = home.file(QStringLiteral("Anna.pdf"));
    {
        PendingCertificate entry(file, RecordFrom({"Anna", "Gekko", {}, {}, {}, {}, May2}), pdf,
                                 May2, ProgramVersion());
        QVERIFY2(entry.Written().Done(), qPrintable(entry.Written().Reason()));
        // Another program opening the register meanwhile neither lists nor
        // settles it: its file may be on its way.
        QCOMPARE(OwnersListed(file), QStringList());
        QCOMPARE(count(file, "certificates"), qint64(1));
        QCOMPARE(count(file, "stock_entries"), qint64(0));
        WriteBytes(pdf, "%PDF-1.5");
        QVERIFY(entry.Complete().Done());
    }
    QCOMPARE(count(file, "stock_entries"), qint64(1));
    QCOMPARE(OwnersListed(file), QStringList{"Anna"});
    QCOMPARE(count(file, "pending_certificates"), qint64(0));

    // A save that failed takes its pending entry away again.
    {
        PendingCertificate entry(file, RecordFrom({"Carl", "Gekko", {}, {}, {}, {}, May2}),
                                 home.file(QStringLiteral("Carl.pdf")), May2, ProgramVersion());
        QVERIFY(entry.Written().Done());
        entry.Abandon();
    }
    QCOMPARE(OwnersListed(file), QStringList{"Anna"});
    QCOMPARE(count(file, "certificates"), qint64(1));
    QCOMPARE(count(file, "pending_certificates"), qint64(0));
    // The append-only stock book never saw the abandoned certificate.
    QCOMPARE(count(file, "stock_entries"), qint64(1));
}

void RegisterTest::readOnlyRegisterLeavesNothingBehind_data() {
    QTest::addColumn<bool>("versionThree");
    QTest::newRow("current version") << false;
    // Not upgraded, since it cannot be written, and read as it is.
    QTest::newRow("version 3") << true;
}

void RegisterTest::readOnlyRegisterLeavesNothingBehind() {
    QFETCH(bool, versionThree);
    QTemporaryDir dir;
    const QString folder = openFolder(dir);
    const QString file = QDir(folder).filePath(QStringLiteral("register.sqlite"));
    AddEntries(file, {{"Anna", "Pogona", {}, {}, {}, {}, May2}});
    if (versionThree) {
        AsVersionThree(file);
    }
    QCOMPARE(entries(folder), QStringList{"register.sqlite"});
    QVERIFY(::chmod(QFile::encodeName(file).constData(), 0444) == 0);
    const QByteArray before = ReadBytes(file);

    const int status = inChild(
        [&] {
            CertificateRegister certificates(file);
            if (!certificates.Ready() || !certificates.ReadOnly()) {
                return 1;
            }
            const Result<std::vector<RegisterRow>> rows = certificates.Rows({});
            if (!rows.Done() || rows.Value().size() != 1) {
                return 2;
            }
            const Result<CheckedStockBook> book = certificates.StockBook();
            if (!book.Done() || book.Value().entries.size() != 1 || !book.Value().check.Intact()) {
                return 5;
            }
            RegisterEntry entry =
                EntryFor(TestValuesRecord(), QStringLiteral("/c.pdf"), May2, ProgramVersion());
            const Outcome added = certificates.Add(entry);
            if (added.Done() || !added.Reason().contains(QLatin1String("may not be written"))) {
                return 3;
            }
            PendingCertificate pending(file, TestValuesRecord(), QStringLiteral("/d.pdf"), May2,
                                       ProgramVersion());
            return pending.Written().Done() ? 4 : 0;
        },
        true);
    QCOMPARE(status, 0);
    // No write-ahead files left behind to trap the next run.
    QCOMPARE(entries(folder), QStringList{"register.sqlite"});
    QCOMPARE(ReadBytes(file), before);
}

void RegisterTest::failureNamesTheRegisterFile_data() {
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("may be written") << false;
    // Opened through a URI, and still named by its file.
    QTest::newRow("read only") << true;
}

// A failure deep in the register names the register file and says why in the
// keeper's words; what SQLite said goes to the debug log only.
void RegisterTest::failureNamesTheRegisterFile() {
    QFETCH(bool, readOnly);
    QTemporaryDir dir;
    const QString folder = openFolder(dir);
    const QString file = QDir(folder).filePath(QStringLiteral("register.sqlite"));
    AddEntries(file, {{"Anna", "Pogona", {}, {}, {}, {}, May2}});
    // The register is still ours, but its stock book cannot be read.
    RawExec(file, {"DROP TABLE stock_head"});
    if (readOnly) {
        QVERIFY(::chmod(QFile::encodeName(file).constData(), 0444) == 0);
    } else {
        handTo(file);
    }
    const int status = inChild(
        [&] {
            CertificateRegister certificates(file);
            if (!certificates.Ready() || certificates.ReadOnly() != readOnly) {
                return 1;
            }
            const Result<CheckedStockBook> book = certificates.StockBook();
            if (book.Done()) {
                return 2;
            }
            if (book.Problem().file != file) {
                return 3;
            }
            if (book.Reason().isEmpty() || book.Reason().contains(QLatin1String("stock_head"))) {
                return 4;
            }
            return 0;
        },
        true);
    QCOMPARE(status, 0);
}

void RegisterTest::leftoversOfAReadOnlyRunAreRepaired() {
    QTemporaryDir dir;
    const QString folder = openFolder(dir);
    const QString file = QDir(folder).filePath(QStringLiteral("register.sqlite"));
    AddEntries(file, {{"Anna", "Pogona", {}, {}, {}, {}, May2}});
    // What an earlier run against the read-only register left: a read-only
    // shared-memory file and an empty log, both the user's own.
    WriteBytes(file + "-shm", QByteArray(32768, '\0'));
    WriteBytes(file + "-wal", {});
    for (const QString& path : {file, file + "-shm", file + "-wal"}) {
        handTo(path);
    }
    QVERIFY(::chmod(QFile::encodeName(file + "-shm").constData(), 0444) == 0);
    QVERIFY(::chmod(QFile::encodeName(file + "-wal").constData(), 0444) == 0);

    const int status = inChild(
        [&] {
            CertificateRegister certificates(file);
            if (!certificates.Ready() || certificates.ReadOnly()) {
                return 1;
            }
            RegisterEntry entry =
                EntryFor(TestValuesRecord(), QStringLiteral("/c.pdf"), May2, ProgramVersion());
            return certificates.Add(entry).Done() ? 0 : 2;
        },
        true);
    QCOMPARE(status, 0);
    QCOMPARE(count(file, "certificates"), qint64(2));
}

// A change that fails midway leaves the register as it was: what a write
// transaction holds goes unless it is committed.
void RegisterTest::transactionKeepsOnlyWhatIsCommitted() {
    QTemporaryDir folder;
    const QString connection = QStringLiteral("transaction-test");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(QDir(folder.path()).filePath(QStringLiteral("t.sqlite")));
        QVERIFY(db.open());
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("CREATE TABLE t (n INTEGER)")));
        const auto count = [&db] {
            QSqlQuery query(db);
            return query.exec(QStringLiteral("SELECT count(*) FROM t")) && query.next()
                       ? query.value(0).toInt()
                       : -1;
        };
        const auto insert = [&db](int n) {
            return QSqlQuery(db).exec(QStringLiteral("INSERT INTO t VALUES (%1)").arg(n));
        };
        // A change that fails after a write takes its write back, and its failure is told.
        const Outcome abandoned = InWriteTransaction(db, QStringLiteral("test"), [&]() -> Outcome {
            if (!insert(1) || count() != 1) {
                return {};
            }
            return Outcome::Failed(QStringLiteral("t.sqlite"), QStringLiteral("given up"));
        });
        QVERIFY(!abandoned.Done());
        QCOMPARE(abandoned.Reason(), QStringLiteral("given up"));
        QCOMPARE(count(), 0);
        const Outcome kept = InWriteTransaction(db, QStringLiteral("test"), [&]() -> Outcome {
            return insert(2) ? Outcome() : Outcome::Failed({}, QStringLiteral("no insert"));
        });
        QVERIFY2(kept.Done(), qPrintable(kept.Reason()));
        QCOMPARE(count(), 1);
        // One inside another cannot begin, and says so without touching the first.
        Outcome inner;
        const Outcome outer = InWriteTransaction(db, QStringLiteral("test"), [&]() -> Outcome {
            if (!insert(3)) {
                return Outcome::Failed({}, QStringLiteral("no insert"));
            }
            inner = InWriteTransaction(db, QStringLiteral("test"), [] { return Outcome(); });
            return {};
        });
        QVERIFY(!inner.Done());
        QVERIFY(!inner.Reason().isEmpty());
        QVERIFY2(outer.Done(), qPrintable(outer.Reason()));
        QCOMPARE(count(), 2);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
}
