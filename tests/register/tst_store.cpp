#include "RegisterFixture.h"
#include "RegisterTest.h"
#include "app/Version.h"

#include "TestSupport.h"
#include "record/TemplateFiles.h"
#include "register/RegisterSchema.h"

#include <QDir>
#include <QFile>
#include <QTest>

Q_DECLARE_METATYPE(CertificateRecord)

namespace {

// Fixed issue time shared by the tests; later entries are offset from it by seconds or days, so
// their newest-first order is known in advance.
const QDateTime March1(QDate(2024, 3, 1), QTime(9, 15, 0));

// Each test makes its own TempHome, so no test sees another's register.
QString registerIn(const TempHome& home) {
    return home.file(QStringLiteral("register.sqlite"));
}

// Import-origin record whose owner name holds quotes, a comma and non-ASCII letters, and whose
// remark holds a newline and a semicolon, texts that break naive quoting or line splitting.
CertificateRecord importedRecord() {
    CertificateRecord r = OriginRecord(Origin::Import);
    r.newOwner.name = QStringLiteral("Zoo \"Terra\", Łódź");
    r.newOwner.line2 = QString(); // a gap: the third line stays the third
    r.remark = QStringLiteral("Line one\nline two; with a semicolon");
    return r;
}

// Old-stock record with zero males and females and one animal of unknown sex, so the zero counts
// and the quantity text built from 0, 0, 1 must survive storage.
CertificateRecord oldStockRecord() {
    CertificateRecord r = OriginRecord(Origin::OldStockPreviousOwner);
    r.males = 0;
    r.females = 0;
    r.unknownSex = 1;
    r.quantityText = QuantityCode(0, 0, 1);
    return r;
}

} // namespace

void RegisterTest::newRegisterHasTheTable() {
    TempHome home;
    const QString file = registerIn(home);
    {
        // Scoped so the register is closed before the raw reads below open the same file.
        CertificateRegister certificates(file);
        QVERIFY2(certificates.Ready(), qPrintable(certificates.Problem()));
        QVERIFY(certificates.Problem().isEmpty());
    }
    QCOMPARE(RawValue(file, "PRAGMA user_version").toLongLong(), register_schema::CurrentVersion);
    QCOMPARE(RawValue(file, "PRAGMA application_id").toLongLong(), register_schema::ApplicationId);
    QCOMPARE(RawValue(file, "PRAGMA journal_mode").toString(), QStringLiteral("wal"));
    const QStringList columns = CertificateColumns(file);
    // Checks each name for membership rather than an exact list, so the table may hold further
    // columns.
    for (const char* column :
         {"id", "issued_at", "file", "new_owner", "new_owner_address", "species", "common_name",
          "quantity", "males", "females", "unknown", "origin", "document_no", "stockbook_no",
          "individual_no", "place", "date", "record"}) {
        QVERIFY2(columns.contains(QLatin1String(column)), column);
    }

    // Opening it again keeps what it holds.
    AddEntries(file, {{"Anna", "Pogona vitticeps", {}, {}, {}, {}, March1}});
    // A second open of an existing register must keep its row rather than make the table again.
    CertificateRegister again(file);
    QVERIFY(again.Ready());
    QCOMPARE(OwnersListed(file), QStringList{"Anna"});
}

// Three records, each stressing different fields: the full test values, odd texts with an empty
// second address line, and counts of unknown sex only.
void RegisterTest::entryKeepsTheRecord_data() {
    QTest::addColumn<CertificateRecord>("record");
    QTest::newRow("test values") << TestValuesRecord();
    QTest::newRow("imported, odd texts") << importedRecord();
    QTest::newRow("old stock, unknown sex only") << oldStockRecord();
}

