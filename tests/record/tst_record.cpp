#include "record/clsStructure.h"

#include <QTest>

class TestRecord : public QObject {
    Q_OBJECT

private slots:
    void initialValues() {
        const clsStructure r;
        QCOMPARE(r.EinfuhrSource, QStringLiteral("U"));
        QCOMPARE(r.AltbesitzSource, QStringLiteral("U"));
        QVERIFY(r.ElternKennzeichen_nicht_moeglich);
        QVERIFY(!r.EigernerAltbesitz);
        QVERIFY(r.TierHerkunftEigenzucht);
        QVERIFY(!r.TierHerkunftFremdzucht);
        QVERIFY(!r.TierHerkunftImport);
        QVERIFY(!r.TierHerkunftAltbesitz);
        QCOMPARE(r.Quantity_Males, 0);
        QCOMPARE(r.Quantity_Females, 0);
        QCOMPARE(r.Quantity_Unkown, 0);
        QCOMPARE(r.MarkingMethodIndex, 0);
        QCOMPARE(r.OriginInt, 0);
        for (const QString& text : {r.COO_DocumentNumber,
                                    r.Species,
                                    r.CommonName,
                                    r.Age,
                                    r.Size_Lenght,
                                    r.Quantity_Sex,
                                    r.Weight,
                                    r.BescheinigungsNr,
                                    r.BestandbuchNr,
                                    r.MarkingIndividualNo,
                                    r.SpecificCharacteristics,
                                    r.ElternMännchenBestandsbuchNr,
                                    r.ElternWeibchenBestandsbuchNr,
                                    r.ElternMännchenKennzeichen,
                                    r.FremdNachzuchtAnschrift,
                                    r.FremdNachzuchtErwerbsdatum,
                                    r.Einfuhrland,
                                    r.EinfuhrDatum,
                                    r.EinfuhrGenehmigungsnummer,
                                    r.AltbesitzFremdAdresse,
                                    r.AltbesitzSeit,
                                    r.Bemerkung,
                                    r.ElternWeibchenKennzeichen,
                                    r.CertificatePlace,
                                    r.CertificateDate,
                                    r.MarkingMethodText}) {
            QVERIFY(text.isEmpty());
        }
        QCOMPARE(r.OwnerNewAddress, sAddress{});
        QCOMPARE(r.OwnerPreviousAddress, sAddress{});
        QVERIFY(QString(r.OwnerNewAddress.Name).isEmpty());
    }

    void addressCapacity_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("isName");
        QTest::addColumn<QString>("kept");
        const QString ascii250(250, QLatin1Char('n'));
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
        QTest::newRow("emoji") << lizard.repeated(30) << false << lizard.repeated(25);
        QTest::newRow("mixed, cut before a two-byte letter")
            << QString(99, 'a') + QString::fromUtf8("ß") << false << QString(99, 'a');
    }

    void addressCapacity() {
        QFETCH(QString, stored);
        QFETCH(bool, isName);
        QFETCH(QString, kept);
        sAddress address;
        if (isName) {
            address.Name = stored;
            QCOMPARE(QString(address.Name), kept);
        } else {
            address.Address_2 = stored;
            QCOMPARE(QString(address.Address_2), kept);
        }
    }

    void recordsNeverShareAnAddress() {
        clsStructure first;
        first.OwnerNewAddress.Name = QStringLiteral("Reptile House");
        first.OwnerNewAddress.Address_1 = QStringLiteral("Main Street 1");
        clsStructure second = first;
        second.OwnerNewAddress.Name = QStringLiteral("Someone Else");
        second.OwnerNewAddress.Address_1 = QString();
        QCOMPARE(QString(first.OwnerNewAddress.Name), QStringLiteral("Reptile House"));
        QCOMPARE(QString(first.OwnerNewAddress.Address_1), QStringLiteral("Main Street 1"));

        sAddress copy = first.OwnerNewAddress;
        copy.Address_4 = QStringLiteral("changed");
        QVERIFY(QString(first.OwnerNewAddress.Address_4).isEmpty());
    }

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

    void originFlags() {
        QFETCH(qint64, origin);
        QFETCH(QList<bool>, flags);
        clsStructure r;
        SetOriginFlags(r, origin);
        QCOMPARE((QList<bool>{r.TierHerkunftEigenzucht, r.TierHerkunftFremdzucht,
                              r.TierHerkunftImport, r.TierHerkunftAltbesitz}),
                 flags);
    }
};

QTEST_GUILESS_MAIN(TestRecord)
#include "tst_record.moc"
