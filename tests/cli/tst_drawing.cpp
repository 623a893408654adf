#include "CliFixture.h"
#include "CliTest.h"
#include "app/Version.h"

#include "TestSupport.h"
#include "cli/CertificateBatch.h"
#include "pdf/Certificate.h"
#include "record/TemplateFiles.h"
#include "ui/MainWindow.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Case {
    const char* name;
    QByteArray json;
};

// Run one after another through one batch, so that whatever one template
// left behind would show in the next one's certificate. The origin out of
// range follows an import: a template that sets no origin must still get the
// cleared form's origin row, as in a freshly opened window.
// The cases where the form changes what a template holds: names and texts
// longer than their fields, address lines that hold line ends or are longer
// than 40 characters, characters a text area changes, lower-case source
// letters, counts, marking rows and origins out of range.
std::vector<Case> Cases() {
    const QString longLine =
        QStringLiteral("Am langen Graben 1234, Hinterhaus, dritter Stock links");
    const CertificateRecord otherBreeder = OriginRecord(Origin::OtherBreeder);
    const CertificateRecord import = OriginRecord(Origin::Import);
    const CertificateRecord oldStock = OriginRecord(Origin::OldStockPreviousOwner);

    return {
        {"test values", TemplateJson(TestValuesRecord())},
        {"other breeder, padded texts",
         TemplateJson(otherBreeder, {{"OwnerNewName", "  Anna Beispiel  "},
                                     {"OwnerNewAddress_1", "   Hauptstr. 5 "},
                                     {"Species", " Python regius  "},
                                     {"ForeignBredAddress", "  Zuchtweg 3, 33602 Bielefeld  "},
                                     {"MarkingMethodIndex", "2"},
                                     {"MarkingIndividualNo", "  TR-0042 "},
                                     {"Remark", "  padded remark  "},
                                     {"Place", " Bielefeld "}})},
        {"import, lower-case source, long address lines, counts out of range",
         TemplateJson(import, {{"ImportSource", "c"},
                               {"OwnerNewAddress_2", longLine},
                               {"OwnerPreviousAddress_1", longLine + longLine},
                               {"QuantityMales", "150"},
                               {"QuantityFemales", "-3"},
                               {"MarkingMethodIndex", "7"}})},
        // An origin outside 0..3 refuses the template in both; its digits read alike.
        {"origin as digits", TemplateJson(TestValuesRecord(), {{"AnimalOrigin", "3"}})},
        {"old stock from a pre-owner, lower-case source",
         TemplateJson(oldStock, {{"OldStockSource", "w"}, {"ParentMarkingNotPossible", "TRUE"}})},
        {"names outside ASCII", TemplateJson(RecordFor(QStringLiteral("Dvořák/Łódź GbR"),
                                                       QStringLiteral("Ελληνικά testudo")))},
        {"only a marking index", QByteArray(R"({"MarkingMethodIndex": "0"})")},
        {"60-character names",
         TemplateJson(TestValuesRecord(),
                      {{"OwnerNewName", QString(60, QLatin1Char('N'))},
                       {"OwnerPreviousName",
                        QString(39, QLatin1Char('P')) + QStringLiteral("\U0001F98E and more")}})},
        {"five-line address",
         TemplateJson(TestValuesRecord(), {{"OwnerNewAddress_1", "Hof 1\nHaus 2"},
                                           {"OwnerNewAddress_2", "Weg 3"},
                                           {"OwnerNewAddress_3", "12345 Ort\r\nLand"},
                                           {"OwnerPreviousAddress_2", "a\rb\rc\rd\re"}})},
        {"characters a text area changes",
         TemplateJson(TestValuesRecord(),
                      {{"OwnerNewAddress_1", QStringLiteral("Am\u00A0Weg\u20282")},
                       {"OwnerPreviousAddress_1", QStringLiteral("\u2029Hof\t 4 ")}})},
        {"lower-case source letter after an import", TemplateJson(import, {{"ImportSource", "r"}})},
        {"bred by another person", TemplateJson(TestValuesRecord(), {{"AnimalOrigin", 1}})},
        {"texts longer than their fields",
         TemplateJson(TestValuesRecord(), {{"Age", QString(120, QLatin1Char('a'))},
                                           {"Place", QString(130, QLatin1Char('p'))},
                                           {"Remark", QString(300, QLatin1Char('r'))},
                                           {"StockBookNo", QString(101, QLatin1Char('s'))}})},
    };
}

} // namespace

void CliTest::drawingEqualsWindow_data() {
    QTest::addColumn<bool>("draft");
    QTest::newRow("final certificates") << false;
    QTest::newRow("draft previews") << true;
}

void CliTest::drawingEqualsWindow() {
    QFETCH(bool, draft);
    TempHome home;
    LogCapture log;
    QTemporaryDir work;
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    CertificateBatch batch(work.path(), draft, outStream, errStream);

    for (const Case& c : Cases()) {
        const QString file = WriteTemplate(work.path(), QStringLiteral("case.tslx"), c.json);
        const TemplateCertificate tool = batch.Draw(file);
        QVERIFY2(tool.read.status == TemplateStatus::Done, c.name);

        // A window of its own, as a keeper opens it, loads the template and
        // presses "Create PDF".
        app::Settings settings;
        MainWindow window(settings);
        const TemplateLoadResult read = ReadTemplateFile(file);
        window.LoadFields(read.record);
        const CertificateRecord record = window.RecordFromControls();
        const platform::PdfDocument expected =
            pdf::CertificateDocument(record, draft, ProgramVersion());

        QVERIFY2(tool.record == record, c.name);
        const QString difference = FirstDifference(tool.document, expected);
        QVERIFY2(difference.isEmpty(),
                 qPrintable(QStringLiteral("%1: %2").arg(c.name, difference)));
        QVERIFY(!expected.Drawing().Operations().empty());
    }
    QCOMPARE(out, QString());
    QCOMPARE(err, QString());
}
