// A certificate's departure reads only the stock book's entries of its
// species: what it takes, and what those entries say, must be what the
// whole book says. A register of version 3 gets the species keys this needs.
#include "RegisterFixture.h"
#include "RegisterTest.h"

#include "TestSupport.h"
#include "app/Version.h"
#include "register/RegisterSchema.h"
#include "register/StockBookStore.h"
#include "stockbook/StockLedger.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <map>

// Lets SexCount be a QTest data column and be read with QFETCH.
Q_DECLARE_METATYPE(SexCount)

namespace {

// The four species of mixedBook. Pogona is also written "pogona  Vitticeps" in entry 3, which
// counts as the same species.
const QString Pogona = QStringLiteral("Pogona vitticeps");
const QString Python = QStringLiteral("Python regius");
const QString Testudo = QStringLiteral("Testudo graeca");
const QString Chamaeleo = QStringLiteral("Chamaeleo calyptratus");

// Certificates are stamped at 10:00 on the given day of March 2024. Later callers add seconds to
// keep several apart.
QDateTime march(int day) {
    return QDateTime(QDate(2024, 3, day), QTime(10, 0, 0));
}

// Builds a hand-written stock entry dated in March 2024. takes lists the arrivals a departure
// draws from, as arrival number with count; an empty list means it draws from none.
StockEntry handEntry(EntryKind kind, const QString& species, const SexCount& count, int day,
                     std::vector<Take> takes = {}) {
    StockEntry entry;
    entry.kind = kind;
    entry.species = species;
    entry.count = count;
    entry.day = QDate(2024, 3, day);
    entry.partyName = QStringLiteral("Jiří Dvořák");
    entry.takes = std::move(takes);
    return entry;
}

// quantityText is derived from the three counts, so it always agrees with them.
CertificateRecord certificateOf(const QString& species, const SexCount& count) {
    CertificateRecord record = TestValuesRecord();
    record.species = species;
    record.males = static_cast<int>(count.males);
    record.females = static_cast<int>(count.females);
    record.unknownSex = static_cast<int>(count.unknown);
    record.quantityText = QuantityCode(record.males, record.females, record.unknownSex);
    return record;
}

// Four species (one spelled two ways) with arrivals and departures by hand
// and by certificate, a cancelled departure, a cancelled arrival, a
// departure whose arrivals were chosen anew and departures that took from
// no arrival:
//   1 arrival Pogona 2,2,0 (1 Mar)        9 cancels 8
//   2 arrival Python 1,1,0 (1 Mar)        10 received certificate, Pogona 2,1,3 (6 Mar)
//   3 arrival "pogona  Vitticeps" 1,0,3   11 issued certificate, Testudo 2,1,3 (7 Mar)
//   4 arrival Testudo 0,0,4 (3 Mar)       12 departure Pogona 0,0,1 from 3 (8 Mar)
//   5 departure Pogona 1,0,0 from 1       13 cancels 5; 14 is 5 again, from 3
//   6 departure Python 0,1,0 from 2       15 issued certificate, Chamaeleo 2,1,3 (8 Mar)
//   7 cancels 6                           16 departure Python 0,0,1 from none (9 Mar)
//   8 arrival Pogona 0,3,0 (5 Mar)
void mixedBook(const QString& file) {
    // The steps must stay in this order because each write takes the next running number. The
    // numbers in the table above follow that order, and the count of 16 at the end depends on it.
    CertificateRegister book(file);
    QVERIFY2(book.Ready(), qPrintable(book.Problem()));
    std::vector<StockEntry> byHand{
        handEntry(EntryKind::Acquired, Pogona, {2, 2, 0}, 1),
        handEntry(EntryKind::OwnBreeding, Python, {1, 1, 0}, 1),
        handEntry(EntryKind::Acquired, QStringLiteral("pogona  Vitticeps"), {1, 0, 3}, 2),
        handEntry(EntryKind::HeldBeforeProtection, Testudo, {0, 0, 4}, 3),
        handEntry(EntryKind::Sold, Pogona, {1, 0, 0}, 4, {{1, {1, 0, 0}}}),
        handEntry(EntryKind::Died, Python, {0, 1, 0}, 4, {{2, {0, 1, 0}}}),
    };
    for (StockEntry& entry : byHand) {
        const Outcome added = book.AddStockEntry(entry);
        QVERIFY2(added.Done(), qPrintable(added.Reason()));
    }
    // Cancelling entry 6 writes entry 7, which gives Python's female back to arrival 2.
    QVERIFY(book.CancelStockEntry(6, QDate(2024, 3, 5), QStringLiteral("mistake")).Done());
    StockEntry cancelledArrival = handEntry(EntryKind::Acquired, Pogona, {0, 3, 0}, 5);
    QVERIFY(book.AddStockEntry(cancelledArrival).Done());
    QVERIFY(book.CancelStockEntry(8, QDate(2024, 3, 5), QStringLiteral("never came")).Done());

    // The received certificate books arrival 10 through AddOnce with a fixed identifier.
    RegisterEntry received = ArrivalEntryFor(
        certificateOf(Pogona, {2, 1, 3}), QStringLiteral("/in/received.pdf"), march(6),
        QStringLiteral("6d1f7a2e-0c55-4a8b-9e3f-2b4d8c1a7e90"), ProgramVersion());
    QVERIFY(book.AddOnce(received).Done());
    // Issuing books departure 11 of Testudo.
    RegisterEntry issued = EntryFor(certificateOf(Testudo, {2, 1, 3}),
                                    QStringLiteral("/out/issued.pdf"), march(7), ProgramVersion());
    QVERIFY(book.Add(issued).Done());

    StockEntry chosen = handEntry(EntryKind::GivenAway, Pogona, {0, 0, 1}, 8, {{3, {0, 0, 1}}});
    QVERIFY(book.AddStockEntry(chosen).Done());
    // Departure 5 is written again to take its male from arrival 3 instead of 1. This writes
    // cancellation 13 and the new entry 14.
    const Result<Rewritten> again = book.ChooseArrivals(5, {{3, {1, 0, 0}}}, QDate(2024, 3, 8));
    QVERIFY2(again.Done(), qPrintable(again.Reason()));
    // Chamaeleo has no arrival, so this departure, entry 15, takes from none.
    RegisterEntry nothingHeld =
        EntryFor(certificateOf(Chamaeleo, {2, 1, 3}), QStringLiteral("/out/chamaeleo.pdf"),
                 march(8), ProgramVersion());
    QVERIFY(book.Add(nothingHeld).Done());
    // Entry 16 is given no takes, so it draws from no arrival.
    StockEntry noneOfThatSex = handEntry(EntryKind::Died, Python, {0, 0, 1}, 9);
    QVERIFY(book.AddStockEntry(noneOfThatSex).Done());

    const Result<CheckedStockBook> read = book.StockBook();
    QCOMPARE(read.Value().entries.size(), size_t(16));
    // The book's own check must pass over all 16 entries.
    QVERIFY(read.Value().check.Intact());
}

// The takes as "arrival:males,females,unknown", separated by ";".
QString takesText(const std::vector<Take>& takes) {
    // The expected strings in the data rows use the store's own format, for example
    // "1:2,1,0;3:0,0,2".
    return stock_book_store::TakesText(takes);
}

// The count is written as males,females,unknown.
QString countText(const SexCount& count) {
    return QStringLiteral("%1,%2,%3").arg(count.males).arg(count.females).arg(count.unknown);
}

// Writes the departures of an arrival as "departure:count" joined by ";", so a part and the whole
// book can be compared as text.
QString departedText(const std::vector<Departed>& departed) {
    QStringList parts;
    for (const Departed& d : departed) {
        parts << QStringLiteral("%1:%2").arg(d.departure).arg(countText(d.count));
    }
    return parts.join(QLatin1Char(';'));
}

// A connection of its own on file, for StockBookStore's reads.
class Connection {
public:
    // Every instance uses the same connection name, so only one Connection may be alive at a time.
    explicit Connection(const QString& file) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Name);
        db.setDatabaseName(file);
        db.open();
    }
    // A QSqlDatabase obtained from db() must be destroyed before this runs. That is why callers
    // declare it after the Connection.
    ~Connection() {
        QSqlDatabase::database(Name, false).close();
        QSqlDatabase::removeDatabase(Name);
    }
    // Passing false looks up the open connection without opening it again.
    QSqlDatabase db() const { return QSqlDatabase::database(Name, false); }

