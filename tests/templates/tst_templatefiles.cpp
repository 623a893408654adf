// Template files kept under tests/data: files this program wrote, files
// edited by hand and files that are no template.
#include "TestFiles.h"
#include "TestRecords.h"
#include "TestSupport.h"
#include "record/TemplateFiles.h"

#include <QDir>
#include <QFile>
#include <QTest>

// Lets CertificateRecord serve as a column type in the data tables below.
Q_DECLARE_METATYPE(CertificateRecord)

namespace {

// TESSELO_DATA_DIR is a string literal, joined to the folder name at compile time.
QString DataFile(const QString& name) {
    return QStringLiteral(TESSELO_DATA_DIR "/templates/") + name;
}

// Differs from the test values by a new owner's name outside ASCII, an empty second address line,
// and import particulars with origin row 2, its flags and a transponder marking.
CertificateRecord ImportRecord() {
    CertificateRecord r = TestValuesRecord();
    r.newOwner.name = QStringLiteral("Dvořák Łódź");
    r.newOwner.line2 = QString();
    r.originIndex = 2;
    SetOriginFlags(r, 2);
    r.importCountry = QStringLiteral("Ghana");
    r.importDate = QStringLiteral("1.4.2022");
    r.importPermitNo = QStringLiteral("DE-E-2022-0815");
    r.importSource = QStringLiteral("W");
    r.markingMethodIndex = 2;
    r.markingMethodText = QStringLiteral("Transponder");
    r.markingIndividualNo = QStringLiteral("941000012345678");
    return r;
}

// Old stock from a previous owner with no animals of unknown sex, so a count of zero is written
// and read back too.
CertificateRecord OldStockRecord() {
    CertificateRecord r = TestValuesRecord();
    r.originIndex = 3;
    SetOriginFlags(r, 3);
    r.oldStockSince = QStringLiteral("1979");
    r.oldStockSource = QStringLiteral("C");
    r.oldStockOwnHolding = false;
    r.oldStockPreviousOwnerAddress = QStringLiteral("Erich Alt, Am Teich 2, Kassel");
    r.unknownSex = 0;
    return r;
}

// The version that wrote the files below.
const QString WrittenBy = QStringLiteral("1.00.00");

} // namespace

// Pins the template format to three groups of files under tests/data/templates: written, readable
// and unreadable.
class TestTemplateFiles : public QObject {
    Q_OBJECT
private slots:

