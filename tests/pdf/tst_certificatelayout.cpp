// The certificate page, checked through the operation log of its graphics
// context: every position, width, font and pen the layout gives a number for.

#include "CertificateCases.h"
#include "CertificateFixtures.h"
#include "OperationLog.h"
#include "TestFiles.h"

#include "app/Maker.h"
#include "app/Version.h"
#include "pdf/Certificate.h"
#include "pdf/DrawingHelpers.h"

#include <QTest>

using platform::Graphics;
using platform::GraphicsOperation;
using Kind = platform::GraphicsOperation::Kind;

namespace {

// Left edge of the frame in page points. pageMargins checks that it equals pdf::LeftMargin, so
// every x below is written as L plus a column offset.
constexpr double L = 59.535;
// Top edge of the frame, equal to pdf::TopMargin. Row offsets such as 187.11 are added to it to
// get page y values.
constexpr double T = 31.185;
// Frame width, equal to pdf::InnerWidth. L + W = 566.535 is the right edge that full rules and
// strike-throughs reach.
constexpr double W = 507;
// Expected colour of rules, boxes and ordinary texts. QCOMPARE needs the colour type to compare
// equal.
constexpr platform::Colour Black(0, 0, 0);
// Colour of the bold italic titles. checkBox also sets it on the graphics, to show that the box
// still draws in Black.
constexpr platform::Colour Navy(0, 0, 0x80);
// Last character of a text that was cut to fit its width. Tests check text.endsWith(Ellipsis) to
// tell a shortened text from a whole one.
const QChar Ellipsis(0x2026);

// Origin sections: top of row A.
constexpr double Section1 = 374.22;
// Each section is two rows of 34.02, so section tops step by 68.04: 374.22 + 68.04 = 442.26, and
// so on.
constexpr double Section2 = 442.26;
constexpr double Section3 = 510.3;
constexpr double Section4 = 578.34;

// Builds a failure message that lists every found text with its position. A QVERIFY2 on a count
// then shows what was drawn there, not only that the count was wrong.
QString describe(const std::vector<GraphicsOperation>& ops) {
    QStringList parts;
    for (const auto& op : ops) {
        // Each entry reads like 'Name' (69.535, 63.185). The numbers are formatted by QString::arg
        // at its default precision.
        parts << QStringLiteral("'%1' (%2, %3)").arg(op.text).arg(op.x).arg(op.y);
    }
    return parts.join(QStringLiteral(", "));
}

// Diagonal strike-through lines: from the 55 mm column down to the frame's edge.
std::vector<GraphicsOperation> diagonalLines(const Ops& ops) {
    // A line counts only if it starts at x = L + 155.925 = 215.46, ends at the frame edge 566.535
    // and runs downward (y2 > y). Horizontal rules from the same column fail the last test. Lines
    // keep their log order, and strikeThroughs pairs them with tops in that order.
    std::vector<GraphicsOperation> found;
    for (const auto& op : ops) {
        if (op.kind == Kind::Line && near(op.x, L + 155.925) && near(op.x2, L + W) &&
            op.y2 > op.y) {
            found.push_back(op);
        }
    }
    return found;
}

// A text that measures at least minWidth in Arial 14.
QString textAtLeast(double minWidth) {
    // Used only to measure text; nothing drawn here is looked at.
    Graphics g;
    g.fontSize = 14;
    const QString words = QStringLiteral("Hauptstraße 12, 12345 Musterstadt, Deutschland, ");
    QString text;
    // Appends one character at a time, cycling through words with i modulo its length, until the
    // measured width reaches minWidth. For minWidth <= 0 the loop never runs and the result is
    // empty.
    for (int i = 0; g.TextWidth(text) < minWidth; ++i) {
        text += words.at(i % words.size());
    }
    // trimmed drops a blank at either end, so the returned text can measure a little less than
    // minWidth. addressFitting therefore checks the widths it depends on itself.
    return text.trimmed();
}

// Width of text at the given size in a fresh Graphics with only fontSize set. Tests use it to
// prove that an input really is too wide, or narrow enough, before the layout sees it.
double widthAt(const QString& text, double size) {
    Graphics g;
    g.fontSize = size;
    return g.TextWidth(text);
}

} // namespace

// Qt Test class run by QTEST_MAIN. A slot with a matching _data slot runs once per row added
// there, and reads the columns with QFETCH.
class TestCertificateLayout : public QObject {
    Q_OBJECT

private slots:
    void pageMargins();
    void checkBox_data();
    void checkBox();
    void diagonalLine();
    void foldingMarks_data();
    void foldingMarks();
    void watermarkLiesOverADraftOnly();
    void pageBeginsWithMarksAndFrame();
    void fixedTexts_data();
    void fixedTexts();
    void emptyFieldsLeaveTheirPlacesEmpty();
    void values_data();
    void values();
    void rules_data();
    void rules();
    void separators_data();
    void separators();
    void noOtherSeparators();
    void partyLines_data();
    void partyLines();
    void longNameShortenedInsideItsBox();
    void individualNumber_data();
    void individualNumber();
    void strikeThroughs_data();
    void strikeThroughs();
    void originBoxes_data();
    void originBoxes();
    void originValuesOnlyForTheChosenSection();
    void addressFitting_data();
    void addressFitting();
    void acquiredBy_data();
    void acquiredBy();
    void placeAndDate_data();
    void placeAndDate();
    void footerRunsUpTheLeftEdge();
    void penAfterStrikeThrough_data();
    void penAfterStrikeThrough();
    void operationLogMatchesGolden_data();
    void operationLogMatchesGolden();
};

// Pins the page constants the layout uses, which the local L, T and W must match. InnerHeight is
// compared with near rather than exactly.
void TestCertificateLayout::pageMargins() {
    using namespace pdf;
    QCOMPARE(TopMargin, 31.185);
    QCOMPARE(BottomMargin, 31.185);
    QCOMPARE(LeftMargin, 59.535);
    QCOMPARE(RightMargin, 28.35);
    QCOMPARE(InnerWidth, qint64(507));
    QVERIFY(near(InnerHeight, 779.63));
}

void TestCertificateLayout::checkBox_data() {
    QTest::addColumn<bool>("ticked");
    QTest::newRow("ticked") << true;
    QTest::newRow("not ticked") << false;
}

