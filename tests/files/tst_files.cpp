#include "FullDisk.h"
#include "TestFiles.h"
#include "TestRecords.h"
#include "TestSupport.h"

#include "app/Globals.h"
#include "app/Settings.h"
#include "issue/IssueCertificate.h"
#include "issue/SaveDialog.h"
#include "pdf/Certificate.h"
#include "platform/AtomicFile.h"
#include "platform/RegularFile.h"
#include "platform/SpecialFolders.h"
#include "ui/TemplateDialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// The 1,227-byte default template of the report about this fault.
QByteArray oldContent() {
    QByteArray content = "{\n  \"old\": \"";
    content += QByteArray(1227 - content.size() - 4, 'o');
    content += "\"\n}";
    return content.left(1226) + "\n";
}

// A process id no process has (ids are below 2^22 on Linux).
qint64 deadProcess() {
    for (qint64 candidate = 4194000; candidate > 4000000; --candidate) {
        if (::kill(static_cast<pid_t>(candidate), 0) != 0 && errno == ESRCH) {
            return candidate;
        }
    }
    return 0;
}

} // namespace

class TestFiles : public QObject {
    Q_OBJECT

private slots:
    void init() { globals::ResetToInitialValues(); }

    // --- writes that fail keep the old file whole and say why ----------------

    void fullDisk_data() {
        QTest::addColumn<QString>("writer");
        QTest::newRow("atomic write of 9,000 bytes") << QStringLiteral("bytes");
        QTest::newRow("Save as Default") << QStringLiteral("template");
        QTest::newRow("config.json at quit") << QStringLiteral("settings");
        QTest::newRow("certificate") << QStringLiteral("certificate");
    }

    void fullDisk() {
        QFETCH(QString, writer);
        FullDisk disk;
        if (!disk.mounted()) {
            QSKIP("cannot mount a small tmpfs here (needs root)");
        }
        const QString name = writer == QLatin1String("settings") ? QStringLiteral("config.json")
                             : writer == QLatin1String("certificate")
                                 ? QStringLiteral("certificate.pdf")
                                 : QStringLiteral("defaultTemplate.tslx");
        const QString target = disk.file(name);
        QVERIFY(WriteBytes(target, oldContent()));
        disk.fill();

        bool written = true;
        QString reason;
        if (writer == QLatin1String("bytes")) {
            const platform::WriteOutcome outcome =
                platform::WriteFileAtomically(target, QByteArray(9000, 'n'));
            written = outcome.written;
            reason = outcome.reason;
        } else if (writer == QLatin1String("template")) {
            QString folder;
            const TemplateOutcome outcome = TemplateWriteFormA(TestValuesRecord(), folder, target);
            written = outcome.status == TemplateStatus::Done;
            reason = outcome.reason;
        } else if (writer == QLatin1String("settings")) {
            TempHome home;
            LogCapture log;
            globals::dataFolder = QFileInfo(target).absolutePath();
            globals::settingsFileName = name;
            written = settings::WriteSettings();
            reason = log.lines().join(QLatin1Char('\n'));
        } else {
            const platform::WriteOutcome outcome =
                pdf::CertificateDocument(TestValuesRecord(), false, globals::programVersion)
                    .save(target);
            written = outcome.written;
            reason = outcome.reason;
        }

        QVERIFY(!written);
        QVERIFY2(reason.contains(QStringLiteral("No space left on device")), qPrintable(reason));
        QCOMPARE(ReadBytes(target), oldContent());
        // No temporary sibling stays behind.
        QStringList expected{QStringLiteral("filler"), name};
        expected.sort();
        QCOMPARE(entries(QFileInfo(target).absolutePath()), expected);
    }

