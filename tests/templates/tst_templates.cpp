/*
 * Tests the template format end to end: TemplateWriteFormA turns a CertificateRecord into a JSON
 * template, and ReadTemplateFile and TemplateLoadFormA turn one back into a record or into a
 * refusal with a readable reason. init makes a fresh TempHome before each test function and data
 * row, and cleanup drops it, so no file outlives its test. ScriptedDialogs takes queued answers
 * and records every save, open and confirm request, which the tests then inspect. FixedClock fixes
 * the date used in suggested names. The helpers read raw files as ordered JSON, so both the keys
 * and their order on disk can be checked.
 */
#include "BadFiles.h"
#include "TestFiles.h"
#include "TestRecords.h"
#include "TestSupport.h"

#include "app/Translations.h"
#include "record/TemplateFiles.h"
#include "ui/TemplateDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <nlohmann/json.hpp>

using json = nlohmann::ordered_json;

namespace {

// Keys that open every written template, in file order. keysOf keeps insertion order, so the
// comparisons against this list check order as well as content. Spellings such as "QuantityUnkown"
// are the keys as the file holds them and must stay exactly so.
const QStringList CommonHead{"ProgrammVersion",
                             "FormType",
                             "FormVersion",
                             "FileVersion",
                             "OwnerNewName",
                             "OwnerNewAddress_1",
                             "OwnerNewAddress_2",
                             "OwnerNewAddress_3",
                             "OwnerNewAddress_4",
                             "OwnerPreviousName",
                             "OwnerPreviousAddress_1",
                             "OwnerPreviousAddress_2",
                             "OwnerPreviousAddress_3",
                             "OwnerPreviousAddress_4",
                             "Species",
                             "CommonName",
                             "QuantityMales",
                             "QuantityFemales",
                             "QuantityUnkown",
                             "Size",
                             "Weight",
                             "CertificateNo",
                             "Age",
                             "StockBookNo",
                             "MarkingMethodIndex",
                             "MarkingMethodText",
                             "MarkingIndividualNo",
                             "SpecificCharacteristics",
                             "AnimalOrigin"};
// Keys that close every written template, after the block of the record's origin.
const QStringList CommonTail{"Remark", "Place", "Date"};
// Indexed by origin 0 to 3. A written file holds only its own origin's block, so origin 2 gives
// exactly CommonHead + OriginKeys[2] + CommonTail and none of the other three blocks.
const QStringList OriginKeys[4]{
    {"ParentMaleStockbookNo", "ParentFemaleStockbookNo", "ParentMaleMarking", "ParentFemaleMarking",
     "ParentMarkingNotPossible"},
    {"ForeignBredAddress", "ForeignBredDatOfPurchase"},
    {"ImportCountry", "ImportDate", "ImportNo", "ImportSource"},
    {"OldStockSource", "OldStockSince", "OldStockOwnStook", "OldStockForeigAddress"},
};

// Builds a NameAndAddress from a name and four lines so a test can set a whole owner in one
// expression.
NameAndAddress address(const QString& name, const QString& line1, const QString& line2,
                       const QString& line3, const QString& line4) {
    NameAndAddress a;
    a.name = name;
    a.line1 = line1;
    a.line2 = line2;
    a.line3 = line3;
    a.line4 = line4;
    return a;
}

// Gives a null json when ReadBytes returns no bytes instead of handing an empty string to
// json::parse. Malformed content still throws from the parse.
json readJson(const QString& path) {
    const QByteArray bytes = ReadBytes(path);
    return bytes.isEmpty() ? json() : json::parse(bytes.toStdString());
}

// Collects the top-level keys in the order the ordered_json object keeps them, which is their
// order in the file.
QStringList keysOf(const json& object) {
    QStringList keys;
    for (const auto& item : object.items()) {
        keys << QString::fromStdString(item.key());
    }
    return keys;
}

// Writes the bytes unchanged, with no encoding or trailing newline added, so tests can hand the
// reader exact byte sequences. It returns the path even when the open fails, so calls can be
// chained straight into ReadTemplateFile.
QString writeText(const QString& path, const QByteArray& content) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(content);
    }
    return path;
}

// Passes an explicit path, so no save dialog is asked. TemplateWriteFormA can change the folder it
// is given (saveThroughDialog checks this), so a local variable is passed rather than a temporary.
TemplateOutcome writeDirect(const CertificateRecord& record, const QString& path) {
    QString folder = QStringLiteral("/unused");
    return TemplateWriteFormA(record, folder, path);
}

} // namespace