// Draws one box at (10, 20) with size 10 and pen 0.7 on a graphics whose colour is Navy. This
// shows that the box sets its own colour and pen.
void TestCertificateLayout::checkBox() {
    QFETCH(bool, ticked);
    Graphics g;
    g.drawingColor = Navy;
    pdf::DrawCheckBox(g, 10, 20, 0.7, ticked, 10);

    const auto& ops = g.Operations();
    // One rectangle, plus two tick lines when ticked: 1 or 3 operations in all.
    QCOMPARE(ops.size(), std::size_t(ticked ? 3 : 1));
    QCOMPARE(ops[0].kind, Kind::Rectangle);
    QCOMPARE(QList<double>({ops[0].x, ops[0].y, ops[0].width, ops[0].height}),
             QList<double>({10, 20, 10, 10}));
    QCOMPARE(ops[0].state.penSize, 0.7);
    QCOMPARE(ops[0].state.drawingColor, Black);
    if (ticked) {
        // The tick is a cross inset 2 horizontally and 1.5 vertically. For a box at (10, 20) of
        // size 10 it runs from (12, 21.5) to (18, 27.5) and from (18, 21.5) to (12, 27.5).
        QCOMPARE(linesBetween(ops, 12, 21.5, 18, 27.5).size(), std::size_t(1));
        QCOMPARE(linesBetween(ops, 18, 21.5, 12, 27.5).size(), std::size_t(1));
        // The tick lines use pen 1.0, yet afterwards the graphics pen is back at the box pen 0.7,
        // as checked below.
        QCOMPARE(ops[1].state.penSize, 1.0);
        QCOMPARE(ops[2].state.penSize, 1.0);
    }
    QCOMPARE(g.penSize, 0.7);
}

// Start y 406.24 with height 68.04 gives a line from (215.46, 406.24) to (566.535, 473.28). It
// drops 67.04, one less than the height passed, and runs from L + 155.925 to the frame edge.
void TestCertificateLayout::diagonalLine() {
    Graphics g;
    g.penSize = 1.5;
    pdf::DrawDiagonalLine(g, 406.24, 68.04, 0.8);
    QCOMPARE(g.Operations().size(), std::size_t(1));
    QCOMPARE(linesBetween(g.Operations(), 215.46, 406.24, 566.535, 473.28).size(), std::size_t(1));
    QCOMPARE(g.Operations()[0].state.penSize, 0.8);
    // The pen stays at 0.8 after the call, though it was 1.5 before. The layout tests rely on this
    // carried pen for lines drawn after a strike-through.
    QCOMPARE(g.penSize, 0.8);
}

void TestCertificateLayout::foldingMarks_data() {
    QTest::addColumn<bool>("middleOnly");
    QTest::newRow("all three") << false;
    QTest::newRow("middle only") << true;
}

// Every mark starts at x 15. The middle one at y 421 is 15 long (to x 30); the marks at 290 and
// 571 are 10 long. middleOnly draws just the middle one.
void TestCertificateLayout::foldingMarks() {
    QFETCH(bool, middleOnly);
    Graphics g;
    pdf::DrawFoldingMarks(g, middleOnly);
    const auto& ops = g.Operations();
    QCOMPARE(ops.size(), std::size_t(middleOnly ? 1 : 3));
    QCOMPARE(linesBetween(ops, 15, 421, 30, 421).size(), std::size_t(1));
    QCOMPARE(linesBetween(ops, 15, 290, 25, 290).size(), std::size_t(middleOnly ? 0 : 1));
    QCOMPARE(linesBetween(ops, 15, 571, 25, 571).size(), std::size_t(middleOnly ? 0 : 1));
    for (const auto& op : ops) {
        QCOMPARE(op.state.penSize, 0.8);
    }
}

// Draft mode adds four watermark texts as the last four operations, so they are painted over
// everything else.
void TestCertificateLayout::watermarkLiesOverADraftOnly() {
    const Ops draft = CertificateOps(TestValuesRecord(), true);
    QVERIFY(draft.size() > 4);
    // Baselines start at T + 180 = 211.185 and step by 200 down the page.
    const std::vector<double> baselines{211.185, 411.185, 611.185, 811.185};
    for (std::size_t i = 0; i < 4; ++i) {
        // draft.size() - 4 + i walks the final four operations in order. The size check above
        // keeps the index in range.
        const GraphicsOperation& op = draft[draft.size() - 4 + i];
        QCOMPARE(op.kind, Kind::Text);
        QCOMPARE(op.text, QStringLiteral("draft"));
        QCOMPARE(op.x, 60.0);
        QVERIFY(near(op.y, baselines[i]));
        QCOMPARE(op.state.fontName, QStringLiteral("Arial"));
        QCOMPARE(op.state.fontSize, 250.0);
        QCOMPARE(op.state.drawingColor, platform::Colour(0x80, 0, 0));
        QCOMPARE(op.state.transparency, 95.0);
        QCOMPARE(op.state.rotate, 0.0);
        QCOMPARE(op.width, 0.0);
    }
    // Without the draft flag, no text 'draft' appears anywhere in the log.
    QVERIFY(textsNamed(CertificateOps(TestValuesRecord(), false), QStringLiteral("draft")).empty());
}

// The first three operations must be the three folding marks, in any order among themselves, and
// the fourth must be the frame.
void TestCertificateLayout::pageBeginsWithMarksAndFrame() {
    const Ops ops = CertificateOps(TestValuesRecord());
    QVERIFY(ops.size() > 4);
    // Only ops[0] to ops[2] are searched, so a mark drawn later in the log would not count.
    QCOMPARE(linesBetween({ops.begin(), ops.begin() + 3}, 15, 421, 30, 421).size(), std::size_t(1));
    QCOMPARE(linesBetween({ops.begin(), ops.begin() + 3}, 15, 290, 25, 290).size(), std::size_t(1));
    QCOMPARE(linesBetween({ops.begin(), ops.begin() + 3}, 15, 571, 25, 571).size(), std::size_t(1));
    const GraphicsOperation& frame = ops[3];
    QCOMPARE(frame.kind, Kind::Rectangle);
    // The frame is 20 shorter than InnerHeight: 779.63 - 20 = 759.63.
    QVERIFY(near(frame.x, 59.535) && near(frame.y, 31.185) && near(frame.width, 507) &&
            near(frame.height, 759.63));
    QCOMPARE(frame.state.penSize, 1.5);
    QCOMPARE(frame.state.drawingColor, Black);
}

