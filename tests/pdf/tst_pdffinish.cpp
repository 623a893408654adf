// The finishing step: cairo's file turned into the finished PDF, checked with
// other PDF programs (qpdf, poppler's tools) and with our own reader, from
// whichever layout the drawing library chose for its file.

#include "ProgramRun.h"
#include "TestFiles.h"
#include "TestRecords.h"
#include "TestSupport.h"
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

// A fixed creation time, so that repeated renders can be byte-identical and pdfinfo's CreationDate
// can be compared with a constant string.
const QDateTime Made =
    QDateTime::fromString(QStringLiteral("2026-03-01T10:20:30+01:00"), Qt::ISODate);

// Returns an empty path when the file cannot be opened or the write is short, so callers check
// isEmpty() before they hand the path to another program.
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
    // The name goes into a per-line anchored pattern; when no line matches, captured(1) is empty,
    // so a missing property compares as an empty string rather than failing here.
    const QRegularExpression line(QStringLiteral("^%1:\\s+(.*)$").arg(name),
                                  QRegularExpression::MultilineOption);
    return line.match(QString::fromUtf8(info)).captured(1).trimmed();
}

// The file's objects written out plainly by qpdf, to look at the catalog.
QByteArray PlainObjects(const QString& file) {
    // qpdf's --qdf with object streams disabled writes every object as plain text to standard
    // output ("-"), so byte searches for "/Type /Catalog" or "/AF" can find dictionaries that
    // would otherwise sit compressed inside object streams; the exit status is ignored, so a
    // failed run leaves those searches with nothing to find.
    return RunProgram(QStringLiteral("qpdf"),
                      {QStringLiteral("--qdf"), QStringLiteral("--object-streams=disable"), file,
                       QStringLiteral("-")})
        .output;
}

// pdf written again by qpdf with options; empty when qpdf fails or warns.
QByteArray Relaid(const QByteArray& pdf, const QStringList& options) {
    // The temporary directory is deleted on return, after ReadBytes has taken the output into
    // memory.
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.pdf"));
    const QString out = dir.filePath(QStringLiteral("out.pdf"));
    if (!WriteBytes(in, pdf) ||
        RunProgram(QStringLiteral("qpdf"), options + QStringList{in, out}).status != 0) {
        return {};
    }
    return ReadBytes(out);
}

// cairo's file with a classic cross-reference table, as PDF 1.4.
QByteArray WithClassicTable(const QByteArray& pdf) {
    // Both effects are checked by the data function rather than assumed: the header must start
    // "%PDF-1.4" and the file must hold a classic table.
    return Relaid(
        pdf, {QStringLiteral("--object-streams=disable"), QStringLiteral("--force-version=1.4")});
}

// cairo's file with its objects in object streams and a cross-reference stream.
QByteArray WithObjectStreams(const QByteArray& pdf) {
    return Relaid(pdf, {QStringLiteral("--object-streams=generate")});
}

// A classic cross-reference table: "xref" on a line of its own.
bool HasClassicTable(const QByteArray& pdf) {
    // Requiring a line end directly before "xref" keeps "startxref", which every file ends with,
    // from counting as a table.
    return pdf.contains("\nxref\n") || pdf.contains("\rxref\r") || pdf.contains("\rxref\n");
}

bool HasObjectStreams(const QByteArray& pdf) {
    // All three conditions must hold, so a hybrid file that also keeps a classic table does not
    // count as compact.
    return pdf.contains("/ObjStm") && pdf.contains("/XRef") && !HasClassicTable(pdf);
}

// pdffonts' table without its last column, the fonts' object numbers, in
// the order of the names.
QStringList FontsWithoutObjects(const QByteArray& table) {
    // Each line loses its trailing object and generation numbers, for example "TesseloSans ... yes
    // yes yes 12 0" becomes "TesseloSans ... yes yes yes"; header lines have no trailing digits,
    // lastIndexOf returns -1 and left(-1) keeps the whole line.
    QStringList fonts;
    for (const QString& line : QString::fromUtf8(table).split(u'\n', Qt::SkipEmptyParts)) {
        fonts << line.left(
            line.lastIndexOf(QRegularExpression(QStringLiteral("\\s+\\d+\\s+\\d+$"))));
    }
    // Sorting removes the order in which the fonts' objects happen to be numbered, which differs
    // between the drawn and the finished file.
    fonts.sort();
    return fonts;
}

