// The PDF writer: metrics, shortening, the operation log, and what the
// written file shows when poppler reads it back.

#include "PdfReadBack.h"

#include "platform/pdf/PagedPdfDocument.h"
#include "platform/pdf/PdfDocument.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using platform::Graphics;
using platform::GraphicsOperation;
using platform::PdfDocument;

namespace {
// The ellipsis character, U+2026, that ends every shortened text. The tests chop it off to get the
// part that was kept.
const QChar Ellipsis(0x2026);

// Renders the document to PDF bytes. On failure the reason is logged and the result's value is
// still returned, so the caller's own check on loadPdf is the one that fails and names the test.
QByteArray rendered(const PdfDocument& document) {
    const Result<QByteArray> result = document.Render();
    if (!result.Done()) {
        qWarning() << result.Reason();
    }
    return result.Value();
}

// The page rendered at 72 dpi: one pixel per point.
QImage pageImage(const PdfDocument& document) {
    // A failed render or an unreadable file gives a null image, which callers test with isNull
    // before reading any pixel.
    const auto pdf = loadPdf(rendered(document));
    if (!pdf) {
        return {};
    }
    pdf->setRenderHint(Poppler::Document::Antialiasing, true);
    // At 72 dpi a pixel is a point, so the callers can read pixel coordinates as page coordinates.
    // RGB32 makes every pixel opaque, so QColor comparisons are exact.
    return pdf->page(0)->renderToImage(72, 72).convertToFormat(QImage::Format_RGB32);
}
} // namespace

// QTest runs initTestCase first and then each slot in order. Every _data slot feeds its rows to
// the slot of the same name without the suffix.
class TestPdfWriter : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void textWidthUsesDesignMetrics();
    void textWidthScalesExactlyWithSize();
    void boldAndItalicAreWiderRealFaces();
    void shortening_data();
    void shortening();
    void shorteningKeepsAccentsWithTheirLetter();
    void charactersAPdfCannotHold_data();
    void charactersAPdfCannotHold();
    void operationsRecordTheState();
    void measuredTextDrawsAsMeasured();
    void linesOfOnePenOnSeveralPages();
    void textSitsOnItsBaseline();
    void rotatedTextReadsFromBottomToTop();
    void coloursAreExact();
    void transparencyDrawsFaint();
    void propertiesPageAndFonts();
    void namesInAnyScriptPrintAsWritten();
    void lettersThePageFontLacksComeFromAFallback();
    void pageFontsSurviveAClearedCache();
    void streamsCompressedNoEncryption();
    void saveWritesAndReplaces();
    void failedSaveReportsWhyAndLeavesNoFile();

private:
    // A directory that lives for the whole run. initTestCase points the cache variable at it, and
    // pageFontsSurviveAClearedCache inspects it and deletes from it.
    QTemporaryDir m_cache;
};

void TestPdfWriter::initTestCase() {
    // The page's fonts are written to the user's cache; this one is the test's.
    QVERIFY(m_cache.isValid());
    // This runs before any Graphics exists, so the font files the drawing code writes land in this
    // directory from the very first test onward.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_cache.path()));
}

void TestPdfWriter::textWidthUsesDesignMetrics() {
    Graphics g;
    g.fontName = QStringLiteral("Arial");
    g.fontSize = 250;
    // A fixed width for "draft" at 250 pt in Arial, held to a hundredth of a point, so any change
    // in how widths are computed shows at once.
    QVERIFY(qAbs(g.TextWidth(QStringLiteral("draft")) - 500.24) < 0.01);
}

void TestPdfWriter::textWidthScalesExactlyWithSize() {
    // Hinted metrics round each advance to whole units and would be points
    // off here; design metrics scale in proportion, up to Pango's 1/1024.
    Graphics g;
    const QString text = QStringLiteral("Salamandra salamandra longirostris");
    // The font name stays at its default and only the size changes. Twice the size must give twice
    // the width within 0.05 pt, for example 2 × 180.31 = 360.62 ± 0.05.
    g.fontSize = 7;
    const double small = g.TextWidth(text);
    g.fontSize = 14;
    const double large = g.TextWidth(text);
    QVERIFY(small > 0);
    QVERIFY2(qAbs(large - 2 * small) < 0.05,
             qPrintable(QStringLiteral("%1 vs %2").arg(large).arg(small)));
}