void TestCertificateLayout::fixedTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("size");
    QTest::addColumn<bool>("boldItalicNavy");

    // A caption sits 5 right of its cell's left edge c and 10 below its row top r, at size 6 in
    // plain black. For example, "Quantity/Sex¹" lies at (L + 345.2, T + 197.11) = (404.735,
    // 228.295).
    auto label = [](const char* name, const QString& caption, double c, double r) {
        QTest::newRow(name) << caption << L + c + 5 << T + r + 10 << 6.0 << false;
    };
    label("Present Holder", QStringLiteral("Present Holder"), 0, 0);
    label("New Holder", QStringLiteral("New Holder"), 0, 93.555);
    label("Scientific Name", QStringLiteral("Scientific Name"), 0, 187.11);
    label("Quantity/Sex", QStringLiteral("Quantity/Sex¹"), 340.2, 187.11);
    label("Mass", QStringLiteral("Mass"), 411.075, 187.11);
    label("Common Name", QStringLiteral("Common Name"), 0, 221.13);
    label("Size", QStringLiteral("Size"), 340.2, 221.13);
    label("Age", QStringLiteral("Age"), 0, 255.15);
    label("Document No", QStringLiteral("Document No (CITES-No etc.)"), 141.75, 255.15);
    label("Stocklist No", QStringLiteral("Stocklist No"), 340.2, 255.15);
    label("Marking Method", QStringLiteral("Marking Method"), 0, 289.17);
    label("Individual No", QStringLiteral("Individual No"), 255.15, 289.17);
    label("Characteristics", QStringLiteral("Characteristics"), 0, 323.19);
    label("male parent stock", QStringLiteral("Stocklist No of male parent"), 155.925, Section1);
    label("male parent marking", QStringLiteral("Marking Method and No of male parent"), 269.325,
          Section1);
    label("female parent stock", QStringLiteral("Stocklist No of female parent"), 155.925,
          Section1 + 34.02);
    label("female parent marking", QStringLiteral("Marking Method and No of female parent"),
          269.325, Section1 + 34.02);
    label("breeder", QStringLiteral("Address of Breeder"), 155.925, Section2);
    label("acquisition", QStringLiteral("Date of acquisition"), 155.925, Section2 + 34.02);
    label("country", QStringLiteral("Country of origin"), 155.925, Section3);
    label("import source", QStringLiteral("Source²"), 467.775, Section3);
    label("import date", QStringLiteral("Date of import"), 155.925, Section3 + 34.02);
    label("permit", QStringLiteral("Permit No of import"), 269.325, Section3 + 34.02);
    label("since", QStringLiteral("in captivity since"), 326.025, Section4);
    label("old stock source", QStringLiteral("Source²"), 467.775, Section4);
    label("pre-owner", QStringLiteral("Address of pre-owner"), 155.925, Section4 + 34.02);
    label("Remarks", QStringLiteral("Remarks"), 0, 646.38);
    // Place and date and signature captions use a fixed page y of 786 instead of a row offset.
    QTest::newRow("Place and date")
        << QStringLiteral("Place and date") << L + 5 << 786.0 << 6.0 << false;
    QTest::newRow("Signature") << QStringLiteral("Signature/Stamp") << L + 400 << 786.0 << 6.0
                               << false;

    // The titles are bold, italic and Navy. All three start right of the heading divider at L +
    // 269.325.
    QTest::newRow("title en") << QStringLiteral("Certificate of Origin") << L + 281.325 << T + 28
                              << 22.0 << true;
    QTest::newRow("title fr") << QStringLiteral("Certificat d'Origine") << L + 302.325 << T + 58
                              << 18.0 << true;
    QTest::newRow("title de") << QStringLiteral("Herkunftsnachweis") << L + 302.325 << T + 83
                              << 18.0 << true;

    const double X = L + 279.325;
    const double Y = T + 106.9725;
    auto declaration = [&](const char* name, const QString& text, double dx, double dy) {
        QTest::newRow(name) << text << X + dx << Y + dy << 8.0 << false;
    };
    declaration("declaration 1",
                QStringLiteral("The present holder confirms that the specimens listed below"), 0,
                0);
    declaration("declaration 2", QStringLiteral("were held by current legislation."), 50, 10);
    declaration("declaration 3",
                QStringLiteral("Le présent propriétaire confirm, que les specimens dont il est"), 0,
                27);
    declaration("declaration 4",
                QStringLiteral("question sont soumis aux règles et lois en vigueur."), 20, 37);
    declaration("declaration 5",
                QStringLiteral("Der gegenwärtige Halter bestätigt hiermit, dass die unten"), 7, 54);
    declaration("declaration 6",
                QStringLiteral("aufgeführten Exemplare nach für ihn geltenden Gesetzen"), 7, 64);
    declaration("declaration 7", QStringLiteral("und Regelungen gehalten wurden."), 45, 74);

    // Statements stand at L + 26, 16 and 28 below their section top. The 'acquired by' captions
    // stand at L + 175.925, 8 below the small boxes that acquiredBy finds at L + 160.925.
    auto size10 = [](const char* name, const QString& text, double x, double y) {
        QTest::newRow(name) << text << x << y << 10.0 << false;
    };
    size10("certify", QStringLiteral("I hereby certify that the specimens described above:"), L + 5,
           T + 369.21);
    size10("statement 1a", QStringLiteral("are captive born and"), L + 26, T + Section1 + 16);
    size10("statement 1b", QStringLiteral("bred by myself"), L + 26, T + Section1 + 28);
    size10("statement 2a", QStringLiteral("are captive born and"), L + 26, T + Section2 + 16);
    size10("statement 2b", QStringLiteral("bred by following person"), L + 26, T + Section2 + 28);
    size10("statement 3", QStringLiteral("are legally imported"), L + 26, T + Section3 + 16);
    size10("statement 4a", QStringLiteral("were acquired before this"), L + 26, T + Section4 + 16);
    size10("statement 4b", QStringLiteral("species were protected"), L + 26, T + Section4 + 28);
    size10("acquired by myself", QStringLiteral("acquired by myself"), L + 175.925,
           T + Section4 + 13);
    size10("acquired by pre-owner", QStringLiteral("acquired by pre-owner"), L + 175.925,
           T + Section4 + 27);

    // Footnotes use fixed page y values 10.505 apart, at size 7.
    QTest::newRow("footnote 1")
        << QStringLiteral(
               "¹) Sex: 1,0 = male; 0,1 = female; 0,0,1 = unknown sex; 1,2 = 1 male & 2 females")
        << L + 3 << 799.9225 << 7.0 << false;
    QTest::newRow("footnote 2")
        << QStringLiteral(
               "²) Source: U = unknown; W = Wild caught; C = Captive bred; R = Farm bred")
        << L + 3 << 810.4275 << 7.0 << false;
}

void TestCertificateLayout::fixedTexts() {
    QFETCH(QString, text);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, size);
    QFETCH(bool, boldItalicNavy);

    // A record with nothing in it still draws every caption and statement.
    const Ops ops = CertificateOps(EmptyRecord());
    // Exactly one text must lie at the expected spot, so a second text drawn on top of a caption
    // fails as well as a missing one.
    const auto found = textsAt(ops, x, y);
    QVERIFY2(found.size() == 1, qPrintable(describe(found)));
    const GraphicsOperation& op = found[0];
    QCOMPARE(op.text, text);
    QCOMPARE(op.state.fontName, QStringLiteral("Arial"));
    QCOMPARE(op.state.fontSize, size);
    QCOMPARE(op.state.bold, boldItalicNavy);
    QCOMPARE(op.state.italic, boldItalicNavy);
    QCOMPARE(op.state.drawingColor, boldItalicNavy ? Navy : Black);
    QCOMPARE(op.state.rotate, 0.0);
    QCOMPARE(op.state.transparency, 0.0);
    // Width 0 marks a fixed text. Values carry a width, as emptyFieldsLeaveTheirPlacesEmpty relies
    // on.
    QCOMPARE(op.width, 0.0);
}

void TestCertificateLayout::emptyFieldsLeaveTheirPlacesEmpty() {
    // Every value is drawn with a width; the form's own texts without one.
    // An empty record therefore draws no text with a width, and none empty.
    const Ops ops = CertificateOps(EmptyRecord());
    // Counts every text operation, so the final check can tell whether the fixed texts were drawn
    // at all.
    int texts = 0;
    for (const auto& op : ops) {
        if (op.kind == Kind::Text) {
            ++texts;
            // A text with a width here would be a value drawn from an empty record, and an empty
            // text would be a value drawn with no content.
            QVERIFY2(!op.text.isEmpty() && op.width == 0.0, qPrintable(op.text));
        }
    }
    // fixedTexts_data alone lists 51 fixed texts, so 40 or fewer means whole groups went missing.
    QVERIFY(texts > 40);
}

