// The page's fonts in a process without a window: the system's font
// configuration is loaded only for a letter the page's faces lack.

#include "PdfReadBack.h"

#include "platform/pdf/PageFonts.h"
#include "platform/pdf/PangoText.h"
#include "platform/pdf/PdfDocument.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fontconfig/fontconfig.h>

#include <thread>

using platform::PdfDocument;

namespace {

struct PageFonts {
    QStringList pageFaces;  // the embedded faces of Tesselo Sans
    QStringList otherFaces; // every other embedded face
    QStringList words;
};

PageFonts readBack(const PdfDocument& document) {
    const Result<QByteArray> rendered = document.Render();
    if (!rendered.Done()) {
        qWarning() << rendered.Reason();
    }
    PageFonts read;
    const auto pdf = loadPdf(rendered.Value());
    if (!pdf) {
        return read;
    }
    for (const Poppler::FontInfo& font : pdf->fonts()) {
        const QString face = font.name().section(QLatin1Char('+'), 1);
        (face.startsWith(QLatin1String("TesseloSans")) ? read.pageFaces : read.otherFaces) << face;
    }
    for (const PdfWord& word : wordsOf(*pdf->page(0))) {
        read.words << word.text;
    }
    return read;
}

// The configuration fontconfig hands to anyone who asks without naming one.
// Asking loads the system's configuration when there is none yet.
bool currentConfigurationIsTheSystems() {
    FcConfig* current = FcConfigReference(nullptr);
    FcStrList* files = FcConfigGetConfigFiles(current);
    const bool fromFiles = FcStrListNext(files) != nullptr;
    FcStrListDone(files);
    const FcFontSet* system = FcConfigGetFonts(current, FcSetSystem);
    const bool systemFonts = system != nullptr && system->nfont > 0;
    FcConfigDestroy(current);
    return fromFiles || systemFonts;
}

} // namespace

class TestPageFonts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // In this order: the first page must be the first thing the process draws.
    void namesOfTheRegionNeverLoadTheSystemConfiguration();
    void aLetterThePageFacesLackStillPrints();
    void aTextIsLaidOutOncePerThread();

private:
    QTemporaryDir m_cache;
};

void TestPageFonts::initTestCase() {
    QVERIFY(m_cache.isValid());
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_cache.path()));
}

void TestPageFonts::namesOfTheRegionNeverLoadTheSystemConfiguration() {
    const QStringList names{QStringLiteral("Jiří"),       QStringLiteral("Dvořák"),
                            QStringLiteral("Αικατερίνη"), QStringLiteral("Παπαδοπούλου"),
                            QStringLiteral("Łódź"),       QStringLiteral("Müller-Lüdenscheidt"),
                            QStringLiteral("Ærøskøbing"), QStringLiteral("Saint-Étienne")};
    PdfDocument document;
    platform::Graphics& g = document.Drawing();
    g.fontSize = 12;
    g.DrawText(names.mid(0, 4).join(QLatin1Char(' ')), 70, 100);
    g.bold = true;
    g.DrawText(names.mid(4).join(QLatin1Char(' ')), 70, 200);
    g.italic = true;
    QVERIFY(g.TextWidth(QStringLiteral("Ελλάδα")) > 0);
    const PageFonts read = readBack(document);

    QCOMPARE(read.words, names);
    QVERIFY(read.otherFaces.isEmpty());
    QCOMPARE(platform::pdftext::SystemConfigurationLoads(), 0);
    QVERIFY(!currentConfigurationIsTheSystems());
}