private:
    static inline const QString Name = QStringLiteral("species-book");
};

// Every row of stock_entries as column → value, in running-number order.
std::vector<QVariantMap> stockRows(const QString& file) {
    std::vector<QVariantMap> rows;
    Connection connection(file);
    QSqlQuery query(connection.db());
    // SELECT * also returns columns added by an upgrade. Ordering by number lets rows before and
    // after an upgrade be matched by index.
    query.exec(QStringLiteral("SELECT * FROM stock_entries ORDER BY number"));
    while (query.next()) {
        QVariantMap row;
        const QSqlRecord columns = query.record();
        for (int i = 0; i < columns.count(); ++i) {
            row.insert(columns.fieldName(i), query.value(i));
        }
        rows.push_back(row);
    }
    return rows;
}

} // namespace

// For each species, ReadForTakes by species key must return that species' entries and their
// cancellations, and no departures without takes. A ledger of only those entries must agree with
// the whole book on counts, remaining animals, departures, open arrivals and first-in-first-out
// takes.
void RegisterTest::speciesEntriesCountAsTheWholeBook() {
    TempHome home;
    const QString file = home.file(QStringLiteral("register.sqlite"));
    mixedBook(file);
    CertificateRegister certificates(file);
    const StockLedger whole(certificates.StockBook().Value().entries);
    // The book has five spellings but four species, because "pogona  Vitticeps" shares Pogona's
    // key.
    QCOMPARE(whole.Species().size(), qsizetype(4));

    Connection connection(file);
    QSqlDatabase db = connection.db();
    // The days are an invalid date, the first arrival day, the next day, the day of both
    // cancellations, the first certificate's day and the month's end.
    const QList<QDate> days{QDate(),           QDate(2024, 3, 1), QDate(2024, 3, 2),
                            QDate(2024, 3, 5), QDate(2024, 3, 6), QDate(2024, 3, 31)};
    // {9,9,9} asks for more than any arrival holds, so a part must run short exactly as the whole
    // book does.
    const std::vector<SexCount> counts{{1, 0, 0}, {0, 2, 1}, {9, 9, 9}};
    QStringList allRead;
    for (const QString& species : whole.Species()) {
        const QString key = StockLedger::SpeciesKey(species);
        const Result<stock_book_store::Book> read = stock_book_store::ReadForTakes(db, key);
        QVERIFY2(read.Done(), qPrintable(read.Reason()));
        const stock_book_store::Book& own = read.Value();
        // The entries of the species and the cancellations of them, but for
        // the departures that took from no arrival.
        QStringList expected;
        for (const StockEntry& entry : whole.Entries()) {
            // A cancellation belongs to the species of the entry it cancels.
            const StockEntry* counted = entry.IsCancellation() ? whole.Find(entry.cancels) : &entry;
            if (counted != nullptr && StockLedger::SpeciesKey(counted->species) == key &&
                !(entry.IsDeparture() && entry.takes.empty())) {
                expected << QString::number(entry.number);
            }
        }
        QStringList numbers;
        for (const StockEntry& entry : own.entries) {
            numbers << QString::number(entry.number);
        }
        QCOMPARE(numbers, expected);
        allRead << numbers;

        const StockLedger part(own.entries);
        for (const StockEntry& entry : own.entries) {
            // Each entry of the part is compared with the whole book's entry of the same number.
            QCOMPARE(part.Counts(entry), whole.Counts(*whole.Find(entry.number)));
            if (entry.IsArrival()) {
                QCOMPARE(part.Remaining(entry.number), whole.Remaining(entry.number));
                QCOMPARE(departedText(part.DeparturesOf(entry.number)),
                         departedText(whole.DeparturesOf(entry.number)));
            }
        }
        for (const QDate& day : days) {
            QStringList open;
            QStringList wholeOpen;
            for (const StockEntry* arrival : part.OpenArrivals(species, day)) {
                open << QString::number(arrival->number);
            }
            for (const StockEntry* arrival : whole.OpenArrivals(species, day)) {
                wholeOpen << QString::number(arrival->number);
            }
            QCOMPARE(open, wholeOpen);
            for (const SexCount& count : counts) {
                QCOMPARE(takesText(part.FirstInFirstOut(species, count, day)),
                         takesText(whole.FirstInFirstOut(species, count, day)));
            }
        }
    }
    // Left out: the two departures that took from no arrival.
    allRead.sort();
    QStringList notRead;
    for (const StockEntry& entry : whole.Entries()) {
        if (!allRead.contains(QString::number(entry.number))) {
            notRead << QString::number(entry.number);
        }
    }
    QCOMPARE(notRead, (QStringList{"15", "16"}));
    // The book as it stands (worked out by hand from the fixture).
    QCOMPARE(whole.Remaining(1), (SexCount{2, 2, 0}));
    QCOMPARE(whole.Remaining(2), (SexCount{1, 1, 0}));
    QCOMPARE(whole.Remaining(3), (SexCount{0, 0, 2}));
    QCOMPARE(whole.Remaining(4), (SexCount{0, 0, 1}));
    QCOMPARE(whole.Remaining(10), (SexCount{2, 1, 3}));
}

