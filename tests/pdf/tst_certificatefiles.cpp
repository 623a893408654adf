// Naming certificates, and written certificates read back with poppler.
// Saving, opening and recording them: tests/issue.

#include "CertificateFixtures.h"
#include "PdfReadBack.h"
#include "TestSupport.h"

#include "app/Version.h"
#include "pdf/Certificate.h"
#include "pdf/DrawingHelpers.h"
#include "record/TemplateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {
// What a certificate may weigh: the page's unhinted fonts embedded as
// subsets, each style once as a simple font and, for names beyond Western
// European letters, once more as a composite font, which costs about 1 KB of
// font headers, widths and character maps more.
constexpr qint64 CertificateSizeLimit = 20 * 1000;
// Both limits are in bytes, with 1000 to the kilobyte, and are checked against the saved file's
// size.
constexpr qint64 CertificateWithCompositeFontSizeLimit = 22 * 1000;

// Fixed times keep the names the same on every run. Afternoon and Night differ only in the hour,
// which shows the preview name uses 24-hour time.
const QDateTime Afternoon(QDate(2024, 3, 5), QTime(14, 7, 9));
const QDateTime Night(QDate(2024, 3, 5), QTime(2, 7, 9));

} // namespace

// Qt Test data-driven tests: each _data slot fills rows that the slot of the same name fetches
// with QFETCH.
class TestCertificateFiles : public QObject {
    Q_OBJECT

private slots:
    void finalNames_data();
    void finalNames();
    void previewNames_data();
    void previewNames();
    void writtenCertificateReadsBack();
    void certificateWithCharactersAPdfCannotHoldIsMade();
    void certificateIsSmallWithSubsetFonts_data();
    void certificateIsSmallWithSubsetFonts();
};

// The rows fix the final name: a prefix, the date, and the trimmed owner, joined by en dashes. A
// blank or missing owner drops the last part.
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
    // A slash in the owner becomes a hyphen, so the owner cannot add a folder to the path.
    QTest::newRow("separator in the name")
        << Afternoon << QStringLiteral("Müller/Schmidt GbR")
        << QStringLiteral("Certificate_of_Origin – 2024-03-05 – Müller-Schmidt GbR.pdf");
    // Only separators are replaced and the dots stay, so ../../etc becomes the single name
    // ..-..-etc.
    QTest::newRow("climbing out") << Afternoon << QStringLiteral("../../etc")
                                  << QStringLiteral(
                                         "Certificate_of_Origin – 2024-03-05 – ..-..-etc.pdf");
}

void TestCertificateFiles::finalNames() {
    QFETCH(QDateTime, time);
    QFETCH(QString, owner);
    QFETCH(QString, name);
    // Only the new owner's name is set; the rest of the default record plays no part in the name.
    CertificateRecord record;
    record.newOwner.name = owner;
    QCOMPARE(pdf::FinalCertificateName(record, time), name);
}

// A preview name is tmp plus year, month, day, hour, minute and second, each zero-padded, so
// 02:07:09 gives 020709.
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

// Saves the test values record, reopens the file with poppler, and checks the metadata, page size,
// the position of chosen words, and that the fonts are embedded as subsets.
void TestCertificateFiles::writtenCertificateReadsBack() {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("certificate.pdf"));
    const Outcome outcome =
        pdf::CertificateDocument(TestValuesRecord(), false, ProgramVersion()).Save(path);
    // On failure the message shows Reason, which says why saving failed.
    QVERIFY2(outcome.Done(), qPrintable(outcome.Reason()));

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
    // The keeper who issued it: the previous owner.
    QCOMPARE(pdf->info(QStringLiteral("Author")), QStringLiteral("Renate Sample"));
    QVERIFY(!pdf->isEncrypted());
    QCOMPARE(pdf->numPages(), 1);
    // 595 by 842 points is A4 portrait.
    QCOMPARE(pdf->page(0)->pageSizeF(), QSizeF(595, 842));

    // Positions are in points from the top left. The 0.5 tolerance allows small differences
    // between drawn and extracted positions.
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
        // box.left is compared with the drawn x, and baseline() converts poppler's box to the
        // drawn baseline.
        QVERIFY2(qAbs(word->box.left() - e.x) < 0.5,
                 qPrintable(QStringLiteral("%1 x %2").arg(e.word).arg(word->box.left())));
        QVERIFY2(qAbs(word->baseline() - e.baseline) < 0.5,
                 qPrintable(QStringLiteral("%1 baseline %2").arg(e.word).arg(word->baseline())));
    }

    const auto fonts = pdf->fonts();
    // At least three fonts are required, and every one must be embedded and subset.
    QVERIFY(fonts.size() >= 3); // regular, italic (species), bold italic (title)
    for (const Poppler::FontInfo& font : fonts) {
        QVERIFY2(font.isEmbedded() && font.isSubset(), qPrintable(font.name()));
    }
}

