// Naming, saving and opening certificates, and one written certificate read
// back with poppler.

#include "CertificateFixtures.h"
#include "PdfReadBack.h"
#include "TestSupport.h"

#include "app/Globals.h"
#include "app/Maker.h"
#include "pdf/Certificate.h"
#include "pdf/DrawingHelpers.h"
#include "record/TemplateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using globals::documentsFolder;
using globals::tempFolder;

namespace {
// What a certificate may weigh: the page's unhinted fonts embedded as
// subsets, each style once as a simple font and, for names beyond Western
// European letters, once more as a composite font, which costs about 1 KB of
// font headers, widths and character maps more.
constexpr qint64 CertificateSizeLimit = 20 * 1000;
constexpr qint64 CertificateWithCompositeFontSizeLimit = 22 * 1000;

const QDateTime Afternoon(QDate(2024, 3, 5), QTime(14, 7, 9));
const QDateTime Night(QDate(2024, 3, 5), QTime(2, 7, 9));

// A path no one can write to, not even root: its folder is a regular file.
QString unwritablePath(const QString& folder) {
    const QString blocker = QDir(folder).filePath(QStringLiteral("not-a-folder"));
    QFile file(blocker);
    if (!file.open(QIODevice::WriteOnly)) {
        return {};
    }
    return blocker + QStringLiteral("/certificate.pdf");
}
} // namespace

class TestCertificateFiles : public QObject {
    Q_OBJECT

private slots:
    void init();
    void finalNames_data();
    void finalNames();
    void previewNames_data();
    void previewNames();
    void previewSavedInTemporaryFolderAndOpened();
    void previewsTwelveHoursApartBothKept();
    void previewThatCannotBeSavedIsReported();
    void previewAfterAnotherCopyRemovedTheFolder();
    void finalSavedThroughTheDialog();
    void cancelledDialogWritesNothing();
    void missingFolderStartsOnTheDesktop_data();
    void missingFolderStartsOnTheDesktop();
    void failedFinalSaveIsReported();
    void writtenCertificateReadsBack();
    void certificateWithCharactersAPdfCannotHoldIsMade();
    void certificateIsSmallWithSubsetFonts_data();
    void certificateIsSmallWithSubsetFonts();
};

void TestCertificateFiles::init() {
    globals::ResetToInitialValues();
}

void TestCertificateFiles::finalNames_data() {
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QString>("name");

    QTest::newRow("with owner") << Afternoon << QStringLiteral("Reptile House")
                                << QStringLiteral(
                                       "Certificate_of_Origin – 2024-03-05 – Reptile House.pdf");
    QTest::newRow("without owner")
        << Afternoon << QString() << QStringLiteral("Certificate_of_Origin – 2024-03-05.pdf");
    QTest::newRow("blank owner") << Afternoon << QStringLiteral("   ")
                                 << QStringLiteral("Certificate_of_Origin – 2024-03-05.pdf");
    QTest::newRow("owner trimmed")
        << Afternoon << QStringLiteral("  Reptile House ")
        << QStringLiteral("Certificate_of_Origin – 2024-03-05 – Reptile House.pdf");
    // The calendar year: 30 December 2024 lies in week 1 of 2025.
    QTest::newRow("end of December")
        << QDateTime(QDate(2024, 12, 30), QTime(9, 0)) << QStringLiteral("Reptile House")
        << QStringLiteral("Certificate_of_Origin – 2024-12-30 – Reptile House.pdf");
    QTest::newRow("separator in the name")
        << Afternoon << QStringLiteral("Müller/Schmidt GbR")
        << QStringLiteral("Certificate_of_Origin – 2024-03-05 – Müller-Schmidt GbR.pdf");
    QTest::newRow("climbing out") << Afternoon << QStringLiteral("../../etc")
                                  << QStringLiteral(
                                         "Certificate_of_Origin – 2024-03-05 – ..-..-etc.pdf");
}

void TestCertificateFiles::finalNames() {
    QFETCH(QDateTime, time);
    QFETCH(QString, owner);
    QFETCH(QString, name);
    CertificateRecord record;
    record.NewOwner.Name = owner;
    QCOMPARE(pdf::FinalCertificateName(record, time), name);
}