void TestPdfWriter::boldAndItalicAreWiderRealFaces() {
    PdfDocument document;
    Graphics& g = document.Drawing();
    g.fontSize = 14;
    const QString text = QStringLiteral("Herkunftsnachweis");
    const double regular = g.TextWidth(text);
    g.DrawText(text, 100, 100);
    g.bold = true;
    const double bold = g.TextWidth(text);
    g.DrawText(text, 100, 200);
    // Bold is still set from the line before, so this text is bold italic. Clearing bold next
    // leaves italic alone, so the four texts use four different faces.
    g.italic = true;
    g.DrawText(text, 100, 300);
    g.bold = false;
    g.DrawText(text, 100, 400);
    // The same text must come out more than a point wider in bold than in regular.
    QVERIFY(bold > regular + 1);

    const auto pdf = loadPdf(rendered(document));
    QVERIFY(pdf);
    QStringList faces;
    for (const Poppler::FontInfo& font : pdf->fonts()) {
        // Subset fonts carry a tag and a plus sign before the face name. section('+', 1) keeps
        // only the face name, so the tag's random letters don't matter.
        faces << font.name().section(QLatin1Char('+'), 1);
    }
    faces.sort();
    // Sorted, the embedded fonts must be exactly these four faces, with no other font beside them.
    QCOMPARE(faces, QStringList({QStringLiteral("TesseloSans"), QStringLiteral("TesseloSans-Bold"),
                                 QStringLiteral("TesseloSans-BoldItalic"),
                                 QStringLiteral("TesseloSans-Italic")}));
}

// The rows split into cases that draw the whole text (no width, shorten off, text fits) and cases
// that must cut, down to the longest text a field can hold.
void TestPdfWriter::shortening_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("width");
    QTest::addColumn<bool>("shorten");
    QTest::addColumn<bool>("expectShortened");

    const QString name = QStringLiteral("Maximilian Mustermann und Söhne Reptilienzucht GmbH");
    // A width of 0 sets no limit, so even with shorten on, the whole name is drawn.
    QTest::newRow("no width: whole") << name << 0.0 << true << false;
    // A width by itself cuts nothing; only shorten set to true does.
    QTest::newRow("width without shorten: whole") << name << 50.0 << false << false;
    QTest::newRow("fits: whole") << QStringLiteral("Renate Sample") << 258.0 << true << false;
    QTest::newRow("too wide: cut") << name << 258.0 << true << true;
    QTest::newRow("much too wide: cut") << name << 40.0 << true << true;
    QTest::newRow("Greek, too wide: cut")
        << QStringLiteral("Αικατερίνη Παπαδοπούλου-Χατζηγεωργίου") << 120.0 << true << true;
    // A text field without a limit holds up to 32,767 characters.
    QString remark;
    // Czech, Polish and Greek letters repeated past the limit and then truncated to exactly 32,767
    // characters. The search for the cut point must work on the longest possible input.
    while (remark.size() < 32767) {
        remark += QStringLiteral("Dvořák Łódź Ελληνικά ");
    }
    remark.truncate(32767);
    QTest::newRow("longest field: cut") << remark << 335.0 << true << true;
    QTest::newRow("longest field, narrow: cut") << remark << 30.0 << true << true;
}

void TestPdfWriter::shortening() {
    QFETCH(QString, text);
    QFETCH(double, width);
    QFETCH(bool, shorten);
    QFETCH(bool, expectShortened);

    Graphics g;
    g.fontSize = 14;
    g.DrawText(text, 10, 20, width, shorten);
    // The last logged operation is the one just drawn.
    const GraphicsOperation& op = g.Operations().back();
    // requestedText always keeps what the caller passed, whatever was actually drawn.
    QCOMPARE(op.requestedText, text);
    if (!expectShortened) {
        QCOMPARE(op.text, text);
        return;
    }
    QVERIFY(op.text.endsWith(Ellipsis));
    // Dropping the trailing ellipsis leaves the kept part, which must be a prefix of the original.
    const QString kept = op.text.chopped(1);
    QVERIFY(text.startsWith(kept));
    QVERIFY(op.textWidth <= width);
    // The logged width is the width of the drawn text, ellipsis included, not the width of the
    // text requested.
    QCOMPARE(op.textWidth, g.TextWidth(op.text));
    // The longest such part: one more character no longer fits.
    QVERIFY(g.TextWidth(text.left(kept.size() + 1) + Ellipsis) > width);
}

