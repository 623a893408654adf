/*
 * Checks how form::PassOnRecord turns a certificate the keeper received, or a booked arrival, into
 * the record for passing those animals on. Received builds one paper with the data of every origin
 * filled in, so each test can see which fields are kept, moved or cleared. Bernd is the keeper
 * profile and Source supplies the two dates. The tests expect the keeper to become the previous
 * owner, the new owner to stay empty, the origin to follow the animals, and the sender's own data
 * to be dropped. form::CheckNotToTheKeeper is checked separately against records issued back to
 * the keeper.
 */
#include "form/PassOn.h"

#include <QTest>

namespace {

// Used both to build the received paper's parties and to build the expected previous owner that
// QCOMPARE checks against.
NameAndAddress Party(const QString& name, const QString& line1, const QString& line2) {
    NameAndAddress party;
    party.name = name;
    party.line1 = line1;
    party.line2 = line2;
    return party;
}

// 1.1 Python regius from Anna in Brno to Bernd in Leipzig.
CertificateRecord Received(int origin) {
    // Every origin's fields are filled at once, whatever origin is passed, so a test can tell
    // whether PassOnRecord kept or cleared them for the origin in play.
    CertificateRecord record;
    record.species = QStringLiteral("Python regius");
    record.commonName = QStringLiteral("Königspython");
    record.age = QStringLiteral("juvenile");
    record.sizeLength = QStringLiteral("40 cm");
    record.markingMethodIndex = 2;
    record.markingMethodText = QStringLiteral("Photo documentation");
    record.markingIndividualNo = QStringLiteral("PR-17, PR-18");
    record.certificateNo = QStringLiteral("DE-123/26");
    record.males = 1;
    record.females = 1;
    record.quantityText = QStringLiteral("1,1");
    record.previousOwner = Party(QStringLiteral("Anna Dvořáková"), QStringLiteral("Lidická 12"),
                                 QStringLiteral("602 00 Brno"));
    record.newOwner = Party(QStringLiteral("Bernd Müller"), QStringLiteral("Ringstraße 4"),
                            QStringLiteral("04109 Leipzig"));
    record.certificatePlace = QStringLiteral("Brno");
    record.certificateDate = QStringLiteral("01.08.2026");
    record.parentMaleStockbookNo = QStringLiteral("A-1");
    record.parentFemaleStockbookNo = QStringLiteral("A-2");
    record.breederAddress = QStringLiteral("Zuchtstation Nord, Kiel");
    record.dateOfAcquisition = QStringLiteral("03.03.2025");
    record.importCountry = QStringLiteral("Ghana");
    record.importDate = QStringLiteral("05.05.2024");
    record.importPermitNo = QStringLiteral("GH-99");
    record.importSource = QStringLiteral("C");
    record.oldStockSince = QStringLiteral("1990");
    record.oldStockSource = QStringLiteral("O");
    record.oldStockPreviousOwnerAddress = QStringLiteral("Karl Alt, Bonn");
    record.originIndex = origin;
    // Sets the flags as well as originIndex; the tests later compare each flag of the result
    // against the index.
    SetOriginFlags(record, origin);
    return record;
}

app::KeeperProfile Bernd() {
    app::KeeperProfile keeper;
    keeper.name = QStringLiteral("Bernd Müller");
    keeper.address = QStringLiteral("Ringstraße 4\n04109 Leipzig");
    keeper.place = QStringLiteral("Leipzig");
    return keeper;
}

// The first date shows up as the acquisition or arrival date (10.08.2026) and the second as the
// certificate date (13.12.2026). Held animals are std::nullopt here, so the counts come from the
// paper unless a test sets them.
const form::PassOnSource Source{QDate(2026, 8, 10), QDate(2026, 12, 13), std::nullopt, 0};

} // namespace

class PassOnTest : public QObject {
    Q_OBJECT

private slots:
    void originFollowsTheAnimals_data();
    void originFollowsTheAnimals();
    void keeperBecomesThePreviousOwner();
    void withoutProfileTheReceiverIsTheKeeper();
    void heldNumbersAreOffered();
    void issuingToTheKeeperIsRefused_data();
    void issuingToTheKeeperIsRefused();
    void bookedArrivalKeepsItsOrigin_data();
    void bookedArrivalKeepsItsOrigin();
};