void RegisterTest::certificateTakesAsTheWholeBook_data() {
    QTest::addColumn<QString>("species");
    QTest::addColumn<int>("day");
    QTest::addColumn<SexCount>("count");
    QTest::addColumn<QString>("takes");
    QTest::newRow("oldest first, then the next")
        << Pogona << 10 << SexCount{2, 1, 3} << QStringLiteral("1:2,1,0;3:0,0,2;10:0,0,1");
    // On 1 March only arrival 1 exists, so the unknown animals go unfilled.
    QTest::newRow("only what arrived by the day")
        << Pogona << 1 << SexCount{2, 1, 3} << QStringLiteral("1:2,1,0");
    // Arrival 8 was cancelled, so only arrival 1's two females can be taken.
    QTest::newRow("the cancelled arrival gives nothing")
        << Pogona << 5 << SexCount{0, 3, 0} << QStringLiteral("1:0,2,0");
    QTest::newRow("another spelling of the species")
        << QStringLiteral("POGONA vitticeps") << 10 << SexCount{0, 0, 1}
        << QStringLiteral("3:0,0,1");
    QTest::newRow("a cancelled departure gave its animal back")
        << Python << 10 << SexCount{2, 1, 3} << QStringLiteral("2:1,1,0");
    QTest::newRow("what an issued certificate left")
        << Testudo << 10 << SexCount{0, 0, 2} << QStringLiteral("4:0,0,1");
    // An empty string means no takes at all.
    QTest::newRow("a species with no arrival") << Chamaeleo << 10 << SexCount{1, 0, 0} << QString();
    QTest::newRow("a species the book does not hold")
        << QStringLiteral("Iguana iguana") << 10 << SexCount{1, 0, 0} << QString();
}

