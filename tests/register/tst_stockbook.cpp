// The stock book in the register: certificates' entries, entries by hand,
// cancellations, the chain check against changes made with plain SQL, and
// the stock book's commands in the window.
#include "RegisterFixture.h"
#include "RegisterTest.h"

#include "TestControls.h"
#include "TestSupport.h"
#include "app/App.h"
#include "platform/Clock.h"
#include "register/RegisterColumns.h"
#include "register/RegisterSchema.h"
#include "stockbook/BookPeriod.h"
#include "stockbook/EntryTexts.h"
#include "stockbook/StockLedger.h"
#include "ui/ArrivalChoice.h"
#include "ui/ChooseArrivalsDialog.h"
#include "ui/DateTexts.h"
#include "ui/MainWindow.h"
#include "ui/PrintedHashDialog.h"
#include "ui/RegisterTableModel.h"
#include "ui/RegisterWindow.h"
#include "ui/StockBookPanel.h"
#include "ui/StockDialogs.h"
#include "ui/StockEntryDialog.h"
#include "ui/StockEntryTableModel.h"

#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSpinBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// Tests the stock book kept in the certificate register: entries written for issued certificates,
// arrivals and departures added by hand, cancellations, rewriting a departure against other
// arrivals, and the chain check that reports rows changed, removed or inserted with plain SQL once
// the guarding triggers are dropped. Most tests build a register with fiveEntries or AddEntries,
// open it with CertificateRegister and read it back through StockBook, whose check must stay
// intact unless the test changed the data. The window tests drive RegisterWindow and its
// StockBookPanel, find the window-modal dialog a button opened, and read answers and messages from
// the Session's scripted dialogs. March1 is the issue time of the first certificate; later ones
// add days to it.
const QDateTime March1(QDate(2024, 3, 1), QTime(9, 15, 0));

StockEntry arrival(const QString& species, const SexCount& count, const QDate& day) {
    // An Acquired entry with a fixed party name; callers write it with AddStockEntry.
    StockEntry entry;
    entry.kind = EntryKind::Acquired;
    entry.species = species;
    entry.count = count;
    entry.day = day;
    entry.partyName = QStringLiteral("Jiří Dvořák");
    return entry;
}

StockEntry departure(const QString& species, const SexCount& count, const QDate& day,
                     std::vector<Take> takes) {
    // A Died entry. Each Take names the number of the arrival it draws from and the count it takes
    // from it.
    StockEntry entry;
    entry.kind = EntryKind::Died;
    entry.species = species;
    entry.count = count;
    entry.day = day;
    entry.takes = std::move(takes);
    return entry;
}

// A book of three certificates and two hand entries.
void fiveEntries(const QString& file) {
    // The order of the calls fixes the entry numbers: certificates 1 and 2, the arrival 3, the
    // departure 4 taking from 3, and the last certificate 5.
    AddEntries(file, {{"Anna Müller", "Pogona vitticeps", "D-1", "", "", "Hamburg", March1},
                      {"Dvořák Reptiles", "Salamandra salamandra", "HB-7", "", "", "Brno",
                       March1.addDays(1)}});
    CertificateRegister book(file);
    StockEntry in = arrival(QStringLiteral("Python regius"), {1, 1, 0}, QDate(2024, 3, 4));
    QVERIFY(book.AddStockEntry(in).Done());
    StockEntry out =
        departure(QStringLiteral("Python regius"), {1, 0, 0}, QDate(2024, 3, 5), {{3, {1, 0, 0}}});
    QVERIFY(book.AddStockEntry(out).Done());
    AddEntries(file, {{"Ελληνικά Ερπετά", "Testudo graeca", "", "", "276098", "Αθήνα",
                       March1.addDays(5)}});
}

QString numbersOf(const std::vector<StockEntry>& entries) {
    QStringList numbers;
    for (const StockEntry& entry : entries) {
        // Each entry becomes "number:kind key", joined with spaces, for example "3:acquired
        // 4:died".
        numbers << QString::number(entry.number) + QLatin1Char(':') + KindKey(entry.kind);
    }
    return numbers.join(QLatin1Char(' '));
}

} // namespace

void RegisterTest::stockBookHoldsCertificatesAndHandEntries() {
    TempHome home;
    const QString file = home.file(QStringLiteral("register.sqlite"));
    fiveEntries(file);
    CertificateRegister book(file);
    const Result<CheckedStockBook> read = book.StockBook();
    QVERIFY(read.Done());
    // The five entries are read back in the order they were written, certificates and hand entries
    // mixed.
    QCOMPARE(numbersOf(read.Value().entries),
             QStringLiteral("1:certificate-issued 2:certificate-issued 3:acquired 4:died "
                            "5:certificate-issued"));
    QVERIFY(read.Value().check.Intact());
    QCOMPARE(read.Value().check.entries, qint64(5));
    // An issued certificate's entry: its day, its new owner, its numbers.
    const StockEntry& issued = read.Value().entries[1];
    QCOMPARE(issued.day, QDate(2024, 3, 2));
    QCOMPARE(issued.partyName, QStringLiteral("Dvořák Reptiles"));
    // Tesselo's words kept as data: worded in the language the book is shown in.
    QCOMPARE(issued.papers, QStringLiteral("HB-7"));
    // papers holds the certificate's own reference; Papers() prefixes it to a worded description.
    QVERIFY2(
        entry_texts::Papers(issued).startsWith(QStringLiteral("HB-7; Certificate of origin of ")),
        qPrintable(entry_texts::Papers(issued)));
    // StockEntryOf maps a certificate's row id to its stock entry number. Here both are 1, but
    // stockBookFromAnOlderRegister shows they can differ.
    QCOMPARE(book.StockEntryOf(1).Value(), qint64(1));
    // There is one papers record for each certificate, and the third belongs to entry 5.
    QCOMPARE(book.BookPapers().Value().size(), size_t(3));
    QCOMPARE(book.BookPapers().Value()[2].number, qint64(5));
    // The departure by hand took its male from the arrival chosen.
    const StockLedger ledger(read.Value().entries);
    // Entry 3 brought {1,1,0}; entry 4 took {1,0,0}, which leaves {0,1,0}.
    QCOMPARE(ledger.Remaining(3), (SexCount{0, 1, 0}));
}