    // The writer's output is pinned by files it wrote: a change of the format
    // shows here, and reading each file writes it again byte for byte.
    void writtenFiles_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<CertificateRecord>("record");
        QTest::newRow("bred by myself") << "written/own-breeding.tslx" << TestValuesRecord();
        QTest::newRow("imported, names outside ASCII") << "written/import.tslx" << ImportRecord();
        QTest::newRow("old stock from a previous owner")
            << "written/old-stock.tslx" << OldStockRecord();
    }

    void writtenFiles() {
        QFETCH(QString, file);
        QFETCH(CertificateRecord, record);
        // An empty result means the file is missing or unreadable; the message names the file.
        const QByteArray stored = ReadBytes(DataFile(file));
        QVERIFY2(!stored.isEmpty(), qPrintable(file));
        // Compared after UTF-8 encoding, so the text and the encoding of names outside ASCII must
        // both match.
        QCOMPARE(TemplateText(record, WrittenBy).toUtf8(), stored);

        // Reading the file and writing it again must give the same bytes. The new owner, the
        // origin row and the unknown-sex count are also compared with the record itself.
        const TemplateLoadResult read = ReadTemplateFile(DataFile(file));
        QCOMPARE(read.outcome.status, TemplateStatus::Done);
        QCOMPARE(TemplateText(read.record, WrittenBy).toUtf8(), stored);
        QCOMPARE(read.record.newOwner, record.newOwner);
        QCOMPARE(read.record.originIndex, record.originIndex);
        QCOMPARE(read.record.unknownSex, record.unknownSex);
    }

    // The counts are compared as text and the marking and origin rows as qint64. The source is
    // compared as stored, letter case included.
    void readableFiles_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("counts"); // males, females, unknown
        QTest::addColumn<qint64>("marking");
        QTest::addColumn<qint64>("origin");
        QTest::addColumn<QString>("source"); // of the record's origin
        QTest::addColumn<bool>("parentsNotPossible");
        QTest::addColumn<bool>("ownOldStock");
        // A file holding only a marking index reads as counts of 0, origin 0 and no source, with
        // both boxes ticked.
        QTest::newRow("only a marking index")
            << "readable/only-marking-index.tslx"
            << "" << QStringList{"0", "0", "0"} << qint64(0) << qint64(0) << "" << true << true;
        // Spaces around the name are kept. The counts are 4 and 99, the origin is old stock with
        // source w, and the parents' box is unticked.
        QTest::newRow("edited by hand")
            << "readable/hand-edited.tslx" << QStringLiteral("  Dvořák Łódź  ")
            << QStringList{"4", "99", "0"} << qint64(0) << qint64(3) << "w" << false << true;
        // Origin 2 with import source c, and a name outside ASCII stored as UTF-8.
        QTest::newRow("imported, UTF-8 as such")
            << "readable/import-utf8.tslx" << QStringLiteral("Ελληνικά Müller")
            << QStringList{"0", "0", "0"} << qint64(0) << qint64(2) << "c" << true << true;
    }

    void readableFiles() {
        QFETCH(QString, file);
        QFETCH(QString, name);
        QFETCH(QStringList, counts);
        QFETCH(qint64, marking);
        QFETCH(qint64, origin);
        QFETCH(QString, source);
        QFETCH(bool, parentsNotPossible);
        QFETCH(bool, ownOldStock);
        const TemplateLoadResult read = ReadTemplateFile(DataFile(file));
        QCOMPARE(read.outcome.status, TemplateStatus::Done);
        const CertificateRecord& r = read.record;
        QCOMPARE(r.newOwner.name.Text(), name);
        // The extra parentheses keep the commas of the braced list from splitting the macro's
        // arguments.
        QCOMPARE((QStringList{QString::number(r.males), QString::number(r.females),
                              QString::number(r.unknownSex)}),
                 counts);
        QCOMPARE(r.markingMethodIndex, marking);
        QCOMPARE(r.originIndex, origin);
        // The flags must follow the index: origin 2 sets only the import flag, and origin 3 only
        // the old-stock flag.
        QCOMPARE(r.originImport, origin == 2);
        QCOMPARE(r.originOldStock, origin == 3);
        // For origin 3 the source comes from old stock, otherwise from the import. For origin 0
        // that is the empty import source.
        QCOMPARE(origin == 3 ? r.oldStockSource : r.importSource, source);
        QCOMPARE(r.parentMarkingNotPossible, parentsNotPossible);
        QCOMPARE(r.oldStockOwnHolding, ownOldStock);
    }

    // Every file under unreadable/ is refused with a reason, never half read.
    void unreadableFiles_data() {
        QTest::addColumn<QString>("file");
        // Rows come from whatever .tslx files the folder holds. At least five are required, so an
        // emptied or moved folder fails instead of passing with no rows.
        const QDir folder(DataFile(QStringLiteral("unreadable")));
        const QStringList files = folder.entryList({QStringLiteral("*.tslx")}, QDir::Files);
        QVERIFY(files.size() >= 5);
        for (const QString& name : files) {
            // Each row is named after its file and carries its full path.
            QTest::newRow(qPrintable(name)) << folder.filePath(name);
        }
    }

    void unreadableFiles() {
        QFETCH(QString, file);
        // The capture starts before reading, so the log line of the failure is caught.
        LogCapture log;
        const TemplateLoadResult read = ReadTemplateFile(file);
        QCOMPARE(read.outcome.status, TemplateStatus::Failed);
        // The debug log names the file as well.
        QCOMPARE(log.lines().size(), 1);
        QVERIFY(log.lines().constFirst().contains(file));
        QCOMPARE(read.outcome.file, file);
        QVERIFY(!read.outcome.failure.reason.isEmpty());
        // The record equals a default one, so nothing read before the failure survives.
        QCOMPARE(read.record, CertificateRecord{});
    }
};

// Runs without a GUI application, since this test only reads and writes files.
QTEST_GUILESS_MAIN(TestTemplateFiles)
#include "tst_templatefiles.moc"
