// The reports the law asks for: which species are exempt, the keeper's
// switches, and the due list from sequences of stock-book entries.

#include "BookScript.h"

#include "duties/DueReports.h"
#include "duties/ReportSpecies.h"

#include <QTest>

namespace {

// Maps each kind to the word the expected strings use. A kind outside the three cases gives an
// empty string, so it could never match an expected line.
QString KindWord(DueKind kind) {
    switch (kind) {
    case DueKind::Arrival:
        return QStringLiteral("arrival");
    case DueKind::Departure:
        return QStringLiteral("departure");
    case DueKind::Correction:
        return QStringLiteral("correction");
    }
    return {};
}

// "SPECIES on|off DAY" separated by ";", SPECIES with "_" for a space.
std::vector<ReportSwitch> SwitchesOf(const QString& text) {
    std::vector<ReportSwitch> switches;
    for (const QString& line : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // simplified() collapses runs of spaces, so "  a   on  day" splits into exactly three
        // words. words.value(n) gives an empty string for a missing word, so a short line such as
        // "Boa on" gets an invalid date rather than reading past the list.
        const QStringList words = line.simplified().split(QLatin1Char(' '));
        // Only the exact word "on" turns a switch on, and any other word, "ON" included, means
        // off. Example: "testudo_HERMANNI off 2026-03-05" becomes species "testudo HERMANNI", off,
        // from 5 March 2026. The letter case is kept as written.
        switches.push_back({words.value(0).replace(QLatin1Char('_'), QLatin1Char(' ')),
                            words.value(1) == QLatin1String("on"),
                            QDate::fromString(words.value(2), Qt::ISODate)});
    }
    return switches;
}

// Turns "1,2" into {1, 2}. Empty text gives an empty set, a repeated number is stored once, and a
// word that isn't a number becomes 0 through toLongLong.
QSet<qint64> NumbersOf(const QString& text) {
    QSet<qint64> numbers;
    for (const QString& number : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        numbers.insert(number.toLongLong());
    }
    return numbers;
}

} // namespace

