// The page's fonts in a process without a window: the system's font
// configuration is loaded only for a letter the page's faces lack.

#include "PdfReadBack.h"

#include "platform/pdf/PageFonts.h"
#include "platform/pdf/PdfDocument.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fontconfig/fontconfig.h>

using platform::PdfDocument;

namespace {

struct PageFonts {
    QStringList pageFaces;  // the embedded faces of Tesselo Sans
    QStringList otherFaces; // every other embedded face
    QStringList words;
};

PageFonts readBack(const PdfDocument& document) {
    const PdfDocument::Rendered rendered = document.render();
    if (!rendered.error.isEmpty()) {
        qWarning() << rendered.error;
    }
    PageFonts read;
    const auto pdf = loadPdf(rendered.bytes);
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
    platform::Graphics& g = document.graphics();
    g.FontSize = 12;
    g.DrawText(names.mid(0, 4).join(QLatin1Char(' ')), 70, 100);
    g.Bold = true;
    g.DrawText(names.mid(4).join(QLatin1Char(' ')), 70, 200);
    g.Italic = true;
    QVERIFY(g.TextWidth(QStringLiteral("Ελλάδα")) > 0);
    const PageFonts read = readBack(document);

    QCOMPARE(read.words, names);
    QVERIFY(read.otherFaces.isEmpty());
    QCOMPARE(platform::pdftext::systemConfigurationLoads(), 0);
    QVERIFY(!currentConfigurationIsTheSystems());
}

void TestPageFonts::aLetterThePageFacesLackStillPrints() {
    // Tesselo Sans has no snowman and no Georgian; a system font draws them.
    PdfDocument document;
    platform::Graphics& g = document.graphics();
    g.FontSize = 14;
    g.DrawText(QStringLiteral("Winter \u2603 Frost"), 70, 100);
    g.DrawText(QStringLiteral("Tbilisi \u10D7\u10D1\u10D8\u10DA\u10D8\u10E1\u10D8"), 70, 200);
    const PageFonts read = readBack(document);

    QCOMPARE(read.words,
             QStringList({QStringLiteral("Winter"), QStringLiteral("\u2603"),
                          QStringLiteral("Frost"), QStringLiteral("Tbilisi"),
                          QStringLiteral("\u10D7\u10D1\u10D8\u10DA\u10D8\u10E1\u10D8")}));
    QCOMPARE(read.pageFaces, QStringList({QStringLiteral("TesseloSans")}));
    QVERIFY(!read.otherFaces.isEmpty());
    QCOMPARE(platform::pdftext::systemConfigurationLoads(), 1);

    // Loaded once per process, however many pages need it.
    PdfDocument again;
    again.graphics().DrawText(QStringLiteral("\u2603"), 70, 100);
    QCOMPARE(readBack(again).words, QStringList({QStringLiteral("\u2603")}));
    QCOMPARE(platform::pdftext::systemConfigurationLoads(), 1);
}

QTEST_GUILESS_MAIN(TestPageFonts)
#include "tst_pagefonts.moc"
