// Issuing a certificate: where each destination puts it, what is opened and
// what is recorded in the register, and how a failure comes back.

#include "PdfReadBack.h"
#include "TestRecords.h"
#include "TestSupport.h"

#include "issue/IssueCertificate.h"
#include "issue/OutputFolder.h"
#include "issue/PreviewFolder.h"
#include "issue/SaveDialog.h"
#include "receive/ReceivedCertificate.h"
#include "register/CertificateRegister.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QUuid>

using issue::Issued;
using issue::Kind;
using Status = issue::Issued::Status;

namespace {

// Afternoon and Night fall on the same day twelve hours apart, so preview names taken from the
// clock differ only in the hour: 140709 against 020709.
const QDateTime Afternoon(QDate(2024, 3, 5), QTime(14, 7, 9));
const QDateTime Night(QDate(2024, 3, 5), QTime(2, 7, 9));
// The name the save dialog must suggest for a final issued to reptileHouse() on the Afternoon day;
// the numbered copies that OutputFolder makes insert " (2)" or " (3)" before ".pdf".
const QString FinalName = QStringLiteral("Certificate_of_Origin – 2024-03-05 – Reptile House.pdf");

// A path no one can write to, not even root: its folder is a regular file.
QString unwritablePath(const QString& folder) {
    // The blocker is an ordinary file created inside folder, so the returned path has a file where
    // a directory must be and can never be created.
    const QString blocker = QDir(folder).filePath(QStringLiteral("not-a-folder"));
    QFile file(blocker);
    // If even the blocker cannot be made, an empty string comes back, and
    // failedFinalSaveIsReported checks for that before it uses the path.
    if (!file.open(QIODevice::WriteOnly)) {
        return {};
    }
    return blocker + QStringLiteral("/certificate.pdf");
}

// Only the new owner's name differs from TestValuesRecord, so tests can match it against the
// register entry's newOwner and the owner part of FinalName.
CertificateRecord reptileHouse() {
    CertificateRecord record = TestValuesRecord();
    record.newOwner.name = QStringLiteral("Reptile House");
    return record;
}

// The window's context in home: previews in data/temp, the register in data.
app::Context contextIn(const TempHome& home) {
    app::Context context;
    context.version = QStringLiteral("1.00.00");
    context.dataFolder = home.file(QStringLiteral("data"));
    context.tempFolder = home.file(QStringLiteral("data/temp"));
    // The register path is derived from the data folder, so tests reach it through
    // context.registerFile instead of building it themselves.
    context.registerFile = app::RegisterFileIn(context.dataFolder);
    return context;
}

// Reads the register again from disk on each call, so a test sees what was written to the file; a
// failed read gives an empty list, so callers cannot tell an empty register from an unreadable
// one.
std::vector<RegisterEntry> entriesOf(const QString& registerFile) {
    const CertificateRegister certificates(registerFile);
    const Result<std::vector<RegisterEntry>> read = certificates.Entries({});
    return read.Done() ? read.Value() : std::vector<RegisterEntry>{};
}

} // namespace

// The fakes each slot builds (ScriptedDialogs, OpenRecorder, FixedClock, LogCapture) are never
// passed to IssueCertificate, yet the tests read what they recorded, so each acts for as long as
// it is in scope.
class TestIssue : public QObject {
    Q_OBJECT

private slots:
    void previewSavedInTemporaryFolderAndOpened();
    void previewsTwelveHoursApartBothKept();
    void previewThatCannotBeSavedIsReported();
    void previewAfterAnotherCopyRemovedTheFolder();
    void finalSavedThroughTheDialogAndRecorded();
    void entryCompleteBeforeTheViewerOpens();
    void cancelledDialogWritesNothing();
    void missingFolderStartsOnTheDesktop_data();
    void missingFolderStartsOnTheDesktop();
    void failedFinalSaveIsReported();
    void viewerMissingLeavesTheCertificate();
    void registerFailureKeepsTheCertificate();
    void withoutRegisterNothingIsRecorded();
    void outputFolderNumbersRepeatedNames();
    void outputFolderSwappedForALink();
};

