/*
 * Checks the certificate record: the values a new record starts with, how the fixed-size name and
 * address fields cut text by its UTF-8 bytes, and that copies of a record never share an address.
 * It also checks the quantity code and origin flags derived from numbers, and the nesting limit
 * applied to template JSON. Each _data slot feeds rows to the slot of the same name. jsonDepth
 * checks json_depth::Check directly, then checks that ReadTemplateText fails with a reason ending
 * in the same text.
 */
#include "app/JsonDepth.h"
#include "record/CertificateRecord.h"
#include "record/TemplateFiles.h"

#include <QTest>

class TestRecord : public QObject {
    Q_OBJECT

private slots:
    void initialValues() {
        const CertificateRecord r;
        // Both source codes start as U, origin starts as own breeding, and every count and index
        // starts at 0.
        QCOMPARE(r.importSource, QStringLiteral("U"));
        QCOMPARE(r.oldStockSource, QStringLiteral("U"));
        QVERIFY(r.parentMarkingNotPossible);
        QVERIFY(!r.oldStockOwnHolding);
        QVERIFY(r.originOwnBreeding);
        QVERIFY(!r.originOtherBreeder);
        QVERIFY(!r.originImport);
        QVERIFY(!r.originOldStock);
        QCOMPARE(r.males, 0);
        QCOMPARE(r.females, 0);
        QCOMPARE(r.unknownSex, 0);
        QCOMPARE(r.markingMethodIndex, 0);
        QCOMPARE(r.originIndex, 0);
        for (const QString& text : {r.documentNumber,
                                    r.species,
                                    r.commonName,
                                    r.age,
                                    r.sizeLength,
                                    r.quantityText,
                                    r.weight,
                                    r.certificateNo,
                                    r.stockbookNo,
                                    r.markingIndividualNo,
                                    r.specificCharacteristics,
                                    r.parentMaleStockbookNo,
                                    r.parentFemaleStockbookNo,
                                    r.parentMaleMarking,
                                    r.breederAddress,
                                    r.dateOfAcquisition,
                                    r.importCountry,
                                    r.importDate,
                                    r.importPermitNo,
                                    r.oldStockPreviousOwnerAddress,
                                    r.oldStockSince,
                                    r.remark,
                                    r.parentFemaleMarking,
                                    r.certificatePlace,
                                    r.certificateDate,
                                    r.markingMethodText}) {
            QVERIFY(text.isEmpty());
        }
        QCOMPARE(r.newOwner, NameAndAddress{});
        QCOMPARE(r.previousOwner, NameAndAddress{});
        // Reading the name back as a QString gives an empty text as well.
        QVERIFY(QString(r.newOwner.name).isEmpty());
    }