void RegisterTest::stockBookRefusesWhatTheBookDoesNotAllow() {
    TempHome home;
    const QString file = home.file(QStringLiteral("register.sqlite"));
    fiveEntries(file);
    CertificateRegister book(file);
    // More than the arrival still holds; a cancellation of a cancellation.
    StockEntry tooMany =
        departure(QStringLiteral("Python regius"), {0, 2, 0}, QDate(2024, 3, 9), {{3, {0, 2, 0}}});
    const Outcome refused = book.AddStockEntry(tooMany);
    QVERIFY(!refused.Done());
    QVERIFY2(refused.Reason().contains(QStringLiteral("holds 0,1 only")),
             qPrintable(refused.Reason()));
    // Cancelling entry 4 succeeds and is written as entry 6. Entry 6 is itself a cancellation, so
    // cancelling it is refused.
    QVERIFY(book.CancelStockEntry(4, QDate(2024, 3, 9), QStringLiteral("typed twice")).Done());
    QVERIFY(!book.CancelStockEntry(6, QDate(2024, 3, 9), QString()).Done());
    // Cancelling the departure gave the arrival its male back.
    const Result<CheckedStockBook> read = book.StockBook();
    // Six entries: the refused departure wrote nothing, and the cancellation added one.
    QCOMPARE(read.Value().entries.size(), size_t(6));
    QCOMPARE(read.Value().entries.back().cancels, qint64(4));
    QCOMPARE(read.Value().entries.back().remark, QStringLiteral("typed twice"));
    // With its departure cancelled, entry 3 holds its full {1,1,0} again.
    QCOMPARE(StockLedger(read.Value().entries).Remaining(3), (SexCount{1, 1, 0}));
    QVERIFY(read.Value().check.Intact());
}

void RegisterTest::cancelledCertificateIsMarkedInExports() {
    TempHome home;
    const QString file = home.file(QStringLiteral("register.sqlite"));
    fiveEntries(file);
    CertificateRegister book(file);
    // Entry 2 is the certificate to Dvořák Reptiles.
    QVERIFY(
        book.CancelStockEntry(2, QDate(2024, 3, 7), QStringLiteral("never handed over")).Done());
    // An empty search with DirectionFilter::All lists every certificate. The expected order below
    // is newest issued first.
    const Result<std::vector<RegisterEntry>> entries =
        book.Entries(QString(), DirectionFilter::All);
    QVERIFY(entries.Done());
    QStringList directions;
    for (const RegisterEntry& entry : entries.Value()) {
        // The first export cell is the direction text, which gains ", cancelled" for a certificate
        // whose stock entry was cancelled.
        directions << entry.newOwner + QStringLiteral(": ") + RegisterCells(entry).front().text;
    }
    QCOMPARE(directions,
             (QStringList{"Ελληνικά Ερπετά: issued", "Dvořák Reptiles: issued, cancelled",
                          "Anna Müller: issued"}));
}

void RegisterTest::stockBookEntriesCannotBeChangedBySql() {
    TempHome home;
    const QString file = home.file(QStringLiteral("register.sqlite"));
    fiveEntries(file);
    // A separate raw connection goes around CertificateRegister, so only the database's triggers
    // stand in the way.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
    {
        db.setDatabaseName(file);
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(!query.exec(QStringLiteral("UPDATE stock_entries SET males = 9 WHERE number = 2")));
        // The triggers fail the statement with messages saying entries are never changed or
        // removed.
        QVERIFY(query.lastError().text().contains(QStringLiteral("never changed")));
        QVERIFY(!query.exec(QStringLiteral("DELETE FROM stock_entries WHERE number = 2")));
        QVERIFY(query.lastError().text().contains(QStringLiteral("never removed")));
        db.close();
    }
    // The handle is released before removeDatabase, because Qt warns when a connection is removed
    // while a QSqlDatabase still refers to it.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    // A refused change leaves the chain intact.
    QVERIFY(CertificateRegister(file).StockBook().Value().check.Intact());
}

void RegisterTest::stockBookCheckFindsSqlChanges_data() {
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<QString>("found");

    // Both triggers are dropped first so the later statements can change the guarded table. The
    // joined text is split on "; " into one statement per element.
    const QString dropTriggers = QStringLiteral(
        "DROP TRIGGER stock_entries_never_change; DROP TRIGGER stock_entries_never_removed");
    // Opening the register puts the dropped triggers back and says so.
    const QString putBack =
        QStringLiteral(
            " The register's guard against changing entries was removed outside Tesselo and put "
            "back on %1.")
            .arg(DayText(platform::Now().date()));
    QTest::newRow("a count changed")
        << (dropTriggers + "; UPDATE stock_entries SET males = 0 WHERE number = 3").split("; ")
        << "Entry 3 was changed outside Tesselo." + putBack;
    QTest::newRow("a recipient changed")
        << (dropTriggers + "; UPDATE stock_entries SET party_name = 'X' WHERE number = 2")
               .split("; ")
        << "Entry 2 was changed outside Tesselo." + putBack;
    QTest::newRow("a row removed")
        << (dropTriggers + "; DELETE FROM stock_entries WHERE number = 4").split("; ")
        << "Entry 4 was removed outside Tesselo." + putBack;
    // Removing the last entry gives two findings: the chain's end is missing, and the certificate
    // it belonged to now has no entry.
    QTest::newRow("the last row removed")
        << (dropTriggers + "; DELETE FROM stock_entries WHERE number = 5").split("; ")
        << "The end of the book was cut outside Tesselo: entry 5 is missing. Certificate of "
           "2024-03-06 to Ελληνικά Ερπετά has no entry in the stock book: it was added, or its "
           "entry removed, outside Tesselo." +
               putBack;
    QTest::newRow("one entry changed and another removed")
        << (dropTriggers + "; UPDATE stock_entries SET party_name = 'X' WHERE number = 2; "
                           "DELETE FROM stock_entries WHERE number = 4")
               .split("; ")
        << "Entry 2 was changed outside Tesselo. Entry 4 was removed outside Tesselo." + putBack;
    // A copy of entry 5 renumbered as 6 is reported as inserted rather than accepted as a new end
    // of the chain.
    QTest::newRow("a row inserted")
        << (dropTriggers + "; CREATE TEMP TABLE copied AS SELECT * FROM stock_entries "
                           "WHERE number = 5; UPDATE copied SET number = 6; "
                           "INSERT INTO stock_entries SELECT * FROM copied")
               .split("; ")
        << "Entry 6 was inserted outside Tesselo." + putBack;
    // Replacing only the first two characters of the stored hash is already reported as a change
    // to entry 1.
    QTest::newRow("a hash changed")
        << (dropTriggers + "; UPDATE stock_entries SET hash = 'ab' || substr(hash, 3) "
                           "WHERE number = 1")
               .split("; ")
        << "Entry 1 was changed outside Tesselo." + putBack;
    // The certificates' rows, which no trigger guards, against their entries.
    QTest::newRow("a certificate row changed")
        << QStringList{"UPDATE certificates SET new_owner = 'Mallory', males = 5, "
                       "quantity = '5,1' WHERE id = 2"}
        << "Certificate of 2024-03-02 to Dvořák Reptiles was changed outside Tesselo.";
    QTest::newRow("a certificate's record changed")
        << QStringList{"UPDATE certificates SET record = replace(record, 'Dvořák', 'Mallory') "
                       "WHERE id = 2"}
        << "Certificate of 2024-03-02 to Dvořák Reptiles was changed outside Tesselo.";
    // A copied certificate with a new id and certificate_id is found because no stock entry
    // belongs to it.
    QTest::newRow("a certificate row added")
        << QStringList{"CREATE TEMP TABLE copied AS SELECT * FROM certificates WHERE id = 2",
                       "UPDATE copied SET id = 9, certificate_id = 'another'",
                       "INSERT INTO certificates SELECT * FROM copied"}
        << "Certificate of 2024-03-02 to Dvořák Reptiles has no entry in the stock book: it was "
           "added, or its entry removed, outside Tesselo.";
    QTest::newRow("a certificate row removed")
        << QStringList{"DELETE FROM certificates WHERE id = 2"}
        << "Certificate of 2024-03-02 to Dvořák Reptiles was removed outside Tesselo.";
    // Uppercasing search_text is not a change the check reports, so the expected text is empty and
    // the book stays intact.
    QTest::newRow("only the search text refolded")
        << QStringList{"UPDATE certificates SET search_text = upper(search_text)"} << QString();
}