// The first page as grey pixels at 50 dpi; empty when poppler cannot render it.
QByteArray PagePixels(const QString& file) {
    // With -singlefile, pdftoppm renders only the first page and writes it to the output root plus
    // ".pgm", without a page number, which is why the file path serves as both input and root.
    if (RunProgram(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-gray"),
                    QStringLiteral("-singlefile"), file, file})
            .status != 0) {
        return {};
    }
    return ReadBytes(file + QStringLiteral(".pgm"));
}

// A page drawn by hand in the plainest layout, without document information.
QByteArray HandMadePage() {
    // Objects are numbered 1 to 4 by their position; the stream's /Length of 17 is the byte count
    // of "0 0 m 150 150 l S".
    const QList<QByteArray> objects{
        "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Contents 4 0 R >>",
        "<< /Length 17 >>\nstream\n0 0 m 150 150 l S\nendstream"};
    QByteArray file("%PDF-1.4\n");
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        // Each offset is taken before its object is appended, so it points at the "N 0 obj" line.
        offsets << file.size();
        file += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype table = file.size();
    // The subsection "0 5" covers the free entry 0, with generation 65535, and objects 1 to 4;
    // every entry line is 20 bytes: ten offset digits, a space, five generation digits, a space,
    // "n", a space and a newline.
    file += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets) {
        file += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    }
    // The trailer has no /Info, so this file names no producer, which the last row of
    // finishedWhateverTheLayout relies on.
    return file + "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) +
           " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(table) + "\n%%EOF\n";
}

// The second value is what pdfinfo reports as Subject and the last as CreationDate, as
// finishedWhateverTheLayout checks.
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
    void finishedWhateverTheLayout_data();
    void finishedWhateverTheLayout();
    void damagedDrawingsAreRefused_data();
    void damagedDrawingsAreRefused();

private:
    // Caches that libraries write under XDG_CACHE_HOME go to this directory, which is removed
    // together with the test object.
    QTemporaryDir m_cache;
};

void TestPdfFinish::initTestCase() {
    QVERIFY(m_cache.isValid());
    // initTestCase runs before every other slot, so the variable is set before anything is
    // rendered.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_cache.path()));
}

void TestPdfFinish::otherProgramsReadTheFinishedFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("title");

    const QString letters = QStringLiteral("Certificate of Origin – Jiří Dvořák, Ελληνικά, Łódź");
    // Unbalanced and nested parentheses and backslashes all need escaping in a PDF literal string;
    // "%1" stays literal because arg() is never called on it.
    const QString syntax = QStringLiteral("Origin (copy) \\ back\\slash ((nested) ) %1 )(");
    // Three kinds times two titles gives six rows.
    for (const char* kind : {"certificate", "draft", "stock book"}) {
        QTest::addRow("%s, Greek, Czech, Polish", kind) << QString::fromLatin1(kind) << letters;
        QTest::addRow("%s, parentheses and backslash", kind) << QString::fromLatin1(kind) << syntax;
    }
}