// With the clock fixed at 2024-03-05 14:07:09 the preview is named "tmp" followed by year, month,
// day, hour, minute and second: tmp20240305140709.pdf.
void TestIssue::previewSavedInTemporaryFolderAndOpened() {
    TempHome home;
    ScriptedDialogs dialogs;
    OpenRecorder opened;
    FixedClock clock(Afternoon);
    const app::Context context = contextIn(home);
    QVERIFY(QDir().mkpath(context.tempFolder));
    issue::PreviewFolder previews(context.tempFolder);

    // A Draft goes to the PreviewFolder destination, so no save dialog is shown; the empty
    // saveRequests checks this.
    const Issued issued = issue::IssueCertificate(TestValuesRecord(), Kind::Draft, previews,
                                                  context, platform::OpenWithDefaultApplication);

    const QString expected =
        QDir(context.tempFolder).filePath(QStringLiteral("tmp20240305140709.pdf"));
    QCOMPARE(issued.status, Status::Saved);
    QCOMPARE(issued.file, expected);
    QVERIFY(issued.opened);
    QCOMPARE(QDir(context.tempFolder).entryList(QDir::Files),
             QStringList({QStringLiteral("tmp20240305140709.pdf")}));
    QCOMPARE(opened.files, QStringList({expected}));
    QVERIFY(dialogs.saveRequests.empty());
    // A preview is never recorded.
    QVERIFY(!issued.registered);
    QVERIFY(!QFile::exists(context.registerFile));

    // The file is read back and its first page must carry the word "draft", which a final must not
    // carry (see finalSavedThroughTheDialogAndRecorded).
    const auto pdf = loadPdfFile(expected);
    QVERIFY(pdf);
    QVERIFY(findWord(wordsOf(*pdf->page(0)), QStringLiteral("draft")));
}

void TestIssue::previewsTwelveHoursApartBothKept() {
    TempHome home;
    OpenRecorder opened;
    FixedClock clock(Night);
    const app::Context context = contextIn(home);
    // The temporary folder is not created first, so the first preview also has to make it.
    issue::PreviewFolder previews(context.tempFolder);
    auto preview = [&] {
        return issue::IssueCertificate(TestValuesRecord(), Kind::Draft, previews, context,
                                       platform::OpenWithDefaultApplication)
            .status;
    };

    // Night gives tmp20240305020709.pdf and Afternoon gives tmp20240305140709.pdf; the third call
    // at Afternoon writes the second name again.
    QCOMPARE(preview(), Status::Saved);
    clock.set(Afternoon);
    QCOMPARE(preview(), Status::Saved);
    // Again at the same second: that one is replaced.
    QCOMPARE(preview(), Status::Saved);

    QCOMPARE(QDir(context.tempFolder).entryList(QDir::Files),
             QStringList({QStringLiteral("tmp20240305020709.pdf"),
                          QStringLiteral("tmp20240305140709.pdf")}));
    // Three opens for two files: a preview that replaces an older one is still opened.
    QCOMPARE(opened.files.size(), 3);
}