void RegisterTest::stockBookCheckFindsSqlChanges() {
    QFETCH(QStringList, statements);
    QFETCH(QString, found);
    TempHome home;
    const QString file = home.file(QStringLiteral("register.sqlite"));
    fiveEntries(file);
    // The raw statements run before CertificateRegister opens the file, so the opening itself
    // meets the changes and restores any dropped triggers.
    RawExec(file, statements);
    CertificateRegister book(file);
    const Result<CheckedStockBook> read = book.StockBook();
    QVERIFY(read.Done());
    // An empty expected text means the check must be intact; any other text must match the report
    // exactly.
    QCOMPARE(read.Value().check.Intact(), found.isEmpty());
    if (!found.isEmpty()) {
        QCOMPARE(read.Value().check.Text(), found);
    }
}

void RegisterTest::stockBookFromAnOlderRegister() {
    TempHome home;
    const QString file = home.file(QStringLiteral("register.sqlite"));
    // A register of the version before the stock book, with two certificates
    // listed out of the order they were issued in.
    RawExec(file,
            {"CREATE TABLE certificates (id INTEGER PRIMARY KEY AUTOINCREMENT, issued_at TEXT NOT "
             "NULL, file TEXT NOT NULL, new_owner TEXT NOT NULL, new_owner_address TEXT NOT NULL, "
             "species TEXT NOT NULL, common_name TEXT NOT NULL, quantity TEXT NOT NULL, males "
             "INTEGER NOT NULL, females INTEGER NOT NULL, unknown INTEGER NOT NULL, origin INTEGER "
             "NOT NULL, document_no TEXT NOT NULL, stockbook_no TEXT NOT NULL, individual_no TEXT "
             "NOT NULL, place TEXT NOT NULL, date TEXT NOT NULL, search_text TEXT NOT NULL, "
             "record TEXT NOT NULL)",
             "CREATE INDEX certificates_by_issue ON certificates (issued_at, id)",
             "INSERT INTO certificates VALUES (NULL, '2024-05-02T10:00:00', '/c/b.pdf', 'Βασίλης', "
             "'Αθήνα', 'Testudo graeca', '', '0,2', 0, 2, 0, 0, 'GR-1', '', '', '', '2.5.2024', "
             "'', '{}')",
             "INSERT INTO certificates VALUES (NULL, '2024-04-01T10:00:00', '/c/a.pdf', 'Šárka', "
             "'Brno', 'Testudo graeca', '', '1,0', 1, 0, 0, 0, '', '', 'chip 1', '', '1.4.2024', "
             "'', '{}')",
             "PRAGMA application_id = 1414745167", "PRAGMA user_version = 1"});
    // Opening migrates the file; Ready() is false and Problem() says why if the migration failed.
    CertificateRegister book(file);
    QVERIFY2(book.Ready(), qPrintable(book.Problem()));
    QCOMPARE(RawValue(file, "PRAGMA user_version").toLongLong(), register_schema::CurrentVersion);
    const Result<CheckedStockBook> read = book.StockBook();
    QCOMPARE(read.Value().entries.size(), size_t(2));
    // The entries follow issue order, not row ids, so the April certificate, id 2, becomes entry
    // 1, and its individual number becomes the marking.
    QCOMPARE(read.Value().entries[0].partyName, QStringLiteral("Šárka"));
    QCOMPARE(read.Value().entries[0].marking, QStringLiteral("chip 1"));
    QCOMPARE(read.Value().entries[1].partyName, QStringLiteral("Βασίλης"));
    QCOMPARE(read.Value().entries[1].count, (SexCount{0, 2, 0}));
    QVERIFY(read.Value().check.Intact());
    // Certificate id 1, issued in May, became entry 2.
    QCOMPARE(book.StockEntryOf(1).Value(), qint64(2));
}