void TestPdfFinish::otherProgramsReadTheFinishedFile() {
    QFETCH(QString, kind);
    QFETCH(QString, title);
    // The stock book has neither an attachment nor a set creation date, so the CreationDate and
    // embedded-file checks are skipped for it.
    const bool stockBook = kind == QLatin1String("stock book");

    QByteArray bytes;
    std::optional<PdfAttachment> attachment;
    int pages = 1;
    if (stockBook) {
        platform::PagedPdfDocument book(842, 595);
        book.title = title;
        book.author = QStringLiteral("Łukasz Żółć");
        pages = 3;
        for (int page = 0; page < pages; ++page) {
            // NewPage is called only between pages, so three passes give exactly the three pages
            // that pdfinfo must report.
            if (page > 0) {
                book.NewPage();
            }
            book.Drawing().DrawText(QStringLiteral("Stock book page %1").arg(page + 1), 60, 60);
            book.Drawing().DrawLine(60, 80, 780, 80);
        }
        const Result<QByteArray> rendered = book.Render();
        // Comparing the reason with an empty string makes a failed render print its reason.
        QCOMPARE(rendered.Reason(), QString());
        bytes = rendered.Value();
    } else {
        PdfDocument certificate = pdf::CertificateDocument(
            TestValuesRecord(), kind == QLatin1String("draft"), QStringLiteral("9.9"));
        certificate.title = title;
        certificate.author = QStringLiteral("Łukasz Żółć");
        certificate.creationDate = Made;
        // The attachment is kept before rendering so that the bytes pdfdetach extracts can be
        // compared with it.
        attachment = certificate.attachment;
        QVERIFY(attachment && !attachment->data.isEmpty());
        const Result<QByteArray> rendered = certificate.Render();
        QCOMPARE(rendered.Reason(), QString());
        bytes = rendered.Value();
    }
    QTemporaryDir dir;
    const QString file = WriteTo(dir, QStringLiteral("finished.pdf"), bytes);
    QVERIFY(!file.isEmpty());

    const ProgramRun check = RunProgram(QStringLiteral("qpdf"), {QStringLiteral("--check"), file});
    QCOMPARE(check.status, 0);
    QVERIFY2(check.output.contains("No syntax or stream encoding errors"),
             check.output.constData());
    // Any message from qpdf on standard error fails the row, even when its status is 0.
    QVERIFY2(check.err.isEmpty(), qPrintable(check.err));

    const ProgramRun info =
        RunProgram(QStringLiteral("pdfinfo"), {QStringLiteral("-isodates"), file});
    QCOMPARE(info.status, 0);
    QCOMPARE(InfoLine(info.output, QStringLiteral("Title")), title);
    QCOMPARE(InfoLine(info.output, QStringLiteral("Author")), QStringLiteral("Łukasz Żółć"));
    QCOMPARE(InfoLine(info.output, QStringLiteral("Pages")), QString::number(pages));
    QCOMPARE(InfoLine(info.output, QStringLiteral("Metadata Stream")), QStringLiteral("yes"));
    // The finished file keeps the drawing library's own Producer.
    QVERIFY(InfoLine(info.output, QStringLiteral("Producer")).startsWith(QLatin1String("cairo")));
    if (!stockBook) {
        QCOMPARE(InfoLine(info.output, QStringLiteral("CreationDate")),
                 QStringLiteral("2026-03-01T10:20:30+01"));
    }
    const ProgramRun meta = RunProgram(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), file});
    // Surrounding the title with '>' and '<' requires it to be an element's whole text in the XMP
    // metadata, not part of a longer value.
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
        // Without an attachment neither a name tree nor an /AF array may be added to the catalog.
        QVERIFY(!objects.contains("/Names") && !objects.contains("/AF"));
        return;
    }
    QVERIFY2(list.output.contains("1 embedded files"), list.output.constData());
    QVERIFY(list.output.contains(attachment->name.toUtf8()));
    QCOMPARE(DetachedFile(file, dir.path()), attachment->data);
    const platform::EmbeddedFileRead read =
        platform::ReadEmbeddedFile(bytes, attachment->name, 1 << 20);
    QCOMPARE(read.problem, platform::EmbeddedFileProblem::None);
    QCOMPARE(read.data, attachment->data);
    QVERIFY(objects.contains("/AFRelationship /Data"));
    // The MIME type is written as a PDF name, with its slash encoded as #2f.
    QVERIFY(objects.contains("/Subtype /application#2fjson"));
}

void TestPdfFinish::sameDocumentSameBytes() {
    PdfDocument document =
        pdf::CertificateDocument(TestValuesRecord(), false, QStringLiteral("9.9"));
    document.creationDate = Made;
    // creationDate is set first; two renders of the same document must then give identical bytes.
    const QByteArray first = document.Render().Value();
    QVERIFY(!first.isEmpty());
    QCOMPARE(document.Render().Value(), first);

    // The /ID follows from the content: two equal halves, another for another title.
    const QRegularExpression id(QStringLiteral("/ID \\[<([0-9A-Fa-f]{32})> ?<\\1>\\]"));
    // The backreference \1 in the pattern requires both halves of /ID to be equal; changing only
    // the title must then change the identifier.
    const QRegularExpressionMatch firstId = id.match(QString::fromLatin1(first));
    QVERIFY(firstId.hasMatch());
    document.title += QStringLiteral(" (copy)");
    const QRegularExpressionMatch otherId =
        id.match(QString::fromLatin1(document.Render().Value()));
    QVERIFY(otherId.hasMatch());
    QVERIFY(otherId.captured(1) != firstId.captured(1));
}