void TestPdfWriter::shorteningKeepsAccentsWithTheirLetter() {
    // "é" as e + combining acute: a cut between them would drop the accent.
    QString decomposed;
    // Forty letters, each e followed by U+0301, make 80 UTF-16 units. At 14 pt this is wider than
    // 60 pt, so it must be cut.
    for (int i = 0; i < 40; ++i) {
        decomposed += QStringLiteral("e\u0301");
    }
    Graphics g;
    g.fontSize = 14;
    g.DrawText(decomposed, 0, 0, 60, true);
    const QString drawn = g.Operations().back().text;
    QVERIFY(drawn.endsWith(Ellipsis));
    // More than three units means at least one whole letter and its accent were kept before the
    // ellipsis.
    QVERIFY(drawn.size() > 3);
    // Without the ellipsis the length must be even, so only whole pairs remain. For example, 7
    // units drawn means 6 kept, three accented letters, while 8 would leave a bare e at the end.
    QCOMPARE((drawn.size() - 1) % 2, 0);

    // Not even "…" fits: nothing rather than a text beyond its place.
    g.DrawText(decomposed, 0, 0, 1, true);
    // At 1 pt even the ellipsis alone doesn't fit, so the drawn text must be empty.
    QCOMPARE(g.Operations().back().text, QString());
}

void TestPdfWriter::charactersAPdfCannotHold_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("drawn");

    // Each row pairs an input with the text expected to be drawn: the offending character becomes
    // U+FFFD and everything around it stays.
    const QString r(QChar::ReplacementCharacter);
    const auto wrap = [](const QString& middle) {
        return QStringLiteral("Frog") + middle + QStringLiteral("Pond");
    };
    // Noncharacters: the last two code points of the first plane, both ends of the U+FDD0 to
    // U+FDEF block, and the last code points of later planes.
    QTest::newRow("U+FFFE") << wrap(QString(QChar(0xFFFE))) << wrap(r);
    QTest::newRow("U+FFFF") << wrap(QString(QChar(0xFFFF))) << wrap(r);
    QTest::newRow("U+FDD0") << wrap(QString(QChar(0xFDD0))) << wrap(r);
    QTest::newRow("U+FDEF") << wrap(QString(QChar(0xFDEF))) << wrap(r);
    QTest::newRow("U+1FFFF") << wrap(QString::fromUcs4(U"\U0001FFFF")) << wrap(r);
    QTest::newRow("U+10FFFE") << wrap(QString::fromUcs4(U"\U0010FFFE")) << wrap(r);
    // A surrogate without its partner is not a character. Each one is replaced on its own.
    QTest::newRow("lone high surrogate") << wrap(QString(QChar(0xD83D))) << wrap(r);
    QTest::newRow("lone low surrogate") << wrap(QString(QChar(0xDC00))) << wrap(r);
    QTest::newRow("NUL") << wrap(QString(QChar(0))) << wrap(r);
    // Several offending characters in one text each become one U+FFFD. U+2FFFF, stored as a
    // surrogate pair, gives a single replacement, not two.
    QTest::newRow("several") << QString::fromUcs4(U"\uFFFEa\uFDD5b\U0002FFFF")
                             << r + QStringLiteral("a") + r + QStringLiteral("b") + r;
    // Neighbours of the noncharacters are ordinary characters and stay.
    const QString kept = QString::fromUcs4(U"\uFDCF\uFDF0\uFFFD\U0001F438\U0001FFFD");
    // U+FFFD itself and the emoji sit next to noncharacters but are valid, so the text must come
    // through unchanged.
    QTest::newRow("neighbours kept") << kept << kept;
}