// Adds one entry and closes the register, then opens a new one and reads the entry back by the id
// Rows reports, so each field is checked as stored in the file, not as held in memory.
void RegisterTest::entryKeepsTheRecord() {
    QFETCH(CertificateRecord, record);
    TempHome home;
    const QString file = registerIn(home);
    const QString pdf = home.file("Documents/c.pdf");
    {
        CertificateRegister certificates(file);
        RegisterEntry entry = EntryFor(record, pdf, March1, ProgramVersion());
        QVERIFY(certificates.Add(entry).Done());
        // Add writes the new id back into the entry, which is why the entry is not const.
        QVERIFY(entry.id > 0);
    }
    CertificateRegister certificates(file);
    // An empty search lists every row; exactly one is expected.
    const Result<std::vector<RegisterRow>> rows = certificates.Rows({});
    QVERIFY(rows.Done());
    QCOMPARE(rows.Value().size(), size_t(1));
    const Result<std::optional<RegisterEntry>> read = certificates.Entry(rows.Value().front().id);
    QVERIFY(read.Done());
    QVERIFY(read.Value().has_value());
    const RegisterEntry& e = *read.Value();

    // March1 is stored as ISO text to the second, with no zone suffix.
    QCOMPARE(e.issuedAt, QStringLiteral("2024-03-01T09:15:00"));
    QCOMPARE(e.file, pdf);
    QCOMPARE(e.newOwner, record.newOwner.name.Text());
    QCOMPARE(e.species, record.species);
    QCOMPARE(e.commonName, record.commonName);
    QCOMPARE(e.quantity, record.quantityText);
    QCOMPARE(e.males, record.males);
    QCOMPARE(e.females, record.females);
    QCOMPARE(e.unknown, record.unknownSex);
    QCOMPARE(e.origin, record.originIndex);
    QCOMPARE(e.documentNo, record.certificateNo);
    QCOMPARE(e.stockbookNo, record.stockbookNo);
    QCOMPARE(e.individualNo, record.markingIndividualNo);
    QCOMPARE(e.place, record.certificatePlace);
    QCOMPARE(e.date, record.certificateDate);
    const NameAndAddress& a = record.newOwner;
    // The address column joins the three lines with newlines and keeps an empty line as an empty
    // part; for importedRecord the split gives three items, the middle one empty.
    QCOMPARE(e.newOwnerAddress.split('\n'), (QStringList{a.line1, a.line2, a.line3}));

    // The record is the template text, and reads back to the same record.
    QCOMPARE(e.record, TemplateText(record, ProgramVersion()));
    // The stored text is parsed again, and writing the parsed record must give the same text, so
    // nothing is lost in either direction.
    const TemplateLoadResult loaded = ReadTemplateText(e.record, QStringLiteral("entry"));
    QCOMPARE(loaded.outcome.status, TemplateStatus::Done);
    QCOMPARE(TemplateText(loaded.record, ProgramVersion()), TemplateText(record, ProgramVersion()));
    QCOMPARE(loaded.record.originIndex, record.originIndex);
}

// Each row gives a search and the owners expected back, newest first; the cases cover case folding
// beyond ASCII, each searchable column, several words that must all match, and LIKE wildcards
// taken literally.
void RegisterTest::search_data() {
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("owners");
    const QStringList all{"50% Club_", "Ελληνικά Ερπετά", "Dvořák Reptiles", "Anna Müller"};
    QTest::newRow("nothing: all, newest first") << "" << all;
    QTest::newRow("blanks only") << "   " << all;
    QTest::newRow("owner") << "müller" << QStringList{"Anna Müller"};
    QTest::newRow("owner in capitals") << "MÜLLER" << QStringList{"Anna Müller"};
    QTest::newRow("Greek owner") << "ελληνικά" << QStringList{"Ελληνικά Ερπετά"};
    QTest::newRow("species") << "pogona" << QStringList{"Anna Müller"};
    // All four entries match these terms, so they come from text the fixture gives every entry
    // alike.
    QTest::newRow("common name") << "salamander" << all;
    QTest::newRow("document number") << "656778" << QStringList{"Dvořák Reptiles"};
    QTest::newRow("stock book number") << "10023" << QStringList{"Anna Müller"};
    QTest::newRow("individual number") << "276098106" << QStringList{"Ελληνικά Ερπετά"};
    // Upper case with an accented letter against the stored place in lower case, so Greek text is
    // folded as well.
    QTest::newRow("place") << "ΑΘΉΝΑ" << QStringList{"Ελληνικά Ερπετά"};
    QTest::newRow("address") << "musterstadt" << all;
    // Both words must be found in one entry: "salamandra" and "brno" belong to the same entry,
    // while "hamburg" belongs to a different one, so that pair finds nothing.
    QTest::newRow("two words, both held") << "salamandra brno" << QStringList{"Dvořák Reptiles"};
    QTest::newRow("two words, one missing") << "salamandra hamburg" << QStringList{};
    QTest::newRow("percent is no wildcard") << "50%" << QStringList{"50% Club_"};
    // Were _ a wildcard, "b_" would also match "Brno" in the second entry; only the literal "b_"
    // at the end of "50% Club_" may match.
    QTest::newRow("underscore is no wildcard") << "b_" << QStringList{"50% Club_"};
    // A single quote in the search must not break the query; no entry holds it, so the list is
    // empty.
    QTest::newRow("quote") << "o'brien" << QStringList{};
    QTest::newRow("nothing matches") << "iguana" << QStringList{};
}