    // The name holds 200 UTF-8 bytes and each other line holds 100. A character that would not fit
    // whole is dropped.
    void addressCapacity_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("isName");
        QTest::addColumn<QString>("kept");
        const QString ascii250(250, QLatin1Char('n'));
        // 250 ASCII letters are one byte each, so 200 are kept.
        QTest::newRow("250 ASCII into the name") << ascii250 << true << ascii250.left(200);
        QTest::newRow("60 ASCII into a line") << QString(60, 'a') << false << QString(60, 'a');
        QTest::newRow("120 ASCII into a line") << QString(120, 'a') << false << QString(100, 'a');
        // Two bytes each: 100 fit into 200 bytes.
        QTest::newRow("accented name")
            << QString(150, QChar(0xE9)) << true << QString(100, QChar(0xE9));
        // Three bytes each: 33 fit into 100 bytes, the 34th would be cut in half.
        QTest::newRow("euro signs")
            << QString(40, QChar(0x20AC)) << false << QString(33, QChar(0x20AC));
        // Four bytes each, two UTF-16 units: 25 fit.
        const QString lizard = QString::fromUtf8("\xF0\x9F\xA6\x8E");
        // The lizard is four bytes in UTF-8: 25 × 4 = 100, so 25 are kept and never half of a
        // surrogate pair.
        QTest::newRow("emoji") << lizard.repeated(30) << false << lizard.repeated(25);
        // 99 bytes of "a" leave one byte, too few for the two bytes of ß, so ß is dropped
        // entirely.
        QTest::newRow("mixed, cut before a two-byte letter")
            << QString(99, 'a') + QString::fromUtf8("ß") << false << QString(99, 'a');
    }

    void addressCapacity() {
        QFETCH(QString, stored);
        QFETCH(bool, isName);
        QFETCH(QString, kept);
        NameAndAddress address;
        if (isName) {
            address.name = stored;
            // Assignment stores the text cut to capacity, and reading it back as a QString shows
            // what was kept.
            QCOMPARE(QString(address.name), kept);
        } else {
            address.line2 = stored;
            QCOMPARE(QString(address.line2), kept);
        }
    }

    // A copied record, or a copied address, holds its own text, so changing the copy leaves the
    // original unchanged.
    void recordsNeverShareAnAddress() {
        CertificateRecord first;
        first.newOwner.name = QStringLiteral("Reptile House");
        first.newOwner.line1 = QStringLiteral("Main Street 1");
        CertificateRecord second = first;
        second.newOwner.name = QStringLiteral("Someone Else");
        second.newOwner.line1 = QString();
        QCOMPARE(QString(first.newOwner.name), QStringLiteral("Reptile House"));
        QCOMPARE(QString(first.newOwner.line1), QStringLiteral("Main Street 1"));

        NameAndAddress copy = first.newOwner;
        copy.line4 = QStringLiteral("changed");
        QVERIFY(QString(first.newOwner.line4).isEmpty());
    }

    // Males and females are always listed, but the unknown count only when it is not zero: 0,0,1
    // but 0,0. Negative counts are written as they are.
    void quantityCode_data() {
        QTest::addColumn<qint64>("males");
        QTest::addColumn<qint64>("females");
        QTest::addColumn<qint64>("unknown");
        QTest::addColumn<QString>("code");
        QTest::newRow("3,0") << qint64(3) << qint64(0) << qint64(0) << "3,0";
        QTest::newRow("0,2,4") << qint64(0) << qint64(2) << qint64(4) << "0,2,4";
        QTest::newRow("0,0") << qint64(0) << qint64(0) << qint64(0) << "0,0";
        QTest::newRow("0,0,1") << qint64(0) << qint64(0) << qint64(1) << "0,0,1";
        QTest::newRow("negative") << qint64(-1) << qint64(12) << qint64(0) << "-1,12";
    }

    void quantityCode() {
        QFETCH(qint64, males);
        QFETCH(qint64, females);
        QFETCH(qint64, unknown);
        QFETCH(QString, code);
        QCOMPARE(QuantityCode(males, females, unknown), code);
    }

    // Origins 0 to 3 set exactly one of the four flags, in that order. Any other value, such as 5
    // or -1, clears all four.
    void originFlags_data() {
        QTest::addColumn<qint64>("origin");
        QTest::addColumn<QList<bool>>("flags");
        QTest::newRow("0") << qint64(0) << QList<bool>{true, false, false, false};
        QTest::newRow("1") << qint64(1) << QList<bool>{false, true, false, false};
        QTest::newRow("2") << qint64(2) << QList<bool>{false, false, true, false};
        QTest::newRow("3") << qint64(3) << QList<bool>{false, false, false, true};
        QTest::newRow("5") << qint64(5) << QList<bool>{false, false, false, false};
        QTest::newRow("-1") << qint64(-1) << QList<bool>{false, false, false, false};
    }

    void jsonDepth_data();
    void jsonDepth();
    void originFlags() {
        QFETCH(qint64, origin);
        QFETCH(QList<bool>, flags);
        CertificateRecord r;
        SetOriginFlags(r, origin);
        QCOMPARE((QList<bool>{r.originOwnBreeding, r.originOtherBreeder, r.originImport,
                              r.originOldStock}),
                 flags);
    }
};