// After checking first-in-first-out on the book as it stands, three certificates of the row's
// species and count are booked. Two are added in one transaction and one is added pending, then
// completed. They must get consecutive stock entries, each taking what the book before it leaves.
void RegisterTest::certificateTakesAsTheWholeBook() {
    QFETCH(QString, species);
    QFETCH(int, day);
    QFETCH(SexCount, count);
    QFETCH(QString, takes);
    TempHome home;
    const QString file = home.file(QStringLiteral("register.sqlite"));
    mixedBook(file);
    CertificateRegister certificates(file);
    const StockLedger before(certificates.StockBook().Value().entries);
    QCOMPARE(takesText(before.FirstInFirstOut(species, count, QDate(2024, 3, day))), takes);

    // Both ways a certificate joins the book: added (here two in one
    // transaction, the second taking what the first left), and pending
    // until its file is in place.
    std::vector<RegisterEntry> added;
    // The one-minute offsets give the two certificates distinct times.
    for (const int minute : {0, 1}) {
        added.push_back(EntryFor(certificateOf(species, count),
                                 QStringLiteral("/out/%1.pdf").arg(minute),
                                 march(day).addSecs(60 * minute), ProgramVersion()));
    }
    QVERIFY(certificates.AddAll(added).Done());
    RegisterEntry pending = EntryFor(certificateOf(species, count), QStringLiteral("/out/p.pdf"),
                                     march(day).addSecs(120), ProgramVersion());
    QVERIFY(certificates.AddPending(pending).Done());
    // Complete turns the pending certificate into its booked stock entry.
    QVERIFY(certificates.Complete(pending.id).Done());

    const Result<CheckedStockBook> after = certificates.StockBook();
    QVERIFY(after.Value().check.Intact());
    const StockLedger ledger(after.Value().entries);
    const qint64 first = certificates.StockEntryOf(added[0].id).Value();
    QCOMPARE(takesText(ledger.Find(first)->takes), takes);
    QCOMPARE(certificates.StockEntryOf(added[1].id).Value(), first + 1);
    QCOMPARE(certificates.StockEntryOf(pending.id).Value(), first + 2);
    QCOMPARE(after.Value().entries.back().number, first + 2);
    // Each takes what the whole book before it says.
    for (qint64 number = first; number <= first + 2; ++number) {
        // Entries are numbered from 1 without gaps and listed in order, so this end stops just
        // before entry number. The book built from it is the book as it was before that entry.
        const auto end = after.Value().entries.begin() + (number - 1);
        const StockLedger book(std::vector<StockEntry>(after.Value().entries.begin(), end));
        QCOMPARE(takesText(ledger.Find(number)->takes),
                 takesText(book.FirstInFirstOut(species, count, QDate(2024, 3, day))));
    }
}