void TestPdfWriter::charactersAPdfCannotHold() {
    QFETCH(QString, text);
    QFETCH(QString, drawn);

    PdfDocument document;
    Graphics& g = document.Drawing();
    g.fontSize = 14;
    g.DrawText(text, 70, 100);
    // The same text is drawn once without a limit and once with a width and shorten, so both paths
    // must clean it. 300 pt is wide enough that nothing is cut.
    g.DrawText(text, 70, 200, 300, true);
    for (const GraphicsOperation& op : g.Operations()) {
        QCOMPARE(op.requestedText, text);
        QCOMPARE(op.text, drawn);
    }
    // A text holding a replacement still measures wider than zero.
    QVERIFY(g.TextWidth(text) > 0);

    const Result<QByteArray> result = document.Render();
    // Comparing the reason with an empty string prints the render error in the failure message.
    QCOMPARE(result.Reason(), QString());
    const auto pdf = loadPdf(result.Value());
    QVERIFY(pdf);
    // Only the rows wrapped in Frog and Pond are read back. In the others the log comparison above
    // is the whole check.
    if (drawn.startsWith(QStringLiteral("Frog"))) {
        // A null rectangle asks poppler for the text of the whole page.
        const QString read = pdf->page(0)->text(QRectF());
        QVERIFY2(read.contains(QStringLiteral("Frog")) && read.contains(QStringLiteral("Pond")),
                 qPrintable(read));
    }
}

void TestPdfWriter::operationsRecordTheState() {
    Graphics g;
    g.penSize = 0.7;
    g.drawingColor = platform::Colour(0, 0, 0x80);
    g.fontName = QStringLiteral("Arial");
    g.fontSize = 22;
    g.bold = true;
    g.italic = true;
    g.transparency = 95;
    g.rotate = -1.57;
    // Copies only the state part of g, as set above, to compare every logged operation against.
    const platform::GraphicsState state = g;

    g.DrawLine(1, 2, 3, 4);
    g.DrawRectangle(5, 6, 7, 8);
    g.DrawText(QStringLiteral("Certificate"), 9, 10);
    // Changing the pen after three operations must not reach back into them. Each operation holds
    // its own copy of the state it was drawn with.
    g.penSize = 1.5;
    g.DrawLine(0, 0, 1, 1);

    const auto& ops = g.Operations();
    QCOMPARE(ops.size(), std::size_t(4));
    QCOMPARE(ops[0].kind, GraphicsOperation::Kind::Line);
    QCOMPARE(QList<double>({ops[0].x, ops[0].y, ops[0].x2, ops[0].y2}),
             QList<double>({1, 2, 3, 4}));
    QCOMPARE(ops[1].kind, GraphicsOperation::Kind::Rectangle);
    QCOMPARE(QList<double>({ops[1].x, ops[1].y, ops[1].width, ops[1].height}),
             QList<double>({5, 6, 7, 8}));
    QCOMPARE(ops[2].kind, GraphicsOperation::Kind::Text);
    QCOMPARE(ops[2].text, QStringLiteral("Certificate"));
    QCOMPARE(ops[2].x, 9.0);
    QCOMPARE(ops[2].y, 10.0);
    for (int i = 0; i < 3; ++i) {
        QVERIFY(ops[i].state == state);
    }
    // The fourth operation records the new pen size, 1.5 rather than 0.7.
    QCOMPARE(ops[3].state.penSize, 1.5);
}

void TestPdfWriter::measuredTextDrawsAsMeasured() {
    Graphics g;
    g.fontSize = 8;
    const QString text = QStringLiteral("Νίκος Παπαδόπουλος, Na Příkopě 12");
    // MeasureText lays the text out once and reports the same width that TextWidth gives.
    const platform::MeasuredText measured = g.MeasureText(text);
    QCOMPARE(measured.width, g.TextWidth(text));
    g.drawingColor = platform::Colour(0x80, 0, 0);
    // A measured text is drawn from its stored layout, while the plain text next to it is laid out
    // anew with the same result.
    g.DrawText(measured, 10, 20);
    g.DrawText(text, 10, 30);
    // In another font it is laid out again, in that font.
    g.bold = true;
    g.DrawText(measured, 10, 40);

    const auto& ops = g.Operations();
    QCOMPARE(ops.size(), std::size_t(3));
    for (const GraphicsOperation& op : ops) {
        QCOMPARE(op.kind, GraphicsOperation::Kind::Text);
        QCOMPARE(op.requestedText, text);
        QCOMPARE(op.text, text);
        QCOMPARE(op.state.drawingColor, platform::Colour(0x80, 0, 0));
    }
    // The first two operations log the measured width, and the first also carries the very layout
    // that MeasureText produced.
    QCOMPARE(ops[0].textWidth, measured.width);
    QCOMPARE(ops[0].shaped, measured.shaped); // the very layout measured
    QCOMPARE(ops[1].textWidth, measured.width);
    QVERIFY(ops[2].state.bold);
    QCOMPARE(ops[2].textWidth, g.TextWidth(text));
    // With bold set, the text is laid out again in bold, and the new layout is wider than the
    // measured one.
    QVERIFY(ops[2].textWidth > measured.width);
}