    void fileSizeLimitStopsTheWrite() {
        // A limit on file size makes write() stop part-way, as a nearly full
        // disk does; it needs no root.
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("config.json"));
        QVERIFY(WriteBytes(target, oldContent()));
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit previous{};
        QVERIFY(::getrlimit(RLIMIT_FSIZE, &previous) == 0);
        rlimit limited = previous;
        limited.rlim_cur = 4096;
        QVERIFY(::setrlimit(RLIMIT_FSIZE, &limited) == 0);
        const platform::WriteOutcome outcome =
            platform::WriteFileAtomically(target, QByteArray(9000, 'n'));
        ::setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);

        QVERIFY(!outcome.written);
        QCOMPARE(outcome.reason, QStringLiteral("File too large"));
        QCOMPARE(ReadBytes(target), oldContent());
        QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("config.json")});
    }

    void failedWriteSaysWhy_data() {
        QTest::addColumn<QString>("target"); // in a temporary folder
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder missing")
            << QStringLiteral("missing/x.tslx") << QStringLiteral("No such file or directory");
        QTest::newRow("a folder in the file's place")
            << QStringLiteral("taken") << QStringLiteral("Is a directory");
        QTest::newRow("a file in the folder's place")
            << QStringLiteral("plain/x.tslx") << QStringLiteral("Not a directory");
    }

    void failedWriteSaysWhy() {
        QFETCH(QString, target);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("taken")));
        QVERIFY(WriteBytes(dir.filePath(QStringLiteral("plain")), "x"));
        const platform::WriteOutcome outcome =
            platform::WriteFileAtomically(dir.filePath(target), "new");
        QVERIFY(!outcome.written);
        QCOMPARE(outcome.reason, reason);
        QCOMPARE(entries(dir.path()),
                 QStringList({QStringLiteral("plain"), QStringLiteral("taken")}));
    }

    void replacementKeepsPermissionsAndLinks() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("real.tslx"));
        QVERIFY(WriteBytes(file, "old"));
        QVERIFY(::chmod(QFile::encodeName(file).constData(), 0640) == 0);
        const QString link = dir.filePath(QStringLiteral("link.tslx"));
        QVERIFY(QFile::link(file, link));

        QVERIFY(platform::WriteFileAtomically(link, "new").written);
        QCOMPARE(ReadBytes(file), QByteArray("new"));
        QVERIFY(QFileInfo(link).isSymLink());
        struct stat status {};
        QVERIFY(::stat(QFile::encodeName(file).constData(), &status) == 0);
        QCOMPARE(status.st_mode & 0777, mode_t(0640));
    }

    // --- temporary siblings of killed saves -----------------------------------

    void leftoversOfKilledSaves_data() {
        QTest::addColumn<QString>("name"); // "<dead>", "<parent>": process ids
        QTest::addColumn<bool>("removed");
        QTest::newRow("of a killed save") << ".frogs.tslx.tesselo-<dead>-AbC123.tmp" << true;
        QTest::newRow("of a save still running")
            << ".frogs.tslx.tesselo-<parent>-AbC123.tmp" << false;
        QTest::newRow("of another file") << ".toads.tslx.tesselo-<dead>-AbC123.tmp" << false;
        QTest::newRow("of a longer name") << ".frogs.tslx.v2.tesselo-<dead>-AbC123.tmp" << false;
        QTest::newRow("not ours") << ".frogs.tslx.XEGRZH" << false;
        QTest::newRow("no process id") << ".frogs.tslx.tesselo-x-AbC123.tmp" << false;
    }

    void leftoversOfKilledSaves() {
        QFETCH(QString, name);
        QFETCH(bool, removed);
        const qint64 dead = deadProcess();
        QVERIFY(dead != 0);
        name.replace(QStringLiteral("<dead>"), QString::number(dead));
        name.replace(QStringLiteral("<parent>"), QString::number(::getppid()));
        QTemporaryDir dir;
        QVERIFY(WriteBytes(dir.filePath(name), "half a sa"));

        QVERIFY(platform::WriteFileAtomically(dir.filePath(QStringLiteral("frogs.tslx")), "{}")
                    .written);
        QCOMPARE(QFile::exists(dir.filePath(name)), !removed);
        QCOMPARE(ReadBytes(dir.filePath(QStringLiteral("frogs.tslx"))), QByteArray("{}"));
    }

    void siblingNamesAreRecognisable() {
        // Visible only to someone who looks for hidden files, and named after
        // the file they become.
        QVERIFY(platform::IsTemporarySibling(".frogs.tslx.tesselo-4711-AbC123.tmp", "frogs.tslx"));
        QVERIFY(!platform::IsTemporarySibling("frogs.tslx.AbC123", "frogs.tslx"));
    }

    // --- reading: regular files of sensible size only -------------------------

    void readLimit_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("read");
        QTest::newRow("empty") << 0 << true;
        QTest::newRow("at the limit") << 100 << true;
        QTest::newRow("one byte over") << 101 << false;
    }

    void readLimit() {
        QFETCH(int, size);
        QFETCH(bool, read);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("f"));
        QVERIFY(WriteBytes(file, QByteArray(size, 'a')));
        const platform::FileReadOutcome outcome = platform::ReadRegularFile(file, 100);
        QCOMPARE(outcome.bytes.has_value(), read);
        if (read) {
            QCOMPARE(outcome.bytes->size(), size);
        } else {
            QCOMPARE(
                outcome.reason,
                QStringLiteral("it is larger than 100 bytes, more than a Tesselo file can be"));
        }
    }

    void readMissingFileSaysSo() {
        const platform::FileReadOutcome outcome =
            platform::ReadRegularFile(QStringLiteral("/nonexistent/config.json"));
        QVERIFY(!outcome.bytes);
        QCOMPARE(outcome.reason, QStringLiteral("No such file or directory"));
    }

    // --- where dialogs start ---------------------------------------------------

    void nearestExistingFolder_data() {
        QTest::addColumn<QString>("folder"); // "~": the temporary home
        QTest::addColumn<QString>("start");
        QTest::newRow("existing") << "~/Documents"
                                  << "~/Documents";
        QTest::newRow("missing Desktop") << "~/Desktop"
                                         << "~";
        QTest::newRow("missing below an existing one") << "~/Documents/a/b"
                                                       << "~/Documents";
        QTest::newRow("a file in the way") << "~/file.txt/sub"
                                           << "~";
        QTest::newRow("only the root is left") << "/nonexistent-tesselo/x"
                                               << "~";
        QTest::newRow("unset") << ""
                               << "~";
    }

    void nearestExistingFolder() {
        QFETCH(QString, folder);
        QFETCH(QString, start);
        TempHome home;
        QVERIFY(QDir(home.desktop()).removeRecursively());
        QVERIFY(WriteBytes(home.file(QStringLiteral("file.txt")), "x"));
        folder.replace(QLatin1Char('~'), home.path());
        start.replace(QLatin1Char('~'), home.path());
        QCOMPARE(platform::NearestExistingFolder(folder), start);
        QVERIFY(!QFileInfo::exists(home.desktop()));
    }

    void certificateDialogWithoutDesktop() {
        TempHome home;
        ScriptedDialogs dialogs;
        QVERIFY(QDir(home.desktop()).removeRecursively());
        QString documentsFolder;
        issue::SaveDialog dialog(documentsFolder);
        const issue::Issued issued =
            issue::IssueCertificate(TestValuesRecord(), issue::Kind::Final, dialog, {});
        QCOMPARE(issued.status, issue::Issued::Status::Cancelled);
        QCOMPARE(dialogs.saveRequests.front().startFolder, home.path());
        QVERIFY(!QFileInfo::exists(home.desktop()));
    }
};

QTEST_MAIN(TestFiles)
#include "tst_files.moc"