void RegisterTest::stockBookChoosesArrivalsAgain_data() {
    // choice selects the takes built in the test. refused is a text the refusal must contain, or
    // empty when the choice must succeed.
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("refused");

    QTest::newRow("all from the younger arrival") << "younger"
                                                  << "";
    QTest::newRow("the males from the older, the rest from the younger") << "split"
                                                                         << "";
    QTest::newRow("the arrivals it takes from already") << "as it is"
                                                        << "already takes";
    QTest::newRow("more chosen than leave") << "one more"
                                            << "but the arrivals chosen give";
    QTest::newRow("a departure cancelled before") << "cancelled"
                                                  << "is already cancelled";
}

void RegisterTest::stockBookChoosesArrivalsAgain() {
    QFETCH(QString, choice);
    QFETCH(QString, refused);

    // Two arrivals by hand, then a certificate issued: its departure takes
    // first in, first out from the older arrival (entry 1).
    TempHome home;
    const QString file = home.file(QStringLiteral("register.sqlite"));
    {
        CertificateRegister book(file);
        StockEntry older =
            arrival(QStringLiteral("Pogona vitticeps"), {9, 9, 9}, QDate(2024, 2, 1));
        StockEntry younger =
            arrival(QStringLiteral("Pogona vitticeps"), {9, 9, 9}, QDate(2024, 2, 15));
        QVERIFY(book.AddStockEntry(older).Done());
        QVERIFY(book.AddStockEntry(younger).Done());
    }
    AddEntries(file, {{"Anna Müller", "Pogona vitticeps", "D-1", "", "", "Hamburg", March1}});
    CertificateRegister book(file);
    const Result<CheckedStockBook> before = book.StockBook();
    QCOMPARE(before.Value().entries.size(), size_t(3));
    const StockEntry issued = before.Value().entries[2];
    const SexCount leaving = issued.count;
    // The split case needs both males and other animals leaving, or one of its takes would be
    // empty.
    QVERIFY(leaving.males > 0 && leaving.females + leaving.unknown > 0);
    QCOMPARE(issued.takes, (std::vector<Take>{{1, leaving}}));
    const std::vector<SpeciesStock> stockBefore = StockLedger(before.Value().entries).Stock();

    // The default, "younger", takes everything from entry 2. "one more" adds a male from entry 1
    // on top of that, so the takes exceed what leaves.
    std::vector<Take> takes{{2, leaving}};
    if (choice == QLatin1String("split")) {
        takes = {{1, {leaving.males, 0, 0}}, {2, {0, leaving.females, leaving.unknown}}};
    } else if (choice == QLatin1String("as it is")) {
        takes = issued.takes;
    } else if (choice == QLatin1String("one more")) {
        takes.push_back({1, {1, 0, 0}});
    } else if (choice == QLatin1String("cancelled")) {
        // Cancelling entry 3 first, which writes entry 4, makes the later choice refer to a
        // departure that is already cancelled.
        QVERIFY(book.CancelStockEntry(3, QDate(2024, 3, 2), QString()).Done());
    }
    // The entry count before the choice shows that a refused choice wrote nothing.
    const qint64 entriesBefore = book.StockBook().Value().check.entries;
    // ChooseArrivals cancels departure 3 and writes it again with the given takes, dated on the
    // given day.
    const Result<Rewritten> chosen = book.ChooseArrivals(3, takes, QDate(2024, 3, 6));
    const Result<CheckedStockBook> after = book.StockBook();
    QVERIFY(after.Value().check.Intact());
    if (!refused.isEmpty()) {
        QVERIFY(!chosen.Done());
        QVERIFY2(chosen.Reason().contains(refused), qPrintable(chosen.Reason()));
        QCOMPARE(after.Value().check.entries, entriesBefore);
        return;
    }
    QVERIFY2(chosen.Done(), qPrintable(chosen.Reason()));
    // Nothing changed: the departure cancelled and written again, with the
    // arrivals chosen, still the certificate's entry.
    QCOMPARE(chosen.Value().cancellation, qint64(4));
    QCOMPARE(chosen.Value().departure, qint64(5));
    QCOMPARE(numbersOf(after.Value().entries),
             QStringLiteral("1:acquired 2:acquired 3:certificate-issued 4:cancellation "
                            "5:certificate-issued"));
    // The old departure stays exactly as written; only new entries are added after it.
    QCOMPARE(after.Value().entries[2].hash, issued.hash);
    QCOMPARE(after.Value().entries[3].cancels, qint64(3));
    QCOMPARE(after.Value().entries[3].day, QDate(2024, 3, 6));
    // The cancellation points to its replacement, and its worded remark names entry 5.
    QCOMPARE(after.Value().entries[3].writtenAgainAs, qint64(5));
    QVERIFY(entry_texts::Remark(after.Value().entries[3]).contains(QStringLiteral("entry 5")));
    const StockEntry& again = after.Value().entries[4];
    QCOMPARE(again.takes, takes);
    QCOMPARE(again.day, issued.day);
    QCOMPARE(again.count, issued.count);
    QCOMPARE(again.partyName, issued.partyName);
    QCOMPARE(again.certificateId, issued.certificateId);
    // The certificate now belongs to entry 5 instead of entry 3.
    QCOMPARE(book.StockEntryOf(1).Value(), qint64(5));
    // The stock is the same; the arrivals hold what the choice left them.
    const StockLedger ledger(after.Value().entries);
    QCOMPARE(ledger.Stock().size(), stockBefore.size());
    QCOMPARE(ledger.Stock().front().count, stockBefore.front().count);
    QVERIFY(ledger.Stock().front().belowZero.empty());
    SexCount fromOlder;
    SexCount fromYounger;
    // The takes are summed by arrival. For "younger", entry 1 gives nothing and keeps {9,9,9},
    // while entry 2 gives everything leaving.
    for (const Take& take : takes) {
        (take.arrival == 1 ? fromOlder : fromYounger) += take.count;
    }
    QCOMPARE(ledger.Remaining(1), SexCount({9, 9, 9}) - fromOlder);
    QCOMPARE(ledger.Remaining(2), SexCount({9, 9, 9}) - fromYounger);
}

namespace {

// The dialog a command opened (window-modal, so the test goes on).
template <class Dialog> Dialog* openDialog(QWidget* parent) {
    // Returns the first visible child of the given type. Window-modal dialogs return at once, so
    // the test can find and drive them. With none open, qFatal ends the whole run.
    for (Dialog* dialog : parent->findChildren<Dialog*>()) {
        if (dialog->isVisible()) {
            return dialog;
        }
    }
    qFatal("no open dialog");
}

// Closed, and deleted once the events are processed.
bool closed(const QPointer<QDialog>& dialog) {
    // Sending the deferred deletes runs any pending deleteLater, so a dialog deleted on closing
    // shows as null in the QPointer; one only hidden counts as closed too.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return dialog.isNull() || dialog->isHidden();
}

} // namespace

