// The finishing step: cairo's file turned into the finished PDF, checked with
// other PDF programs (qpdf, poppler's tools) and with our own reader.

#include "ProgramRun.h"
#include "TestRecords.h"
#include "pdf/Certificate.h"
#include "platform/pdf/PagedPdfDocument.h"
#include "platform/pdf/PdfDocument.h"
#include "platform/pdf/PdfEmbeddedFile.h"
#include "platform/pdf/PdfFinish.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using platform::FinishPdf;
using platform::PdfAttachment;
using platform::PdfDocument;
using platform::PdfProperties;

namespace {

const QDateTime Made =
    QDateTime::fromString(QStringLiteral("2026-03-01T10:20:30+01:00"), Qt::ISODate);

QString WriteTo(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        return {};
    }
    return path;
}

// pdfinfo's value of one property ("Title:   value").
QString InfoLine(const QByteArray& info, const QString& name) {
    const QRegularExpression line(QStringLiteral("^%1:\\s+(.*)$").arg(name),
                                  QRegularExpression::MultilineOption);
    return line.match(QString::fromUtf8(info)).captured(1).trimmed();
}

// The file's objects written out plainly by qpdf, to look at the catalog.
QByteArray PlainObjects(const QString& file) {
    return RunProgram(QStringLiteral("qpdf"),
                      {QStringLiteral("--qdf"), QStringLiteral("--object-streams=disable"), file,
                       QStringLiteral("-")})
        .output;
}

// A file laid out as cairo lays it out, from the values of its objects
// (numbered from 1), with the trailer's entries after /Size.
QByteArray CairoLike(const QList<QByteArray>& values, const QByteArray& trailer) {
    QByteArray file("%PDF-1.5\n%\xB5\xED\xAE\xFB\n");
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < values.size(); ++i) {
        offsets << file.size();
        file += QByteArray::number(i + 1) + " 0 obj\n" + values[i] + "\nendobj\n";
    }
    const qsizetype table = file.size();
    file += "xref\n0 " + QByteArray::number(values.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets) {
        file += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    }
    file += "trailer\n<< /Size " + QByteArray::number(values.size() + 1) + ' ' + trailer +
            " >>\nstartxref\n" + QByteArray::number(table) + "\n%%EOF\n";
    return file;
}

// Stream data that holds what a search for the end of an object would find.
const QByteArray TrickyData("0 0 m 100 100 l S\n% endstream\nendobj\n% 4 0 obj\n");

// One page whose content stream is TrickyData, its length in object 5.
QList<QByteArray> PageObjects(const QByteArray& catalog) {
    return {catalog,
            "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
            "<< /Type /Page % the first\n /Parent 2 0 R /MediaBox [0 0 200 200] /Contents 4 0 R >>",
            "<< /Length 5 0 R >>\nstream\n" + TrickyData + "\nendstream",
            QByteArray::number(TrickyData.size()),
            "<< /Producer (cairo 1.16.0 \\(test\\)) /CreationDate (D:20260301)>>"};
}

PdfProperties Properties(const QString& title) {
    return {title,
            QStringLiteral("Testudo hermanni"),
            QStringLiteral("Scalebook"),
            QStringLiteral("Tesselo"),
            QStringLiteral("Łukasz Żółć"),
            Made};
}

} // namespace

class TestPdfFinish : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void otherProgramsReadTheFinishedFile_data();
    void otherProgramsReadTheFinishedFile();
    void sameDocumentSameBytes();
    void theFinishedPageLooksAsDrawn();
    void filesLaidOutLikeCairos_data();
    void filesLaidOutLikeCairos();
    void damagedDrawingsAreRefused_data();
    void damagedDrawingsAreRefused();

private:
    QTemporaryDir m_cache;
};

void TestPdfFinish::initTestCase() {
    QVERIFY(m_cache.isValid());
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_cache.path()));
}

void TestPdfFinish::otherProgramsReadTheFinishedFile_data() {
    QTest::addColumn<bool>("stockBook");
    QTest::addColumn<QString>("title");

    const QString letters = QStringLiteral("Certificate of Origin – Jiří Dvořák, Ελληνικά, Łódź");
    const QString syntax = QStringLiteral("Origin (copy) \\ back\\slash ((nested) ) %1 )(");
    QTest::newRow("certificate, Greek, Czech, Polish") << false << letters;
    QTest::newRow("certificate, parentheses and backslash") << false << syntax;
    QTest::newRow("stock book, Greek, Czech, Polish") << true << letters;
    QTest::newRow("stock book, parentheses and backslash") << true << syntax;
}