void TestPdfWriter::linesOfOnePenOnSeveralPages() {
    // Lines in one pen are stroked together; each still shows in its own
    // colour, on its own page.
    platform::PagedPdfDocument document(200, 200);
    Graphics& g = document.Drawing();
    g.penSize = 6;
    g.drawingColor = platform::Colour(0, 0, 0x80);
    g.DrawLine(20, 50, 180, 50);
    g.DrawLine(100, 20, 100, 180);
    g.drawingColor = platform::Colour(0x80, 0, 0);
    g.DrawLine(20, 150, 180, 150);
    // The same Graphics keeps drawing after NewPage and still uses the red colour set before, so
    // this line goes on page two.
    document.NewPage();
    g.DrawLine(20, 100, 180, 100);
    const auto pdf = loadPdf(document.Render().Value());
    QVERIFY(pdf);
    QCOMPARE(pdf->numPages(), 2);
    const QImage first = pdf->page(0)->renderToImage(72, 72).convertToFormat(QImage::Format_RGB32);
    const QImage second = pdf->page(1)->renderToImage(72, 72).convertToFormat(QImage::Format_RGB32);
    // A 6 pt pen centred on y = 50 covers rows 47 to 53, so (40, 50) is inside the first blue
    // line. (100, 120) is on the vertical one.
    QCOMPARE(QColor(first.pixel(40, 50)), QColor(0, 0, 0x80));
    QCOMPARE(QColor(first.pixel(100, 120)), QColor(0, 0, 0x80));
    QCOMPARE(QColor(first.pixel(40, 150)), QColor(0x80, 0, 0));
    // Row 100 on page one is empty: the page-two line, drawn in the same pen, must not appear
    // here.
    QCOMPARE(QColor(first.pixel(40, 100)), QColor(255, 255, 255));
    QCOMPARE(QColor(second.pixel(40, 100)), QColor(0x80, 0, 0));
    // Row 50 on page two is white: the lines of page one stay on page one.
    QCOMPARE(QColor(second.pixel(40, 50)), QColor(255, 255, 255));
}

void TestPdfWriter::textSitsOnItsBaseline() {
    struct Placed {
        QString word;
        double size;
        double x;
        double y;
    };
    // Sizes from 6 to 14 pt at fractional positions. Each word read back must start at x and sit
    // on y within half a point, so y is the baseline, not the top of the letters.
    const std::vector<Placed> placed{{QStringLiteral("Present"), 6, 64.535, 41.185},
                                     {QStringLiteral("Renate"), 12, 69.535, 63.185},
                                     {QStringLiteral("Salamandra"), 14, 69.535, 245.295},
                                     {QStringLiteral("Footnote"), 7, 62.535, 799.9225}};
    PdfDocument document;
    Graphics& g = document.Drawing();
    for (const Placed& p : placed) {
        g.fontSize = p.size;
        g.DrawText(p.word, p.x, p.y);
    }
    const auto pdf = loadPdf(rendered(document));
    QVERIFY(pdf);
    const auto words = wordsOf(*pdf->page(0));
    for (const Placed& p : placed) {
        const auto word = findWord(words, p.word);
        QVERIFY2(word, qPrintable(p.word));
        QVERIFY2(qAbs(word->box.left() - p.x) < 0.5, qPrintable(p.word));
        QVERIFY2(qAbs(word->baseline() - p.y) < 0.5, qPrintable(p.word));
    }
}