// Noncharacters in three fields (U+FFFE, U+1FFFF and U+FDD0) must not stop the certificate from
// being saved.
void TestCertificateFiles::certificateWithCharactersAPdfCannotHoldIsMade() {
    CertificateRecord record = TestValuesRecord();
    record.newOwner.name = QStringLiteral("Max\uFFFE Mustermann");
    record.species = QString::fromUcs4(U"Salamandra\U0001FFFF salamandra");
    record.remark = QStringLiteral("Remark\uFDD0");
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("certificate.pdf"));
    const Outcome outcome = pdf::CertificateDocument(record, false, ProgramVersion()).Save(path);
    // Comparing Reason with an empty string first prints the reason text if saving fails.
    QCOMPARE(outcome.Reason(), QString());
    QVERIFY(outcome.Done());
    const auto pdf = loadPdfFile(path);
    QVERIFY(pdf);
    // A null QRectF asks poppler for the text of the whole page.
    const QString text = pdf->page(0)->text(QRectF());
    QVERIFY2(text.contains(QStringLiteral("Mustermann")), qPrintable(text));
    // The species' noncharacter comes back as U+FFFD, the replacement character.
    QVERIFY(text.contains(QStringLiteral("Salamandra\uFFFD salamandra")));
}

// Each row gives a record, words that must be found again as text, and a size limit. The rows with
// non-Latin letters get the composite-font limit.
void TestCertificateFiles::certificateIsSmallWithSubsetFonts_data() {
    QTest::addColumn<CertificateRecord>("record");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<qint64>("limit");

    QTest::newRow("test values") << TestValuesRecord()
                                 << QStringList{QStringLiteral("Maximilian"),
                                                QStringLiteral("Mustermann")}
                                 << CertificateSizeLimit;
    CertificateRecord imported = TestValuesRecord();
    imported.newOwner.name = QStringLiteral("Αικατερίνη Παπαδοπούλου");
    imported.previousOwner.name = QStringLiteral("Jiří Dvořák");
    imported.previousOwner.line2 = QStringLiteral("Łódź");
    QTest::newRow("Greek, Czech and Polish names")
        << imported
        << QStringList{QStringLiteral("Αικατερίνη"), QStringLiteral("Παπαδοπούλου"),
                       QStringLiteral("Jiří"), QStringLiteral("Dvořák"), QStringLiteral("Łódź")}
        << CertificateWithCompositeFontSizeLimit;
    // The certificate the benchmarks measure.
    const TemplateLoadResult importCase = ReadTemplateFile(QStringLiteral(TESSELO_IMPORT_CASE));
    // This row's record is read from the template file named by TESSELO_IMPORT_CASE.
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
    QVERIFY(pdf::CertificateDocument(record, false, ProgramVersion()).Save(path).Done());
    const qint64 size = QFileInfo(path).size();
    // size > 0 rules out an empty file, and the printed size shows how far over the limit the file
    // went.
    QVERIFY2(size > 0 && size <= limit, qPrintable(QString::number(size)));

    const auto pdf = loadPdfFile(path);
    QVERIFY(pdf);
    const auto fonts = pdf->fonts();
    QVERIFY(!fonts.isEmpty());
    for (const Poppler::FontInfo& font : fonts) {
        QVERIFY2(font.isEmbedded() && font.isSubset(), qPrintable(font.name()));
        // Subset font names start with a tag and a plus sign. section takes the part after the
        // first plus, which must begin with TesseloSans.
        QVERIFY2(font.name().section(QLatin1Char('+'), 1).startsWith(QLatin1String("TesseloSans")),
                 qPrintable(font.name()));
    }
    // The names come back as text: every subset maps its glyphs to Unicode.
    const auto words = wordsOf(*pdf->page(0));
    // Each name must be found as one whole word, which shows its glyphs map back to Unicode.
    for (const QString& name : names) {
        QVERIFY2(findWord(words, name), qPrintable(name));
    }
}

// QTEST_MAIN supplies main. The moc include is needed because this .cpp declares the Q_OBJECT
// class.
QTEST_MAIN(TestCertificateFiles)
#include "tst_certificatefiles.moc"