void TestRecord::jsonDepth_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("reason"); // empty: read
    // Sixteen opening and sixteen closing brackets, exactly as deep as allowed.
    const QByteArray sixteen = QByteArray(16, '[') + QByteArray(16, ']');
    const QByteArray seventeen = QByteArray(17, '[') + QByteArray(17, ']');
    QTest::newRow("flat object") << QByteArray(R"({"Species": "Anolis"})") << QString();
    QTest::newRow("16 levels") << sixteen << QString();
    // The 17th opening bracket is the first level too deep, and the reason points at its column,
    // 17.
    QTest::newRow("17 levels") << seventeen
                               << "the text nests deeper than 16 levels (line 1, column 17)";
    // Each {"x": [ adds two levels in seven characters. After eight of them, the innermost { is
    // level 17, at column 8 × 7 + 1 = 57.
    QTest::newRow("objects and arrays mixed")
        << QByteArray(
               R"({"a": [{"b": [{"c": [{"d": [{"e": [{"f": [{"g": [{"h": [{}]}]}]}]}]}]}]}]})")
        << "the text nests deeper than 16 levels (line 1, column 57)";
    // mid(1, 30) strips one outer pair, leaving 15 levels. Inside the outer bracket that makes 16,
    // reached twice but never passed.
    QTest::newRow("levels closed before more open")
        << ("[" + sixteen.mid(1, 30) + ", " + sixteen.mid(1, 30) + "]") << QString();
    QTest::newRow("on a later line") << ("{\n  \"a\":\n    " + seventeen + "}")
                                     << "the text nests deeper than 16 levels (line 3, column 20)";
    // Brackets inside a string don't count toward the nesting.
    QTest::newRow("brackets inside a string")
        << ("{\"a\": \"" + QByteArray(100, '[') + "\"}") << QString();
    // The escaped quote doesn't close the string, so the braces after it are still inside it.
    QTest::newRow("escaped quote inside a string")
        << ("{\"a\": \"\\\"" + QByteArray(100, '{') + "\"}") << QString();
    // The string holds one escaped backslash, so the quote after it closes the string. With the
    // outer bracket at level 1, the sixteenth bracket of the run reaches level 17 at column 7 + 16
    // = 23.
    QTest::newRow("escaped backslash ends a string")
        << ("[\"\\\\\", " + seventeen + "]")
        << "the text nests deeper than 16 levels (line 1, column 23)";
    // Half a million levels are reported at the first bracket past 16, the same column 17 as the
    // 17-level row.
    QTest::newRow("500,000 levels") << (QByteArray(500000, '[') + QByteArray(500000, ']'))
                                    << "the text nests deeper than 16 levels (line 1, column 17)";
}

// Nesting is measured before the JSON is parsed, strings left out.
void TestRecord::jsonDepth() {
    QFETCH(QByteArray, json);
    QFETCH(QString, reason);
    // Check gives an empty reason whenever the nesting stays within 16 levels.
    QCOMPARE(json_depth::Check(json.constBegin(), json.constEnd()).Reason(), reason);
    const TemplateLoadResult read =
        ReadTemplateText(QString::fromUtf8(json), QStringLiteral("record"));
    if (!reason.isEmpty()) {
        QCOMPARE(read.outcome.status, TemplateStatus::Failed);
        // The reader's failure reason may carry more text before it, but it must end with the
        // depth check's own reason.
        QVERIFY2(read.outcome.failure.reason.endsWith(reason),
                 qPrintable(read.outcome.failure.reason));
    } else {
        // Without a depth problem, the reader may still fail for other reasons, but never for
        // nesting.
        QVERIFY(!read.outcome.failure.reason.contains(QLatin1String("deeper")));
    }
}

QTEST_GUILESS_MAIN(TestRecord)
#include "tst_record.moc"