void TestCertificateFiles::previewNames_data() {
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<QString>("name");
    QTest::newRow("afternoon") << Afternoon << QStringLiteral("tmp20240305140709.pdf");
    QTest::newRow("night") << Night << QStringLiteral("tmp20240305020709.pdf");
    QTest::newRow("end of December") << QDateTime(QDate(2024, 12, 30), QTime(23, 59, 59))
                                     << QStringLiteral("tmp20241230235959.pdf");
}

void TestCertificateFiles::previewNames() {
    QFETCH(QDateTime, time);
    QFETCH(QString, name);
    QCOMPARE(pdf::PreviewName(time), name);
}

void TestCertificateFiles::previewSavedInTemporaryFolderAndOpened() {
    TempHome home;
    ScriptedDialogs dialogs;
    OpenRecorder opened;
    FixedClock clock(Afternoon);
    tempFolder = home.file(QStringLiteral("temp"));
    QVERIFY(QDir().mkpath(tempFolder));
    documentsFolder = home.documents();

    const PdfOutcome outcome = pdf::DrawAndSaveCertificate(
        QStringLiteral("Test_PDF.pdf"), home.documents(), TestValuesRecord(), true);

    const QString expected = QDir(tempFolder).filePath(QStringLiteral("tmp20240305140709.pdf"));
    QCOMPARE(outcome.status, PdfStatus::Saved);
    QCOMPARE(outcome.file, expected);
    QCOMPARE(QDir(tempFolder).entryList(QDir::Files),
             QStringList({QStringLiteral("tmp20240305140709.pdf")}));
    QCOMPARE(opened.files, QStringList({expected}));
    QVERIFY(dialogs.saveRequests.empty());
    QCOMPARE(documentsFolder, home.documents());
    QVERIFY(QDir(home.documents()).isEmpty());

    const auto pdf = loadPdfFile(expected);
    QVERIFY(pdf);
    QVERIFY(findWord(wordsOf(*pdf->page(0)), QStringLiteral("draft")));
}

void TestCertificateFiles::previewsTwelveHoursApartBothKept() {
    TempHome home;
    OpenRecorder opened;
    FixedClock clock(Night);
    tempFolder = home.file(QStringLiteral("temp"));
    QVERIFY(QDir().mkpath(tempFolder));

    const CertificateRecord record = TestValuesRecord();
    QCOMPARE(pdf::DrawAndSaveCertificate({}, {}, record, true).status, PdfStatus::Saved);
    clock.set(Afternoon);
    QCOMPARE(pdf::DrawAndSaveCertificate({}, {}, record, true).status, PdfStatus::Saved);
    // Again at the same second: that one is replaced.
    QCOMPARE(pdf::DrawAndSaveCertificate({}, {}, record, true).status, PdfStatus::Saved);

    QCOMPARE(QDir(tempFolder).entryList(QDir::Files),
             QStringList({QStringLiteral("tmp20240305020709.pdf"),
                          QStringLiteral("tmp20240305140709.pdf")}));
    QCOMPARE(opened.files.size(), 3);
}