// Columns: the origin of the received paper, its own-holding flag, then the origin and fields
// expected on the paper passed on.
void PassOnTest::originFollowsTheAnimals_data() {
    QTest::addColumn<int>("received");
    QTest::addColumn<bool>("ownHolding"); // the received paper's "acquired by myself"
    QTest::addColumn<int>("origin");
    QTest::addColumn<QString>("breeder");
    QTest::addColumn<QString>("acquired");
    QTest::addColumn<QString>("importCountry");
    QTest::addColumn<QString>("preOwner");

    // Animals the sender bred count as bred by another breeder for the receiver. The sender's
    // previous-owner name and both address lines, joined with ", ", become the breeder address,
    // and the first Source date becomes the acquisition date.
    QTest::newRow("bred by the sender")
        << 0 << false << 1 << "Anna Dvořáková, Lidická 12, 602 00 Brno"
        << "10.08.2026"
        << ""
        << "";
    // Here the breeder address and the acquisition date 03.03.2025 are carried over unchanged.
    QTest::newRow("bred by another breeder") << 1 << false << 1 << "Zuchtstation Nord, Kiel"
                                             << "03.03.2025"
                                             << ""
                                             << "";
    QTest::newRow("imported") << 2 << false << 2 << ""
                              << ""
                              << "Ghana"
                              << "";
    // If the sender held the old stock themselves, the sender's own address becomes the earlier
    // owner. The next row, without that flag, keeps Karl Alt, Bonn.
    QTest::newRow("held before protection by the sender")
        << 3 << true << 3 << ""
        << ""
        << ""
        << "Anna Dvořáková, Lidická 12, 602 00 Brno";
    QTest::newRow("held before protection by an earlier owner") << 3 << false << 3 << ""
                                                                << ""
                                                                << ""
                                                                << "Karl Alt, Bonn";
}

void PassOnTest::originFollowsTheAnimals() {
    QFETCH(int, received);
    QFETCH(bool, ownHolding);
    QFETCH(int, origin);
    QFETCH(QString, breeder);
    QFETCH(QString, acquired);
    QFETCH(QString, importCountry);
    QFETCH(QString, preOwner);
    CertificateRecord paper = Received(received);
    paper.oldStockOwnHolding = ownHolding;

    // Bernd is both the keeper here and the new owner on the received paper.
    const CertificateRecord record = form::PassOnRecord(paper, Bernd(), Source);
    QCOMPARE(record.originIndex, qint64(origin));
    QCOMPARE(record.originOwnBreeding, origin == 0);
    QCOMPARE(record.originOtherBreeder, origin == 1);
    QCOMPARE(record.originImport, origin == 2);
    QCOMPARE(record.originOldStock, origin == 3);
    QCOMPARE(record.breederAddress, breeder);
    QCOMPARE(record.dateOfAcquisition, acquired);
    QCOMPARE(record.importCountry, importCountry);
    // The permit number is expected to survive only when the origin stays import.
    QCOMPARE(record.importPermitNo, origin == 2 ? QStringLiteral("GH-99") : QString());
    QCOMPARE(record.oldStockPreviousOwnerAddress, preOwner);
    // Expected false in every row, including the one whose received paper had it set.
    QCOMPARE(record.oldStockOwnHolding, false);
    QCOMPARE(record.oldStockSince, origin == 3 ? QStringLiteral("1990") : QString());
    // The sender's parents are no data of the receiver's paper.
    QCOMPARE(record.parentMaleStockbookNo, QString());
    QCOMPARE(record.parentFemaleStockbookNo, QString());
}

// The profile's address "Ringstraße 4\n04109 Leipzig" is expected to split at the line break into
// line1 and line2. The profile's place becomes the certificate place, and the second Source date,
// written as dd.MM.yyyy, becomes the certificate date.
void PassOnTest::keeperBecomesThePreviousOwner() {
    const CertificateRecord record = form::PassOnRecord(Received(0), Bernd(), Source);
    QCOMPARE(record.previousOwner,
             Party(QStringLiteral("Bernd Müller"), QStringLiteral("Ringstraße 4"),
                   QStringLiteral("04109 Leipzig")));
    // The new owner is left empty for the keeper to fill in.
    QCOMPARE(record.newOwner, NameAndAddress());
    QCOMPARE(record.species, QStringLiteral("Python regius"));
    QCOMPARE(record.commonName, QStringLiteral("Königspython"));
    QCOMPARE(record.markingIndividualNo, QStringLiteral("PR-17, PR-18"));
    QCOMPARE(record.markingMethodIndex, qint64(2));
    QCOMPARE(record.sizeLength, QStringLiteral("40 cm"));
    QCOMPARE(record.age, QStringLiteral("juvenile"));
    QCOMPARE(record.certificateNo, QStringLiteral("DE-123/26"));
    QCOMPARE(record.certificatePlace, QStringLiteral("Leipzig"));
    QCOMPARE(record.certificateDate, QStringLiteral("13.12.2026"));
    QCOMPARE(record.quantityText, QStringLiteral("1,1"));
}

// With an empty profile, the received paper's new owner is taken as the keeper and becomes the
// previous owner, and no place is filled in.
void PassOnTest::withoutProfileTheReceiverIsTheKeeper() {
    const CertificateRecord record = form::PassOnRecord(Received(2), app::KeeperProfile(), Source);
    QCOMPARE(record.previousOwner, Received(2).newOwner);
    QCOMPARE(record.certificatePlace, QString());
}