void RegisterTest::stockBookWindowWritesEntries() {
    Session s;
    AddEntries(s.registerFile(), {{"Anna Müller", "Python regius", "D-1", "", "", "Hamburg",
                                   QDateTime(QDate(2024, 3, 4), QTime(9, 0))}});
    MainWindow w(s.settings);
    RegisterWindow* window = RegisterWindow::ShowRegister(&w);
    StockBookPanel* panel = window->stockBook;
    // The one certificate is the book's only entry, entry 1.
    QCOMPARE(panel->Model()->rowCount(), 1);
    // No button on either page lacks a keyboard mnemonic.
    QCOMPARE(ButtonsWithoutMnemonic(window), QStringList()); // both pages

    // An arrival: the species in the book offered as typed.
    panel->newArrivalButton->click();
    auto* in = openDialog<StockEntryDialog>(panel);
    // The day offered is 5 March, the same day recordedAt shows for the entries written below.
    QCOMPARE(in->dayEdit->date(), QDate(2024, 3, 5));
    // The species completer's first suggestion is the species already in the book, taken from the
    // certificate.
    QVERIFY(in->speciesEdit->completer()->model()->index(0, 0).data().toString() ==
            QStringLiteral("Python regius"));
    in->kindCombo->setCurrentIndex(1); // bought or received with papers
    in->speciesEdit->setText(QStringLiteral("Python regius"));
    in->malesSpin->setValue(2);
    in->femalesSpin->setValue(1);
    in->partyNameEdit->setText(QStringLiteral("Zoo Łódź"));
    in->partyAddressEdit->setPlainText(QStringLiteral("ul. Zielona 1\n90-001 Łódź"));
    in->dayEdit->setDate(QDate(2024, 3, 1));
    const QPointer<QDialog> inDialog(in);
    // Accepting writes the arrival as entry 2 and selects it in the panel.
    in->accept();
    QVERIFY(closed(inDialog));
    QCOMPARE(panel->Model()->rowCount(), 2);
    QCOMPARE(panel->SelectedEntry(), qint64(2));

    // A departure: first in, first out offered; an empty one is refused and
    // the dialog stays open.
    panel->newDepartureButton->click();
    auto* out = openDialog<StockEntryDialog>(panel);
    out->speciesEdit->setText(QStringLiteral("Python regius"));
    // A departure of zero animals is refused: the dialog stays open and shows why.
    out->accept();
    QVERIFY(out->isVisible());
    QVERIFY(out->problemLabel->text().contains(QStringLiteral("no animals")));
    QVERIFY(!out->problemLabel->isHidden());
    out->malesSpin->setValue(1);
    // Only entry 2 is offered as an arrival, since entry 1 is the certificate's departure. First
    // in, first out takes the male from it.
    QCOMPARE(out->arrivals->takesTable->rowCount(), 1);
    QCOMPARE(out->arrivals->takesTable->item(0, ArrivalChoice::EntryColumn)->text(),
             QStringLiteral("2"));
    QCOMPARE(out->arrivals->Takes(), (std::vector<Take>{{2, {1, 0, 0}}}));
    // A death has no other party, so the party fields are disabled.
    out->kindCombo->setCurrentIndex(2); // died
    QVERIFY(!out->partyNameEdit->isEnabled());
    const QPointer<QDialog> outDialog(out);
    out->accept();
    QVERIFY(closed(outDialog));

    CertificateRegister book(s.registerFile());
    const Result<CheckedStockBook> read = book.StockBook();
    QCOMPARE(read.Value().entries.size(), size_t(3));
    QCOMPARE(read.Value().entries[1].partyAddress, QStringLiteral("ul. Zielona 1\n90-001 Łódź"));
    QCOMPARE(read.Value().entries[2].kind, EntryKind::Died);
    QCOMPARE(read.Value().entries[2].takes, (std::vector<Take>{{2, {1, 0, 0}}}));
    QCOMPARE(read.Value().entries[2].recordedAt, QStringLiteral("2024-03-05T14:07:09"));

    // The stock: the arrival less the certificate's animals and the dead male.
    panel->stockButton->click();
    auto* stock = openDialog<StockDialog>(panel);
    QCOMPARE(stock->stockTable->rowCount(), 1);
    // What is left is the arrival's {2,1,0}, less the dead male, less what the certificate handed
    // on.
    const SexCount left = SexCount{2, 1, 0} - SexCount{1, 0, 0} - read.Value().entries[0].count;
    // The stock and the last change are shown in the same text forms the window uses everywhere,
    // Code() and ShownDate.
    QCOMPARE(stock->stockTable->item(0, StockDialog::StockColumn)->text(), left.Code());
    // The day as the window writes days (tst_windows checks each language's form).
    QCOMPARE(stock->stockTable->item(0, StockDialog::LastChangeColumn)->text(),
             ShownDate(QDate(2024, 3, 5)));
    stock->close();

    // Check: intact, said as a message.
    panel->checkButton->click();
    // The check reports through a message, not a warning.
    QCOMPARE(s.dialogs.messages.size(), 1);
    QVERIFY(s.dialogs.messages.front().contains(QStringLiteral("Intact: entries 1 to 3")));
}