void TestCertificateFiles::previewThatCannotBeSavedIsReported() {
    TempHome home;
    OpenRecorder opened;
    FixedClock clock(Afternoon);
    LogCapture log;
    // The temporary folder cannot be made again: a file stands where its
    // parent folder should be.
    QFile blocker(home.file(QStringLiteral("data")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    tempFolder = home.file(QStringLiteral("data/temp"));

    const PdfOutcome outcome = pdf::DrawAndSaveCertificate({}, {}, TestValuesRecord(), true);

    QCOMPARE(outcome.status, PdfStatus::Failed);
    QCOMPARE(outcome.file, QDir(tempFolder).filePath(QStringLiteral("tmp20240305140709.pdf")));
    QVERIFY(!outcome.reason.isEmpty());
    QVERIFY(!QFile::exists(outcome.file));
    QVERIFY(opened.files.isEmpty());
    QCOMPARE(log.lines().size(), 1);
    QVERIFY(log.lines().constFirst().contains(outcome.file));
    QVERIFY(log.lines().constFirst().contains(outcome.reason));

    // No temporary folder at all: reported as well, nothing written.
    tempFolder.clear();
    const PdfOutcome unset = pdf::DrawAndSaveCertificate({}, {}, TestValuesRecord(), true);
    QCOMPARE(unset.status, PdfStatus::Failed);
    QVERIFY(!unset.reason.isEmpty());
    QVERIFY(opened.files.isEmpty());
    QCOMPARE(log.lines().size(), 2);
}

void TestCertificateFiles::previewAfterAnotherCopyRemovedTheFolder() {
    // Two copies share the temporary folder; the one that quits first
    // removes it, and the other's next preview makes it again.
    TempHome home;
    OpenRecorder opened;
    FixedClock clock(Afternoon);
    tempFolder = home.file(QStringLiteral("data/Tesselo/temp"));
    QVERIFY(QDir().mkpath(tempFolder));
    QVERIFY(QDir(tempFolder).removeRecursively());

    const PdfOutcome outcome = pdf::DrawAndSaveCertificate({}, {}, TestValuesRecord(), true);

    QCOMPARE(outcome.status, PdfStatus::Saved);
    QCOMPARE(outcome.file, QDir(tempFolder).filePath(QStringLiteral("tmp20240305140709.pdf")));
    QVERIFY(QFile::exists(outcome.file));
    QCOMPARE(opened.files, QStringList{outcome.file});
}

void TestCertificateFiles::finalSavedThroughTheDialog() {
    TempHome home;
    ScriptedDialogs dialogs;
    OpenRecorder opened;
    FixedClock clock(Afternoon);
    documentsFolder = home.documents();
    const QString elsewhere = home.file(QStringLiteral("Certificates"));
    QVERIFY(QDir().mkpath(elsewhere));
    const QString chosen = QDir(elsewhere).filePath(QStringLiteral("mine.pdf"));
    dialogs.saveAnswers.push_back(chosen);

    CertificateRecord record = TestValuesRecord();
    record.NewOwner.Name = QStringLiteral("Reptile House");
    const PdfOutcome outcome =
        pdf::DrawAndSaveCertificate(QStringLiteral("Test_PDF.pdf"), documentsFolder, record, false);

    QCOMPARE(dialogs.saveRequests.size(), std::size_t(1));
    const platform::SaveFileRequest& request = dialogs.saveRequests[0];
    QCOMPARE(request.suggestedName,
             QStringLiteral("Certificate_of_Origin – 2024-03-05 – Reptile House.pdf"));
    QCOMPARE(request.title, QStringLiteral("Save PDF"));
    QCOMPARE(request.promptText, QString()); // the dialog's usual label
    QCOMPARE(request.filter.displayName, QStringLiteral("PDF document"));
    QCOMPARE(request.filter.extension, QStringLiteral("pdf"));
    QCOMPARE(request.startFolder, home.documents());

    QCOMPARE(outcome.status, PdfStatus::Saved);
    QCOMPARE(outcome.file, chosen);
    QVERIFY(QFile::exists(chosen));
    QCOMPARE(documentsFolder, elsewhere);
    QCOMPARE(opened.files, QStringList({chosen}));
    const auto pdf = loadPdfFile(chosen);
    QVERIFY(pdf);
    QVERIFY(!findWord(wordsOf(*pdf->page(0)), QStringLiteral("draft")));
}

void TestCertificateFiles::cancelledDialogWritesNothing() {
    TempHome home;
    ScriptedDialogs dialogs;
    OpenRecorder opened;
    documentsFolder = home.documents();
    const PdfOutcome outcome =
        pdf::DrawAndSaveCertificate({}, documentsFolder, TestValuesRecord(), false);
    QCOMPARE(outcome.status, PdfStatus::Cancelled);
    QCOMPARE(dialogs.saveRequests.size(), std::size_t(1));
    QCOMPARE(documentsFolder, home.documents());
    QVERIFY(opened.files.isEmpty());
    QVERIFY(QDir(home.documents()).isEmpty());
    QVERIFY(QDir(home.desktop()).isEmpty());
}

void TestCertificateFiles::missingFolderStartsOnTheDesktop_data() {
    QTest::addColumn<QString>("folder"); // relative to the temporary home; empty: unset
    QTest::newRow("deleted") << QStringLiteral("deleted");
    QTest::newRow("unset") << QString();
}

void TestCertificateFiles::missingFolderStartsOnTheDesktop() {
    QFETCH(QString, folder);
    TempHome home;
    ScriptedDialogs dialogs;
    OpenRecorder opened;
    documentsFolder = folder.isEmpty() ? QString() : home.file(folder);
    const PdfOutcome outcome =
        pdf::DrawAndSaveCertificate({}, documentsFolder, TestValuesRecord(), false);
    QCOMPARE(outcome.status, PdfStatus::Cancelled);
    QCOMPARE(dialogs.saveRequests.size(), std::size_t(1));
    QCOMPARE(dialogs.saveRequests[0].startFolder, home.desktop());
    // The Desktop is remembered even though the dialog was cancelled.
    QCOMPARE(documentsFolder, home.desktop());
}

void TestCertificateFiles::failedFinalSaveIsReported() {
    TempHome home;
    ScriptedDialogs dialogs;
    OpenRecorder opened;
    LogCapture log;
    documentsFolder = home.documents();
    const QString target = unwritablePath(home.path());
    QVERIFY(!target.isEmpty());
    dialogs.saveAnswers.push_back(target);

    const PdfOutcome outcome =
        pdf::DrawAndSaveCertificate({}, documentsFolder, TestValuesRecord(), false);

    QCOMPARE(outcome.status, PdfStatus::Failed);
    QCOMPARE(outcome.file, target);
    QVERIFY(!outcome.reason.isEmpty());
    QVERIFY(!QFile::exists(target));
    QCOMPARE(documentsFolder, home.documents());
    QVERIFY(opened.files.isEmpty());
    QCOMPARE(log.lines().size(), 1);
    QVERIFY(log.lines().constFirst().contains(target));
    QVERIFY(log.lines().constFirst().contains(outcome.reason));
}

void TestCertificateFiles::writtenCertificateReadsBack() {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("certificate.pdf"));
    const PdfOutcome outcome =
        pdf::SavePdf(pdf::CertificateDocument(TestValuesRecord(), false), path);
    QCOMPARE(outcome.status, PdfStatus::Saved);

    const auto pdf = loadPdfFile(path);
    QVERIFY(pdf);
    // The new owner in the title, the species as subject.
    QCOMPARE(pdf->info(QStringLiteral("Title")),
             QStringLiteral("Certificate of Origin – Maximilian Mustermann"));
    QCOMPARE(pdf->info(QStringLiteral("Subject")),
             QStringLiteral("Salamandra salamandra longirostris"));
    QCOMPARE(pdf->info(QStringLiteral("Keywords")),
             QStringLiteral("Salamandra salamandra longirostris, Certificate of Origin"));
    QCOMPARE(pdf->info(QStringLiteral("Creator")), QStringLiteral("Tesselo"));
    QCOMPARE(pdf->info(QStringLiteral("Author")), Maker::Name);
    QVERIFY(!pdf->isEncrypted());
    QCOMPARE(pdf->numPages(), 1);
    QCOMPARE(pdf->page(0)->pageSizeF(), QSizeF(595, 842));

    struct Expected {
        QString word;
        double x;
        double baseline;
    };
    const std::vector<Expected> expected{
        {QStringLiteral("Present"), 64.535, 41.185},
        {QStringLiteral("Renate"), 69.535, 63.185},
        {QStringLiteral("Maximilian"), 69.535, 156.74},
        {QStringLiteral("Certificate"), 340.86, 59.185},
        {QStringLiteral("Salamandra"), 69.535, 245.295},
        {QStringLiteral("9044"), 225.46, 432.405},
        {QStringLiteral("Jerez"), 69.535, 774},
        {QStringLiteral("Signature/Stamp"), 459.535, 786},
    };
    const auto words = wordsOf(*pdf->page(0));
    for (const Expected& e : expected) {
        const auto word = findWord(words, e.word);
        QVERIFY2(word, qPrintable(e.word));
        QVERIFY2(qAbs(word->box.left() - e.x) < 0.5,
                 qPrintable(QStringLiteral("%1 x %2").arg(e.word).arg(word->box.left())));
        QVERIFY2(qAbs(word->baseline() - e.baseline) < 0.5,
                 qPrintable(QStringLiteral("%1 baseline %2").arg(e.word).arg(word->baseline())));
    }

    const auto fonts = pdf->fonts();
    QVERIFY(fonts.size() >= 3); // regular, italic (species), bold italic (title)
    for (const Poppler::FontInfo& font : fonts) {
        QVERIFY2(font.isEmbedded() && font.isSubset(), qPrintable(font.name()));
    }
}

void TestCertificateFiles::certificateWithCharactersAPdfCannotHoldIsMade() {
    CertificateRecord record = TestValuesRecord();
    record.NewOwner.Name = QStringLiteral("Max\uFFFE Mustermann");
    record.Species = QString::fromUcs4(U"Salamandra\U0001FFFF salamandra");
    record.Remark = QStringLiteral("Remark\uFDD0");
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("certificate.pdf"));
    const PdfOutcome outcome = pdf::SavePdf(pdf::CertificateDocument(record, false), path);
    QCOMPARE(outcome.reason, QString());
    QCOMPARE(outcome.status, PdfStatus::Saved);
    const auto pdf = loadPdfFile(path);
    QVERIFY(pdf);
    const QString text = pdf->page(0)->text(QRectF());
    QVERIFY2(text.contains(QStringLiteral("Mustermann")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Salamandra\uFFFD salamandra")));
}

void TestCertificateFiles::certificateIsSmallWithSubsetFonts_data() {
    QTest::addColumn<CertificateRecord>("record");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<qint64>("limit");

    QTest::newRow("test values") << TestValuesRecord()
                                 << QStringList{QStringLiteral("Maximilian"),
                                                QStringLiteral("Mustermann")}
                                 << CertificateSizeLimit;
    CertificateRecord imported = TestValuesRecord();
    imported.NewOwner.Name = QStringLiteral("Αικατερίνη Παπαδοπούλου");
    imported.PreviousOwner.Name = QStringLiteral("Jiří Dvořák");
    imported.PreviousOwner.Line2 = QStringLiteral("Łódź");
    QTest::newRow("Greek, Czech and Polish names")
        << imported
        << QStringList{QStringLiteral("Αικατερίνη"), QStringLiteral("Παπαδοπούλου"),
                       QStringLiteral("Jiří"), QStringLiteral("Dvořák"), QStringLiteral("Łódź")}
        << CertificateWithCompositeFontSizeLimit;
    // The certificate the benchmarks measure.
    const TemplateLoadResult importCase = ReadTemplateFile(QStringLiteral(TESSELO_IMPORT_CASE));
    QTest::newRow("import case") << importCase.record
                                 << QStringList{QStringLiteral("Αικατερίνη"),
                                                QStringLiteral("Ελλάδα"),
                                                QStringLiteral("Dvořák"),
                                                QStringLiteral("Vodičkova"),
                                                QStringLiteral("Česko"),
                                                QStringLiteral("PL/2023/0042-Ż")}
                                 << CertificateWithCompositeFontSizeLimit;
}

void TestCertificateFiles::certificateIsSmallWithSubsetFonts() {
    QFETCH(CertificateRecord, record);
    QFETCH(QStringList, names);
    QFETCH(qint64, limit);

    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("certificate.pdf"));
    QCOMPARE(pdf::SavePdf(pdf::CertificateDocument(record, false), path).status, PdfStatus::Saved);
    const qint64 size = QFileInfo(path).size();
    QVERIFY2(size > 0 && size <= limit, qPrintable(QString::number(size)));

    const auto pdf = loadPdfFile(path);
    QVERIFY(pdf);
    const auto fonts = pdf->fonts();
    QVERIFY(!fonts.isEmpty());
    for (const Poppler::FontInfo& font : fonts) {
        QVERIFY2(font.isEmbedded() && font.isSubset(), qPrintable(font.name()));
        QVERIFY2(font.name().section(QLatin1Char('+'), 1).startsWith(QLatin1String("TesseloSans")),
                 qPrintable(font.name()));
    }
    // The names come back as text: every subset maps its glyphs to Unicode.
    const auto words = wordsOf(*pdf->page(0));
    for (const QString& name : names) {
        QVERIFY2(findWord(words, name), qPrintable(name));
    }
}

QTEST_MAIN(TestCertificateFiles)
#include "tst_certificatefiles.moc"