// AsVersionThree turns the file into the version 3 layout without species keys. Opening it with
// the register upgrades it to the current version, leaving the certificates and every old column
// as they were and adding a key to each entry.
void RegisterTest::versionThreeUpgradesKeepingEveryEntry() {
    TempHome home;
    const QString file = home.file(QStringLiteral("register.sqlite"));
    mixedBook(file);
    AsVersionThree(file);
    const std::vector<QVariantMap> before = stockRows(file);
    QCOMPARE(before.size(), size_t(16));
    // Before the upgrade there is no species_key column.
    QVERIFY(!before.front().contains(QStringLiteral("species_key")));
    const qint64 certificatesBefore =
        RawValue(file, QStringLiteral("SELECT count(*) FROM certificates")).toLongLong();

    CertificateRegister certificates(file);
    QVERIFY2(certificates.Ready(), qPrintable(certificates.Problem()));
    QCOMPARE(RawValue(file, QStringLiteral("PRAGMA user_version")).toLongLong(),
             register_schema::CurrentVersion);
    QCOMPARE(RawValue(file, QStringLiteral("SELECT count(*) FROM certificates")).toLongLong(),
             certificatesBefore);
    const std::vector<QVariantMap> after = stockRows(file);
    QCOMPARE(after.size(), before.size());
    std::map<qint64, QString> keys;
    for (size_t i = 0; i < after.size(); ++i) {
        // The row is copied so that take() can strip the added columns. Only the version 3 columns
        // are left for the comparison with before[i].
        QVariantMap row = after[i];
        const QString key = row.take(QStringLiteral("species_key")).toString();
        // Entries of before keep their format, and a certificate's is bound to its row.
        QCOMPARE(row.take(QStringLiteral("format")).toInt(), 1);
        QCOMPARE(row.take(QStringLiteral("certificate_of")).toString(), QString());
        QCOMPARE(row.take(QStringLiteral("written_again_as")).toLongLong(), qint64(0));
        // row_hash is 64 characters long when the row's certificate column is set, and empty
        // otherwise.
        QCOMPARE(row.take(QStringLiteral("row_hash")).toString().size(),
                 row.value(QStringLiteral("certificate")).toString().isEmpty() ? 0 : 64);
        // Every column of version 3 holds what it held.
        QCOMPARE(row, before[i]);
        const qint64 number = row.value(QStringLiteral("number")).toLongLong();
        const qint64 cancels = row.value(QStringLiteral("cancels")).toLongLong();
        const QString species = row.value(QStringLiteral("species")).toString();
        // A cancellation counts with the entry it cancels.
        const QString expected =
            row.value(QStringLiteral("kind")).toString() == KindKey(EntryKind::Cancellation)
                ? keys.at(cancels)
                : StockLedger::SpeciesKey(species);
        QCOMPARE(key, expected);
        keys.emplace(number, key);
    }
    // Entry 3, written "pogona  Vitticeps", got Pogona's key.
    QCOMPARE(keys.at(3), StockLedger::SpeciesKey(Pogona));
    QVERIFY(certificates.StockBook().Value().check.Intact());
    {
        // The entries still cannot be changed with SQL, the key neither.
        Connection connection(file);
        QSqlQuery change(connection.db());
        // The upgrade keeps the register's refusal of SQL changes, including changes to the new
        // key column.
        QVERIFY(!change.exec(QStringLiteral("UPDATE stock_entries SET species_key = 'x'")));
        QVERIFY(change.lastError().text().contains(QLatin1String("never changed")));
    }
    // And a certificate takes as it would have before (see certificateTakesAsTheWholeBook).
    RegisterEntry entry = EntryFor(certificateOf(Pogona, {2, 1, 3}), QStringLiteral("/out/a.pdf"),
                                   march(10), ProgramVersion());
    QVERIFY(certificates.Add(entry).Done());
    const StockLedger ledger(certificates.StockBook().Value().entries);
    const StockEntry* recorded = ledger.Find(certificates.StockEntryOf(entry.id).Value());
    QVERIFY(recorded != nullptr);
    // These are the same takes as the "oldest first, then the next" row.
    QCOMPARE(takesText(recorded->takes), QStringLiteral("1:2,1,0;3:0,0,2;10:0,0,1"));

    // A Tesselo of version 3 that had the register open meanwhile writes an
    // arrival without a key (a copy of entry 1 here, with one male); the next
    // open gives it its key, and a departure takes from it.
    RawExec(file,
            {QStringLiteral("INSERT INTO stock_entries (number, kind, day, recorded_at, species, "
                            "common_name, males, females, unknown, marking, papers, party_name, "
                            "party_address, parents, remark, certificate_id, certificate, cancels, "
                            "takes, hash) SELECT 100, kind, '2024-03-09', recorded_at, species, "
                            "common_name, 1, 0, 0, marking, papers, party_name, party_address, "
                            "parents, remark, certificate_id, certificate, cancels, takes, hash "
                            "FROM stock_entries WHERE number = 1")});
    // Reopening gives row 100, written without a key, the key of Pogona.
    CertificateRegister reopened(file);
    QCOMPARE(RawValue(file, QStringLiteral("SELECT species_key FROM stock_entries "
                                           "WHERE number = 100"))
                 .toString(),
             StockLedger::SpeciesKey(Pogona));
    RegisterEntry later = EntryFor(certificateOf(Pogona, {3, 0, 0}), QStringLiteral("/out/b.pdf"),
                                   march(10), ProgramVersion());
    QVERIFY(reopened.Add(later).Done());
    const StockLedger book(reopened.StockBook().Value().entries);
    const StockEntry* taken = book.Find(reopened.StockEntryOf(later.id).Value());
    QVERIFY(taken != nullptr);
    // After certificate a, only arrival 10 (two males left) and row 100 (one male, dated 9 March)
    // still hold males. So 3,0,0 takes 2 from 10 and 1 from 100.
    QCOMPARE(takesText(taken->takes), QStringLiteral("10:2,0,0;100:1,0,0"));
}