void TestPdfFinish::otherProgramsReadTheFinishedFile() {
    QFETCH(bool, stockBook);
    QFETCH(QString, title);

    QByteArray bytes;
    std::optional<PdfAttachment> attachment;
    int pages = 1;
    if (stockBook) {
        platform::PagedPdfDocument book(842, 595);
        book.Title = title;
        book.Author = QStringLiteral("Łukasz Żółć");
        pages = 3;
        for (int page = 0; page < pages; ++page) {
            if (page > 0) {
                book.NewPage();
            }
            book.graphics().DrawText(QStringLiteral("Stock book page %1").arg(page + 1), 60, 60);
            book.graphics().DrawLine(60, 80, 780, 80);
        }
        const PdfDocument::Rendered rendered = book.render();
        QCOMPARE(rendered.error, QString());
        bytes = rendered.bytes;
    } else {
        PdfDocument certificate =
            pdf::CertificateDocument(TestValuesRecord(), false, QStringLiteral("9.9"));
        certificate.Title = title;
        certificate.Author = QStringLiteral("Łukasz Żółć");
        certificate.CreationDate = Made;
        attachment = certificate.Attachment;
        QVERIFY(attachment && !attachment->Data.isEmpty());
        const PdfDocument::Rendered rendered = certificate.render();
        QCOMPARE(rendered.error, QString());
        bytes = rendered.bytes;
    }
    QTemporaryDir dir;
    const QString file = WriteTo(dir, QStringLiteral("finished.pdf"), bytes);
    QVERIFY(!file.isEmpty());

    const ProgramRun check = RunProgram(QStringLiteral("qpdf"), {QStringLiteral("--check"), file});
    QCOMPARE(check.status, 0);
    QVERIFY2(check.output.contains("No syntax or stream encoding errors"),
             check.output.constData());
    QVERIFY2(check.err.isEmpty(), qPrintable(check.err));

    const ProgramRun info =
        RunProgram(QStringLiteral("pdfinfo"), {QStringLiteral("-isodates"), file});
    QCOMPARE(info.status, 0);
    QCOMPARE(InfoLine(info.output, QStringLiteral("Title")), title);
    QCOMPARE(InfoLine(info.output, QStringLiteral("Author")), QStringLiteral("Łukasz Żółć"));
    QCOMPARE(InfoLine(info.output, QStringLiteral("Pages")), QString::number(pages));
    QCOMPARE(InfoLine(info.output, QStringLiteral("Metadata Stream")), QStringLiteral("yes"));
    QVERIFY(InfoLine(info.output, QStringLiteral("Producer")).startsWith(QLatin1String("cairo")));
    if (!stockBook) {
        QCOMPARE(InfoLine(info.output, QStringLiteral("CreationDate")),
                 QStringLiteral("2026-03-01T10:20:30+01"));
    }
    const ProgramRun meta = RunProgram(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), file});
    QVERIFY2(QString::fromUtf8(meta.output).contains(QLatin1Char('>') + title + QLatin1Char('<')),
             meta.output.constData());

    const ProgramRun list =
        RunProgram(QStringLiteral("pdfdetach"), {QStringLiteral("-list"), file});
    QCOMPARE(list.status, 0);
    const QByteArray objects = PlainObjects(file);
    QVERIFY(objects.contains("/Type /Catalog"));
    QVERIFY(objects.contains("/Type /Metadata"));
    if (!attachment) {
        QVERIFY2(list.output.contains("0 embedded files"), list.output.constData());
        QVERIFY(!objects.contains("/Names") && !objects.contains("/AF"));
        return;
    }
    QVERIFY2(list.output.contains("1 embedded files"), list.output.constData());
    QVERIFY(list.output.contains(attachment->Name.toUtf8()));
    QCOMPARE(DetachedFile(file, dir.path()), attachment->Data);
    const platform::EmbeddedFileRead read =
        platform::ReadEmbeddedFile(bytes, attachment->Name, 1 << 20);
    QCOMPARE(read.problem, platform::EmbeddedFileProblem::None);
    QCOMPARE(read.data, attachment->Data);
    QVERIFY(objects.contains("/AFRelationship /Data"));
    QVERIFY(objects.contains("/Subtype /application#2fjson"));
}

