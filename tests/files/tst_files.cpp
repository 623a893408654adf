/*
 * Tests the file layer's failure paths. Atomic writes and the template, settings and certificate
 * writers must fail with a readable reason while leaving the old file and its folder untouched. A
 * link or special file at the target name is replaced or refused, depending on the writer. Hidden
 * temporary siblings left by dead processes are swept. Names of 255 bytes still save, reads are
 * capped in size, and save dialogs start in an existing folder without creating one. Each test
 * works in its own temporary folder or home, runs one writer, and then compares content, inode,
 * mode and the folder listing from entries().
 */
#include "FullDisk.h"
#include "TestFiles.h"
#include "TestRecords.h"
#include "TestSupport.h"

#include "app/Settings.h"
#include "app/Version.h"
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

#include <string>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

// Hidden and system entries are listed too, because temporary siblings start with a dot; without
// these filters a leftover sibling would slip past every "folder holds only X" comparison.
QStringList entries(const QString& folder) {
    // The listing comes back sorted by name, which is the QDir default, so callers compare it
    // against a sorted expectation.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// The 1,227-byte default template of the report about this fault.
QByteArray oldContent() {
    // The prefix is 12 bytes. 1227 - 12 - 4 = 1211 'o's bring it to 1223 bytes, and the 3-byte
    // closing quote, newline and brace make 1226. left(1226) keeps all of that, and the final
    // newline makes 1227 bytes.
    QByteArray content = "{\n  \"old\": \"";
    content += QByteArray(1227 - content.size() - 4, 'o');
    content += "\"\n}";
    return content.left(1226) + "\n";
}

// A process id no process has (ids are below 2^22 on Linux).
qint64 deadProcess() {
    // Scans downward from just below 2^22 (4194304). kill() with signal 0 sends nothing and only
    // checks existence, and ESRCH means no such process. A permission error (EPERM) means the
    // process exists, so that id is skipped.
    for (qint64 candidate = 4194000; candidate > 4000000; --candidate) {
        if (::kill(static_cast<pid_t>(candidate), 0) != 0 && errno == ESRCH) {
            return candidate;
        }
    }
    // No free id was found in the range. The caller treats 0 as a failed precondition rather than
    // using it as a process id.
    return 0;
}

} // namespace

// Each private slot is a test that QTest runs in declaration order; a slot named X_data supplies
// the rows that X runs against.
class TestFiles : public QObject {
    Q_OBJECT

private slots:
    // --- writes that fail keep the old file whole and say why ----------------

    void fullDisk_data() {
        // The writer column selects one of four code paths in fullDisk(). Every path must fail in
        // the same way on a full disk.
        QTest::addColumn<QString>("writer");
        QTest::newRow("atomic write of 9,000 bytes") << QStringLiteral("bytes");
        QTest::newRow("Save as Default") << QStringLiteral("template");
        QTest::newRow("config.json at quit") << QStringLiteral("settings");
        QTest::newRow("certificate") << QStringLiteral("certificate");
    }