// Four entries a day apart, each with its own document, stock book and individual numbers and
// place, so each specific search points to one entry.
void RegisterTest::search() {
    QFETCH(QString, search);
    QFETCH(QStringList, owners);
    TempHome home;
    const QString file = registerIn(home);
    AddEntries(file, {
                         {"Anna Müller", "Pogona vitticeps", "D-1", "10023 - 10028", "", "Hamburg",
                          March1},
                         {"Dvořák Reptiles", "Salamandra salamandra", "HB2019/656778", "7", "",
                          "Brno", March1.addDays(1)},
                         {"Ελληνικά Ερπετά", "Testudo graeca", "", "", "276098106123456", "Αθήνα",
                          March1.addDays(2)},
                         {"50% Club_", "Python regius", "", "", "", "Köln", March1.addDays(3)},
                     });
    QCOMPARE(OwnersListed(file, search), owners);
}

// Rows lists newest first, so front() is the entry one minute after March1; removing it must leave
// only the earlier one.
void RegisterTest::removeTakesOnlyTheEntry() {
    TempHome home;
    const QString file = registerIn(home);
    AddEntries(file, {{"Anna", "Pogona", {}, {}, {}, {}, March1},
                      {"Bert", "Pogona", {}, {}, {}, {}, March1.addSecs(60)}});
    CertificateRegister certificates(file);
    const Result<std::vector<RegisterRow>> rows = certificates.Rows({});
    QCOMPARE(rows.Value().size(), size_t(2));
    QVERIFY(certificates.Remove(rows.Value().front().id).Done());
    QCOMPARE(OwnersListed(file), QStringList{"Anna"});
    // An id that is gone already is no failure.
    QVERIFY(certificates.Remove(rows.Value().front().id).Done());
    QCOMPARE(OwnersListed(file), QStringList{"Anna"});
}

// Each kind names how the file is spoiled before opening, together with the state the register
// must report for it.
void RegisterTest::unusableFileIsNeverWritten_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("state");
    QTest::newRow("garbage bytes") << "garbage" << int(RegisterState::Damaged);
    QTest::newRow("a damaged database header") << "header" << int(RegisterState::Damaged);
    QTest::newRow("another program's database") << "foreign" << int(RegisterState::Foreign);
    // A table named certificates is not enough: without the application id the file still counts
    // as foreign.
    QTest::newRow("an empty table of that name, foreign")
        << "foreign-same-name" << int(RegisterState::Foreign);
    QTest::newRow("a register of a newer Tesselo") << "newer" << int(RegisterState::Newer);
    QTest::newRow("ours by its id, with a table but no version")
        << "no-version" << int(RegisterState::Damaged);
    // Found by fuzz_register: the upgrade looked up a step for version -1.
    QTest::newRow("ours by its id, with a negative version")
        << "negative-version" << int(RegisterState::Damaged);
    QTest::newRow("a folder in its place") << "folder" << int(RegisterState::Unavailable);
}