void TestCertificateLayout::values_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("size");
    QTest::addColumn<bool>("italic");

    // A value starts 10 right of its cell's left edge, with its baseline 27 below the row top, at
    // size 14 and with the cell's width w. For example, quantity lies at (L + 350.2, T + 214.11)
    // with width 60.
    auto value = [](const char* name, const QString& text, double c, double r, double w) {
        QTest::newRow(name) << text << L + c + 10 << T + r + 27 << w << 14.0 << false;
    };
    // Only the species is italic. Its y is 27 below the Scientific Name row at 187.11.
    QTest::newRow("species") << QStringLiteral("Salamandra salamandra longirostris") << L + 10
                             << T + 214.11 << 330.0 << 14.0 << true;
    value("quantity", QStringLiteral("2,1,3"), 340.2, 187.11, 60);
    value("mass", QStringLiteral("25 gr each"), 411.075, 187.11, 80);
    value("common name", QStringLiteral("Long-Snouted Salamander"), 0, 221.13, 330);
    value("size", QStringLiteral("ca.12 - 16 cm"), 340.2, 221.13, 150);
    value("age", QStringLiteral("CB 09/2021"), 0, 255.15, 130);
    value("document no", QStringLiteral("HB2019/656778&213"), 141.75, 255.15, 185);
    value("stocklist no", QStringLiteral("10023 - 10028"), 340.2, 255.15, 150);
    value("marking method", QStringLiteral("marking not possible"), 0, 289.17, 245);
    value("characteristics", QStringLiteral("Animal 10025 is missing a leg."), 0, 323.19, 495);
    value("male stock", QStringLiteral("9044"), 155.925, Section1, 100);
    value("male marking", QStringLiteral("marking not possible"), 269.325, Section1, 225);
    value("female stock", QStringLiteral("9445"), 155.925, Section1 + 34.02, 100);
    value("female marking", QStringLiteral("marking not possible"), 269.325, Section1 + 34.02, 225);
    // The remark is the one value at size 12, placed 27 below the remarks top at 646.38.
    QTest::newRow("remark")
        << QStringLiteral(
               "The new owner was informed about the requirements for keeping this species.")
        << L + 10 << T + 673.38 << 495.0 << 12.0 << false;
    // Page position (L + 10, 774) with width 350, the same spot that placeAndDate checks.
    QTest::newRow("place and date") << QStringLiteral("Jerez de la Frontera, Spain, 16.6.2024")
                                    << 69.535 << 774.0 << 350.0 << 14.0 << false;
}

void TestCertificateLayout::values() {
    QFETCH(QString, text);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, width);
    QFETCH(double, size);
    QFETCH(bool, italic);

    // Uses the filled test record, in which every value listed above is present.
    const auto found = textsAt(CertificateOps(TestValuesRecord()), x, y);
    QVERIFY2(found.size() == 1, qPrintable(describe(found)));
    const GraphicsOperation& op = found[0];
    QCOMPARE(op.text, text);
    QCOMPARE(op.width, width);
    // Every value is drawn with shortening on, and its measured width must not pass the given
    // width.
    QVERIFY(op.shorten);
    QVERIFY(op.textWidth <= width);
    QCOMPARE(op.state.fontSize, size);
    QCOMPARE(op.state.italic, italic);
    QCOMPARE(op.state.bold, false);
    QCOMPARE(op.state.drawingColor, Black);
}

void TestCertificateLayout::rules_data() {
    QTest::addColumn<double>("x1");
    QTest::addColumn<double>("y1");
    QTest::addColumn<double>("x2");
    QTest::addColumn<double>("y2");
    QTest::addColumn<double>("pen");

    // Inset rules run from L + 1 to L + W - 2, full rules across the whole frame, and from55 rules
    // from the 155.925 column to the right edge.
    auto inset = [](const char* name, double r, double pen) {
        QTest::newRow(name) << L + 1 << T + r << L + W - 2 << T + r << pen;
    };
    auto full = [](const char* name, double r, double pen) {
        QTest::newRow(name) << L << T + r << L + W << T + r << pen;
    };
    auto from55 = [](const char* name, double r, double pen) {
        QTest::newRow(name) << L + 155.925 << T + r << L + W << T + r << pen;
    };
    // The test values choose origin 0: sections 2 to 4 are struck through,
    // and each strike-through leaves its 0.8 pen to the lines after it.
    inset("between the boxes", 93.555, 0.7);
    inset("under the heading", 187.11, 1.2);
    // The one vertical rule here, running from the frame top down to the heading's bottom rule at
    // 187.11.
    QTest::newRow("heading divider") << L + 269.325 << T << L + 269.325 << T + 187.11 << 1.2;
    inset("under row 1", 221.13, 0.7);
    inset("under row 2", 255.15, 0.7);
    inset("under row 3", 289.17, 1.2);
    inset("under row 4", 323.19, 0.7);
    inset("under the animals", 357.21, 1.2);
    full("section 1 top", Section1, 0.7);
    from55("section 1 row B", Section1 + 34.02, 0.7);
    inset("section 2 top", Section2, 0.7);
    // Section 2 has both an inset top and a second line at the same y from the 155.925 column to
    // the frame edge. Each is found alone because the end points differ.
    from55("section 2 top, to the frame", Section2, 0.7);
    // From here on, every rule of sections 2 to 4 carries 0.8 until the remarks rules, which bring
    // their own 1.2.
    from55("section 2 row B", Section2 + 34.02, 0.8);
    full("section 3 top", Section3, 0.8);
    from55("section 3 row B", Section3 + 34.02, 0.8);
    inset("section 4 top", Section4, 0.8);
    from55("section 4 row B", Section4 + 34.02, 0.8);
    inset("remarks top", 646.38, 1.2);
    inset("remarks bottom", 680.4, 1.2);
}

void TestCertificateLayout::rules() {
    QFETCH(double, x1);
    QFETCH(double, y1);
    QFETCH(double, x2);
    QFETCH(double, y2);
    QFETCH(double, pen);
    // Exactly one line with exactly these end points must exist. Its pen and colour are whatever
    // was set when it was drawn.
    const auto found = linesBetween(CertificateOps(TestValuesRecord()), x1, y1, x2, y2);
    QCOMPARE(found.size(), std::size_t(1));
    QCOMPARE(found[0].state.penSize, pen);
    QCOMPARE(found[0].state.drawingColor, Black);
}

namespace {
// Vertical separators at the left edge of a cell, one row high.
std::vector<GraphicsOperation> separatorLines(const Ops& ops) {
    std::vector<GraphicsOperation> found;
    for (const auto& op : ops) {
        // A separator is vertical (x equals x2) and exactly one row high (34.02). This leaves out
        // the frame sides, the 187.11-high heading divider and the diagonal strike-throughs.
        if (op.kind == Kind::Line && near(op.x, op.x2) && near(op.y2 - op.y, 34.02)) {
            found.push_back(op);
        }
    }
    return found;
}
} // namespace