void TestPdfFinish::sameDocumentSameBytes() {
    PdfDocument document =
        pdf::CertificateDocument(TestValuesRecord(), false, QStringLiteral("9.9"));
    document.CreationDate = Made;
    const QByteArray first = document.render().bytes;
    QVERIFY(!first.isEmpty());
    QCOMPARE(document.render().bytes, first);

    // The /ID follows from the content: two equal halves, another for another title.
    const QRegularExpression id(QStringLiteral("/ID \\[<([0-9A-F]{32})> <\\1>\\]"));
    const QRegularExpressionMatch firstId = id.match(QString::fromLatin1(first));
    QVERIFY(firstId.hasMatch());
    document.Title += QStringLiteral(" (copy)");
    const QRegularExpressionMatch otherId = id.match(QString::fromLatin1(document.render().bytes));
    QVERIFY(otherId.hasMatch());
    QVERIFY(otherId.captured(1) != firstId.captured(1));
}

void TestPdfFinish::theFinishedPageLooksAsDrawn() {
    PdfDocument document =
        pdf::CertificateDocument(TestValuesRecord(), true, QStringLiteral("9.9"));
    document.graphics().DrawText(QStringLiteral("Dvořák Łódź Ελληνικά"), 70, 500);
    const PdfDocument::Rendered drawn = document.drawn();
    const PdfDocument::Rendered finished = document.render();
    QCOMPARE(finished.error, QString());
    QTemporaryDir dir;
    const QString before = WriteTo(dir, QStringLiteral("drawn.pdf"), drawn.bytes);
    const QString after = WriteTo(dir, QStringLiteral("finished.pdf"), finished.bytes);
    QVERIFY(!before.isEmpty() && !after.isEmpty());

    for (const QString& file : {before, after}) {
        QCOMPARE(RunProgram(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"),
                                                         QStringLiteral("-gray"), file, file})
                     .status,
                 0);
    }
    QFile beforeImage(before + QStringLiteral("-1.pgm"));
    QFile afterImage(after + QStringLiteral("-1.pgm"));
    QVERIFY(beforeImage.open(QIODevice::ReadOnly) && afterImage.open(QIODevice::ReadOnly));
    const QByteArray beforePixels = beforeImage.readAll();
    QVERIFY(beforePixels.size() > 100000); // A4 at 50 dpi: 414 × 585 grey pixels
    QVERIFY(beforePixels == afterImage.readAll());

    // The same fonts, embedded as the same objects: the page refers to them unchanged.
    const ProgramRun fontsBefore = RunProgram(QStringLiteral("pdffonts"), {before});
    const ProgramRun fontsAfter = RunProgram(QStringLiteral("pdffonts"), {after});
    QCOMPARE(fontsBefore.status, 0);
    QVERIFY(fontsBefore.output.contains("TesseloSans"));
    QCOMPARE(fontsAfter.output, fontsBefore.output);
}

void TestPdfFinish::filesLaidOutLikeCairos_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("finished");

    const QByteArray catalog("<< /Type /Catalog /Pages 2 0 R >>");
    QTest::newRow("stream data holding endobj and endstream")
        << CairoLike(PageObjects(catalog), "/Root 1 0 R /Info 6 0 R") << true;
    QTest::newRow("no document information")
        << CairoLike(PageObjects(catalog).first(5), "/Root 1 0 R") << true;
    QTest::newRow("a comment with >> in the catalog")
        << CairoLike(PageObjects("<< /Type /Catalog % not the end >>\n /Pages 2 0 R >>"),
                     "/Root 1 0 R /Info 6 0 R")
        << true;
    for (const char* key : {"/Names << >>", "/AF []", "/Metadata 5 0 R"}) {
        QTest::addRow("catalog that already holds %s", key)
            << CairoLike(PageObjects("<< /Type /Catalog /Pages 2 0 R " + QByteArray(key) + " >>"),
                         "/Root 1 0 R /Info 6 0 R")
            << false;
    }
    QList<QByteArray> shortLength = PageObjects(catalog);
    shortLength[4] = QByteArray::number(TrickyData.size() - 7);
    QTest::newRow("stream longer than its /Length")
        << CairoLike(shortLength, "/Root 1 0 R /Info 6 0 R") << false;
    QList<QByteArray> halfValue = PageObjects(catalog);
    halfValue[1].chop(2);
    QTest::newRow("a dictionary not closed")
        << CairoLike(halfValue, "/Root 1 0 R /Info 6 0 R") << false;
    QTest::newRow("trailer without /Root")
        << CairoLike(PageObjects(catalog), "/Info 6 0 R") << false;
    QTest::newRow("/Root not a dictionary")
        << CairoLike(PageObjects(catalog), "/Root 5 0 R /Info 6 0 R") << false;
    QTest::newRow("an update to an earlier file")
        << CairoLike(PageObjects(catalog), "/Root 1 0 R /Prev 9") << false;
}