void TestPdfFinish::theFinishedPageLooksAsDrawn() {
    PdfDocument document =
        pdf::CertificateDocument(TestValuesRecord(), true, QStringLiteral("9.9"));
    document.Drawing().DrawText(QStringLiteral("Dvořák Łódź Ελληνικά"), 70, 500);
    // Drawn() gives the file before the finishing step, Render() the finished one; both are
    // rasterised with the same settings.
    const Result<QByteArray> drawn = document.Drawn();
    const Result<QByteArray> finished = document.Render();
    QCOMPARE(finished.Reason(), QString());
    QTemporaryDir dir;
    const QString before = WriteTo(dir, QStringLiteral("drawn.pdf"), drawn.Value());
    const QString after = WriteTo(dir, QStringLiteral("finished.pdf"), finished.Value());
    QVERIFY(!before.isEmpty() && !after.isEmpty());

    for (const QString& file : {before, after}) {
        QCOMPARE(RunProgram(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"),
                                                         QStringLiteral("-gray"), file, file})
                     .status,
                 0);
    }
    // Without -singlefile, pdftoppm names the first page with the suffix "-1.pgm".
    QFile beforeImage(before + QStringLiteral("-1.pgm"));
    QFile afterImage(after + QStringLiteral("-1.pgm"));
    QVERIFY(beforeImage.open(QIODevice::ReadOnly) && afterImage.open(QIODevice::ReadOnly));
    const QByteArray beforePixels = beforeImage.readAll();
    QVERIFY(beforePixels.size() > 100000); // A4 at 50 dpi: 414 × 585 grey pixels
    // The PGM files are compared whole, header included, so page size and every pixel must match.
    QVERIFY(beforePixels == afterImage.readAll());

    // The same fonts, embedded as subsets as drawn (the objects are numbered anew).
    const ProgramRun fontsBefore = RunProgram(QStringLiteral("pdffonts"), {before});
    const ProgramRun fontsAfter = RunProgram(QStringLiteral("pdffonts"), {after});
    QCOMPARE(fontsBefore.status, 0);
    QVERIFY(fontsBefore.output.contains("TesseloSans"));
    QCOMPARE(FontsWithoutObjects(fontsAfter.output), FontsWithoutObjects(fontsBefore.output));
}

void TestPdfFinish::finishedWhateverTheLayout_data() {
    QTest::addColumn<QByteArray>("drawn");
    QTest::addColumn<bool>("producer"); // the drawn file names the drawing library

    PdfDocument certificate =
        pdf::CertificateDocument(TestValuesRecord(), false, QStringLiteral("9.9"));
    // The certificate is drawn once and re-laid into two other layouts; each layout is verified so
    // that the rows really differ.
    const QByteArray drawn = certificate.Drawn().Value();
    QVERIFY(!drawn.isEmpty());
    const QByteArray classic = WithClassicTable(drawn);
    QVERIFY(classic.startsWith("%PDF-1.4") && HasClassicTable(classic));
    QVERIFY(!classic.contains("/ObjStm"));
    const QByteArray packed = WithObjectStreams(drawn);
    QVERIFY(HasObjectStreams(packed));
    // Object streams need a PDF version newer than 1.4, so the header must have changed.
    QVERIFY(!packed.startsWith("%PDF-1.4"));

    QTest::newRow("as the drawing library wrote it") << drawn << true;
    QTest::newRow("PDF 1.4, classic cross-reference table") << classic << true;
    QTest::newRow("object streams and a cross-reference stream") << packed << true;
    QTest::newRow("no document information, no producer") << HandMadePage() << false;
}

void TestPdfFinish::finishedWhateverTheLayout() {
    QFETCH(QByteArray, drawn);
    QFETCH(bool, producer);

    const QByteArray record("{\"Format\": \"laid out\"}");
    // The attachment's fields are its name, MIME type, description, data and date.
    const Result<QByteArray> result =
        FinishPdf(drawn, Properties(QStringLiteral("Hand (made)")),
                  PdfAttachment{QStringLiteral("record.json"), QStringLiteral("application/json"),
                                QStringLiteral("the record"), record, Made});
    QCOMPARE(result.Reason(), QString());
    // Always the compact layout, whatever came in.
    QVERIFY(HasObjectStreams(result.Value()));

    QTemporaryDir dir;
    const QString before = WriteTo(dir, QStringLiteral("drawn.pdf"), drawn);
    const QString path = WriteTo(dir, QStringLiteral("finished.pdf"), result.Value());
    QVERIFY(!before.isEmpty() && !path.isEmpty());
    const ProgramRun check = RunProgram(QStringLiteral("qpdf"), {QStringLiteral("--check"), path});
    // The status and both outputs are printed when the check fails.
    QVERIFY2(check.status == 0, qPrintable(check.out + check.err));
    QVERIFY2(check.err.isEmpty(), qPrintable(check.err));
    const ProgramRun info =
        RunProgram(QStringLiteral("pdfinfo"), {QStringLiteral("-isodates"), path});
    QCOMPARE(InfoLine(info.output, QStringLiteral("Title")), QStringLiteral("Hand (made)"));
    QCOMPARE(InfoLine(info.output, QStringLiteral("Subject")), QStringLiteral("Testudo hermanni"));
    QCOMPARE(InfoLine(info.output, QStringLiteral("CreationDate")),
             QStringLiteral("2026-03-01T10:20:30+01"));
    QCOMPARE(InfoLine(info.output, QStringLiteral("Pages")), QStringLiteral("1"));
    QCOMPARE(InfoLine(info.output, QStringLiteral("Metadata Stream")), QStringLiteral("yes"));
    // The producer is the drawing library's, when it named itself.
    QCOMPARE(InfoLine(info.output, QStringLiteral("Producer")).startsWith(QLatin1String("cairo")),
             producer);

    QCOMPARE(DetachedFile(path, dir.path()), record);
    const platform::EmbeddedFileRead read =
        platform::ReadEmbeddedFile(result.Value(), QStringLiteral("record.json"), 1 << 20);
    QCOMPARE(read.problem, platform::EmbeddedFileProblem::None);
    QCOMPARE(read.data, record);
    const QByteArray objects = PlainObjects(path);
    QVERIFY(objects.contains("/AFRelationship /Data"));
    QVERIFY(objects.contains("/AF ["));

    // Pixels are compared between the input and the finished file, so finishing must not change
    // the page in any layout.
    const QByteArray drawnPixels = PagePixels(before);
    QVERIFY(!drawnPixels.isEmpty());
    QVERIFY(drawnPixels == PagePixels(path));
}