void TestCertificateLayout::separators_data() {
    QTest::addColumn<double>("c");
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("pen");

    auto at = [](const char* name, double c, double r, double pen) {
        QTest::newRow(name) << c << r << pen;
    };
    // The first six lie in the animal rows and always use 0.7.
    at("Quantity/Sex", 340.2, 187.11, 0.7);
    at("Mass", 411.075, 187.11, 0.7);
    at("Size", 340.2, 221.13, 0.7);
    at("Document No", 141.75, 255.15, 0.7);
    at("Stocklist No", 340.2, 255.15, 0.7);
    at("Individual No", 255.15, 289.17, 0.7);
    // Origin 0: sections 2 to 4 are struck through, and the 0.8 pen of each
    // strike-through reaches the separators of its row B.
    at("1A at 55 mm", 155.925, Section1, 0.7);
    at("1A at 95 mm", 269.325, Section1, 0.7);
    at("1B at 55 mm", 155.925, Section1 + 34.02, 0.7);
    at("1B at 95 mm", 269.325, Section1 + 34.02, 0.7);
    at("2A at 55 mm", 155.925, Section2, 0.7);
    at("2B at 55 mm", 155.925, Section2 + 34.02, 0.8);
    // The separator before the Source² cell in row 3A, at L + 467.775.
    at("3A at 165 mm", 467.775, Section3, 0.7);
    at("3A at 55 mm", 155.925, Section3, 0.7);
    at("3B at 55 mm", 155.925, Section3 + 34.02, 0.8);
    at("3B at 95 mm", 269.325, Section3 + 34.02, 0.8);
    at("4A at 115 mm", 326.025, Section4, 0.7);
    at("4A at 165 mm", 467.775, Section4, 0.7);
    at("4A at 55 mm", 155.925, Section4, 0.7);
    at("4B at 55 mm", 155.925, Section4 + 34.02, 0.8);
}

void TestCertificateLayout::separators() {
    QFETCH(double, c);
    QFETCH(double, r);
    QFETCH(double, pen);
    // An empty record keeps every separator of the grid.
    const auto found =
        linesBetween(CertificateOps(EmptyRecord()), L + c, T + r, L + c, T + r + 34.02);
    QCOMPARE(found.size(), std::size_t(1));
    QCOMPARE(found[0].state.penSize, pen);
    QCOMPARE(found[0].state.drawingColor, Black);
}

void TestCertificateLayout::noOtherSeparators() {
    // The twenty of separators_data(), and none at a cell that starts at c = 0.
    QCOMPARE(separatorLines(CertificateOps(EmptyRecord())).size(), std::size_t(20));
    // The filled record gives the same 20, so neither values nor strike-throughs add any vertical
    // one-row line.
    QCOMPARE(separatorLines(CertificateOps(TestValuesRecord())).size(), std::size_t(20));
}

void TestCertificateLayout::partyLines_data() {
    QTest::addColumn<bool>("newHolder");
    QTest::addColumn<QString>("address4");
    QTest::addColumn<double>("firstBaseline");
    QTest::addColumn<double>("step");

    // The present holder box begins at T. The first baseline is T + 32 = 63.185 with step 15.6, or
    // T + 27 = 58.185 with step 14.4 when the 4th line holds non-blank text. That gives 57.6 from
    // first to last of five lines, against 46.8 for four.
    QTest::newRow("present, no 4th line") << false << QString() << 63.185 << 15.6;
    QTest::newRow("present, blank 4th line") << false << QStringLiteral("   ") << 63.185 << 15.6;
    QTest::newRow("present, 4th line") << false << QStringLiteral("Germany") << 58.185 << 14.4;
    // The new holder box begins at T + 93.555 = 124.74, so the same offsets give 156.74 or 151.74.
    QTest::newRow("new, no 4th line") << true << QString() << T + 93.555 + 32 << 15.6;
    QTest::newRow("new, blank 4th line")
        << true << QStringLiteral(" \t ") << T + 93.555 + 32 << 15.6;
    QTest::newRow("new, 4th line") << true << QStringLiteral("Germany") << T + 93.555 + 27 << 14.4;
}

void TestCertificateLayout::partyLines() {
    QFETCH(bool, newHolder);
    QFETCH(QString, address4);
    QFETCH(double, firstBaseline);
    QFETCH(double, step);

    // The other box holds the opposite case, so each box must decide for itself.
    CertificateRecord record;
    // box and other are references into record, so assigning to them fills the record's own
    // fields.
    NameAndAddress& box = newHolder ? record.newOwner : record.previousOwner;
    NameAndAddress& other = newHolder ? record.previousOwner : record.newOwner;
    box = NameAndAddress{QStringLiteral("Name"), QStringLiteral("Line 1"), QStringLiteral("Line 2"),
                         QStringLiteral("Line 3"), address4};
    other = NameAndAddress{QStringLiteral("Other"), QStringLiteral("O1"), QStringLiteral("O2"),
                           QStringLiteral("O3"),
                           address4.trimmed().isEmpty() ? QStringLiteral("O4") : QString()};

    const Ops ops = CertificateOps(record);
    const QStringList lines{QStringLiteral("Name"), QStringLiteral("Line 1"),
                            QStringLiteral("Line 2"), QStringLiteral("Line 3")};
    for (int i = 0; i < lines.size(); ++i) {
        const auto found = textsNamed(ops, lines[i]);
        QVERIFY2(found.size() == 1, qPrintable(lines[i]));
        // Every line of the box is drawn at L + 10 and size 12, shortened to width 258.
        QCOMPARE(found[0].x, L + 10);
        QVERIFY2(near(found[0].y, firstBaseline + i * step),
                 qPrintable(QStringLiteral("%1 at %2").arg(lines[i]).arg(found[0].y)));
        QCOMPARE(found[0].state.fontSize, 12.0);
        QCOMPARE(found[0].width, 258.0);
        QVERIFY(found[0].shorten);
    }
    if (!address4.isEmpty()) {
        // A blank 4th line is drawn as it is held, in its place.
        const auto fourth = textsNamed(ops, address4);
        QCOMPARE(fourth.size(), std::size_t(1));
        QVERIFY(near(fourth[0].y, firstBaseline + 4 * step));
    }
    // The other box: name at its own first baseline.
    const auto otherName = textsNamed(ops, QStringLiteral("Other"));
    QCOMPARE(otherName.size(), std::size_t(1));
    // The other box starts at T when the tested box is the new holder, and at T + 93.555
    // otherwise. Its name sits 27 below that with its 'O4' line and 32 below without it.
    const double otherTop = newHolder ? T : T + 93.555;
    QVERIFY(near(otherName[0].y, otherTop + (address4.trimmed().isEmpty() ? 27 : 32)));
}