void RegisterTest::stockBookWindowChecksAgainstAPrintedBook() {
    Session s;
    fiveEntries(s.registerFile());
    // lastHash is the hash at the end of the chain, the one a printed book carries.
    const QByteArray last =
        CertificateRegister(s.registerFile()).StockBook().Value().check.lastHash;
    MainWindow w(s.settings);
    RegisterWindow* window = RegisterWindow::ShowRegister(&w);
    QCOMPARE(Control<QLabel>(*window, "bookStateLabel")->text(),
             QStringLiteral("Stock book checked: intact"));

    // Returns false when the typed text leaves the check button disabled and closes the dialog,
    // and true after the check has run.
    const auto checkAgainst = [&](const QString& typed) {
        window->stockBook->checkAgainstButton->click();
        auto* dialog = openDialog<PrintedHashDialog>(window->stockBook);
        dialog->hashEdit->setText(typed);
        if (!dialog->checkButton->isEnabled()) {
            dialog->reject();
            return false;
        }
        dialog->checkButton->click();
        return true;
    };
    // As copied from the paper, in groups and upper case.
    QString grouped = QString::fromLatin1(last).toUpper();
    // Spaces go in after characters 56, 48, down to 8. Inserting from the highest position down
    // keeps each lower position counted in the unspaced text.
    for (int at = 56; at > 0; at -= 8) {
        grouped.insert(at, QLatin1Char(' '));
    }
    QVERIFY(checkAgainst(grouped));
    QCOMPARE(s.dialogs.messages.size(), 1);
    QCOMPARE(s.dialogs.messages.back(),
             QStringLiteral("Unchanged: entries 1 to 5 are as on the printed book."));
    // Half a hash cannot be checked.
    QVERIFY(!checkAgainst(QString::fromLatin1(last.left(40))));
    // The hash of a book printed before the last entry was rewritten is gone.
    RawExec(s.registerFile(),
            {"DROP TRIGGER stock_entries_never_change",
             "UPDATE stock_entries SET hash = 'ab' || substr(hash, 3) WHERE number = 5"});
    QVERIFY(checkAgainst(QString::fromLatin1(last)));
    QCOMPARE(s.dialogs.warnings.size(), 1);
    QVERIFY(s.dialogs.warnings.back().explanation.contains(
        QStringLiteral("No entry has the hash printed")));
    // The window's status line shows what the check finds on the page open.
    window->stockBook->checkButton->click();
    QCOMPARE(Control<QLabel>(*window, "bookStateLabel")->text(),
             QStringLiteral("Stock book checked: changed outside Tesselo"));
}

void RegisterTest::issuingAsksWhenTheBookHoldsTooFew_data() {
    QTest::addColumn<std::optional<int>>("answer");
    QTest::addColumn<bool>("issued");
    // The answer is the index of the chosen button; an empty optional stands for closing the
    // question without an answer.
    QTest::newRow("record the arrival first") << std::optional<int>(0) << false;
    QTest::newRow("issue anyway") << std::optional<int>(1) << true;
    QTest::newRow("cancelled") << std::optional<int>() << false;
}

void RegisterTest::issuingAsksWhenTheBookHoldsTooFew() {
    QFETCH(std::optional<int>, answer);
    QFETCH(bool, issued);
    Session s;
    // The form's counts are 2,1,3, more than the book's {1,1,0} holds.
    const QString species = TestValuesRecord().species; // 2,1,3 on the form
    StockEntry in = arrival(species, {1, 1, 0}, QDate(2024, 3, 1));
    QVERIFY(CertificateRegister(s.registerFile()).AddStockEntry(in).Done());
    MainWindow w(s.settings);
    w.LoadFields(TestValuesRecord());
    // The scripted dialogs hand out these answers in order: the choice first, then the path for
    // the PDF.
    s.dialogs.choiceAnswers = {answer};
    s.dialogs.saveAnswers = {QDir(s.home.documents()).filePath("c.pdf")};
    Control<QPushButton>(w, "createPdfButton")->click();

    QCOMPARE(s.dialogs.choiceRequests.size(), size_t(1));
    QCOMPARE(s.dialogs.choiceRequests.front().message,
             QStringLiteral("The stock book holds 1,1 of %1 (males, females, unknown), fewer "
                            "than the certificate hands on (2,1,3).")
                 .arg(species));
    // The certificate is registered only when the keeper chose to issue anyway.
    QCOMPARE(OwnersListed(s.registerFile()).size(), issued ? 1 : 0);
    // An empty optional also differs from 0, so only the answer "record the arrival first" goes
    // on.
    if (answer != 0) {
        return;
    }
    // The arrival of what the book lacks, as own breeding, ready to record.
    RegisterWindow* window = RegisterWindow::ShowRegister(&w);
    auto* dialog = openDialog<StockEntryDialog>(window->stockBook);
    const StockEntry offered = dialog->Entry();
    QCOMPARE(offered.kind, EntryKind::OwnBreeding);
    QCOMPARE(offered.species, species);
    // The offered arrival is the form's 2,1,3 less the book's 1,1,0, which is {1,0,3}.
    QCOMPARE(offered.count, (SexCount{1, 0, 3}));
    dialog->accept();
    // Recorded, the form issues without a question.
    Control<QPushButton>(w, "createPdfButton")->click();
    QCOMPARE(s.dialogs.choiceRequests.size(), size_t(1));
    QCOMPARE(OwnersListed(s.registerFile()).size(), 1);
}

void RegisterTest::stockBookWindowShowsStockBelowZero() {
    Session s;
    // Two certificates issued for animals the book never saw arrive.
    AddEntries(s.registerFile(), {{"Anna Müller", "Python regius", "", "", "", "",
                                   QDateTime(QDate(2024, 3, 4), QTime(9, 0))},
                                  {"Bob", "Boa constrictor", "", "", "", "",
                                   QDateTime(QDate(2024, 3, 4), QTime(9, 0))}});
    CertificateRegister book(s.registerFile());
    StockEntry in = arrival(QStringLiteral("Boa constrictor"), {9, 9, 9}, QDate(2024, 3, 1));
    QVERIFY(book.AddStockEntry(in).Done());
    MainWindow w(s.settings);
    RegisterWindow* window = RegisterWindow::ShowRegister(&w);
    window->stockBook->stockButton->click();
    auto* stock = openDialog<StockDialog>(window->stockBook);
    QCOMPARE(stock->stockTable->rowCount(), 2);
    // By name: the boa is fine, the python below zero, in the error colour.
    QCOMPARE(stock->stockTable->item(0, StockDialog::SpeciesColumn)->text(),
             QStringLiteral("Boa constrictor"));
    QVERIFY(stock->stockTable->item(0, StockDialog::ProblemColumn)->text().isEmpty());
    QTableWidgetItem* python = stock->stockTable->item(1, StockDialog::ProblemColumn);
    QCOMPARE(python->text(), QStringLiteral("Below zero after entry 1"));
    // The problem is shown in the error colour, and the count carries a minus sign.
    QCOMPARE(python->foreground().color(), QColor(0xA0, 0x00, 0x00));
    QVERIFY(stock->stockTable->item(1, StockDialog::StockColumn)->text().startsWith('-'));
}