// Builds the spoiled file and records its bytes and the home folder's listing. Opening, adding,
// listing, removing and RecordIssuedCertificate must all fail and leave both unchanged, so no
// journal or side file may appear either.
void RegisterTest::unusableFileIsNeverWritten() {
    QFETCH(QString, kind);
    QFETCH(int, state);
    TempHome home;
    const QString file = registerIn(home);
    if (kind == "garbage") {
        QByteArray bytes;
        // 3000 bytes of a repeating pattern that is no database header.
        for (int i = 0; i < 3000; ++i) {
            bytes.append(char((i * 37 + 11) % 256));
        }
        QVERIFY(WriteBytes(file, bytes));
    } else if (kind == "header") {
        AddEntries(file, {{"Anna", "Pogona", {}, {}, {}, {}, March1}});
        // Leaves WAL mode so the entry sits in the main file and no -wal file is left beside it
        // once the header is overwritten.
        RawExec(file, {"PRAGMA journal_mode = DELETE"});
        QByteArray bytes = ReadBytes(file);
        // Overwrites the 16-byte magic string at the start of the file; the pages after it stay
        // intact.
        bytes.replace(0, 16, "Not SQLite, no!\0");
        QVERIFY(WriteBytes(file, bytes));
    } else if (kind == "foreign") {
        RawExec(file,
                {"CREATE TABLE customers (name TEXT)", "INSERT INTO customers VALUES ('Ada')"});
    } else if (kind == "foreign-same-name") {
        RawExec(file, {"CREATE TABLE certificates (id INTEGER, note TEXT)"});
    } else if (kind == "newer") {
        // A user_version above what the register knows, with the register's own application id,
        // must give Newer.
        RawExec(file,
                {"CREATE TABLE certificates (id INTEGER PRIMARY KEY, everything TEXT)",
                 QStringLiteral("PRAGMA application_id = %1").arg(register_schema::ApplicationId),
                 "PRAGMA user_version = 9"});
    } else if (kind == "no-version") {
        RawExec(file,
                {"CREATE TABLE certificates (id INTEGER PRIMARY KEY, everything TEXT)",
                 QStringLiteral("PRAGMA application_id = %1").arg(register_schema::ApplicationId)});
    } else if (kind == "negative-version") {
        RawExec(file,
                {"CREATE TABLE certificates (id INTEGER PRIMARY KEY, everything TEXT)",
                 QStringLiteral("PRAGMA application_id = %1").arg(register_schema::ApplicationId),
                 "PRAGMA user_version = -1"});
    } else if (kind == "folder") {
        // mkpath makes the register path itself a directory.
        QDir().mkpath(file);
    }
    // Taken before any register opens the file, so the comparison at the end catches any write,
    // including a changed header or a new journal file.
    const QByteArray before = ReadBytes(file);
    const QStringList filesBefore =
        QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    {
        CertificateRegister certificates(file);
        QCOMPARE(int(certificates.State()), state);
        QVERIFY(!certificates.Ready());
        QVERIFY(!certificates.Problem().isEmpty());
        RegisterEntry entry =
            EntryFor(TestValuesRecord(), home.file("c.pdf"), March1, ProgramVersion());
        const Outcome added = certificates.Add(entry);
        QVERIFY(!added.Done());
        // A refused Add reports the same reason the register gave when it was opened.
        QCOMPARE(added.Reason(), certificates.Problem());
        QVERIFY(!certificates.Rows({}).Done());
        QVERIFY(!certificates.Remove(1).Done());
    }
    // RecordIssuedCertificate opens its own register on the path, so it must refuse the file too.
    const Outcome recorded = RecordIssuedCertificate(file, TestValuesRecord(), home.file("c.pdf"),
                                                     March1, ProgramVersion());
    QVERIFY(!recorded.Done());

    QCOMPARE(ReadBytes(file), before);
    QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), filesBefore);
    // The other application's row must still be readable after all the attempts.
    if (kind == "foreign") {
        QCOMPARE(RawValue(file, "SELECT name FROM customers").toString(), QStringLiteral("Ada"));
    }
}

void RegisterTest::emptyFileBecomesARegister() {
    // A file of no bytes is an empty database, not a damaged one.
    TempHome home;
    const QString file = registerIn(home);
    // An empty byte array leaves a zero-length file at the path before AddEntries opens it.
    QVERIFY(WriteBytes(file, {}));
    AddEntries(file, {{"Anna", "Pogona", {}, {}, {}, {}, March1}});
    QCOMPARE(OwnersListed(file), QStringList{"Anna"});
}