void TestPdfFinish::filesLaidOutLikeCairos() {
    QFETCH(QByteArray, file);
    QFETCH(bool, finished);

    const platform::FinishedPdf result =
        FinishPdf(file, Properties(QStringLiteral("Hand (made)")), std::nullopt);
    if (!finished) {
        QVERIFY(!result.error.isEmpty());
        QVERIFY(result.bytes.isEmpty());
        return;
    }
    QCOMPARE(result.error, QString());
    // The stream is copied as it is, however its data reads.
    QVERIFY(result.bytes.contains("stream\n" + TrickyData + "\nendstream"));
    QTemporaryDir dir;
    const QString path = WriteTo(dir, QStringLiteral("finished.pdf"), result.bytes);
    const ProgramRun check = RunProgram(QStringLiteral("qpdf"), {QStringLiteral("--check"), path});
    QVERIFY2(check.status == 0, qPrintable(check.output + check.err));
    QVERIFY2(check.err.isEmpty(), qPrintable(check.err));
    const ProgramRun info = RunProgram(QStringLiteral("pdfinfo"), {path});
    QCOMPARE(InfoLine(info.output, QStringLiteral("Title")), QStringLiteral("Hand (made)"));
    QCOMPARE(InfoLine(info.output, QStringLiteral("Pages")), QStringLiteral("1"));
}

void TestPdfFinish::damagedDrawingsAreRefused_data() {
    QTest::addColumn<QByteArray>("file");

    PdfDocument document;
    document.graphics().DrawText(QStringLiteral("Drawn"), 100, 100);
    const QByteArray drawn = document.drawn().bytes;
    const qsizetype table = drawn.lastIndexOf("\nxref\n") + 1;
    QVERIFY(table > 0);
    QVERIFY(FinishPdf(drawn, Properties(QStringLiteral("Drawn")), std::nullopt).error.isEmpty());

    QTest::newRow("no PDF") << QByteArray("Certificate of Origin");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("cut before the table") << drawn.left(table);
    QTest::newRow("cut within the table") << drawn.left(table + 60);
    // The entry of object 1, the table's second, pointing elsewhere.
    const qsizetype entry = drawn.indexOf('\n', drawn.indexOf('\n', table + 5) + 1) + 1;
    const auto pointing = [&drawn, entry](qint64 offset) {
        return QByteArray(drawn).replace(entry, 10,
                                         QByteArray::number(offset).rightJustified(10, '0'));
    };
    QTest::newRow("an offset pointing into an object")
        << pointing(drawn.mid(entry, 10).toLongLong() + 1);
    QTest::newRow("an offset beyond the end of the file") << pointing(drawn.size() + 100000);
    QByteArray startxref = drawn;
    const qsizetype at = startxref.lastIndexOf("startxref\n") + 10;
    startxref.replace(at, QByteArray::number(table).size(), QByteArray::number(table - 1));
    QTest::newRow("startxref pointing before the table") << startxref;
}

void TestPdfFinish::damagedDrawingsAreRefused() {
    QFETCH(QByteArray, file);

    const platform::FinishedPdf result = FinishPdf(
        file, Properties(QStringLiteral("Drawn")),
        PdfAttachment{
            QStringLiteral("record.json"), QStringLiteral("application/json"), {}, "{}", Made});
    QVERIFY(!result.error.isEmpty());
    QVERIFY(result.bytes.isEmpty());
}

QTEST_MAIN(TestPdfFinish)
#include "tst_pdffinish.moc"