void RegisterTest::stockBookWindowChoosesArrivals() {
    Session s;
    {
        CertificateRegister book(s.registerFile());
        StockEntry older =
            arrival(QStringLiteral("Pogona vitticeps"), {9, 9, 9}, QDate(2024, 2, 1));
        StockEntry younger =
            arrival(QStringLiteral("Pogona vitticeps"), {9, 9, 9}, QDate(2024, 2, 15));
        QVERIFY(book.AddStockEntry(older).Done());
        QVERIFY(book.AddStockEntry(younger).Done());
    }
    AddEntries(s.registerFile(), {{"Anna Müller", "Pogona vitticeps", "", "", "", "", March1}});
    MainWindow w(s.settings);
    RegisterWindow* window = RegisterWindow::ShowRegister(&w);
    StockBookPanel* panel = window->stockBook;
    QCOMPARE(ButtonsWithoutMnemonic(window), QStringList());

    // Only a departure that counts can take from other arrivals.
    panel->SelectEntry(1);
    QVERIFY(!panel->chooseArrivalsButton->isEnabled());
    panel->SelectEntry(3);
    QVERIFY(panel->chooseArrivalsButton->isEnabled());
    const SexCount leaving = panel->Model()->Ledger().Find(3)->count;
    panel->chooseArrivalsButton->click();
    auto* dialog = openDialog<ChooseArrivalsDialog>(panel);
    // Both arrivals offered with all they would hold without the departure;
    // the certificate's first-in-first-out tie chosen.
    ArrivalChoice* choice = dialog->arrivals;
    QCOMPARE(choice->takesTable->rowCount(), 2);
    // Each arrival shows what it would hold without this departure, so entry 1 shows its full
    // 9,9,9.
    QCOMPARE(choice->takesTable->item(0, ArrivalChoice::HeldColumn)->text(),
             QStringLiteral("9,9,9"));
    QCOMPARE(dialog->Takes(), (std::vector<Take>{{1, leaving}}));
    // Moving only the males to the younger arrival does not add up: said at
    // once, and refused.
    choice->CountBox(1, ArrivalChoice::MalesColumn)->setValue(static_cast<int>(leaving.males));
    QVERIFY2(choice->takenLabel->text().startsWith(QStringLiteral("Males leaving: ")),
             qPrintable(choice->takenLabel->text()));
    dialog->accept();
    QVERIFY(dialog->isVisible());
    // Refused, and said once: beside the arrivals, not again below.
    QVERIFY(dialog->problemLabel->text().startsWith(QStringLiteral("Males leaving: ")));
    // The refusal is shown only beside the arrivals; the dialog's own problem label stays hidden.
    QVERIFY(dialog->problemLabel->isHidden());
    QVERIFY(choice->takenLabel->isVisibleTo(dialog));
    // With the older arrival giving no males, the takes add up to what leaves.
    choice->CountBox(0, ArrivalChoice::MalesColumn)->setValue(0);
    QCOMPARE(choice->takenLabel->text(),
             QStringLiteral("Taken from arrivals: %1 of %1 leaving.").arg(leaving.Code()));
    const QPointer<QDialog> open(dialog);
    dialog->accept();
    QVERIFY(closed(open));

    // The book: the departure cancelled and written again; the new one selected.
    QCOMPARE(panel->SelectedEntry(), qint64(5));
    const StockLedger& ledger = panel->Model()->Ledger();
    QCOMPARE(ledger.CancelledBy(3), qint64(4));
    // The takes list the older arrival first, giving the females and unknown, then the younger,
    // giving the males.
    QCOMPARE(ledger.Find(5)->takes, (std::vector<Take>{{1, {0, leaving.females, leaving.unknown}},
                                                       {2, {leaving.males, 0, 0}}}));
    QCOMPARE(panel->statusLabel->text(), QStringLiteral("Entries: 5."));
    // First in, first out offered again in a new choice.
    panel->chooseArrivalsButton->click();
    auto* again = openDialog<ChooseArrivalsDialog>(panel);
    // The first-in-first-out button puts the whole departure back on the older arrival.
    again->arrivals->firstInFirstOutButton->click();
    QCOMPARE(again->Takes(), (std::vector<Take>{{1, leaving}}));
    again->reject();
}