void TestPdfWriter::rotatedTextReadsFromBottomToTop() {
    PdfDocument document;
    Graphics& g = document.Drawing();
    g.fontSize = 7;
    // -1.57 is just short of a quarter turn backward, so the text runs up the page from its
    // starting point.
    g.rotate = -1.57;
    g.DrawText(QStringLiteral("Upward"), 55, 786);
    // The width is the length of the run along its baseline, so here it spans page height.
    const double width = g.TextWidth(QStringLiteral("Upward"));

    const auto pdf = loadPdf(rendered(document));
    QVERIFY(pdf);
    const auto word = findWord(wordsOf(*pdf->page(0)), QStringLiteral("Upward"));
    QVERIFY(word);
    // The text starts at (55, 786) and runs up the page; its letters stand
    // left of the baseline (their ascent) and reach only a little right of it.
    QVERIFY(qAbs(word->box.bottom() - 786) < 0.5);
    QVERIFY(qAbs(word->box.top() - (786 - width)) < 0.5);
    // The letters' ascent, at 7 pt, reaches more than 5 pt to the left of x = 55.
    QVERIFY(word->box.left() < 55 - 5);
    QVERIFY(word->box.right() > 55 && word->box.right() < 55 + 2);
}

void TestPdfWriter::coloursAreExact() {
    PdfDocument document;
    Graphics& g = document.Drawing();
    g.penSize = 20;
    g.drawingColor = platform::Colour(0, 0, 0x80);
    g.DrawLine(100, 100, 300, 100);
    g.drawingColor = platform::Colour(0x80, 0, 0);
    g.DrawLine(100, 200, 300, 200);
    // At 72 dpi, pixel (200, 100) lies in the middle of the 20 pt blue line, (200, 200) in the red
    // one, and (200, 150) between them, where the page must stay white.
    const QImage image = pageImage(document);
    QVERIFY(!image.isNull());
    // The comparison is exact: 0x80 must come back as 128, not as a neighbouring value.
    QCOMPARE(QColor(image.pixel(200, 100)), QColor(0, 0, 0x80));
    QCOMPARE(QColor(image.pixel(200, 200)), QColor(0x80, 0, 0));
    QCOMPARE(QColor(image.pixel(200, 150)), QColor(255, 255, 255));
}

void TestPdfWriter::transparencyDrawsFaint() {
    // The watermark: dark red at 95 % transparency over white is 5 % of the
    // way from white to 800000.
    PdfDocument document;
    Graphics& g = document.Drawing();
    g.fontSize = 250;
    g.drawingColor = platform::Colour(0x80, 0, 0);
    g.transparency = 95;
    g.DrawText(QStringLiteral("draft"), 60, 300);
    const QImage image = pageImage(document);
    QVERIFY(!image.isNull());
    // The scan covers the area where the word is drawn and keeps the pixel with the least green.
    // This is where the glyphs cover the page fully, so its colour shows the transparency alone.
    int darkestGreen = 255;
    QColor darkest;
    for (int y = 100; y < 360; ++y) {
        for (int x = 60; x < 560; ++x) {
            const QColor c(image.pixel(x, y));
            if (c.green() < darkestGreen) {
                darkestGreen = c.green();
                darkest = c;
            }
        }
    }
    // Red is 255 − 0.05 × (255 − 128) = 248.65, about 249. Green and blue are 255 − 0.05 × 255 =
    // 242.25, about 242. Two levels are allowed either way for rounding.
    QVERIFY2(qAbs(darkest.red() - 249) <= 2 && qAbs(darkest.green() - 242) <= 2 &&
                 qAbs(darkest.blue() - 242) <= 2,
             qPrintable(darkest.name()));
}