void TestPdfFinish::damagedDrawingsAreRefused_data() {
    QTest::addColumn<QByteArray>("file");

    PdfDocument document;
    document.Drawing().DrawText(QStringLiteral("Drawn"), 100, 100);
    // The classic table, whose entries are easy to point elsewhere.
    const QByteArray drawn = WithClassicTable(document.Drawn().Value());
    // The index is the start of the "xref" line; when the table is absent, lastIndexOf gives -1
    // and the result is 0, which the next check rejects.
    const qsizetype table = drawn.lastIndexOf("\nxref\n") + 1;
    QVERIFY(table > 0);
    // The undamaged file does finish, so every refusal in the rows below comes from its damage
    // alone.
    QVERIFY(FinishPdf(drawn, Properties(QStringLiteral("Drawn")), std::nullopt).Done());

    QTest::newRow("no PDF") << QByteArray("Certificate of Origin");
    QTest::newRow("empty") << QByteArray();
    // Cutting at the table removes the table, the trailer and startxref.
    QTest::newRow("cut before the table") << drawn.left(table);
    // Sixty bytes past "xref" lie inside the entries, so the table is cut part way through.
    QTest::newRow("cut within the table") << drawn.left(table + 60);
    // The entry of object 1, the table's second, pointing elsewhere.
    const qsizetype entry = drawn.indexOf('\n', drawn.indexOf('\n', table + 5) + 1) + 1;
    // The entry's position is found by skipping "xref\n" (5 bytes), then the subsection line and
    // the free entry's line; the lambda overwrites its 10-digit offset on a copy, so drawn stays
    // intact for the rows that follow.
    const auto pointing = [&drawn, entry](qint64 offset) {
        return QByteArray(drawn).replace(entry, 10,
                                         QByteArray::number(offset).rightJustified(10, '0'));
    };
    QTest::newRow("an offset pointing into an object")
        << pointing(drawn.mid(entry, 10).toLongLong() + 1);
    QTest::newRow("an offset beyond the end of the file") << pointing(drawn.size() + 100000);
    QByteArray startxref = drawn;
    // Adding 10 skips "startxref\n"; the table's offset is replaced by one less, which points at
    // the newline before "xref", and replace() copes when the new number has fewer digits.
    const qsizetype at = startxref.lastIndexOf("startxref\n") + 10;
    startxref.replace(at, QByteArray::number(table).size(), QByteArray::number(table - 1));
    QTest::newRow("startxref pointing before the table") << startxref;
}

void TestPdfFinish::damagedDrawingsAreRefused() {
    QFETCH(QByteArray, file);
    LogCapture log;

    const Result<QByteArray> result = FinishPdf(
        file, Properties(QStringLiteral("Drawn")),
        PdfAttachment{
            QStringLiteral("record.json"), QStringLiteral("application/json"), {}, "{}", Made});
    QVERIFY(!result.Done());
    // The keeper reads one plain sentence; what libqpdf said is for the log.
    QVERIFY(result.Problem().file.isEmpty());
    QCOMPARE(result.Reason(), QStringLiteral("The PDF could not be made."));
    // Exactly one line is logged, and with a 32-character prefix a length over 40 means libqpdf's
    // own message follows the prefix.
    QCOMPARE(log.lines().size(), 1);
    QVERIFY(log.lines().front().startsWith(QStringLiteral("PDF: the finishing step failed: ")));
    QVERIFY(log.lines().front().size() > 40);
}

QTEST_MAIN(TestPdfFinish)
#include "tst_pdffinish.moc"