// Held numbers override the paper's 1,1. In this case and the arrival test, the third count
// appears in the text only when it is not zero: {0,1,0} gives "0,1" and {1,0,2} gives "1,0,2".
void PassOnTest::heldNumbersAreOffered() {
    form::PassOnSource source = Source;
    source.held = form::HeldAnimals{0, 1, 0};
    const CertificateRecord record = form::PassOnRecord(Received(0), Bernd(), source);
    QCOMPARE(record.males, qint64(0));
    QCOMPARE(record.females, qint64(1));
    QCOMPARE(record.quantityText, QStringLiteral("0,1"));
}

// With a profile, the keeper's name is compared with case and spacing ignored. Without one, the
// record's previous owner (Anna here) stands for the keeper. An empty new owner is never refused.
void PassOnTest::issuingToTheKeeperIsRefused_data() {
    QTest::addColumn<QString>("newOwner");
    QTest::addColumn<bool>("withProfile");
    QTest::addColumn<bool>("refused");

    QTest::newRow("to someone else") << "Carla Rossi" << true << false;
    QTest::newRow("to the keeper") << "Bernd Müller" << true << true;
    QTest::newRow("to the keeper, written otherwise") << "  bernd   MÜLLER " << true << true;
    QTest::newRow("no profile: to the previous owner") << "Anna Dvořáková" << false << true;
    QTest::newRow("no profile: to someone else") << "Bernd Müller" << false << false;
    QTest::newRow("no new owner yet") << "" << true << false;
}

void PassOnTest::issuingToTheKeeperIsRefused() {
    QFETCH(QString, newOwner);
    QFETCH(bool, withProfile);
    QFETCH(bool, refused);
    CertificateRecord record = Received(1);
    record.newOwner.name = newOwner;
    const Outcome checked =
        form::CheckNotToTheKeeper(record, withProfile ? Bernd() : app::KeeperProfile());
    QCOMPARE(!checked.Done(), refused);
    if (refused) {
        // The reason must quote the name with its spacing collapsed. QVERIFY2 prints the reason if
        // the check fails.
        QVERIFY2(checked.Reason().contains(newOwner.simplified()), qPrintable(checked.Reason()));
    }
}

// Own breeding maps to index 0, acquired to 1 and held before protection to 3. The arrival date
// from Source fills either the acquisition date or the held-since date.
void PassOnTest::bookedArrivalKeepsItsOrigin_data() {
    using Origin = form::BookedArrival::Origin;
    QTest::addColumn<int>("origin");
    QTest::addColumn<qint64>("originIndex");
    QTest::addColumn<QString>("acquired");
    QTest::addColumn<QString>("heldSince");
    QTest::addColumn<bool>("ownHolding");
    QTest::newRow("own breeding: bred by myself") << int(Origin::OwnBreeding) << qint64(0) << ""
                                                  << "" << false;
    QTest::newRow("acquired: another breeder, left to name")
        << int(Origin::Acquired) << qint64(1) << "10.08.2026"
        << "" << false;
    QTest::newRow("held before protection: by myself since the arrival")
        << int(Origin::HeldBeforeProtection) << qint64(3) << ""
        << "10.08.2026" << true;
}

void PassOnTest::bookedArrivalKeepsItsOrigin() {
    QFETCH(int, origin);
    QFETCH(qint64, originIndex);
    QFETCH(QString, acquired);
    QFETCH(QString, heldSince);
    QFETCH(bool, ownHolding);
    form::BookedArrival arrival;
    arrival.origin = static_cast<form::BookedArrival::Origin>(origin);
    arrival.species = QStringLiteral("Testudo hermanni boettgeri");
    arrival.marking = QStringLiteral("T-17");
    arrival.papers = QStringLiteral("DE-123/26");
    form::PassOnSource source = Source;
    source.held = form::HeldAnimals{1, 0, 2};
    // The BookedArrival form of PassOnRecord. held {1,0,2} is expected to give the quantity text
    // "1,0,2".
    const CertificateRecord record = form::PassOnRecord(arrival, Bernd(), source);
    QCOMPARE(record.originIndex, originIndex);
    QCOMPARE(record.originOwnBreeding, originIndex == 0);
    QCOMPARE(record.dateOfAcquisition, acquired);
    QCOMPARE(record.breederAddress, QString()); // never guessed from the supplier
    QCOMPARE(record.oldStockSince, heldSince);
    QCOMPARE(record.oldStockOwnHolding, ownHolding);
    // The keeper becomes the previous owner here too, and the new owner stays empty.
    QCOMPARE(record.previousOwner.name.Text(), QStringLiteral("Bernd Müller"));
    QCOMPARE(record.newOwner.name.Text(), QString());
    QCOMPARE(record.quantityText, QStringLiteral("1,0,2"));
    QCOMPARE(record.markingIndividualNo, QStringLiteral("T-17"));
    // The arrival's papers go into documentNumber, and its marking into markingIndividualNo.
    QCOMPARE(record.documentNumber, QStringLiteral("DE-123/26"));
    QCOMPARE(record.certificateDate, QStringLiteral("13.12.2026"));
}

QTEST_GUILESS_MAIN(PassOnTest)
#include "tst_passon.moc"