void TestIssue::previewThatCannotBeSavedIsReported() {
    TempHome home;
    OpenRecorder opened;
    FixedClock clock(Afternoon);
    LogCapture log;
    // The temporary folder cannot be made again: a file stands where its
    // parent folder should be.
    QFile blocker(home.file(QStringLiteral("data")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // tempFolder still lies under "data", which is now a file, so making it at save time fails.
    const app::Context context = contextIn(home);
    issue::PreviewFolder previews(context.tempFolder);

    const Issued issued = issue::IssueCertificate(TestValuesRecord(), Kind::Draft, previews,
                                                  context, platform::OpenWithDefaultApplication);

    QCOMPARE(issued.status, Status::Failed);
    QVERIFY(!issued.saved.Done());
    const Failure& failure = issued.saved.Problem();
    // The failure names the preview path it meant to write, yet nothing exists there, and the
    // single log line carries both that path and the reason.
    QCOMPARE(failure.file,
             QDir(context.tempFolder).filePath(QStringLiteral("tmp20240305140709.pdf")));
    QVERIFY(!failure.reason.isEmpty());
    QVERIFY(!QFile::exists(failure.file));
    QVERIFY(opened.files.isEmpty());
    QCOMPARE(log.lines().size(), 1);
    QVERIFY(log.lines().constFirst().contains(failure.file));
    QVERIFY(log.lines().constFirst().contains(failure.reason));

    // No temporary folder at all: reported as well, nothing written.
    issue::PreviewFolder nowhere{QString()};
    const Issued unset = issue::IssueCertificate(TestValuesRecord(), Kind::Draft, nowhere, context,
                                                 platform::OpenWithDefaultApplication);
    QCOMPARE(unset.status, Status::Failed);
    QCOMPARE(unset.saved.Problem().reason,
             QStringLiteral("There is no temporary folder for previews."));
    QVERIFY(opened.files.isEmpty());
    QCOMPARE(log.lines().size(), 2);
}

void TestIssue::previewAfterAnotherCopyRemovedTheFolder() {
    // Two copies share the temporary folder; the one that quits first
    // removes it, and the other's next preview makes it again.
    TempHome home;
    OpenRecorder opened;
    FixedClock clock(Afternoon);
    const app::Context context = contextIn(home);
    QVERIFY(QDir().mkpath(context.tempFolder));
    // Made and then removed, so the folder is certainly absent when the PreviewFolder is built,
    // the state that another copy leaves behind when it quits.
    QVERIFY(QDir(context.tempFolder).removeRecursively());
    issue::PreviewFolder previews(context.tempFolder);

    const Issued issued = issue::IssueCertificate(TestValuesRecord(), Kind::Draft, previews,
                                                  context, platform::OpenWithDefaultApplication);

    // The save still succeeds, so the folder is made at save time and not when the PreviewFolder
    // is constructed.
    QCOMPARE(issued.status, Status::Saved);
    QVERIFY(QFile::exists(issued.file));
    QCOMPARE(opened.files, QStringList{issued.file});
}

void TestIssue::finalSavedThroughTheDialogAndRecorded() {
    TempHome home;
    ScriptedDialogs dialogs;
    OpenRecorder opened;
    FixedClock clock(Afternoon);
    const app::Context context = contextIn(home);
    QString documents = home.documents();
    const QString elsewhere = home.file(QStringLiteral("Certificates"));
    QVERIFY(QDir().mkpath(elsewhere));
    const QString chosen = QDir(elsewhere).filePath(QStringLiteral("mine.pdf"));
    // The scripted dialog answers the next save request with this path, as if the user had picked
    // mine.pdf in Certificates.
    dialogs.saveAnswers.push_back(chosen);
    issue::SaveDialog dialog(documents);

    const Issued issued = issue::IssueCertificate(reptileHouse(), Kind::Final, dialog, context,
                                                  platform::OpenWithDefaultApplication);

    QCOMPARE(dialogs.saveRequests.size(), std::size_t(1));
    const platform::SaveFileRequest& request = dialogs.saveRequests[0];
    // The suggested name comes from the record and the clock, but the file is written under
    // whatever name the dialog returns.
    QCOMPARE(request.suggestedName, FinalName);
    QCOMPARE(request.title, QStringLiteral("Save PDF"));
    QCOMPARE(request.promptText, QString()); // the dialog's usual label
    QCOMPARE(request.filter.displayName, QStringLiteral("PDF document"));
    QCOMPARE(request.filter.extension, QStringLiteral("pdf"));
    // The dialog starts in the remembered folder as it was before the save; only afterwards is
    // documents moved to elsewhere.
    QCOMPARE(request.startFolder, home.documents());

    QCOMPARE(issued.status, Status::Saved);
    QCOMPARE(issued.file, chosen);
    QVERIFY(QFile::exists(chosen));
    QCOMPARE(documents, elsewhere);
    QCOMPARE(opened.files, QStringList({chosen}));
    const auto pdf = loadPdfFile(chosen);
    QVERIFY(pdf);
    QVERIFY(!findWord(wordsOf(*pdf->page(0)), QStringLiteral("draft")));

    // Recorded at the time it was named, with the file it went to.
    QVERIFY(issued.registered);
    QVERIFY(issued.recorded.Done());
    const std::vector<RegisterEntry> entries = entriesOf(context.registerFile);
    QCOMPARE(entries.size(), std::size_t(1));
    QCOMPARE(entries[0].file, chosen);
    QCOMPARE(entries[0].newOwner, QStringLiteral("Reptile House"));
    // The entry and the file carry the same id.
    const CertificateRead carried = ReadReceivedCertificate(chosen);
    QVERIFY2(carried.Done(), qPrintable(carried.Reason()));
    QCOMPARE(entries[0].certificateId, carried.Value().stamp.id.toString(QUuid::WithoutBraces));
}

void TestIssue::entryCompleteBeforeTheViewerOpens() {
    TempHome home;
    ScriptedDialogs dialogs;
    const app::Context context = contextIn(home);
    QString documents = home.documents();
    const QString chosen = home.file(QStringLiteral("mine.pdf"));
    dialogs.saveAnswers.push_back(chosen);
    issue::SaveDialog dialog(documents);

    // What the register lists at the moment the viewer is asked to open the file.
    std::vector<RegisterEntry> listedWhenOpened;
    // This opener takes a snapshot of the register at the moment it is called and reports success
    // only if the file exists, so the entry must be written before the viewer is asked to open it.
    const Issued issued = issue::IssueCertificate(
        reptileHouse(), Kind::Final, dialog, context, [&](const QString& path) {
            listedWhenOpened = entriesOf(context.registerFile);
            return QFile::exists(path);
        });

    QCOMPARE(issued.status, Status::Saved);
    QVERIFY(issued.opened);
    QCOMPARE(listedWhenOpened.size(), std::size_t(1));
    QCOMPARE(listedWhenOpened[0].file, chosen);
}

void TestIssue::cancelledDialogWritesNothing() {
    TempHome home;
    ScriptedDialogs dialogs;
    OpenRecorder opened;
    const app::Context context = contextIn(home);
    QString documents = home.documents();
    issue::SaveDialog dialog(documents);

    // No answer is queued, so the scripted dialog cancels; a cancel still counts as saved.Done(),
    // meaning it is not a failure.
    const Issued issued = issue::IssueCertificate(TestValuesRecord(), Kind::Final, dialog, context,
                                                  platform::OpenWithDefaultApplication);

    QCOMPARE(issued.status, Status::Cancelled);
    QVERIFY(issued.saved.Done());
    QVERIFY(!issued.registered);
    QCOMPARE(dialogs.saveRequests.size(), std::size_t(1));
    // After a cancel the remembered folder stays as it was, and nothing lands in documents, on the
    // desktop or in the register.
    QCOMPARE(documents, home.documents());
    QVERIFY(opened.files.isEmpty());
    QVERIFY(QDir(home.documents()).isEmpty());
    QVERIFY(QDir(home.desktop()).isEmpty());
    QVERIFY(!QFile::exists(context.registerFile));
}

void TestIssue::missingFolderStartsOnTheDesktop_data() {
    // "deleted" names a folder under the home that is never created; an empty string stands for a
    // folder that was never remembered.
    QTest::addColumn<QString>("folder"); // relative to the temporary home; empty: unset
    QTest::newRow("deleted") << QStringLiteral("deleted");
    QTest::newRow("unset") << QString();
}

void TestIssue::missingFolderStartsOnTheDesktop() {
    QFETCH(QString, folder);
    TempHome home;
    ScriptedDialogs dialogs;
    OpenRecorder opened;
    QString documents = folder.isEmpty() ? QString() : home.file(folder);
    issue::SaveDialog dialog(documents);

    // This call passes no opener argument; the dialog is cancelled, so no file is ever opened.
    const Issued issued =
        issue::IssueCertificate(TestValuesRecord(), Kind::Final, dialog, contextIn(home));

    QCOMPARE(issued.status, Status::Cancelled);
    QCOMPARE(dialogs.saveRequests.size(), std::size_t(1));
    // A remembered folder that no longer exists and a folder that was never set both make the
    // dialog start on the desktop.
    QCOMPARE(dialogs.saveRequests[0].startFolder, home.desktop());
    // The Desktop is remembered even though the dialog was cancelled.
    QCOMPARE(documents, home.desktop());
}

void TestIssue::failedFinalSaveIsReported() {
    TempHome home;
    ScriptedDialogs dialogs;
    OpenRecorder opened;
    LogCapture log;
    const app::Context context = contextIn(home);
    QString documents = home.documents();
    // The target lies beneath a file, so the final save must fail whatever the permissions.
    const QString target = unwritablePath(home.path());
    QVERIFY(!target.isEmpty());
    dialogs.saveAnswers.push_back(target);
    issue::SaveDialog dialog(documents);

    const Issued issued = issue::IssueCertificate(TestValuesRecord(), Kind::Final, dialog, context,
                                                  platform::OpenWithDefaultApplication);

    QCOMPARE(issued.status, Status::Failed);
    QCOMPARE(issued.saved.Problem().file, target);
    QVERIFY(!issued.saved.Problem().reason.isEmpty());
    QVERIFY(!QFile::exists(target));
    // A failed save keeps the remembered folder as it was, although the dialog returned a path
    // inside the home.
    QCOMPARE(documents, home.documents());
    QVERIFY(opened.files.isEmpty());
    QVERIFY(!issued.registered);
    // The entry written before the save went again with the failed save.
    QVERIFY(entriesOf(context.registerFile).empty());
    QCOMPARE(log.lines().size(), 1);
    QVERIFY(log.lines().constFirst().contains(target));
    QVERIFY(log.lines().constFirst().contains(issued.saved.Problem().reason));
}

void TestIssue::viewerMissingLeavesTheCertificate() {
    TempHome home;
    ScriptedDialogs dialogs;
    OpenRecorder opened;
    // With no viewer the opener fails; the status stays Saved and only opened is false.
    opened.viewerAvailable = false;
    FixedClock clock(Afternoon);
    const app::Context context = contextIn(home);
    QString documents = home.documents();
    // The answer is the suggested name inside the documents folder.
    dialogs.saveAnswers.push_back(QDir(documents).filePath(FinalName));
    issue::SaveDialog dialog(documents);

    const Issued issued = issue::IssueCertificate(reptileHouse(), Kind::Final, dialog, context,
                                                  platform::OpenWithDefaultApplication);

    QCOMPARE(issued.status, Status::Saved);
    QVERIFY(!issued.opened);
    QVERIFY(QFile::exists(issued.file));
    // Not opened, but issued all the same.
    QVERIFY(issued.registered);
}

void TestIssue::registerFailureKeepsTheCertificate() {
    TempHome home;
    FixedClock clock(Afternoon);
    app::Context context = contextIn(home);
    // A folder where the register file should be: it cannot be opened.
    QVERIFY(QDir().mkpath(context.registerFile));
    const QString output = home.file(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(output));
    issue::OutputFolder folder(output);

    // OutputFolder writes straight into the folder with no dialog, and since no opener is given
    // the file is not opened.
    const Issued issued = issue::IssueCertificate(reptileHouse(), Kind::Final, folder, context);

    QCOMPARE(issued.status, Status::Saved);
    QVERIFY(QFile::exists(issued.file));
    QVERIFY(!issued.opened); // no opener given
    // The register failure is reported in recorded and names the register file, but unlike a
    // failed save it does not undo the certificate.
    QVERIFY(!issued.registered);
    QVERIFY(!issued.recorded.Done());
    QCOMPARE(issued.recorded.Problem().file, context.registerFile);
    QVERIFY(!issued.recorded.Problem().reason.isEmpty());
}

void TestIssue::withoutRegisterNothingIsRecorded() {
    TempHome home;
    FixedClock clock(Afternoon);
    app::Context context = contextIn(home);
    const QString registerFile = context.registerFile;
    // An empty register path means there is no register: recorded stays Done with registered
    // false, which sets it apart from the failure in registerFailureKeepsTheCertificate.
    context.registerFile.clear();
    issue::OutputFolder folder(home.documents());

    const Issued issued = issue::IssueCertificate(reptileHouse(), Kind::Final, folder, context);

    QCOMPARE(issued.status, Status::Saved);
    QVERIFY(!issued.registered);
    QVERIFY(issued.recorded.Done());
    // The usual register location stays absent, so nothing was written there instead.
    QVERIFY(!QFile::exists(registerFile));
}

void TestIssue::outputFolderNumbersRepeatedNames() {
    TempHome home;
    FixedClock clock(Afternoon);
    app::Context context = contextIn(home);
    issue::OutputFolder folder(home.documents());

    QStringList files;
    // The same record and clock give the same name three times; OutputFolder numbers the second
    // and third copies instead of replacing the first, and each one gets its own register entry.
    for (int i = 0; i < 3; ++i) {
        const Issued issued = issue::IssueCertificate(reptileHouse(), Kind::Final, folder, context);
        QCOMPARE(issued.status, Status::Saved);
        files << QFileInfo(issued.file).fileName();
    }
    QCOMPARE(files, QStringList({FinalName,
                                 QStringLiteral("Certificate_of_Origin – 2024-03-05 – Reptile "
                                                "House (2).pdf"),
                                 QStringLiteral("Certificate_of_Origin – 2024-03-05 – Reptile "
                                                "House (3).pdf")}));
    QCOMPARE(entriesOf(context.registerFile).size(), std::size_t(3));
}

// The folder a run writes into is the one it opened: moved away and replaced
// by a link to another folder meanwhile, it still takes every certificate,
// and the other folder none.
void TestIssue::outputFolderSwappedForALink() {
    TempHome home;
    FixedClock clock(Afternoon);
    app::Context context = contextIn(home);
    const QString output = home.file(QStringLiteral("out"));
    const QString moved = home.file(QStringLiteral("moved"));
    const QString elsewhere = home.file(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(output));
    QVERIFY(QDir().mkpath(elsewhere));
    // The OutputFolder is created while out is still a real directory.
    issue::OutputFolder folder(output);

    const Issued first = issue::IssueCertificate(reptileHouse(), Kind::Final, folder, context);
    QCOMPARE(first.status, Status::Saved);
    // The real folder is moved away and a symbolic link to elsewhere takes its old path.
    QVERIFY(QDir().rename(output, moved));
    QVERIFY(QFile::link(elsewhere, output));

    const Issued second = issue::IssueCertificate(reptileHouse(), Kind::Final, folder, context);
    QCOMPARE(second.status, Status::Saved);
    // Hidden entries are listed too, so even a temporary file left in elsewhere would fail the
    // test.
    QCOMPARE(QDir(elsewhere).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
    // Sorted because entryList order is not what is being tested; the second certificate was
    // numbered (2) because the first already sits in the moved folder, which shows that the folder
    // opened at construction keeps being used.
    QStringList written = QDir(moved).entryList(QDir::Files);
    written.sort();
    QCOMPARE(written, QStringList({QStringLiteral("Certificate_of_Origin – 2024-03-05 – "
                                                  "Reptile House (2).pdf"),
                                   FinalName}));
}

QTEST_MAIN(TestIssue)
#include "tst_issue.moc"