void TestCertificateLayout::longNameShortenedInsideItsBox() {
    CertificateRecord record;
    const QString name =
        QStringLiteral("Antonín Dvořák-Żółkiewski Reptilien- und Amphibienzucht GmbH & Co. KG");
    // Precondition: the name is wider than the box width 258 at size 12, so shortening must
    // happen.
    QVERIFY(widthAt(name, 12) > 258);
    record.previousOwner.name = name;
    // With no 4th line, the present holder's name sits at (L + 10, T + 32) = (69.535, 63.185).
    const auto found = textsAt(CertificateOps(record), L + 10, T + 32);
    QCOMPARE(found.size(), std::size_t(1));
    // requestedText keeps what was asked for, while text is what was actually drawn.
    QCOMPARE(found[0].requestedText, name);
    QVERIFY(found[0].text.endsWith(Ellipsis));
    // chopped(1) removes the ellipsis. What remains must be a prefix of the name, so only the end
    // was cut.
    QVERIFY(name.startsWith(found[0].text.chopped(1)));
    QVERIFY(found[0].textWidth <= 258);
    // Left of the heading's divider.
    QVERIFY(found[0].x + found[0].textWidth < L + 269.325);
}

void TestCertificateLayout::individualNumber_data() {
    QTest::addColumn<qint64>("markingRow");
    QTest::addColumn<bool>("shown");
    // Row 0 hides the individual number while its caption stays; rows 1 to 3 show it.
    QTest::newRow("marking not possible") << qint64(0) << false;
    QTest::newRow("photo documentation") << qint64(1) << true;
    QTest::newRow("transponder") << qint64(2) << true;
    QTest::newRow("ring") << qint64(3) << true;
}

void TestCertificateLayout::individualNumber() {
    QFETCH(qint64, markingRow);
    QFETCH(bool, shown);
    CertificateRecord record = TestValuesRecord();
    record.markingMethodIndex = markingRow;
    record.markingIndividualNo = QStringLiteral("276098106543210");
    const Ops ops = CertificateOps(record);
    // The number's spot is 10 right of and 27 below the Individual No cell: (L + 265.15, T +
    // 316.17) = (324.685, 347.355).
    const auto found = textsAt(ops, L + 255.15 + 10, T + 289.17 + 27);
    QCOMPARE(found.size(), std::size_t(shown ? 1 : 0));
    // Searching by text as well proves the number is drawn nowhere else on the page.
    QCOMPARE(textsNamed(ops, record.markingIndividualNo).size(), std::size_t(shown ? 1 : 0));
    if (shown) {
        // Width 240 for the number.
        QCOMPARE(found[0].width, 240.0);
    }
    // The caption stays either way.
    QCOMPARE(textsNamed(ops, QStringLiteral("Individual No")).size(), std::size_t(1));
}

void TestCertificateLayout::strikeThroughs_data() {
    QTest::addColumn<qint64>("origin");
    QTest::addColumn<QList<double>>("tops");

    // Each line starts at rB - 2 as a page coordinate and drops 67.04.
    const double s1 = 406.24, s2 = 474.28, s3 = 542.32, s4 = 610.36;
    // The chosen section is the one left unstruck, and the tops list the rest in section order.
    // Origin 5 lies outside 0 to 3 and strikes all four.
    QTest::newRow("bred by myself") << qint64(0) << QList<double>{s2, s3, s4};
    QTest::newRow("bred by another") << qint64(1) << QList<double>{s1, s3, s4};
    QTest::newRow("imported") << qint64(2) << QList<double>{s1, s2, s4};
    QTest::newRow("held before protection") << qint64(3) << QList<double>{s1, s2, s3};
    QTest::newRow("no origin") << qint64(5) << QList<double>{s1, s2, s3, s4};
}

void TestCertificateLayout::strikeThroughs() {
    QFETCH(qint64, origin);
    QFETCH(QList<double>, tops);
    CertificateRecord record = TestValuesRecord();
    record.originIndex = origin;
    // originIndex is set alongside the flags from SetOriginFlags.
    SetOriginFlags(record, origin);

    const auto lines = diagonalLines(CertificateOps(record));
    QCOMPARE(lines.size(), std::size_t(tops.size()));
    for (qsizetype i = 0; i < tops.size(); ++i) {
        QVERIFY(near(lines[i].x, 215.46));
        // Each top must match in order, and each bottom lies 67.04 lower.
        QVERIFY(near(lines[i].y, tops[i]));
        QVERIFY(near(lines[i].x2, 566.535));
        QVERIFY(near(lines[i].y2, tops[i] + 67.04));
        QCOMPARE(lines[i].state.penSize, 0.8);
    }
}

void TestCertificateLayout::originBoxes_data() {
    QTest::addColumn<qint64>("origin");
    // Origin 5 is added to show that boxes are still drawn when no section is chosen.
    for (qint64 origin : {0, 1, 2, 3, 5}) {
        QTest::addRow("origin %lld", static_cast<long long>(origin)) << origin;
    }
}

void TestCertificateLayout::originBoxes() {
    QFETCH(qint64, origin);
    CertificateRecord record = TestValuesRecord();
    SetOriginFlags(record, origin);
    const Ops ops = CertificateOps(record);
    const QList<double> sections{Section1, Section2, Section3, Section4};
    for (qsizetype i = 0; i < sections.size(); ++i) {
        const double x = L + 10;
        // The box for section i sits at (L + 10, T + section + 8.5). For section 1 that is
        // (69.535, 413.905).
        const double y = T + sections[i] + 8.5;
        QVERIFY(boxExists(ops, x, y));
        // i == origin holds only for origins 0 to 3, so origin 5 leaves all four boxes present but
        // empty.
        QCOMPARE(boxTicked(ops, x, y), i == origin);
    }
}