class DutiesTest : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a species name with whether it is exempt from reports and whether it is a
    // restricted invasive. Matching ignores letter case, extra spaces and a trailing author, but
    // not an abbreviated genus or a longer word. A listed subspecies doesn't make its species
    // exempt.
    void exemptSpecies_data() {
        QTest::addColumn<QString>("species");
        QTest::addColumn<bool>("exempt");
        QTest::addColumn<bool>("restricted");
        QTest::newRow("a listed species") << "Python regius" << true << false;
        QTest::newRow("any letter case and spacing") << "  python   REGIUS " << true << false;
        QTest::newRow("a listed species with its author")
            << "Iguana iguana (Linnaeus, 1758)" << true << false;
        QTest::newRow("a listed subspecies") << "Boa constrictor imperator" << true << false;
        QTest::newRow("the species of listed subspecies") << "Boa constrictor" << false << false;
        QTest::newRow("a subspecies not listed")
            << "Boa constrictor occidentalis" << false << false;
        QTest::newRow("an amphibian") << "Dendrobates azureus" << true << false;
        QTest::newRow("a tortoise") << "Testudo hermanni boettgeri" << false << false;
        // Among the sliders only elegans is exempt, yet every Trachemys scripta name, the bare
        // species included, is restricted, while another Trachemys species is neither.
        QTest::newRow("a listed slider") << "Trachemys scripta elegans" << true << true;
        QTest::newRow("another slider") << "Trachemys scripta scripta" << false << true;
        QTest::newRow("the slider's species") << "Trachemys scripta" << false << true;
        QTest::newRow("another Trachemys") << "Trachemys decussata" << false << false;
        QTest::newRow("an abbreviated genus") << "P. regius" << false << false;
        QTest::newRow("a longer word") << "Python regiusque" << false << false;
        QTest::newRow("nothing") << "" << false << false;
    }

    void exemptSpecies() {
        QFETCH(QString, species);
        QFETCH(bool, exempt);
        QFETCH(bool, restricted);
        QCOMPARE(report_species::ExemptFromReports(species), exempt);
        QCOMPARE(report_species::RestrictedInvasive(species), restricted);
    }

    void dueReports_data() {
        QTest::addColumn<QString>("script");   // see BookScript.h
        QTest::addColumn<QString>("reported"); // running numbers a kept report covers
        QTest::addColumn<QString>("switches");
        QTest::addColumn<int>("days");
        QTest::addColumn<QDate>("today");
        // "NUMBER KIND DUE-DAY", "!" after an overdue one, in the list's order.
        QTest::addColumn<QStringList>("due");

        // A fixed day keeps the due days and the overdue mark independent of the clock.
        const QDate today(2026, 3, 10);
        QTest::newRow("an empty book") << ""
                                       << ""
                                       << "" << 1 << today << QStringList{};
        // With one day allowed, an arrival on 10 March is due on 11 March. That is after today, so
        // it gets no "!".
        QTest::newRow("an arrival, due the next day")
            << "+ 2026-03-10 Testudo_hermanni 1,1"
            << ""
            << "" << 1 << today << QStringList{"1 arrival 2026-03-11"};
        QTest::newRow("reported, nothing is due") << "+ 2026-03-10 Testudo_hermanni 1,1"
                                                  << "1"
                                                  << "" << 1 << today << QStringList{};
        QTest::newRow("an exempt species needs none")
            << "+ 2026-03-01 Python_regius 1,0; + 2026-03-01 Boa_constrictor_imperator 0,1"
            << ""
            << "" << 1 << today << QStringList{};
        // Entries are numbered in script order: graeca 1 on 9 March, hermanni 2 on 1 February,
        // horsfieldii 3 on 10 March. They fall due on 10 March, 2 February and 11 March. The
        // overdue 2 comes first, then 1, due today but not overdue, so overdue means due strictly
        // before today.
        QTest::newRow("the overdue first, then by the day due")
            << "+ 2026-03-09 Testudo_graeca 0,0,3; + 2026-02-01 Testudo_hermanni 1,1; "
               "+ 2026-03-10 Testudo_horsfieldii 1,0"
            << ""
            << "" << 1 << today
            << QStringList{"2 arrival 2026-02-02 !", "1 arrival 2026-03-10",
                           "3 arrival 2026-03-11"};
        // 1 February plus 14 days is 15 February, already past. 1 March plus 14 is 15 March, still
        // ahead.
        QTest::newRow("fourteen days allowed")
            << "+ 2026-02-01 Testudo_hermanni 1,1; + 2026-03-01 Testudo_graeca 1,0"
            << ""
            << "" << 14 << today << QStringList{"1 arrival 2026-02-15 !", "2 arrival 2026-03-15"};
        // Entry 1 is reported. Departure 2 and the own-breeding arrival 3 both fall on 5 March, so
        // both are due on 6 March and overdue. With the same due day, the departure is listed
        // before the arrival.
        QTest::newRow("a departure and an arrival on one day")
            << "+ 2026-03-01 Testudo_hermanni 2,2; - 2026-03-05 Testudo_hermanni 1,1; "
               "+ 2026-03-05 Testudo_hermanni 0,0,4 own-breeding"
            << "1"
            << "" << 1 << today
            << QStringList{"2 departure 2026-03-06 !", "3 arrival 2026-03-06 !"};
        // The species is off from 5 March, so arrival 2 on 8 March needs no report, while arrival
        // 1 on 1 March still does. The switch matches despite its letter case and underscore.
        QTest::newRow("switched off from a day on")
            << "+ 2026-03-01 Testudo_hermanni 1,1; + 2026-03-08 Testudo_hermanni 1,0"
            << ""
            << "testudo_HERMANNI off 2026-03-05" << 1 << today
            << QStringList{"1 arrival 2026-03-02 !"};
        QTest::newRow("an exempt species switched on")
            << "+ 2026-03-09 Python_regius 1,0"
            << ""
            << "Python_regius on 2026-01-01" << 1 << today << QStringList{"1 arrival 2026-03-10"};
        // With two switches for one species, the one from the later day, 1 February, decides.
        QTest::newRow("the latest switch holds")
            << "+ 2026-03-09 Testudo_graeca 1,0"
            << ""
            << "Testudo_graeca off 2026-01-01; Testudo_graeca on 2026-02-01" << 1 << today
            << QStringList{"1 arrival 2026-03-10"};
        QTest::newRow("a switch of another species changes nothing")
            << "+ 2026-03-09 Testudo_graeca 1,0"
            << ""
            << "Testudo_hermanni off 2026-01-01" << 1 << today
            << QStringList{"1 arrival 2026-03-10"};
        // A cancellation before the entry was reported leaves nothing due.
        QTest::newRow("cancelled before its report: nothing")
            << "+ 2026-03-01 Testudo_hermanni 1,1; x 2026-03-02 1"
            << ""
            << "" << 1 << today << QStringList{};
        // Once entry 1 is reported, cancelling it with entry 2 calls for a correction, due the
        // next day. The next two rows show that reporting number 2 clears it, and that switching
        // the species off afterwards doesn't.
        QTest::newRow("cancelled after its report: a correction")
            << "+ 2026-03-01 Testudo_hermanni 1,1; x 2026-03-09 1"
            << "1"
            << "" << 1 << today << QStringList{"2 correction 2026-03-10"};
        QTest::newRow("the correction reported")
            << "+ 2026-03-01 Testudo_hermanni 1,1; x 2026-03-09 1"
            << "1,2"
            << "" << 1 << today << QStringList{};
        QTest::newRow("a correction even when switched off since")
            << "+ 2026-03-01 Testudo_hermanni 1,1; x 2026-03-09 1"
            << "1"
            << "Testudo_hermanni off 2026-03-05" << 1 << today
            << QStringList{"2 correction 2026-03-10"};
    }

    // Runs the script into a book and fails with the refusal text if any entry was refused. It
    // then writes each due report as "NUMBER KIND DAY", plus " !" when overdue, so the order of
    // the list is compared as well.
    void dueReports() {
        QFETCH(QString, script);
        QFETCH(QString, reported);
        QFETCH(QString, switches);
        QFETCH(int, days);
        QFETCH(QDate, today);
        QFETCH(QStringList, due);
        const BookScript book = BookScript::Run(script);
        QVERIFY2(book.refused.isEmpty(), qPrintable(book.refused));
        QStringList listed;
        for (const DueReport& report : DueReports(StockLedger(book.entries), SwitchesOf(switches),
                                                  NumbersOf(reported), days, today)) {
            listed << QStringLiteral("%1 %2 %3%4")
                          .arg(report.entry)
                          .arg(KindWord(report.kind), report.dueDay.toString(Qt::ISODate),
                               report.Overdue(today) ? QStringLiteral(" !") : QString());
        }
        QCOMPARE(listed, due);
    }

    void departureWrittenAgain_data() {
        QTest::addColumn<QList<qint64>>("reported");
        QTest::addColumn<QList<qint64>>("due"); // besides arrivals
        // With departure 3 reported, rewriting it as 5 needs nothing more. When only the arrivals
        // were reported, departure 5 is due in place of 3.
        QTest::newRow("reported before: nothing more") << QList<qint64>{1, 2, 3} << QList<qint64>{};
        QTest::newRow("never reported: the departure as it is now")
            << QList<qint64>{1, 2} << QList<qint64>{5};
    }

    void departureWrittenAgain() {
        QFETCH(QList<qint64>, reported);
        QFETCH(QList<qint64>, due);
        BookScript book = BookScript::Run(
            QStringLiteral("+ 2026-03-01 Testudo_hermanni 2,0; + 2026-03-02 Testudo_hermanni 1,0; "
                           "- 2026-03-05 Testudo_hermanni 1,0"));
        QVERIFY2(book.refused.isEmpty(), qPrintable(book.refused));
        // Departure 3 written again as 5 taking from arrival 2, as the
        // register writes it: the cancellation 4 first, then the entry.
        StockEntry cancellation;
        cancellation.number = 4;
        cancellation.kind = EntryKind::Cancellation;
        cancellation.day = QDate(2026, 3, 6);
        cancellation.species = QStringLiteral("Testudo hermanni");
        cancellation.cancels = 3;
        cancellation.writtenAgainAs = 5;
        // The copy of departure 3, at index 2, keeps its day and species. Only its number changes,
        // and what it takes, which becomes one male from arrival 2.
        StockEntry again = book.entries[2];
        again.number = 5;
        again.takes = {{2, {1, 0, 0}}};
        book.entries.push_back(cancellation);
        book.entries.push_back(again);
        // Only reports other than arrivals are collected, because arrivals 1 and 2 are due or not
        // depending on the row.
        const QSet<qint64> covered(reported.begin(), reported.end());
        QList<qint64> listed;
        for (const DueReport& report :
             DueReports(StockLedger(book.entries), {}, covered, 1, QDate(2026, 3, 10))) {
            if (report.kind != DueKind::Arrival) {
                listed << report.entry;
            }
        }
        QCOMPARE(listed, due);
    }

    // Arrival 1 of one male and two females is reported and then cancelled by entry 2. The single
    // due report must name the cancelled entry 1, its species and the count {1, 2, 0}.
    void correctionNamesTheCancelledAnimals() {
        const BookScript book =
            BookScript::Run(QStringLiteral("+ 2026-03-01 Testudo_hermanni 1,2; x 2026-03-09 1"));
        const std::vector<DueReport> due =
            DueReports(StockLedger(book.entries), {}, {1}, 1, QDate(2026, 3, 10));
        QCOMPARE(due.size(), size_t(1));
        QCOMPARE(due[0].cancels, qint64(1));
        QCOMPARE(due[0].species, QStringLiteral("Testudo hermanni"));
        QCOMPARE(due[0].count, (SexCount{1, 2, 0}));
    }

    // On 31 January the stock report is expected to cover arrival 1 and departure 5. Entry 2 is an
    // exempt python, entry 3 is cancelled by entry 4, and entry 6 falls after that day.
    void stockReportCoversTheStockOfItsDay() {
        const BookScript book = BookScript::Run(
            QStringLiteral("+ 2026-01-01 Testudo_hermanni 1,1; + 2026-01-02 Python_regius 1,0; "
                           "+ 2026-01-03 Testudo_graeca 1,0; x 2026-01-04 3; "
                           "- 2026-01-05 Testudo_hermanni 1,0; + 2026-02-01 Testudo_graeca 0,1"));
        QVERIFY2(book.refused.isEmpty(), qPrintable(book.refused));
        const std::vector<qint64> covered =
            StockReportEntries(StockLedger(book.entries), {}, QDate(2026, 1, 31));
        QCOMPARE(covered, (std::vector<qint64>{1, 5}));
    }
};

// QTEST_GUILESS_MAIN runs the slots without a GUI application. The moc include is needed because
// Q_OBJECT is declared in this .cpp file.
QTEST_GUILESS_MAIN(DutiesTest)
#include "tst_duties.moc"