void TestPageFonts::aLetterThePageFacesLackStillPrints() {
    // Tesselo Sans has no snowman and no Georgian; a system font draws them.
    PdfDocument document;
    platform::Graphics& g = document.Drawing();
    g.fontSize = 14;
    g.DrawText(QStringLiteral("Winter \u2603 Frost"), 70, 100);
    g.DrawText(QStringLiteral("Tbilisi \u10D7\u10D1\u10D8\u10DA\u10D8\u10E1\u10D8"), 70, 200);
    const PageFonts read = readBack(document);

    QCOMPARE(read.words,
             QStringList({QStringLiteral("Winter"), QStringLiteral("\u2603"),
                          QStringLiteral("Frost"), QStringLiteral("Tbilisi"),
                          QStringLiteral("\u10D7\u10D1\u10D8\u10DA\u10D8\u10E1\u10D8")}));
    QCOMPARE(read.pageFaces, QStringList({QStringLiteral("TesseloSans")}));
    QVERIFY(!read.otherFaces.isEmpty());
    QCOMPARE(platform::pdftext::SystemConfigurationLoads(), 1);

    // Loaded once per process, however many pages need it.
    PdfDocument again;
    again.Drawing().DrawText(QStringLiteral("\u2603"), 70, 100);
    QCOMPARE(readBack(again).words, QStringList({QStringLiteral("\u2603")}));
    QCOMPARE(platform::pdftext::SystemConfigurationLoads(), 1);
}

namespace {
// The layout a page draws for its only text.
PangoLayout* layoutOfText(const PdfDocument& document) {
    for (const platform::GraphicsOperation& op : document.Drawing().Operations()) {
        if (op.kind == platform::GraphicsOperation::Kind::Text) {
            return document.Drawing().ShapedForPage(op)->Layout();
        }
    }
    return nullptr;
}

PdfDocument pageWith(const QString& text, double size, double width = 0.0) {
    PdfDocument document;
    document.Drawing().fontSize = size;
    document.Drawing().DrawText(text, 70, 100, width, width > 0.0);
    return document;
}
} // namespace

void TestPageFonts::aTextIsLaidOutOncePerThread() {
    const QString caption = QStringLiteral("Scientific Name");
    const PdfDocument first = pageWith(caption, 6);
    const PdfDocument second = pageWith(caption, 6);
    const PdfDocument larger = pageWith(caption, 7);
    QVERIFY(layoutOfText(first) != nullptr);
    QCOMPARE(layoutOfText(second), layoutOfText(first));
    QVERIFY(layoutOfText(larger) != layoutOfText(first));
    QCOMPARE(pango_layout_get_text(layoutOfText(larger)), "Scientific Name");

    // Another thread lays it out in its own font map.
    PangoLayout* elsewhere = nullptr;
    double widthElsewhere = 0.0;
    QStringList wordsElsewhere;
    std::thread([&] {
        const PdfDocument page = pageWith(caption, 6);
        elsewhere = layoutOfText(page);
        widthElsewhere = page.Drawing().Operations().front().textWidth;
        wordsElsewhere = readBack(page).words;
    }).join();
    QVERIFY(elsewhere != nullptr && elsewhere != layoutOfText(first));
    QCOMPARE(widthElsewhere, first.Drawing().Operations().front().textWidth);
    QCOMPARE(wordsElsewhere, QStringList({QStringLiteral("Scientific"), QStringLiteral("Name")}));

    // A long text is shortened the same each time.
    const QString longText = QString(QStringLiteral("Salamandra ")).repeated(40);
    const PdfDocument longFirst = pageWith(longText, 12, 300);
    const PdfDocument longSecond = pageWith(longText, 12, 300);
    const platform::GraphicsOperation& shortened = longSecond.Drawing().Operations().front();
    QCOMPARE(shortened.text, longFirst.Drawing().Operations().front().text);
    QVERIFY(shortened.text.endsWith(QChar(0x2026)) && shortened.textWidth <= 300);
    QVERIFY(shortened.textWidth > 280);

    // Pages that share layouts still show their texts.
    QCOMPARE(readBack(second).words,
             QStringList({QStringLiteral("Scientific"), QStringLiteral("Name")}));
    QCOMPARE(readBack(first).words,
             QStringList({QStringLiteral("Scientific"), QStringLiteral("Name")}));
}

QTEST_GUILESS_MAIN(TestPageFonts)
#include "tst_pagefonts.moc"