void TestCertificateLayout::originValuesOnlyForTheChosenSection() {
    CertificateRecord record = TestValuesRecord();
    // Values are filled in for every section, so only the chosen origin decides which ones appear.
    record.breederAddress = QStringLiteral("Breeder Address 1");
    record.dateOfAcquisition = QStringLiteral("01.01.2024");
    record.importCountry = QStringLiteral("Madagascar");
    record.importSource = QStringLiteral("W");
    record.importDate = QStringLiteral("02.02.2023");
    record.importPermitNo = QStringLiteral("E-123");
    record.oldStockSince = QStringLiteral("1995");
    record.oldStockSource = QStringLiteral("C");
    record.oldStockPreviousOwnerAddress = QStringLiteral("Pre-owner Address");
    struct Value {
        QString text;
        double c;
        double r;
        double w; // 0: the source letters, drawn whole
        qint64 origin;
    };
    // Each value's cell and the origin whose section shows it. 'Madagascar', for example, belongs
    // at (225.46, 568.485) with width 300 when the origin is 2.
    const std::vector<Value> values{
        {QStringLiteral("9044"), 155.925, Section1, 100, 0},
        {QStringLiteral("Breeder Address 1"), 155.925, Section2, 335, 1},
        {QStringLiteral("01.01.2024"), 155.925, Section2 + 34.02, 335, 1},
        {QStringLiteral("Madagascar"), 155.925, Section3, 300, 2},
        {QStringLiteral("W"), 467.775, Section3, 0, 2},
        {QStringLiteral("02.02.2023"), 155.925, Section3 + 34.02, 100, 2},
        {QStringLiteral("E-123"), 269.325, Section3 + 34.02, 220, 2},
        {QStringLiteral("1995"), 326.025, Section4, 130, 3},
        {QStringLiteral("C"), 467.775, Section4, 0, 3},
        {QStringLiteral("Pre-owner Address"), 155.925, Section4 + 34.02, 335, 3},
    };
    // Renders the same record once per origin 0 to 3, changing only the flags in between.
    for (qint64 origin = 0; origin < 4; ++origin) {
        SetOriginFlags(record, origin);
        const Ops ops = CertificateOps(record);
        for (const Value& v : values) {
            const auto found = textsAt(ops, L + v.c + 10, T + v.r + 27);
            // A value appears only when its origin matches. For any other origin, nothing at all
            // is drawn at that cell.
            QCOMPARE(found.size(), std::size_t(v.origin == origin ? 1 : 0));
            if (!found.empty()) {
                QCOMPARE(found[0].text, v.text);
                QCOMPARE(found[0].width, v.w);
                // Width 0 goes with shortening off, and any positive width with shortening on.
                QCOMPARE(found[0].shorten, v.w > 0);
                QCOMPARE(found[0].state.fontSize, 14.0);
            }
        }
    }
    // Source letters are drawn whole, without a width.
    SetOriginFlags(record, 2);
    // A source far longer than one letter, drawn with origin 2, which shows Section 3.
    record.importSource = QStringLiteral("Wild caught, documented");
    const auto source = textsAt(CertificateOps(record), L + 467.775 + 10, T + Section3 + 27);
    QCOMPARE(source.size(), std::size_t(1));
    QCOMPARE(source[0].text, record.importSource);
    QCOMPARE(source[0].width, 0.0);
}

void TestCertificateLayout::addressFitting_data() {
    QTest::addColumn<qint64>("origin");
    QTest::addColumn<double>("rowTop");
    QTest::addColumn<QString>("address");
    QTest::addColumn<double>("size");
    QTest::addColumn<double>("raised");
    QTest::addColumn<bool>("shortened");

    const QString fits = QStringLiteral("Hans Müller, Musterstadt");
    const QString wide = textAtLeast(400); // about 400 at size 14
    const QString huge = textAtLeast(800); // too wide even at size 7
    // Both addresses go through the same fitting in 335-wide cells: the breeder in 2A under origin
    // 1, the pre-owner in 4B under origin 3.
    for (const auto& [name, origin, rowTop] :
         {std::tuple{"breeder", qint64(1), Section2},
          std::tuple{"pre-owner", qint64(3), Section4 + 34.02}}) {
        // Three outcomes: fits at 14 with no raise; drawn at 11 and raised 1.5; drawn at 7, raised
        // 3.5 and shortened.
        QTest::addRow("%s fits at 14", name) << origin << rowTop << fits << 14.0 << 0.0 << false;
        QTest::addRow("%s 400 wide", name) << origin << rowTop << wide << 11.0 << 1.5 << false;
        QTest::addRow("%s too wide at 7", name) << origin << rowTop << huge << 7.0 << 3.5 << true;
    }
}

void TestCertificateLayout::addressFitting() {
    QFETCH(qint64, origin);
    QFETCH(double, rowTop);
    QFETCH(QString, address);
    QFETCH(double, size);
    QFETCH(double, raised);
    QFETCH(bool, shortened);

    // textAtLeast guarantees only a minimum width, so these guards prove that the generated text
    // really falls into its case.
    if (size == 11.0) {
        // The text is what the case needs: too wide at 12, fits at 11.
        QVERIFY(widthAt(address, 14) >= 400 && widthAt(address, 14) < 426);
        QVERIFY(widthAt(address, 12) > 335 && widthAt(address, 11) <= 335);
    }
    // For the shortened case, the text must be wider than 335 even at size 7.
    if (shortened) {
        QVERIFY(widthAt(address, 7) > 335);
    }
    CertificateRecord record = TestValuesRecord();
    SetOriginFlags(record, origin);
    record.breederAddress = address;
    // Both fields get the address, and only the one in the chosen section is drawn.
    record.oldStockPreviousOwnerAddress = address;

    // Smaller sizes lift the baseline. For the breeder at 11: x = 225.46 and y = 31.185 + 442.26 +
    // 27 - 1.5 = 498.945.
    const auto found = textsAt(CertificateOps(record), L + 155.925 + 10, T + rowTop + 27 - raised);
    QVERIFY2(found.size() == 1, qPrintable(describe(found)));
    QCOMPARE(found[0].state.fontSize, size);
    QCOMPARE(found[0].width, 335.0);
    QVERIFY(found[0].textWidth <= 335);
    // An ellipsis appears only in the shortened case, and any other case must draw the address
    // unchanged.
    QCOMPARE(found[0].text.endsWith(Ellipsis), shortened);
    if (!shortened) {
        QCOMPARE(found[0].text, address);
    }
}

void TestCertificateLayout::acquiredBy_data() {
    QTest::addColumn<qint64>("origin");
    QTest::addColumn<bool>("byMyself");
    QTest::addColumn<bool>("myselfTicked");
    QTest::addColumn<bool>("preOwnerTicked");
    // Both boxes exist in every case, but ticks appear only under origin 3. oldStockOwnHolding
    // true ticks 'by myself' and false ticks 'by pre-owner'. Under origin 1 neither box is ticked,
    // whatever the flag.
    QTest::newRow("origin 3, by myself") << qint64(3) << true << true << false;
    QTest::newRow("origin 3, by pre-owner") << qint64(3) << false << false << true;
    QTest::newRow("origin 1, flag true") << qint64(1) << true << false << false;
    QTest::newRow("origin 1, flag false") << qint64(1) << false << false << false;
}

void TestCertificateLayout::acquiredBy() {
    QFETCH(qint64, origin);
    QFETCH(bool, byMyself);
    QFETCH(bool, myselfTicked);
    QFETCH(bool, preOwnerTicked);
    CertificateRecord record = TestValuesRecord();
    SetOriginFlags(record, origin);
    record.oldStockOwnHolding = byMyself;
    const Ops ops = CertificateOps(record);
    // Box column L + 160.925 = 220.46, 5 right of the 155.925 separator. The box tops are at
    // 614.525 and 628.525, 14 apart.
    const double x = L + 160.925;
    QVERIFY(boxExists(ops, x, T + Section4 + 5));
    QVERIFY(boxExists(ops, x, T + Section4 + 19));
    QCOMPARE(boxTicked(ops, x, T + Section4 + 5), myselfTicked);
    QCOMPARE(boxTicked(ops, x, T + Section4 + 19), preOwnerTicked);
}