// Qt Test case: each private slot is a test function, and a slot ending in _data supplies the rows
// for the slot of the same name.
class TestTemplates : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and each data row. The new TempHome keeps files, Desktop and
    // Documents apart between rows.
    void init() { m_home = std::make_unique<TempHome>(); }
    void cleanup() { m_home.reset(); }

    // One row for each origin index, 0 to 3, so every origin block is written and read once.
    void roundTripPerOrigin_data() {
        QTest::addColumn<int>("origin");
        for (int origin = 0; origin < 4; ++origin) {
            QTest::addRow("origin %d", origin) << origin;
        }
    }

    // Writes a filled record for the origin, checks the exact key list and order on disk, then
    // reads the file back and compares the whole record with what the file can carry.
    void roundTripPerOrigin() {
        QFETCH(int, origin);
        const CertificateRecord written = FilledRecord(origin);
        const QString path = m_home->file(QStringLiteral("t.tslx"));
        QCOMPARE(writeDirect(written, path).status, TemplateStatus::Done);
        QCOMPARE(keysOf(readJson(path)), CommonHead + OriginKeys[origin] + CommonTail);

        // What comes back: every field the file holds; the other origins'
        // particulars as a missing key gives them.
        CertificateRecord expected = written;
        // The test expects these two fields to come back empty after a write and a read.
        expected.documentNumber.clear();
        expected.quantityText.clear();
        // For every origin but the written one the matching fields come back empty. The two flags
        // parentMarkingNotPossible and oldStockOwnHolding come back true when their key is absent,
        // as origin 1 shows for both.
        if (origin != 0) {
            expected.parentMaleStockbookNo.clear();
            expected.parentFemaleStockbookNo.clear();
            expected.parentMaleMarking.clear();
            expected.parentFemaleMarking.clear();
            expected.parentMarkingNotPossible = true;
        }
        if (origin != 1) {
            expected.breederAddress.clear();
            expected.dateOfAcquisition.clear();
        }
        if (origin != 2) {
            expected.importCountry.clear();
            expected.importDate.clear();
            expected.importPermitNo.clear();
            expected.importSource.clear();
        }
        if (origin != 3) {
            expected.oldStockPreviousOwnerAddress.clear();
            expected.oldStockSince.clear();
            expected.oldStockSource.clear();
            expected.oldStockOwnHolding = true;
        }
        // The record is compared whole with ==, so any field the reader fills differently fails
        // the row.
        const TemplateLoadResult read = ReadTemplateFile(path);
        QCOMPARE(read.outcome.status, TemplateStatus::Done);
        QVERIFY(read.record == expected);
    }

    void addressLinesAreTestedEachOnTheirOwn() {
        CertificateRecord r;
        r.newOwner = address("New", "First line", "   ", "Third line", "");
        const QString path = m_home->file(QStringLiteral("t.tslx"));
        QCOMPARE(writeDirect(r, path).status, TemplateStatus::Done);
        const QStringList keys = keysOf(readJson(path));
        QVERIFY(keys.contains("OwnerNewAddress_1"));
        QVERIFY(!keys.contains("OwnerNewAddress_2"));
        QVERIFY(keys.contains("OwnerNewAddress_3"));
        QVERIFY(!keys.contains("OwnerNewAddress_4"));
        QVERIFY(!keys.contains("OwnerPreviousAddress_1"));
        QVERIFY(keys.contains("OwnerPreviousName"));

        // A line whose key is absent reads back as empty, and the lines around it keep their
        // places.
        const CertificateRecord back = ReadTemplateFile(path).record;
        QCOMPARE(QString(back.newOwner.line1), QStringLiteral("First line"));
        QVERIFY(QString(back.newOwner.line2).isEmpty());
        QCOMPARE(QString(back.newOwner.line3), QStringLiteral("Third line"));
    }

    // Checks value forms on disk. Text is trimmed, counts and the marking index are digit strings,
    // AnimalOrigin is a JSON number, the flag is a capitalised word, and the four header values
    // are fixed strings. The file ends with "}\n".
    void valuesAreTrimmedAndTyped() {
        CertificateRecord r = FilledRecord(3);
        r.species = "  Pogona vitticeps \t";
        r.newOwner.name = " Dvořák ";
        r.males = 12;
        const QString path = m_home->file(QStringLiteral("t.tslx"));
        QCOMPARE(writeDirect(r, path).status, TemplateStatus::Done);

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The written text ends with a newline after the closing brace.
        QVERIFY(bytes.endsWith("}\n"));
        const json object = json::parse(bytes.toStdString());
        // "  Pogona vitticeps \t" is written as "Pogona vitticeps": spaces and the tab at both
        // ends are removed, inner spaces stay.
        QVERIFY(object["Species"] == json("Pogona vitticeps"));
        QVERIFY(object["OwnerNewName"] == json("Dvořák"));
        // The count 12 is written as the string "12", not as the number 12.
        QVERIFY(object["QuantityMales"] == json("12"));
        QVERIFY(object["MarkingMethodIndex"] == json("2"));
        QVERIFY(object["AnimalOrigin"] == json(3));
        // FilledRecord(3) gives an own holding flag of false, which is written as the word
        // "False".
        QVERIFY(object["OldStockOwnStook"] == json("False"));
        QVERIFY(object["ProgrammVersion"] == json("1.00.00"));
        QVERIFY(object["FormType"] == json("A-01"));
        QVERIFY(object["FormVersion"] == json("1.0.0"));
        QVERIFY(object["FileVersion"] == json("1.0.1"));
        // The digit string "12" reads back as the number 12.
        QCOMPARE(ReadTemplateFile(path).record.males, 12);
    }

    // Only "true" as a string in any letter case, or JSON true, reads as true. "yes", "1", " true"
    // with a leading space and "" all read as false, and none of them stops the file from loading.
    void booleanWords_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("expected");
        QTest::newRow("True") << QByteArray("\"True\"") << true;
        QTest::newRow("true") << QByteArray("\"true\"") << true;
        QTest::newRow("TRUE") << QByteArray("\"TRUE\"") << true;
        QTest::newRow("JSON true") << QByteArray("true") << true;
        QTest::newRow("False") << QByteArray("\"False\"") << false;
        QTest::newRow("JSON false") << QByteArray("false") << false;
        QTest::newRow("yes") << QByteArray("\"yes\"") << false;
        QTest::newRow("1") << QByteArray("\"1\"") << false;
        QTest::newRow("padded") << QByteArray("\" true\"") << false;
        QTest::newRow("empty") << QByteArray("\"\"") << false;
    }

    void booleanWords() {
        QFETCH(QByteArray, value);
        QFETCH(bool, expected);
        // The same value goes into both flags, so one row checks that both keys follow the same
        // rule.
        const QString path = writeText(m_home->file("b.tslx"),
                                       R"({"AnimalOrigin": 3, "OldStockOwnStook": )" + value +
                                           R"(, "ParentMarkingNotPossible": )" + value + "}");
        const TemplateLoadResult read = ReadTemplateFile(path);
        QCOMPARE(read.outcome.status, TemplateStatus::Done);
        QCOMPARE(read.record.oldStockOwnHolding, expected);
        QCOMPARE(read.record.parentMarkingNotPossible, expected);
    }

    // A file holding only MarkingMethodIndex "0" loads as a default CertificateRecord, except that
    // importSource and oldStockSource come back empty and oldStockOwnHolding true. A default
    // record therefore differs from what a read of missing keys gives. With no AnimalOrigin the
    // record reads as own breeding.
    void fileWithOnlyTheMarkingIndex() {
        const QString path = writeText(m_home->file("m.tslx"), R"({"MarkingMethodIndex": "0"})");
        const TemplateLoadResult read = ReadTemplateFile(path);
        QCOMPARE(read.outcome.status, TemplateStatus::Done);
        CertificateRecord expected;
        expected.importSource.clear();
        expected.oldStockSource.clear();
        expected.oldStockOwnHolding = true;
        QVERIFY(read.record == expected);
        QVERIFY(read.record.originOwnBreeding);
    }

    // The four header keys are never checked. A number, an unknown form type and an array in them
    // give the same record as a file without them. AnimalOrigin 2 sets originImport.
    void headerKeysAreNeverExamined() {
        const QByteArray body = R"("Species": "Anolis", "AnimalOrigin": 2})";
        const auto a = ReadTemplateFile(writeText(m_home->file("a.tslx"), "{" + body));
        const auto b = ReadTemplateFile(writeText(
            m_home->file("b.tslx"),
            R"({"ProgrammVersion": 5, "FormType": "B-99", "FormVersion": "x", "FileVersion": [], )" +
                body));
        QCOMPARE(a.outcome.status, TemplateStatus::Done);
        QCOMPARE(b.outcome.status, TemplateStatus::Done);
        QVERIFY(a.record == b.record);
        QVERIFY(a.record.originImport);
    }

    // A hand-edited file may hold JSON numbers or digit strings. Counts are clamped to 0..99, so
    // "-3" gives 0 and "150" gives 99. A marking index outside 0..3 gives 0, and "1" as an origin
    // gives 1.
    void handEditedNumbers_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<qint64>("males");
        QTest::addColumn<qint64>("females");
        QTest::addColumn<qint64>("markingIndex");
        QTest::addColumn<qint64>("origin");
        QTest::newRow("numbers instead of digit strings")
            << QByteArray(R"({"QuantityMales": 4, "QuantityFemales": 5, "MarkingMethodIndex": 3})")
            << qint64(4) << qint64(5) << qint64(3) << qint64(0);
        QTest::newRow("counts outside 0..99 are clamped")
            << QByteArray(R"({"QuantityMales": "-3", "QuantityFemales": "150"})") << qint64(0)
            << qint64(99) << qint64(0) << qint64(0);
        QTest::newRow("marking row outside 0..3")
            << QByteArray(R"({"MarkingMethodIndex": "7"})") << qint64(0) << qint64(0) << qint64(0)
            << qint64(0);
        QTest::newRow("origin as digit string") << QByteArray(R"({"AnimalOrigin": "1"})")
                                                << qint64(0) << qint64(0) << qint64(0) << qint64(1);
    }

    void handEditedNumbers() {
        QFETCH(QByteArray, content);
        QFETCH(qint64, males);
        QFETCH(qint64, females);
        QFETCH(qint64, markingIndex);
        QFETCH(qint64, origin);
        const TemplateLoadResult read =
            ReadTemplateFile(writeText(m_home->file("n.tslx"), content));
        QCOMPARE(read.outcome.status, TemplateStatus::Done);
        QCOMPARE(read.record.males, males);
        QCOMPARE(read.record.females, females);
        QCOMPARE(read.record.markingMethodIndex, markingIndex);
        QCOMPARE(read.record.originIndex, origin);
        // The origin flags follow the index: originOtherBreeder is set only for 1 and
        // originOwnBreeding only for 0.
        QCOMPARE(read.record.originOtherBreeder, origin == 1);
        QCOMPARE(read.record.originOwnBreeding, origin == 0);
    }

    // Each row is refused as a whole. They cover text that is not JSON, a cut-off object, a top
    // level that is not an object, object, array or null values, counts that are not whole
    // numbers, an empty marking index, and origins that are not 0 to 3.
    void unreadableTemplate_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not JSON") << QByteArray("Species=Anolis");
        QTest::newRow("cut off") << QByteArray("{\"Species\": \"Ano");
        QTest::newRow("array") << QByteArray(R"(["Species"])");
        QTest::newRow("text") << QByteArray(R"("Species")");
        QTest::newRow("object value") << QByteArray(R"({"Species": {"name": "Anolis"}})");
        QTest::newRow("array value") << QByteArray(R"({"Remark": ["a", "b"]})");
        QTest::newRow("null value") << QByteArray(R"({"Place": null})");
        QTest::newRow("count that is no number") << QByteArray(R"({"QuantityMales": "two"})");
        QTest::newRow("count with a fraction") << QByteArray(R"({"QuantityFemales": 1.5})");
        QTest::newRow("empty marking index") << QByteArray(R"({"MarkingMethodIndex": ""})");
        QTest::newRow("origin as word") << QByteArray(R"({"AnimalOrigin": "imported"})");
        QTest::newRow("origin outside 0..3") << QByteArray(R"({"AnimalOrigin": 5})");
    }

    void unreadableTemplate() {
        QFETCH(QByteArray, content);
        // The valid keys in front must not reach the caller as a half-filled record.
        const QString path = m_home->file("bad.tslx");
        // The path is written first and read after LogCapture starts, so the capture sees only the
        // read's own log line.
        writeText(path, content);
        LogCapture log;
        const TemplateLoadResult read = ReadTemplateFile(path);
        // A refusal carries Failed, the path, a non-empty reason and a default record, and it logs
        // exactly one line.
        QCOMPARE(read.outcome.status, TemplateStatus::Failed);
        QCOMPARE(read.outcome.file, path);
        QVERIFY(!read.outcome.failure.reason.isEmpty());
        QVERIFY(read.record == CertificateRecord{});
        QCOMPARE(log.lines().size(), 1);
    }

    // One rule for every value of one key: each row is a template, what it
    // reads as, or the words that refuse it.
    void oneRulePerInput_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("member"); // "males", "origin", "marking"; empty: refused
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("reason"); // part of the refusal
        // Adds a row the reader must accept: the named member must hold the value, and the reason
        // is empty.
        const auto reads = [](const char* name, const QByteArray& content, const char* member,
                              qint64 value) {
            QTest::newRow(name) << content << QString::fromLatin1(member) << value << QString();
        };
        // Adds a row the reader must refuse. The empty member marks it as a refusal, and why only
        // has to appear somewhere in the reason.
        const auto refused = [](const char* name, const QByteArray& content, const QString& why) {
            QTest::newRow(name) << content << QString() << qint64(0) << why;
        };
        // The %1 is the value as the reader prints it, so 1e22 appears as "1e+22". For 1e23 only
        // the tail is checked, so its printed form is not fixed by this test.
        const QString noOrigin =
            QStringLiteral("\"AnimalOrigin\" holds \"%1\", which is none of 0, 1, 2 and 3");
        // The origin: 0 to 3 in any whole spelling; every other value refused alike.
        reads("origin 2", R"({"AnimalOrigin": 2})", "origin", 2);
        reads("origin \"3\"", R"({"AnimalOrigin": "3"})", "origin", 3);
        // 2.0 counts as the whole number 2, while 2.5 and JSON true are refused with the same
        // message as 7 or -1.
        reads("origin 2.0", R"({"AnimalOrigin": 2.0})", "origin", 2);
        refused("origin 7", R"({"AnimalOrigin": 7})", noOrigin.arg("7"));
        refused("origin -1", R"({"AnimalOrigin": -1})", noOrigin.arg("-1"));
        refused("origin 1e22", R"({"AnimalOrigin": 1e22})", noOrigin.arg("1e+22"));
        refused("origin 1e23", R"({"AnimalOrigin": 1e23})", "which is none of 0, 1, 2 and 3");
        refused("origin 2.5", R"({"AnimalOrigin": 2.5})", noOrigin.arg("2.5"));
        refused("origin true", R"({"AnimalOrigin": true})", noOrigin.arg("true"));
        refused("origin \"imported\"", R"({"AnimalOrigin": "imported"})", noOrigin.arg("imported"));
        // A count: any whole number, clamped to 0..99; anything else refused.
        reads("count of 12 digits", R"({"QuantityMales": "999999999999"})", "males", 99);
        // Twenty-digit counts are clamped rather than refused: the positive string gives 99, the
        // negative gives 0, and so do a 20-digit JSON number and 1e23. "007" reads as 7.
        reads("count of 20 digits", R"({"QuantityMales": "99999999999999999999"})", "males", 99);
        reads("count of -20 digits", R"({"QuantityMales": "-99999999999999999999"})", "males", 0);
        reads("count as a number of 20 digits", R"({"QuantityMales": 99999999999999999999})",
              "males", 99);
        reads("count 1e23", R"({"QuantityMales": 1e23})", "males", 99);
        reads("count 4.0", R"({"QuantityMales": 4.0})", "males", 4);
        reads("count with leading zeros", R"({"QuantityMales": "007"})", "males", 7);
        refused("count 1.5", R"({"QuantityMales": 1.5})",
                R"("QuantityMales" holds "1.5", which is no whole number)");
        refused("count true", R"({"QuantityMales": true})",
                R"("QuantityMales" holds "true", which is no whole number)");
        // The number 4.0 reads as 4, but the string "4.0" is refused: digit strings must hold only
        // a whole number.
        refused("count \"4.0\"", R"({"QuantityMales": "4.0"})",
                R"("QuantityMales" holds "4.0", which is no whole number)");
        // The marking row: a whole number outside 0..3 is the first row.
        reads("marking 7", R"({"MarkingMethodIndex": 7})", "marking", 0);
        reads("marking -1", R"({"MarkingMethodIndex": "-1"})", "marking", 0);
        reads("marking 1e23", R"({"MarkingMethodIndex": 1e23})", "marking", 0);
        refused("marking true", R"({"MarkingMethodIndex": true})",
                R"("MarkingMethodIndex" holds "true", which is no whole number)");
        // After the object only white space.
        reads("white space after the end", "{\"AnimalOrigin\": 1} \n\t\r\n", "origin", 1);
        refused("a NUL and more after the end", QByteArray("{\"AnimalOrigin\": 1}\n\0garbage", 28),
                "more text follows the end (line 2, column 1)");
        refused("a lone NUL after the end", QByteArray("{\"AnimalOrigin\": 1}\0", 20),
                "more text follows the end (line 1, column 20)");
        refused("text after the end", "{\"AnimalOrigin\": 1} x", "more text follows the end");
        // The encoding, by its byte order mark.
        reads("UTF-8 with a byte order mark", "\xEF\xBB\xBF{\"AnimalOrigin\": 1}", "origin", 1);
        refused("UTF-16, little-endian", QByteArray("\xFF\xFE{\0}\0", 6),
                "the file is written in UTF-16 (little-endian), not in UTF-8");
        refused("UTF-16, big-endian", QByteArray("\xFE\xFF\0{\0}", 6),
                "the file is written in UTF-16 (big-endian), not in UTF-8");
        refused("UTF-32, little-endian", QByteArray("\xFF\xFE\0\0{\0\0\0}\0\0\0", 12),
                "the file is written in UTF-32 (little-endian), not in UTF-8");
        refused("UTF-32, big-endian", QByteArray("\0\0\xFE\xFF\0\0\0{\0\0\0}", 12),
                "the file is written in UTF-32 (big-endian), not in UTF-8");
    }

    // An empty member means the row must be refused with the given words and a default record.
    // Otherwise the load must succeed, and the failure reason is printed if it does not.
    void oneRulePerInput() {
        QFETCH(QByteArray, content);
        QFETCH(QString, member);
        QFETCH(qint64, value);
        QFETCH(QString, reason);
        const TemplateLoadResult read =
            ReadTemplateFile(writeText(m_home->file(QStringLiteral("rule.tslx")), content));
        if (member.isEmpty()) {
            QCOMPARE(read.outcome.status, TemplateStatus::Failed);
            QVERIFY2(read.outcome.failure.reason.contains(reason),
                     qPrintable(read.outcome.failure.reason));
            QVERIFY(read.record == CertificateRecord{});
            return;
        }
        QVERIFY2(read.outcome.status == TemplateStatus::Done,
                 qPrintable(read.outcome.failure.reason));
        // "males" and "origin" pick their fields, and any other name picks the marking index.
        const qint64 got = member == QLatin1String("males")    ? read.record.males
                           : member == QLatin1String("origin") ? read.record.originIndex
                                                               : read.record.markingMethodIndex;
        QCOMPARE(got, value);
    }

    // Reasons are built at read time in the installed language. English is put back before the
    // comparisons, because a failing QCOMPARE returns at once and would otherwise leave German in
    // place for later tests.
    void refusalsInGerman() {
        app::InstallTranslations(QStringLiteral("de"));
        const TemplateLoadResult count = ReadTemplateFile(
            writeText(m_home->file(QStringLiteral("c.tslx")), R"({"QuantityMales": "two"})"));
        const TemplateLoadResult origin = ReadTemplateFile(
            writeText(m_home->file(QStringLiteral("o.tslx")), R"({"AnimalOrigin": 7})"));
        const TemplateLoadResult encoding = ReadTemplateFile(
            writeText(m_home->file(QStringLiteral("e.tslx")), QByteArray("\xFF\xFE{\0}\0", 6)));
        app::InstallTranslations(QStringLiteral("en"));
        QCOMPARE(count.outcome.failure.reason,
                 QStringLiteral("\"QuantityMales\" enthält \"two\", das ist keine ganze Zahl"));
        QCOMPARE(origin.outcome.failure.reason,
                 QStringLiteral("\"AnimalOrigin\" enthält \"7\", das ist keiner der Werte 0, 1, "
                                "2 und 3"));
        QVERIFY2(encoding.outcome.failure.reason.contains(
                     QStringLiteral("die Datei ist in UTF-16 (little-endian) geschrieben")),
                 qPrintable(encoding.outcome.failure.reason));
    }

    // The good Species key comes before the bad count, yet it does not survive: a refused file
    // gives no partial record.
    void halfGoodTemplateGivesNoHalfRecord() {
        const QString path = writeText(m_home->file("half.tslx"),
                                       R"({"Species": "Anolis", "QuantityMales": "many"})");
        const TemplateLoadResult read = ReadTemplateFile(path);
        QCOMPARE(read.outcome.status, TemplateStatus::Failed);
        QVERIFY(read.outcome.failure.reason.contains("QuantityMales"));
        QVERIFY(read.record.species.isEmpty());
    }

    // A folder at the path cannot be read as a file, and the read fails with a reason.
    void unreadableFile() {
        // A folder where the file should be cannot be read.
        const QString path = m_home->file("folder.tslx");
        QDir().mkpath(path);
        const TemplateLoadResult read = ReadTemplateFile(path);
        QCOMPARE(read.outcome.status, TemplateStatus::Failed);
        QVERIFY(!read.outcome.failure.reason.isEmpty());
    }

    // The suggestion is yyyyMMdd of the clock's date, " - ", then the owner with every character
    // unfit for a file name turned into "-". 30 December 2024 lies in the first ISO week of 2025,
    // yet "2024" is expected, so the calendar year is used.
    void suggestedNameAndDialogTexts_data() {
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("suggested");
        QTest::newRow("calendar year at the turn of the year")
            << "Reptile House" << QDateTime(QDate(2024, 12, 30), QTime(23, 0))
            << "20241230 - Reptile House";
        QTest::newRow("no owner") << "" << QDateTime(QDate(2024, 3, 5), QTime(9, 0))
                                  << "20240305 - ";
        QTest::newRow("path separators become dashes")
            << "Müller/Schmidt GbR" << QDateTime(QDate(2025, 1, 1), QTime(0, 0))
            << "20250101 - Müller-Schmidt GbR";
        QTest::newRow("characters no file name holds")
            << R"(A:B*C?"D"<E>|F\G)" << QDateTime(QDate(2025, 1, 1), QTime(0, 0))
            << "20250101 - A-B-C--D--E--F-G";
        // U+202E would show "Anna\u202Efdp.exe" as "Annaexe.pdf".
        QTest::newRow("right-to-left override and other format characters")
            << QStringLiteral("Anna\u202Efdp.exe \u200Bx\u2066y\u2069 \U000E0041")
            << QDateTime(QDate(2025, 1, 1), QTime(0, 0))
            << QStringLiteral("20250101 - Anna-fdp.exe -x-y- -");
        // Tab, newline, U+0085, U+2028 and U+2029 each become one dash.
        QTest::newRow("control characters and line separators")
            << QStringLiteral("A\tB\nC\u0085D\u2028E\u2029F")
            << QDateTime(QDate(2025, 1, 1), QTime(0, 0))
            << QStringLiteral("20250101 - A-B-C-D-E-F");
        // A character outside the first plane and accented letters are kept unchanged.
        QTest::newRow("letters beyond the first plane stay")
            << QStringLiteral("Gecko \U0001F98E Łódź") << QDateTime(QDate(2025, 1, 1), QTime(0, 0))
            << QStringLiteral("20250101 - Gecko \U0001F98E Łódź");
    }

    // With no path given, TemplateWriteFormA asks the save dialog. With no answer queued the test
    // expects NoFile after exactly one request, whose texts, filter and start folder are then
    // checked.
    void suggestedNameAndDialogTexts() {
        QFETCH(QString, owner);
        QFETCH(QDateTime, now);
        QFETCH(QString, suggested);
        FixedClock clock(now);
        ScriptedDialogs dialogs;
        CertificateRecord r;
        r.newOwner.name = owner;
        QString folder = m_home->documents();
        QCOMPARE(TemplateWriteFormA(r, folder, std::nullopt).status, TemplateStatus::NoFile);
        QCOMPARE(dialogs.saveRequests.size(), size_t(1));
        const auto& request = dialogs.saveRequests.front();
        QCOMPARE(request.suggestedName, suggested);
        QCOMPARE(request.title, QStringLiteral("Save Template"));
        QCOMPARE(request.promptText, QString()); // the dialog's usual label
        QCOMPARE(request.filter.displayName, QStringLiteral("Tesselo Type-A/tslx"));
        QCOMPARE(request.filter.extension, QStringLiteral("tslx"));
        QCOMPARE(request.startFolder, m_home->documents());
    }

    // An unset or missing folder starts the dialog on the Desktop. A successful save moves the
    // folder to the chosen file's directory, while a cancel or a failed write keeps it. "Other/x"
    // is saved with ".tslx" added.
    void saveThroughDialog_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("answer"); // empty: cancel
        QTest::addColumn<QString>("startFolder");
        QTest::addColumn<QString>("folderAfter");
        QTest::addColumn<int>("status");
        const auto done = int(TemplateStatus::Done);
        const auto cancelled = int(TemplateStatus::NoFile);
        const auto failed = int(TemplateStatus::Failed);
        QTest::newRow("unset folder, cancelled") << ""
                                                 << ""
                                                 << "Desktop"
                                                 << "Desktop" << cancelled;
        QTest::newRow("vanished folder, cancelled") << "gone"
                                                    << ""
                                                    << "Desktop"
                                                    << "Desktop" << cancelled;
        QTest::newRow("saved elsewhere") << "Documents"
                                         << "Other/x.tslx"
                                         << "Documents"
                                         << "Other" << done;
        QTest::newRow("extension added") << "Documents"
                                         << "Other/x"
                                         << "Documents"
                                         << "Other" << done;
        QTest::newRow("cancelled keeps the folder") << "Documents"
                                                    << ""
                                                    << "Documents"
                                                    << "Documents" << cancelled;
        QTest::newRow("failed save keeps the folder") << "Documents"
                                                      << "Missing/x.tslx"
                                                      << "Documents"
                                                      << "Documents" << failed;
    }

    void saveThroughDialog() {
        QFETCH(QString, folder);
        QFETCH(QString, answer);
        QFETCH(QString, startFolder);
        QFETCH(QString, folderAfter);
        QFETCH(int, status);
        // "Other" is made so answers in it can be written. "Missing" is never made, so a write
        // there fails.
        QDir().mkpath(m_home->file("Other"));
        ScriptedDialogs dialogs;
        // An empty answer is queued as nullopt, which the dialog returns as a cancel.
        dialogs.saveAnswers.push_back(answer.isEmpty() ? std::nullopt
                                                       : std::optional(m_home->file(answer)));
        QString folderVariable = folder.isEmpty() ? QString() : m_home->file(folder);
        const TemplateOutcome outcome =
            TemplateWriteFormA(FilledRecord(0), folderVariable, std::nullopt);
        QCOMPARE(int(outcome.status), status);
        QCOMPARE(dialogs.saveRequests.front().startFolder, m_home->file(startFolder));
        QCOMPARE(folderVariable, m_home->file(folderAfter));
        if (outcome.status == TemplateStatus::Done) {
            QVERIFY(outcome.file.endsWith(".tslx"));
            QVERIFY(QFile::exists(outcome.file));
        }
        if (outcome.status == TemplateStatus::Failed) {
            QVERIFY(outcome.file.endsWith("Missing/x.tslx"));
            QVERIFY(!outcome.failure.reason.isEmpty());
        }
    }

    // When a default path is given and its folder exists, the template is written there with no
    // dialog, and the folder variable is left alone.
    void defaultTemplateIsWrittenWithoutDialog() {
        ScriptedDialogs dialogs;
        const QString file = m_home->file("data/defaultTemplate.tslx");
        QDir().mkpath(m_home->file("data"));
        QString folder = m_home->documents();
        QCOMPARE(TemplateWriteFormA(FilledRecord(1), folder, file).status, TemplateStatus::Done);
        QVERIFY(dialogs.saveRequests.empty());
        QCOMPARE(folder, m_home->documents());
        QCOMPARE(ReadTemplateFile(file).record.originIndex, 1);

        // An existing default is replaced whole.
        QCOMPARE(TemplateWriteFormA(FilledRecord(2), folder, file).status, TemplateStatus::Done);
        // Writing origin 2 over the origin 1 file leaves only the origin 2 block, so the old keys
        // are not merged into the new file.
        QCOMPARE(keysOf(readJson(file)), CommonHead + OriginKeys[2] + CommonTail);
    }

    // When the default path's folder is missing, the writer falls back to the save dialog. With no
    // answer queued it gives NoFile.
    void defaultTemplateInMissingFolderAsksWhere() {
        ScriptedDialogs dialogs;
        QString folder = m_home->documents();
        const TemplateOutcome outcome =
            TemplateWriteFormA(FilledRecord(0), folder, m_home->file("nowhere/default.tslx"));
        QCOMPARE(outcome.status, TemplateStatus::NoFile);
        QCOMPARE(dialogs.saveRequests.size(), size_t(1));
    }

    // A folder that takes the file name makes the direct write fail, and the failure reports the
    // path and a reason.
    void failedDirectWriteIsReported() {
        // The file name is taken by a folder, so nothing can be written there.
        const QString file = m_home->file("taken.tslx");
        QDir().mkpath(file);
        const TemplateOutcome outcome = writeDirect(FilledRecord(0), file);
        QCOMPARE(outcome.status, TemplateStatus::Failed);
        QCOMPARE(outcome.file, file);
        QVERIFY(!outcome.failure.reason.isEmpty());
    }

    // The first open is cancelled and leaves location unchanged. The second loads the file and
    // moves location to the file's folder. The request texts come from the first request.
    void loadThroughDialog() {
        const QString good = m_home->file("Other/good.tslx");
        QDir().mkpath(m_home->file("Other"));
        QCOMPARE(writeDirect(FilledRecord(2), good).status, TemplateStatus::Done);

        ScriptedDialogs dialogs;
        // Answers are used in order, one for each TemplateLoadFormA call: first a cancel, then the
        // good file.
        dialogs.openAnswers = {std::nullopt, good};
        QString location = m_home->documents();

        const TemplateLoadResult cancelled = TemplateLoadFormA(location, false);
        QCOMPARE(cancelled.outcome.status, TemplateStatus::NoFile);
        QVERIFY(cancelled.record == CertificateRecord{});
        QCOMPARE(location, m_home->documents());
        const auto& request = dialogs.openRequests.front();
        QCOMPARE(request.actionCaption, QStringLiteral("Select Template File"));
        QCOMPARE(request.title, QStringLiteral("Select Files"));
        QCOMPARE(request.promptText, QStringLiteral("Select one file"));
        QCOMPARE(request.startFolder, m_home->documents());
        QCOMPARE(request.filter.extension, QStringLiteral("tslx"));

        const TemplateLoadResult loaded = TemplateLoadFormA(location, false);
        QCOMPARE(loaded.outcome.status, TemplateStatus::Done);
        QCOMPARE(loaded.record.importCountry, QStringLiteral("Ελλάδα"));
        QCOMPARE(location, m_home->file("Other"));
    }

    // The folder of the chosen file is kept even though the file is refused, so the next dialog
    // opens there again.
    void chosenFolderIsKeptEvenWhenTheFileFails() {
        QDir().mkpath(m_home->file("Broken"));
        const QString bad = writeText(m_home->file("Broken/bad.tslx"), "not json");
        ScriptedDialogs dialogs;
        dialogs.openAnswers = {bad};
        QString location = m_home->documents();
        const TemplateLoadResult read = TemplateLoadFormA(location, false);
        QCOMPARE(read.outcome.status, TemplateStatus::Failed);
        QCOMPARE(read.outcome.file, bad);
        QCOMPARE(location, m_home->file("Broken"));
    }

    // A silent load (true) of a missing file gives NoFile with a default record. It asks no dialog
    // and leaves the path variable unchanged.
    void silentLoadOfMissingFile() {
        ScriptedDialogs dialogs;
        QString file = m_home->file("defaultTemplate.tslx");
        const TemplateLoadResult read = TemplateLoadFormA(file, true);
        QCOMPARE(read.outcome.status, TemplateStatus::NoFile);
        QVERIFY(read.record == CertificateRecord{});
        QVERIFY(dialogs.openRequests.empty());
        QCOMPARE(file, m_home->file("defaultTemplate.tslx"));
    }

    // Columns and rows come from BadFiles.h, and each row holds a kind, content and the expected
    // end of the reason.
    void badFile_data() {
        AddBadFileColumns();
        AddBadFileRows();
    }

    void badFile() {
        QFETCH(QString, kind);
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        const QString path = m_home->file("bad.tslx");
        QVERIFY(MakeBadFile(path, kind, content));
        LogCapture log;
        const TemplateLoadResult read = ReadTemplateFile(path);
        QCOMPARE(read.outcome.status, TemplateStatus::Failed);
        QCOMPARE(read.outcome.file, path);
        QVERIFY2(read.outcome.failure.reason.endsWith(reason),
                 qPrintable(read.outcome.failure.reason));
        // JSON faults say what the file is not; the library's own text stays
        // in the log, or why the library was never asked.
        if (kind == QLatin1String("file")) {
            // The reason names what the file is not, after the fixed prefix. The single log line
            // holds either the library's exception text, whose messages begin "[json.exception.",
            // or a note that nesting ran past the limit before the library was asked.
            QCOMPARE(read.outcome.failure.reason, QStringLiteral("not a template file: ") + reason);
            QCOMPARE(log.lines().size(), 1);
            QVERIFY2(
                log.lines().constFirst().contains(QStringLiteral("[json.exception.")) ||
                    log.lines().constFirst().endsWith(QStringLiteral("[nesting beyond the limit]")),
                qPrintable(log.lines().constFirst()));
        }
        // No reason, of any kind, contains the lowercase word "json".
        QVERIFY(!read.outcome.failure.reason.contains(QStringLiteral("json")));
        QVERIFY(read.record == CertificateRecord{});
    }

    // JSON faults in plain words with a 1-based line and column. In the UTF-8 row, "{" is column
    // 1, the quoted key runs to 10, ':' is 11, the space 12, the quote 13 and "Ano" 14 to 16, so
    // the bad byte is at column 17.
    void jsonFaultsInPlainWords_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        QTest::newRow("empty") << QByteArray() << "not a template file: the file is empty";
        QTest::newRow("cut after a comma")
            << QByteArray("{\n  \"Species\": \"Anolis\",\n")
            << "not a template file: the text ends too early (line 3, column 1)";
        QTest::newRow("not UTF-8")
            << QByteArray("{\"Species\": \"Ano\xfflis\"}")
            << "not a template file: the text is not in UTF-8 (line 1, column 17)";
        QTest::newRow("a word where a value belongs")
            << QByteArray(R"({"Species": Anolis})")
            << "not a template file: the text is not written as JSON (line 1, column 13)";
        // The second "{" starts at column 4, after "{}" and the space.
        QTest::newRow("more after the end")
            << QByteArray(R"({} {})")
            << "not a template file: more text follows the end (line 1, column 4)";
    }

    void jsonFaultsInPlainWords() {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        const QString path = writeText(m_home->file("bad.tslx"), content);
        QCOMPARE(ReadTemplateFile(path).outcome.failure.reason, reason);
    }

    // The 21-byte object is padded with 1048555 spaces to 1048576 bytes, exactly 1 MiB, and must
    // still load.
    void largestFileIsRead() {
        // A template of exactly 1 MiB (long blanks) is still read.
        QByteArray content = R"({"Species": "Anolis"})";
        content += QByteArray(1024 * 1024 - content.size(), ' ');
        const QString path = writeText(m_home->file("large.tslx"), content);
        const TemplateLoadResult read = ReadTemplateFile(path);
        QCOMPARE(read.outcome.status, TemplateStatus::Done);
        QCOMPARE(read.record.species, QStringLiteral("Anolis"));
    }

    void savedNameWithDotsAsksBeforeReplacing_data() {
        QTest::addColumn<QString>("owner");
        QTest::newRow("Dr. A. Smith") << QStringLiteral("Dr. A. Smith");
        QTest::newRow("frogs.v2") << QStringLiteral("frogs.v2");
    }

    void savedNameWithDotsAsksBeforeReplacing() {
        // The dialog returns the name as typed ("... Dr. A. Smith"); the
        // extension is added afterwards, so the question must come from there.
        QFETCH(QString, owner);
        // The fixed date makes the typed name predictable: Documents/20261213 - owner, without the
        // extension.
        FixedClock clock(QDateTime(QDate(2026, 12, 13), QTime(10, 0)));
        CertificateRecord first = FilledRecord(0);
        first.newOwner.name = owner;
        const QString typed = m_home->file("Documents/20261213 - " + owner);
        const QString written = typed + ".tslx";

        ScriptedDialogs dialogs;
        // Four save answers across three calls: answer 1 for the first save, answers 2 and 3 for
        // the second (refused, then cancelled), and answer 4 for the third. The confirm answers
        // are false, then true.
        dialogs.saveAnswers = {typed, typed, std::nullopt, typed};
        dialogs.confirmAnswers = {false, true};
        QString folder = m_home->documents();
        // The file does not exist yet, so no replace question is asked.
        QCOMPARE(TemplateWriteFormA(first, folder, std::nullopt).status, TemplateStatus::Done);
        QVERIFY(dialogs.confirmRequests.empty());
        const QByteArray before = ReadBytes(written);

        // Refused: the dialog comes back with the same name; cancelled there,
        // the first template is untouched.
        CertificateRecord second = FilledRecord(1);
        second.newOwner.name = owner;
        // The question is asked about the name with ".tslx" added. Refusing brings the dialog
        // back, suggesting the same file name in Documents. The cancel there leaves the first file
        // byte for byte unchanged.
        QCOMPARE(TemplateWriteFormA(second, folder, std::nullopt).status, TemplateStatus::NoFile);
        QCOMPARE(dialogs.confirmRequests.size(), size_t(1));
        QCOMPARE(dialogs.confirmRequests[0].message,
                 QStringLiteral("\u201c%1\u201d already exists. Do you want to replace it?")
                     .arg(QFileInfo(written).fileName()));
        QCOMPARE(dialogs.saveRequests.size(), size_t(3));
        QCOMPARE(dialogs.saveRequests[2].suggestedName, QFileInfo(typed).fileName());
        QCOMPARE(dialogs.saveRequests[2].startFolder, m_home->documents());
        QCOMPARE(ReadBytes(written), before);

        // Confirmed: replaced.
        QCOMPARE(TemplateWriteFormA(second, folder, std::nullopt).status, TemplateStatus::Done);
        QCOMPARE(dialogs.confirmRequests.size(), size_t(2));
        QCOMPARE(ReadTemplateFile(written).record.originIndex, 1);
        // Documents ends with exactly one file, hidden files included. So no extensionless copy
        // under the typed name and no leftover file remain.
        QCOMPARE(QDir(m_home->documents()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QFileInfo(written).fileName()});
    }

    // With the Desktop removed, the save dialog starts in Documents and nothing creates the
    // Desktop again. An open whose location lies in missing nested folders starts at the home path
    // itself.
    void missingDesktopStartsTheDialogsInFoldersThatExist() {
        QVERIFY(QDir(m_home->desktop()).removeRecursively());
        ScriptedDialogs dialogs;
        QString folder;
        QCOMPARE(TemplateWriteFormA(FilledRecord(0), folder, std::nullopt).status,
                 TemplateStatus::NoFile);
        // Saving: Documents, next after the Desktop.
        QCOMPARE(dialogs.saveRequests.front().startFolder, m_home->documents());
        // Nothing is made on the way: no Desktop appears.
        QVERIFY(!QFileInfo::exists(m_home->desktop()));

        QString location = m_home->file("Templates/on/a/stick");
        QCOMPARE(TemplateLoadFormA(location, false).outcome.status, TemplateStatus::NoFile);
        QCOMPARE(dialogs.openRequests.front().startFolder, m_home->path());
    }

private:
    // Owned per test: made in init and destroyed in cleanup.
    std::unique_ptr<TempHome> m_home;
};

// Runs the tests with a QCoreApplication, so no GUI is needed. The dialogs the code asks for are
// answered by ScriptedDialogs.
QTEST_GUILESS_MAIN(TestTemplates)
#include "tst_templates.moc"