void TestPdfWriter::propertiesPageAndFonts() {
    PdfDocument document;
    document.title = QStringLiteral("Certificate of Origin");
    document.subject = QStringLiteral("PDF - Certificate of Origin");
    document.keywords = QStringLiteral("Scalebook");
    document.creator = QStringLiteral("Tesselo");
    // An author name with letters outside ASCII checks that the info strings keep every character.
    document.author = QStringLiteral("Zoë Ångström");
    document.Drawing().DrawText(QStringLiteral("Text"), 100, 100);

    const auto pdf = loadPdf(rendered(document));
    QVERIFY(pdf);
    QCOMPARE(pdf->info(QStringLiteral("Title")), document.title);
    QCOMPARE(pdf->info(QStringLiteral("Subject")), document.subject);
    QCOMPARE(pdf->info(QStringLiteral("Keywords")), document.keywords);
    QCOMPARE(pdf->info(QStringLiteral("Creator")), document.creator);
    QCOMPARE(pdf->info(QStringLiteral("Author")), document.author);
    QCOMPARE(pdf->numPages(), 1);
    // 595 by 842 points is A4, the page size a PdfDocument gets without being told otherwise.
    QCOMPARE(pdf->page(0)->pageSizeF(), QSizeF(595, 842));
    const auto fonts = pdf->fonts();
    QVERIFY(!fonts.isEmpty());
    for (const Poppler::FontInfo& font : fonts) {
        // Every font must be embedded and subset, so the file looks the same on a system that
        // lacks those fonts.
        QVERIFY2(font.isEmbedded() && font.isSubset(), qPrintable(font.name()));
    }
}

void TestPdfWriter::namesInAnyScriptPrintAsWritten() {
    const QStringList names{QStringLiteral("Dvořák"), QStringLiteral("Łódź"),
                            QStringLiteral("Ελληνικά"), QStringLiteral("Привет"),
                            QStringLiteral("Müller-Lüdenscheidt")};
    PdfDocument document;
    document.Drawing().fontSize = 14;
    // All names go into one text. Poppler must split them back into the same words, in order, with
    // every letter as written.
    document.Drawing().DrawText(names.join(QLatin1Char(' ')), 70, 100);
    const auto pdf = loadPdf(rendered(document));
    QVERIFY(pdf);
    QStringList read;
    for (const PdfWord& word : wordsOf(*pdf->page(0))) {
        read << word.text;
    }
    QCOMPARE(read, names);
}

void TestPdfWriter::lettersThePageFontLacksComeFromAFallback() {
    // Tesselo Sans has no snowman; a system font draws it, whichever the
    // system offers, and every other letter keeps the page's own faces, each
    // embedded once, whatever the system makes of "Arial".
    Graphics plain;
    plain.fontSize = 14;
    // Measured on a separate Graphics that has never met the snowman, so the comparison below
    // shows whether using the fallback changed the page font's widths.
    const double summerWidth = plain.TextWidth(QStringLiteral("Summer"));

    PdfDocument document;
    Graphics& g = document.Drawing();
    g.fontSize = 14;
    g.DrawText(QStringLiteral("Winter \u2603 Frost"), 70, 100);
    // The snowman measures wider than 5 pt, so it is drawn in some font rather than left out.
    QVERIFY(g.TextWidth(QStringLiteral("\u2603")) > 5);
    // Using a fallback for one letter leaves the widths of the page font exactly as they were.
    QCOMPARE(g.TextWidth(QStringLiteral("Summer")), summerWidth);
    g.DrawText(QStringLiteral("Summer"), 70, 200);
    g.bold = true;
    g.DrawText(QStringLiteral("Autumn"), 70, 300);
    const auto pdf = loadPdf(rendered(document));
    QVERIFY(pdf);
    QStringList pageFaces;
    QStringList otherFaces;
    for (const Poppler::FontInfo& font : pdf->fonts()) {
        const QString face = font.name().section(QLatin1Char('+'), 1);
        (face.startsWith(QLatin1String("TesseloSans")) ? pageFaces : otherFaces) << face;
        QVERIFY2(font.isEmbedded() && font.isSubset(), qPrintable(font.name()));
    }
    pageFaces.sort();
    // Only regular and bold appear, because Autumn is the only bold text, and each face is
    // embedded once even though several texts use it.
    QCOMPARE(pageFaces,
             QStringList({QStringLiteral("TesseloSans"), QStringLiteral("TesseloSans-Bold")}));
    // Exactly one other font: the fallback that drew the snowman, whatever the system chose.
    QCOMPARE(otherFaces.size(), 1);
    QStringList read;
    for (const PdfWord& word : wordsOf(*pdf->page(0))) {
        read << word.text;
    }
    QCOMPARE(read, QStringList({QStringLiteral("Winter"), QStringLiteral("\u2603"),
                                QStringLiteral("Frost"), QStringLiteral("Summer"),
                                QStringLiteral("Autumn")}));
}