void TestCertificateLayout::placeAndDate_data() {
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("line");
    // Place and date are each trimmed and then joined with ", ".
    QTest::newRow("place and date") << QStringLiteral("Hamburg") << QStringLiteral("05.03.2024")
                                    << QStringLiteral("Hamburg, 05.03.2024");
    QTest::newRow("blanks around") << QStringLiteral("  Hamburg ") << QStringLiteral(" 05.03.2024 ")
                                   << QStringLiteral("Hamburg, 05.03.2024");
    // An empty date still leaves the comma and space: "Hamburg, ".
    QTest::newRow("place only") << QStringLiteral("Hamburg") << QString()
                                << QStringLiteral("Hamburg, ");
    // An empty or blank place suppresses the whole line, date included.
    QTest::newRow("no place") << QString() << QStringLiteral("05.03.2024") << QString();
    QTest::newRow("blank place") << QStringLiteral("   ") << QStringLiteral("05.03.2024")
                                 << QString();
}

void TestCertificateLayout::placeAndDate() {
    QFETCH(QString, place);
    QFETCH(QString, date);
    QFETCH(QString, line);
    CertificateRecord record = TestValuesRecord();
    record.certificatePlace = place;
    record.certificateDate = date;
    const Ops ops = CertificateOps(record);
    const auto found = textsAt(ops, 69.535, 774);
    // When no line is expected, nothing may lie at the spot and the date may appear nowhere in the
    // log.
    if (line.isEmpty()) {
        QVERIFY2(found.empty(), qPrintable(describe(found)));
        QVERIFY(textsNamed(ops, date).empty());
        return;
    }
    QCOMPARE(found.size(), std::size_t(1));
    QCOMPARE(found[0].text, line);
    QCOMPARE(found[0].state.fontSize, 14.0);
    QCOMPARE(found[0].width, 350.0);
}

void TestCertificateLayout::footerRunsUpTheLeftEdge() {
    // Draft is on, so the watermark is present. Its rotate is 0, so the footer must still be the
    // only rotated operation.
    const Ops ops = CertificateOps(TestValuesRecord(), true);
    std::vector<GraphicsOperation> rotated;
    for (const auto& op : ops) {
        if (op.state.rotate != 0.0) {
            rotated.push_back(op);
        }
    }
    QCOMPARE(rotated.size(), std::size_t(1));
    const GraphicsOperation& footer = rotated[0];
    QCOMPARE(footer.kind, Kind::Text);
    // Placed at page (55, 786), left of the frame edge at 59.535, and turned by -1.57 so it reads
    // upward.
    QCOMPARE(footer.x, 55.0);
    QCOMPARE(footer.y, 786.0);
    QCOMPARE(footer.state.rotate, -1.57);
    QCOMPARE(footer.state.fontName, QStringLiteral("Arial"));
    QCOMPARE(footer.state.fontSize, 7.0);
    QCOMPARE(footer.state.drawingColor, Black);
    // The footer must name the fixed program string, the program version and maker::Name.
    for (const QString& part : {QStringLiteral("Tesselo"), ProgramVersion(), maker::Name}) {
        QVERIFY2(footer.text.contains(part), qPrintable(part));
    }
    // A web address only when the build names one.
    QCOMPARE(footer.text.contains(QStringLiteral("://")), !maker::WebAddress.isEmpty());
    // It stays on the page and clear of the frame: read upward from 786, it
    // ends below the top margin.
    QVERIFY(footer.textWidth < 786 - T);
}

void TestCertificateLayout::penAfterStrikeThrough_data() {
    QTest::addColumn<qint64>("origin");
    QTest::addColumn<double>("pen");
    // Origin 0 leaves section 1 unstruck, so the lines after it keep 0.7. Origin 1 strikes section
    // 1 through, and its 0.8 carries on.
    QTest::newRow("section 1 chosen") << qint64(0) << 0.7;
    QTest::newRow("section 1 struck through") << qint64(1) << 0.8;
}

void TestCertificateLayout::penAfterStrikeThrough() {
    QFETCH(qint64, origin);
    QFETCH(double, pen);
    CertificateRecord record = TestValuesRecord();
    SetOriginFlags(record, origin);
    const Ops ops = CertificateOps(record);
    // Row B of section 1 begins 408.24 below the frame top.
    const double rB = Section1 + 34.02;

    // The row B rule, its separators at 155.925 and 269.325, and section 2's inset top all show
    // the carried pen.
    const auto rowBRule = linesBetween(ops, L + 155.925, T + rB, L + W, T + rB);
    QCOMPARE(rowBRule.size(), std::size_t(1));
    QCOMPARE(rowBRule[0].state.penSize, pen);
    for (const double c : {155.925, 269.325}) {
        const auto separator = linesBetween(ops, L + c, T + rB, L + c, T + rB + 34.02);
        QCOMPARE(separator.size(), std::size_t(1));
        QCOMPARE(separator[0].state.penSize, pen);
    }
    const auto nextTop = linesBetween(ops, L + 1, T + Section2, L + W - 2, T + Section2);
    QCOMPARE(nextTop.size(), std::size_t(1));
    QCOMPARE(nextTop[0].state.penSize, pen);
    // The next origin box sets the pen back.
    QVERIFY(boxExists(ops, L + 10, T + Section2 + 8.5));
    // The 2A separator is drawn after section 2's box and is 0.7 in both rows, so the box drawing
    // restores the pen.
    const auto separatorAfterBox =
        linesBetween(ops, L + 155.925, T + Section2, L + 155.925, T + Section2 + 34.02);
    QCOMPARE(separatorAfterBox.size(), std::size_t(1));
    QCOMPARE(separatorAfterBox[0].state.penSize, 0.7);
}

void TestCertificateLayout::operationLogMatchesGolden_data() {
    QTest::addColumn<QString>("name");
    // One row per case, named by the case itself.
    for (const CertificateCase& c : CertificateCases()) {
        QTest::newRow(qPrintable(c.name)) << c.name;
    }
}

// Every operation of every case, against the log kept in tests/data. With
// TESSELO_WRITE_GOLDEN=1 in the environment the logs are written instead
// (only after a change of the layout that is meant).
void TestCertificateLayout::operationLogMatchesGolden() {
    QFETCH(QString, name);
    // The row carries only the name, so the case is looked up again. The first case with that name
    // is used.
    for (const CertificateCase& c : CertificateCases()) {
        if (c.name != name) {
            continue;
        }
        // ProgramVersion is passed into the log, so the golden text depends on it as well.
        const QString drawn = OperationLog(CertificateOps(c.record, c.draft), ProgramVersion());
        const QString file = GoldenLogFile(name);
        // In writing mode the log is saved and the slot returns without comparing, so such a run
        // passes whatever the layout draws.
        if (qEnvironmentVariableIntValue("TESSELO_WRITE_GOLDEN") == 1) {
            QVERIFY(WriteBytes(file, drawn.toUtf8()));
            return;
        }
        const QString golden = QString::fromUtf8(ReadBytes(file));
        // An empty or missing golden file fails instead of comparing equal to an empty log.
        QVERIFY2(!golden.isEmpty(), qPrintable(file));
        // On a mismatch, FirstDifference supplies the message that shows where the two logs part.
        QVERIFY2(drawn == golden, qPrintable(FirstDifference(golden, drawn)));
        return;
    }
    // Reached only when no case carries the row's name.
    QFAIL("no such case");
}

QTEST_MAIN(TestCertificateLayout)
#include "tst_certificatelayout.moc"