void RegisterTest::stockBookWindowPrintsAndExports() {
    Session s;
    const QString documents = s.home.documents();
    AddEntries(s.registerFile(),
               {{"Anna Müller", "Python regius", "", "", "", "",
                 QDateTime(QDate(2024, 3, 4), QTime(9, 0))},
                {"Dvořák Reptiles", "Python regius", "", "", "", "",
                 QDateTime(QDate(2025, 1, 4), QTime(9, 0))}},
               documents);
    // Only Anna Müller's PDF exists; the second certificate's file is missing.
    WriteBytes(QDir(documents).filePath("Anna Müller.pdf"), "%PDF-1.5\nA\n");
    MainWindow w(s.settings);
    RegisterWindow* window = RegisterWindow::ShowRegister(&w);
    StockBookPanel* panel = window->stockBook;

    // A print that cannot be saved asks again with what the keeper typed.
    panel->printButton->click();
    auto* failing = openDialog<PrintStockBookDialog>(panel);
    failing->keeperNameEdit->setText(QStringLiteral("Eva Nováková"));
    failing->keeperAddressEdit->setPlainText(QStringLiteral("Hlavní 1\n301 00 Plzeň"));
    // A path inside a missing folder makes the save fail with a warning. The first save dialog
    // starts on the desktop.
    s.dialogs.saveAnswers = {s.home.file("missing/book.pdf")};
    failing->accept();
    QCOMPARE(s.dialogs.warnings.size(), size_t(1));
    QCOMPARE(s.dialogs.saveRequests.front().startFolder, s.home.desktop());
    // The failed dialog is deleted here, so openDialog finds the one opened again, which keeps
    // what was typed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* print = openDialog<PrintStockBookDialog>(panel);
    QCOMPARE(print->keeperNameEdit->text(), QStringLiteral("Eva Nováková"));
    QCOMPARE(print->keeperAddressEdit->toPlainText(), QStringLiteral("Hlavní 1\n301 00 Plzeň"));
    s.dialogs.warnings.clear();
    s.dialogs.saveRequests.clear();

    // Print: the keeper and the year chosen, the file saved and shown.
    print->yearRadio->setChecked(true);
    print->yearSpin->setValue(2024);
    const QString pdf = s.home.file("book.pdf");
    s.dialogs.saveAnswers = {pdf};
    print->accept();
    QCOMPARE(s.dialogs.saveRequests.size(), size_t(1));
    // The suggested name carries the year chosen.
    QCOMPARE(s.dialogs.saveRequests.front().suggestedName,
             QStringLiteral("Stock_Book – Year 2024.pdf"));
    QVERIFY(ReadBytes(pdf).startsWith("%PDF-"));
    QCOMPARE(s.opened.files, QStringList{pdf});

    // Export Papers: each certificate named by its running number; the one
    // whose PDF is gone is named in the warning.
    const QString folder = s.home.file("papers");
    QVERIFY(QDir().mkpath(folder));
    s.dialogs.folderAnswers = {folder};
    panel->exportPapersButton->click();
    // Papers are named by running number, so certificate 1's PDF is copied byte for byte as
    // 0001.pdf. 0002 cannot be copied and is named in the warning.
    QCOMPARE(ReadBytes(QDir(folder).filePath("0001.pdf")), QByteArray("%PDF-1.5\nA\n"));
    QVERIFY(!QFileInfo::exists(QDir(folder).filePath("0002.pdf")));
    QCOMPARE(s.dialogs.warnings.size(), size_t(1));
    QVERIFY(s.dialogs.warnings.front().message.contains(QStringLiteral("exported")));
    QVERIFY(s.dialogs.warnings.front().explanation.contains(QStringLiteral("Dvořák Reptiles.pdf")));

    // The next print and the next papers are proposed where the last went.
    panel->printButton->click();
    // With no save answer the print is not saved, but the request shows it would start in the
    // folder of the last print.
    s.dialogs.saveAnswers = {};
    openDialog<PrintStockBookDialog>(panel)->accept();
    QCOMPARE(s.dialogs.saveRequests.back().startFolder, s.home.path());
    s.dialogs.folderAnswers = {};
    panel->exportPapersButton->click();
    // The folder dialog starts where the papers went last time.
    QCOMPARE(s.dialogs.folderRequests.back().startFolder, folder);
}

void RegisterTest::tableModelsShareOneShape_data() {
    QTest::addColumn<QString>("table");
    QTest::newRow("register") << QStringLiteral("register");
    QTest::newRow("stock book") << QStringLiteral("stock book");
}

// Both windows' tables: flat, every column titled, each row found again by
// the key it shows under Qt::UserRole.
void RegisterTest::tableModelsShareOneShape() {
    QFETCH(QString, table);
    TempHome home;
    const QString file = home.file(QStringLiteral("register.sqlite"));
    fiveEntries(file);
    std::unique_ptr<FlatTableModel> model;
    int columns = 0;
    if (table == QLatin1String("register")) {
        // Both models share the FlatTableModel interface the checks below use. The stock model has
        // no rows until a ledger is set.
        model = std::make_unique<RegisterTableModel>(file);
        columns = RegisterTableModel::ColumnCount;
    } else {
        auto stock = std::make_unique<StockEntryTableModel>();
        stock->SetLedger(StockLedger(CertificateRegister(file).StockBook().Value().entries));
        columns = StockEntryTableModel::ColumnCount;
        model = std::move(stock);
    }

    const int rows = model->rowCount();
    QVERIFY(rows >= 3);
    QCOMPARE(model->columnCount(), columns);
    const QModelIndex first = model->index(0, 0);
    QVERIFY(first.isValid());
    // A flat model has no children under any index.
    QCOMPARE(model->rowCount(first), 0);
    QCOMPARE(model->columnCount(first), 0);
    QVERIFY(!model->index(rows, 0).isValid());
    QVERIFY(!model->data(QModelIndex(), Qt::DisplayRole).isValid());

    QSet<QString> titles;
    for (int column = 0; column < columns; ++column) {
        const QString title = model->headerData(column, Qt::Horizontal).toString();
        QVERIFY2(!title.isEmpty(), qPrintable(QString::number(column)));
        titles.insert(title);
    }
    // Column titles must all differ, so the count of distinct titles equals the column count.
    QCOMPARE(titles.size(), columns);
    QVERIFY(!model->headerData(columns, Qt::Horizontal).isValid());

    QSet<qint64> keys;
    for (int row = 0; row < rows; ++row) {
        // Column 0's Qt::UserRole gives each row's key, which RowOf turns back into the same row.
        const qint64 key = model->data(model->index(row, 0), Qt::UserRole).toLongLong();
        QVERIFY(key > 0);
        QCOMPARE(model->RowOf(key), row);
        keys.insert(key);
    }
    QCOMPARE(keys.size(), rows);
    // A key larger than any shown gives -1.
    QCOMPARE(model->RowOf(*std::max_element(keys.begin(), keys.end()) + 1), -1);
}

void RegisterTest::certificatesPageShowsTheCheck() {
    Session s;
    fiveEntries(s.registerFile());
    {
        MainWindow w(s.settings);
        RegisterWindow* window = RegisterWindow::ShowRegister(&w);
        // With an intact book, the certificates page hides its problem label. The window closes
        // before the raw edits below.
        QVERIFY(Control<QLabel>(*window, "problemLabel")->isHidden());
        window->close();
    }
    RawExec(s.registerFile(),
            {"DROP TRIGGER stock_entries_never_change", "DROP TRIGGER stock_entries_never_removed",
             "UPDATE stock_entries SET party_name = 'X' WHERE number = 2",
             "DELETE FROM stock_entries WHERE number = 4"});
    MainWindow w(s.settings);
    RegisterWindow* window = RegisterWindow::ShowRegister(&w);
    // The window opens on the certificates, and they say it too.
    QCOMPARE(Control<QTabWidget>(*window, "pageTabs")->currentIndex(), 0);
    const QLabel* problem = Control<QLabel>(*window, "problemLabel");
    QVERIFY(!problem->isHidden());
    QVERIFY2(problem->text().contains("Entry 2 was changed outside Tesselo.") &&
                 problem->text().contains("Entry 4 was removed outside Tesselo."),
             qPrintable(problem->text()));
}