    // On a full disk, every writer must report no success, carry the system's "No space left on
    // device" text, keep the 1227-byte old content byte for byte, and leave nothing in the folder
    // besides the filler and the target.
    void fullDisk() {
        QFETCH(QString, writer);
        FullDisk disk;
        // Mounting a small tmpfs needs privileges; without it the whole table is skipped rather
        // than failed.
        if (!disk.mounted()) {
            QSKIP("cannot mount a small tmpfs here (needs root)");
        }
        // Each writer gets the file name it normally writes: config.json for settings,
        // certificate.pdf for the certificate, and the template name for both the byte write and
        // the template.
        const QString name = writer == QLatin1String("settings") ? QStringLiteral("config.json")
                             : writer == QLatin1String("certificate")
                                 ? QStringLiteral("certificate.pdf")
                                 : QStringLiteral("defaultTemplate.tslx");
        const QString target = disk.file(name);
        // The old content goes in before the disk is filled, so that a writer which truncated in
        // place would visibly lose it.
        QVERIFY(WriteBytes(target, oldContent()));
        disk.fill();

        bool written = true;
        QString reason;
        if (writer == QLatin1String("bytes")) {
            const Outcome outcome = platform::WriteFileAtomically(target, QByteArray(9000, 'n'));
            written = outcome.Done();
            reason = outcome.Reason();
        } else if (writer == QLatin1String("template")) {
            QString folder;
            // The folder string starts empty; only the status and the failure reason of the
            // outcome are checked here.
            const TemplateOutcome outcome = TemplateWriteFormA(TestValuesRecord(), folder, target);
            written = outcome.status == TemplateStatus::Done;
            reason = outcome.failure.reason;
        } else if (writer == QLatin1String("settings")) {
            TempHome home;
            // WriteSettings reports only Done(), so the reason is taken from the captured log
            // lines instead.
            LogCapture log;
            app::Settings settings;
            // Pointing the data folder at the tmpfs makes the settings writer target the
            // config.json prepared there.
            settings.context.dataFolder = QFileInfo(target).absolutePath();
            written = app::WriteSettings(settings).Done();
            reason = log.lines().join(QLatin1Char('\n'));
        } else {
            const Outcome outcome =
                pdf::CertificateDocument(TestValuesRecord(), false, ProgramVersion()).Save(target);
            written = outcome.Done();
            reason = outcome.Reason();
        }

        QVERIFY(!written);
        // QVERIFY2 prints the actual reason when the check fails, which shows what the writer
        // reported instead.
        QVERIFY2(reason.contains(QStringLiteral("No space left on device")), qPrintable(reason));
        QCOMPARE(ReadBytes(target), oldContent());
        // No temporary sibling stays behind.
        QStringList expected{QStringLiteral("filler"), name};
        expected.sort();
        // The expected list is sorted so that it matches the name order of the listing regardless
        // of which name the writer used.
        QCOMPARE(entries(QFileInfo(target).absolutePath()), expected);
    }