void TestPdfWriter::pageFontsSurviveAClearedCache() {
    Graphics before;
    before.fontSize = 14;
    // Measuring makes sure the font files have been written to the test's cache before it is
    // checked and cleared.
    const double width = before.TextWidth(QStringLiteral("Salamander"));
    QVERIFY(!QDir(m_cache.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));
    // removeRecursively returns false if the folder could not be deleted, and then the test fails
    // here.
    QVERIFY(QDir(QDir(m_cache.path()).filePath(QStringLiteral("tesselo"))).removeRecursively());

    // A size and a face not used before make the font libraries open the files again.
    PdfDocument document;
    Graphics& g = document.Drawing();
    g.fontSize = 14;
    // After the files are deleted, the same text at the same size still measures exactly as
    // before.
    QCOMPARE(g.TextWidth(QStringLiteral("Salamander")), width);
    g.fontSize = 37;
    g.bold = true;
    g.italic = true;
    g.DrawText(QStringLiteral("Salamander"), 70, 100);
    const auto pdf = loadPdf(rendered(document));
    QVERIFY(pdf);
    const auto fonts = pdf->fonts();
    // Only the bold italic face draws anything, so it is the only font embedded. The regular face
    // was used for measuring only.
    QCOMPARE(fonts.size(), 1);
    QCOMPARE(fonts.first().name().section(QLatin1Char('+'), 1),
             QStringLiteral("TesseloSans-BoldItalic"));
    QVERIFY(findWord(wordsOf(*pdf->page(0)), QStringLiteral("Salamander")));
}

void TestPdfWriter::streamsCompressedNoEncryption() {
    PdfDocument document;
    document.Drawing().DrawText(QStringLiteral("Certificate of Origin"), 100, 100);
    document.Drawing().DrawLine(0, 0, 100, 100);
    const QByteArray bytes = rendered(document);
    QVERIFY(bytes.startsWith("%PDF-"));
    // Compressed streams are marked with the FlateDecode filter.
    QVERIFY(bytes.contains("/FlateDecode"));
    // Uncompressed content would show its text and line operators.
    QVERIFY(!bytes.contains(" Tj") && !bytes.contains(" TJ") && !bytes.contains(" l\n"));
    // The document is written without encryption, and poppler confirms this below.
    QVERIFY(!bytes.contains("/Encrypt"));
    const auto pdf = loadPdf(bytes);
    QVERIFY(pdf);
    QVERIFY(!pdf->isEncrypted());
}

void TestPdfWriter::saveWritesAndReplaces() {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("out.pdf"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an older file");
    }
    PdfDocument document;
    document.Drawing().DrawText(QStringLiteral("Saved"), 100, 100);
    const Outcome saved = document.Save(path);
    QVERIFY2(saved.Done(), qPrintable(saved.Reason()));
    QCOMPARE(saved.Reason(), QString());
    const auto pdf = loadPdfFile(path);
    QVERIFY(pdf);
    QVERIFY(findWord(wordsOf(*pdf->page(0)), QStringLiteral("Saved")));
    // Afterwards the folder holds only out.pdf, so no temporary file or copy of the old one is
    // left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({QStringLiteral("out.pdf")}));
}

void TestPdfWriter::failedSaveReportsWhyAndLeavesNoFile() {
    // A folder nobody can write into, even root: its "parent" is a file.
    QTemporaryDir dir;
    const QString blocker = QDir(dir.path()).filePath(QStringLiteral("file"));
    {
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // The path runs through a regular file, so the folder it names cannot exist or be created.
    const QString path = blocker + QStringLiteral("/out.pdf");
    PdfDocument document;
    document.Drawing().DrawText(QStringLiteral("Lost"), 100, 100);
    const Outcome failed = document.Save(path);
    QVERIFY(!failed.Done());
    // The failure carries a reason the caller can show.
    QVERIFY(!failed.Reason().isEmpty());
    QVERIFY(!QFile::exists(path));
    // Besides the missing target, no partial or temporary file appears in the folder; only the
    // blocker remains.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({QStringLiteral("file")}));
}

QTEST_MAIN(TestPdfWriter)
#include "tst_pdfwriter.moc"