    // The soft limit of 4096 bytes is below the 9000-byte payload, so the write fails part-way
    // through with EFBIG.
    void fileSizeLimitStopsTheWrite() {
        // A limit on file size makes write() stop part-way, as a nearly full
        // disk does; it needs no root.
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("config.json"));
        QVERIFY(WriteBytes(target, oldContent()));
        // Exceeding RLIMIT_FSIZE raises SIGXFSZ, whose default action ends the process. Ignoring
        // it makes write() return EFBIG instead, which surfaces as "File too large".
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit previous{};
        QVERIFY(::getrlimit(RLIMIT_FSIZE, &previous) == 0);
        rlimit limited = previous;
        limited.rlim_cur = 4096;
        QVERIFY(::setrlimit(RLIMIT_FSIZE, &limited) == 0);
        // The limit and the handler are restored right after the one write and before the checks,
        // so a failed comparison cannot leave later tests running under the 4096-byte cap.
        const Outcome outcome = platform::WriteFileAtomically(target, QByteArray(9000, 'n'));
        ::setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);

        QVERIFY(!outcome.Done());
        QCOMPARE(outcome.Reason(), QStringLiteral("File too large"));
        QCOMPARE(ReadBytes(target), oldContent());
        // Only config.json remains, so the partly written temporary sibling was removed after the
        // failed write.
        QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("config.json")});
    }

    // The targets are paths relative to the temporary folder. "taken" and "plain" are created by
    // the test itself: "taken" is a folder and "plain" is a file.
    void failedWriteSaysWhy_data() {
        QTest::addColumn<QString>("target"); // in a temporary folder
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder missing")
            << QStringLiteral("missing/x.tslx") << QStringLiteral("No such file or directory");
        // For a folder at the name, the writer gives its own wording instead of a system message.
        QTest::newRow("a folder in the file's place")
            << QStringLiteral("taken") << QStringLiteral("it is a folder, not a file");
        QTest::newRow("a file in the folder's place")
            << QStringLiteral("plain/x.tslx") << QStringLiteral("Not a directory");
    }

    // Besides the exact reason, the listing must still hold only the two prepared entries, so a
    // failed write creates neither the missing folder nor a temporary sibling.
    void failedWriteSaysWhy() {
        QFETCH(QString, target);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("taken")));
        QVERIFY(WriteBytes(dir.filePath(QStringLiteral("plain")), "x"));
        const Outcome outcome = platform::WriteFileAtomically(dir.filePath(target), "new");
        QVERIFY(!outcome.Done());
        QCOMPARE(outcome.Reason(), reason);
        QCOMPARE(entries(dir.path()),
                 QStringList({QStringLiteral("plain"), QStringLiteral("taken")}));
    }

    // Writing through a symlink with FollowToRegularFile must land in the real file, keep the link
    // a link, and carry the 0640 mode over to the replacement.
    void replacementKeepsPermissionsAndLinks() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("real.tslx"));
        QVERIFY(WriteBytes(file, "old"));
        // A mode of 0640 is unlikely to be what a new file gets from the umask, so keeping it
        // shows the mode was carried over.
        QVERIFY(::chmod(QFile::encodeName(file).constData(), 0640) == 0);
        const QString link = dir.filePath(QStringLiteral("link.tslx"));
        QVERIFY(QFile::link(file, link));

        QVERIFY(
            platform::WriteFileAtomically(link, "new", platform::LinkAtName::FollowToRegularFile)
                .Done());
        QCOMPARE(ReadBytes(file), QByteArray("new"));
        QVERIFY(QFileInfo(link).isSymLink());
        struct stat status {};
        QVERIFY(::stat(QFile::encodeName(file).constData(), &status) == 0);
        // Masking with 0777 drops the file-type bits from st_mode and leaves only the permission
        // bits.
        QCOMPARE(status.st_mode & 0777, mode_t(0640));
    }

    // --- temporary siblings of killed saves -----------------------------------

    void leftoversOfKilledSaves_data() {
        // The placeholders are replaced per row: <dead> with a process id that does not exist, and
        // <parent> with the test's parent, which is running.
        QTest::addColumn<QString>("name"); // "<dead>", "<parent>": process ids
        QTest::addColumn<bool>("removed");
        // Only names with the leading dot, the fixed sibling pattern and a numeric id of a process
        // that has ended are removed.
        QTest::newRow("of a killed save") << ".frogs.tslx.tesselo-<dead>-AbC123.tmp" << true;
        QTest::newRow("of a save still running")
            << ".frogs.tslx.tesselo-<parent>-AbC123.tmp" << false;
        // Any file's leftover goes: the folder is looked through once per run.
        QTest::newRow("of another file") << ".toads.tslx.tesselo-<dead>-AbC123.tmp" << true;
        // A shortened base name is still recognised as a sibling, because recognition goes by the
        // fixed tail and not by the target's name.
        QTest::newRow("of a shortened name") << ".fro.tesselo-<dead>-AbC123.tmp" << true;
        QTest::newRow("not ours") << ".frogs.tslx.XEGRZH" << false;
        QTest::newRow("no process id") << ".frogs.tslx.tesselo-x-AbC123.tmp" << false;
    }

    // Plants one leftover, then saves frogs.tslx in the same folder. That save must sweep the
    // folder and remove the leftover exactly when the row says so, and the save itself must still
    // succeed with its content.
    void leftoversOfKilledSaves() {
        QFETCH(QString, name);
        QFETCH(bool, removed);
        const qint64 dead = deadProcess();
        QVERIFY(dead != 0);
        name.replace(QStringLiteral("<dead>"), QString::number(dead));
        // getppid() is a process that is alive for as long as the test runs, so its sibling counts
        // as a save still in progress and must stay.
        name.replace(QStringLiteral("<parent>"), QString::number(::getppid()));
        QTemporaryDir dir;
        // The content is a deliberately cut-off save. Only whether the file exists afterwards is
        // checked.
        QVERIFY(WriteBytes(dir.filePath(name), "half a sa"));

        QVERIFY(
            platform::WriteFileAtomically(dir.filePath(QStringLiteral("frogs.tslx")), "{}").Done());
        QCOMPARE(QFile::exists(dir.filePath(name)), !removed);
        QCOMPARE(ReadBytes(dir.filePath(QStringLiteral("frogs.tslx"))), QByteArray("{}"));
    }

    void siblingNamesAreRecognisable() {
        // Visible only to someone who looks for hidden files, and named after
        // the file they become.
        QVERIFY(platform::IsTemporarySibling(".frogs.tslx.tesselo-4711-AbC123.tmp"));
        // Without the leading dot, or with a bare random suffix, the name does not match the
        // sibling pattern, so a user's similarly named file is never taken for a leftover.
        QVERIFY(!platform::IsTemporarySibling("frogs.tslx.AbC123"));
        QVERIFY(!platform::IsTemporarySibling("frogs.tslx.tesselo-4711-AbC123.tmp"));
    }

    // --- a link or something other than a file at the name -------------------

    void plantedLinkAtTheName_data() {
        QTest::addColumn<QString>("writer");
        // For any value other than "outside" or "fifo", pointsTo is used as a literal path, as
        // with /dev/null.
        QTest::addColumn<QString>("pointsTo"); // "outside": a file outside; else a path
        QTest::addColumn<bool>("written");
        // An empty reason is used for rows that must succeed; contains("") holds for any reason,
        // so only Done() is really checked there.
        QTest::addColumn<QString>("reason");
        // Certificates and exports replace the link, whatever it points to.
        QTest::newRow("certificate, link to a file elsewhere") << "certificate"
                                                               << "outside" << true << "";
        QTest::newRow("certificate, link to a device") << "certificate"
                                                       << "/dev/null" << true << "";
        QTest::newRow("certificate, link to a named pipe") << "certificate"
                                                           << "fifo" << true << "";
        QTest::newRow("export, link to a file elsewhere") << "bytes"
                                                          << "outside" << true << "";
        // Templates are written through a link to a regular file, never to anything else.
        QTest::newRow("template, link to a file elsewhere") << "template"
                                                            << "outside" << true << "";
        QTest::newRow("template, link to a device")
            << "template"
            << "/dev/null" << false << "it is a device, not a regular file";
        QTest::newRow("template, link to a named pipe")
            << "template"
            << "fifo" << false << "it is a named pipe, not a regular file";
        QTest::newRow("settings, link to a named pipe")
            << "settings"
            << "fifo" << false << "it is a named pipe, not a regular file";
    }

    // Puts a symlink at the target name, pointing at a file in another folder, at a device or at a
    // named pipe. It then checks that the writer either replaces the link with its own regular
    // file, or, for templates, writes through it only when the link ends in a regular file.
    void plantedLinkAtTheName() {
        QFETCH(QString, writer);
        QFETCH(QString, pointsTo);
        QFETCH(bool, written);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        QTemporaryDir elsewhere;
        const QString outside = elsewhere.filePath(QStringLiteral("victim"));
        QVERIFY(WriteBytes(outside, "precious"));
        const QString fifo = elsewhere.filePath(QStringLiteral("fifo"));
        // The pipe has mode 0600. Opening it for writing would block with no reader present, so a
        // writer that followed the link would hang instead of failing.
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        const QString target = pointsTo == QLatin1String("outside") ? outside
                               : pointsTo == QLatin1String("fifo")  ? fifo
                                                                    : pointsTo;
        struct stat before {};
        // The stat of the link's destination is taken before the write, so that its mode and inode
        // can show afterwards whether it was touched.
        QVERIFY(::stat(QFile::encodeName(target).constData(), &before) == 0);
        const QString name =
            folder.filePath(writer == QLatin1String("settings") ? QStringLiteral("config.json")
                                                                : QStringLiteral("planted.pdf"));
        QVERIFY(QFile::link(target, name));

        Outcome outcome;
        if (writer == QLatin1String("certificate")) {
            // Issued as the window and the tool issue it, into the planted name.
            struct PlantedName : issue::Destination {
                QString path;
                issue::Choice Choose(const QString&) override { return issue::Choice::At(path); }
            } planted;
            planted.path = name;
            const issue::Issued issued =
                issue::IssueCertificate(TestValuesRecord(), issue::Kind::Draft, planted, {});
            outcome =
                issued.status == issue::Issued::Status::Saved ? Outcome::Success() : issued.saved;
        } else if (writer == QLatin1String("template")) {
            QString templates;
            const TemplateOutcome saved = TemplateWriteFormA(TestValuesRecord(), templates, name);
            outcome =
                saved.status == TemplateStatus::Done ? Outcome::Success() : Outcome(saved.failure);
        } else if (writer == QLatin1String("settings")) {
            TempHome home;
            LogCapture log;
            app::Settings settings;
            settings.context.dataFolder = folder.path();
            outcome = app::WriteSettings(settings).Done()
                          ? Outcome::Success()
                          : Outcome::Failed(name, log.lines().join(QLatin1Char('\n')));
        } else {
            outcome = platform::WriteFileAtomically(name, "a;b\n");
        }

        QCOMPARE(outcome.Done(), written);
        QVERIFY2(outcome.Reason().contains(reason), qPrintable(outcome.Reason()));
        // What the link pointed to is untouched, and is still what it was.
        struct stat after {};
        QVERIFY(::stat(QFile::encodeName(target).constData(), &after) == 0);
        // Only a successful template write goes through the link; every other success replaces the
        // link itself.
        const bool through = written && writer == QLatin1String("template");
        QCOMPARE(after.st_mode, before.st_mode);
        if (!through) {
            // A write through the link may swap in a new file at the destination with a new inode,
            // so the inode is compared only when nothing went through.
            QCOMPARE(after.st_ino, before.st_ino);
        }
        if (pointsTo == QLatin1String("outside")) {
            // For example, in "template, link to a file elsewhere", through is true, so "precious"
            // must be gone. For a certificate, through is false, so it must remain.
            QCOMPARE(ReadBytes(outside) == "precious", !through);
        }
        // Replaced, the name holds a regular file of its own; refused, the link stays.
        const QFileInfo atName(name);
        // The name stays a link when the write was refused or went through it. Only a replacing
        // write turns it into a regular file, which must then be non-empty.
        QCOMPARE(atName.isSymLink(), !written || through);
        if (written && !through) {
            QVERIFY(atName.isFile());
            QVERIFY(ReadBytes(name).size() > 0);
        }
        // The folder holds only the name itself, so no temporary sibling is left on either
        // outcome.
        QCOMPARE(entries(folder.path()), QStringList{QFileInfo(name).fileName()});
    }

    void noWriteIntoSomethingOtherThanAFile_data() {
        QTest::addColumn<bool>("follow");
        QTest::newRow("replacing links") << false;
        QTest::newRow("following links") << true;
    }

    // The named pipe sits at the name itself rather than behind a link, so both link modes must
    // refuse it with the same reason.
    void noWriteIntoSomethingOtherThanAFile() {
        QFETCH(bool, follow);
        const platform::LinkAtName link =
            follow ? platform::LinkAtName::FollowToRegularFile : platform::LinkAtName::Replace;
        QTemporaryDir dir;
        const QString fifo = dir.filePath(QStringLiteral("certificate.pdf"));
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        const Outcome outcome = platform::WriteFileAtomically(fifo, "x", link);
        QVERIFY(!outcome.Done());
        QCOMPARE(outcome.Reason(), QStringLiteral("it is a named pipe, not a regular file"));
        struct stat status {};
        // lstat does not follow links, so this checks that the name itself is still the pipe and
        // was not replaced.
        QVERIFY(::lstat(QFile::encodeName(fifo).constData(), &status) == 0);
        QVERIFY(S_ISFIFO(status.st_mode));
        QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("certificate.pdf")});
    }

    // --- long names --------------------------------------------------------------

    void longestNameSaves_data() {
        QTest::addColumn<QString>("name");
        // 255 bytes, the limit of ext4, tmpfs and most others.
        QTest::newRow("255 ASCII bytes")
            << QString(250, QLatin1Char('a')) + QStringLiteral(".tslx");
        QTest::newRow("255 bytes of two-byte letters")
            << QString(125, QChar(0x00FC)) + QStringLiteral(".tslx");
        QTest::newRow("255 bytes of four-byte letters")
            << QString::fromUcs4(std::u32string(62, U'\U0001F98E').c_str()) +
                   QStringLiteral("ab.tslx");
    }

    // At 255 bytes the sibling name, with its dot and tail, cannot keep the target's full name, so
    // a successful save shows that the sibling was shortened. The template writer must cope with
    // the same name.
    void longestNameSaves() {
        QFETCH(QString, name);
        // This guards the row data. If the local encoding made the name other than 255 bytes, the
        // test would not be exercising the limit.
        QCOMPARE(QFile::encodeName(name).size(), 255);
        QTemporaryDir dir;
        const QString target = dir.filePath(name);
        const Outcome outcome = platform::WriteFileAtomically(target, "{}");
        QVERIFY2(outcome.Done(), qPrintable(outcome.Reason()));
        QCOMPARE(ReadBytes(target), QByteArray("{}"));
        QCOMPARE(entries(dir.path()), QStringList{name});
        QString templates;
        QCOMPARE(TemplateWriteFormA(TestValuesRecord(), templates, target).status,
                 TemplateStatus::Done);
    }

    void siblingNameStaysWithinTheLimit_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<qint64>("nameMax");
        QTest::addColumn<QString>("sibling");
        // The tail after the base name is 24 bytes, plus 1 for the leading dot, so 25 bytes of
        // overhead; "frogs.tslx" gives 10 + 25 = 35 bytes, well within 255.
        QTest::newRow("short name kept whole")
            << "frogs.tslx" << qint64(255) << ".frogs.tslx.tesselo-4711-AbC123.tmp";
        // With a limit of 32, 32 - 25 = 7 bytes remain, so "frogs.tslx" is cut to "frogs.t".
        QTest::newRow("shortened to the limit")
            << "frogs.tslx" << qint64(32) << ".frogs.t.tesselo-4711-AbC123.tmp";
        // With a limit of 28, 3 bytes remain. Two ü would need 4, so one ü (2 bytes) is kept, and
        // the name is 27 bytes rather than a split letter.
        QTest::newRow("never inside a two-byte letter")
            << QStringLiteral("\u00FC\u00FC\u00FC.tslx") << qint64(28)
            << QStringLiteral(".\u00FC.tesselo-4711-AbC123.tmp");
        // With a limit of 31, 6 bytes remain. The lizard takes 4 bytes and a second would need 8,
        // so one is kept; the 29-byte name does not split the pair.
        QTest::newRow("never inside a character beyond the first plane")
            << QStringLiteral("\U0001F98E\U0001F98E") << qint64(31)
            << QStringLiteral(".\U0001F98E.tesselo-4711-AbC123.tmp");
    }

    void siblingNameStaysWithinTheLimit() {
        QFETCH(QString, target);
        QFETCH(qint64, nameMax);
        QFETCH(QString, sibling);
        // The process id and random part are fixed arguments here, so the whole name is
        // deterministic and can be compared exactly.
        const QString made = platform::TemporarySiblingName(target, 4711, "AbC123", nameMax);
        QCOMPARE(made, sibling);
        QVERIFY(QFile::encodeName(made).size() <= nameMax);
        // Every shortened name must still be recognised as a sibling, or the sweep in
        // leftoversOfKilledSaves would never remove it.
        QVERIFY(platform::IsTemporarySibling(made));
    }

    // --- reading: regular files of sensible size only -------------------------

    void readLimit_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("read");
        // The limit is inclusive: sizes 0 through 100 are read whole, and 101 is refused with a
        // reason that names the limit.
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
        // The 100-byte cap is passed explicitly here; readMissingFileSaysSo uses the default.
        const Result<QByteArray> outcome = platform::ReadRegularFile(file, 100);
        QCOMPARE(outcome.Done(), read);
        if (read) {
            QCOMPARE(outcome.Value().size(), size);
        } else {
            QCOMPARE(
                outcome.Reason(),
                QStringLiteral("it is larger than 100 bytes, more than a Tesselo file can be"));
        }
    }

    void readMissingFileSaysSo() {
        const Result<QByteArray> outcome =
            platform::ReadRegularFile(QStringLiteral("/nonexistent/config.json"));
        QVERIFY(!outcome.Done());
        QCOMPARE(outcome.Reason(), QStringLiteral("No such file or directory"));
    }

    // --- where dialogs start ---------------------------------------------------

    void nearestExistingFolder_data() {
        // "~" in both columns is replaced with the temporary home before the call, and an empty
        // folder stands for "no folder set".
        QTest::addColumn<QString>("folder"); // "~": the temporary home
        QTest::addColumn<QString>("start");
        QTest::newRow("existing") << "~/Documents"
                                  << "~/Documents";
        QTest::newRow("missing Desktop") << "~/Desktop"
                                         << "~";
        // The function walks up from the given path to the nearest ancestor that exists as a
        // folder: ~/Documents/a/b gives ~/Documents.
        QTest::newRow("missing below an existing one") << "~/Documents/a/b"
                                                       << "~/Documents";
        // A file on the path does not count as a folder, so the walk goes past ~/file.txt up to
        // home.
        QTest::newRow("a file in the way") << "~/file.txt/sub"
                                           << "~";
        // When only the filesystem root would be left, or nothing is set, home is returned
        // instead.
        QTest::newRow("only the root is left") << "/nonexistent-tesselo/x"
                                               << "~";
        QTest::newRow("unset") << ""
                               << "~";
    }

    void nearestExistingFolder() {
        QFETCH(QString, folder);
        QFETCH(QString, start);
        TempHome home;
        // Desktop is removed first, so the rows can check that the search never recreates it; the
        // final QVERIFY confirms this.
        QVERIFY(QDir(home.desktop()).removeRecursively());
        QVERIFY(WriteBytes(home.file(QStringLiteral("file.txt")), "x"));
        folder.replace(QLatin1Char('~'), home.path());
        start.replace(QLatin1Char('~'), home.path());
        QCOMPARE(platform::NearestExistingFolder(folder), start);
        QVERIFY(!QFileInfo::exists(home.desktop()));
    }

    // The fallback order is: the remembered folder if it exists as a folder, else Desktop, else
    // Documents, else home.
    void proposedFolder_data() {
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<bool>("documents");
        QTest::addColumn<QString>("remembered"); // ~ is the home folder
        QTest::addColumn<QString>("proposed");
        QTest::newRow("the folder used last") << true << true << "~/Papers"
                                              << "~/Papers";
        QTest::newRow("nothing used yet: Desktop") << true << true << ""
                                                   << "~/Desktop";
        // Unlike NearestExistingFolder, a removed remembered folder is not walked up from. The
        // proposal falls back to Desktop, not to the parent.
        QTest::newRow("used last, since removed") << true << true << "~/Gone"
                                                  << "~/Desktop";
        QTest::newRow("no Desktop: Documents") << false << true << ""
                                               << "~/Documents";
        QTest::newRow("neither: home") << false << false << ""
                                       << "~";
        QTest::newRow("neither, used last removed") << false << false << "~/Gone/Deeper"
                                                    << "~";
        QTest::newRow("a file, not a folder") << false << true << "~/file.txt"
                                              << "~/Documents";
    }

    void proposedFolder() {
        QFETCH(bool, desktop);
        QFETCH(bool, documents);
        QFETCH(QString, remembered);
        QFETCH(QString, proposed);
        TempHome home;
        if (!desktop) {
            QVERIFY(QDir(home.desktop()).removeRecursively());
        }
        if (!documents) {
            QVERIFY(QDir(home.documents()).removeRecursively());
        }
        // ~/Papers and ~/file.txt exist in every row, so the "used last" and "a file" rows have
        // something real to point at.
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral("Papers")));
        QVERIFY(WriteBytes(home.file(QStringLiteral("file.txt")), "x"));
        remembered.replace(QLatin1Char('~'), home.path());
        proposed.replace(QLatin1Char('~'), home.path());
        const QStringList before =
            QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        // cleanPath evens out how the expected path is written after "~" is replaced; the result
        // must be the cleaned path.
        QCOMPARE(platform::ProposedFolder(remembered), QDir::cleanPath(proposed));
        // Nothing is made on the way.
        QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    }

    void certificateDialogWithoutDesktop_data() {
        QTest::addColumn<bool>("documents");
        QTest::newRow("Documents there") << true;
        QTest::newRow("no Documents either") << false;
    }

    // Issues a final certificate through the save dialog with no Desktop folder. The scripted
    // dialogs record the request and the issue ends as Cancelled. The recorded start folder must
    // be Documents if it exists, otherwise home.
    void certificateDialogWithoutDesktop() {
        QFETCH(bool, documents);
        TempHome home;
        ScriptedDialogs dialogs;
        QVERIFY(QDir(home.desktop()).removeRecursively());
        if (!documents) {
            QVERIFY(QDir(home.documents()).removeRecursively());
        }
        QString documentsFolder;
        // The documents folder string starts empty and is passed to the dialog; the start folder
        // is read from the recorded request.
        issue::SaveDialog dialog(documentsFolder);
        const issue::Issued issued =
            issue::IssueCertificate(TestValuesRecord(), issue::Kind::Final, dialog, {});
        QCOMPARE(issued.status, issue::Issued::Status::Cancelled);
        QCOMPARE(dialogs.saveRequests.front().startFolder,
                 documents ? home.documents() : home.path());
        // Neither missing folder may be created by proposing the start folder.
        QVERIFY(!QFileInfo::exists(home.desktop()));
        QCOMPARE(QFileInfo::exists(home.documents()), documents);
    }
};

QTEST_MAIN(TestFiles)
#include "tst_files.moc"
