// The reports to the authority: due after issuing, made and kept by the
// tool and the register, and read back from the PDF.
#include "RegisterFixture.h"
#include "RegisterTest.h"

#include "ProgramRun.h"
#include "TestSupport.h"
#include "app/App.h"
#include "app/Version.h"
#include "platform/Clock.h"
#include "platform/DefaultApplication.h"
#include "reports/ReportMaking.h"
#include "reports/ReportPdf.h"
#include "ui/DateTexts.h"
#include "ui/DueReportsModel.h"
#include "ui/MainWindow.h"
#include "ui/ReportCommands.h"
#include "ui/ReportsDueButton.h"
#include "ui/ReportsPanel.h"

#include <QClipboard>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// A keeper profile with everything a report asks for.
void writeReportingKeeper(const TempHome& home) {
    const QString data = QDir(home.dataHome()).filePath("Tesselo");
    QDir().mkpath(data);
    // Several values here come back in the PDF checks of the first test: the keeper's name, the
    // authority's name and the reference "AZ 33-7". QVERIFY inside a void helper only returns from
    // the helper, so a failed write still lets the caller go on and fail later.
    QVERIFY(WriteBytes(QDir(data).filePath("config.json"), R"({"Keeper": {
        "Name": "Eva Nováková", "Address": "Hauptstraße 1\n12345 Musterstadt",
        "Place": "Musterstadt", "Phone": "0421 123456", "Email": "eva@example.org",
        "Purpose": "Breeding", "Land": "Bremen", "AuthorityName": "Untere Naturschutzbehörde",
        "AuthorityAddress": "Am Amt 1\n28195 Bremen", "AuthorityReference": "AZ 33-7",
        "ReportDays": 1}})"));
}

// pdftotext writes to stdout because of the "-" output argument. The call waits up to 60 seconds.
// If the program is missing or fails, the result is an empty string, so every later contains()
// check fails and prints the empty text with its message.
QString pdfText(const QString& file) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    pdftotext.waitForFinished(60000);
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// Starts from the shared TestValuesRecord and sets one male, one female and no unknown animals.
// The tool lists that count as "1,1" and the report PDF prints it as "1.1", which the first test
// checks.
CertificateRecord certificateFor(const QString& species, const QString& newOwner) {
    CertificateRecord record = TestValuesRecord();
    record.species = species;
    record.newOwner.name = newOwner;
    record.males = 1;
    record.females = 1;
    record.unknownSex = 0;
    return record;
}

// This is the in-process keeper. It matches the JSON profile in name, address, place and authority
// but has no phone, reference or report days. The PDF line "Musterstadt, 10.03.2026" in
// reportReadBack is this place joined with the fixed clock's day.
app::KeeperProfile reportingKeeper() {
    app::KeeperProfile keeper;
    keeper.name = QStringLiteral("Eva Nováková");
    keeper.address = QStringLiteral("Hauptstraße 1\n12345 Musterstadt");
    keeper.place = QStringLiteral("Musterstadt");
    keeper.authorityName = QStringLiteral("Untere Naturschutzbehörde");
    return keeper;
}

// Whether another program's statement sql changes the register file.
bool rawChangeTakes(const QString& file, const QString& sql) {
    // The connection gets its own name so it never touches the register's connections, and so
    // removeDatabase below can drop exactly this one.
    const QString name = QStringLiteral("reports-raw");
    bool done = false;
    {
        // The braces make db and the temporary query go out of scope before removeDatabase. Qt
        // warns when a connection is removed while a QSqlDatabase handle to it still exists.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        // done is true only when the file opens and the statement runs without an error. The tests
        // expect false for every change the register forbids.
        done = db.open() && QSqlQuery(db).exec(sql);
    }
    QSqlDatabase::removeDatabase(name);
    return done;
}

} // namespace

// The tool runs as its own program in the work folder. It lists due reports one per line as six
// tab-separated fields: entry number, day, kind, species, count and due text. A departure booked
// by issuing becomes due, a report on it takes it off the list, and an exempt species adds
// nothing.
void RegisterTest::reportDueAfterIssuingAndGoneAfterReporting() {
    TempHome home;
    QTemporaryDir work;
    writeReportingKeeper(home);
    writeTemplate(QDir(work.path()).filePath("tortoises.tslx"),
                  certificateFor(QStringLiteral("Testudo hermanni boettgeri"),
                                 QStringLiteral("Bernd Müller")));
    writeTemplate(QDir(work.path()).filePath("python.tslx"),
                  certificateFor(QStringLiteral("Python regius"), QStringLiteral("Carla Rossi")));
    // No certificate has been issued yet, so there is no register, and the list is empty rather
    // than an error.
    QCOMPARE(runTool(work.path(), {"--reports-due"}).out, QStringList()); // no book yet

    // Issuing from the template books a departure as stock entry 1. That is why field 0 below is
    // "1".
    QCOMPARE(runTool(work.path(), {"tortoises.tslx"}).exitCode, 0);
    const ToolRun due = runTool(work.path(), {"--reports-due"});
    QCOMPARE(due.exitCode, 0);
    QCOMPARE(due.out.size(), 1);
    const QStringList fields = due.out.front().split('\t');
    QCOMPARE(fields.size(), 6);
    QCOMPARE(fields[0], QStringLiteral("1"));
    QCOMPARE(fields[2], QStringLiteral("departure"));
    QCOMPARE(fields[3], QStringLiteral("Testudo hermanni boettgeri"));
    QCOMPARE(fields[4], QStringLiteral("1,1"));
    // The entry's day comes from the tool's own clock, so it is read back rather than fixed. The
    // due text must be that day plus ReportDays: an entry of 2026-03-09 gives "due 2026-03-10".
    const QDate day = QDate::fromString(fields[1], Qt::ISODate);
    QVERIFY(day.isValid());
    QCOMPARE(fields[5], QStringLiteral("due ") + day.addDays(1).toString(Qt::ISODate));

    // The entry numbers are passed as the text of field 0. On success the tool prints the absolute
    // path of the written PDF as its only output line.
    const ToolRun report = runTool(work.path(), {"--report", fields[0], "-o", "report.pdf"});
    QVERIFY2(report.exitCode == 0, qPrintable(report.err));
    const QString file = QDir(work.path()).filePath("report.pdf");
    QCOMPARE(report.out, QStringList{file});
    const QString text = pdfText(file);
    // These are German report labels plus values from the keeper profile and the template's new
    // owner. A missing one prints the whole extracted text for diagnosis.
    for (const char* expected :
         {"Anzeige", "§ 7", "Testudo hermanni boettgeri", "1.1", "Bernd Müller", "Eva Nováková",
          "Untere Naturschutzbehörde", "AZ 33-7", "Abgang", "Zucht"}) {
        QVERIFY2(text.contains(QString::fromUtf8(expected)),
                 qPrintable(QString::fromUtf8(expected) + " not in " + text));
    }
    // Making the report also keeps it in the register, so the same departure is no longer due.
    QCOMPARE(runTool(work.path(), {"--reports-due"}).out, QStringList());

    // An exempt species makes none due.
    QCOMPARE(runTool(work.path(), {"python.tslx"}).exitCode, 0);
    const ToolRun after = runTool(work.path(), {"--reports-due"});
    QCOMPARE(after.exitCode, 0);
    QCOMPARE(after.out, QStringList());
    QVERIFY2(after.err.isEmpty(), qPrintable(after.err));

    // The stock report of today holds what is left: nothing of the tortoises.
    const ToolRun stock = runTool(work.path(), {"--stock-report", "-o", "stock.pdf"});
    QVERIFY2(stock.exitCode == 0, qPrintable(stock.err));
    // The title is checked only to show that a stock report of today is made after the entries
    // above.
    QVERIFY(pdfText(QDir(work.path()).filePath("stock.pdf")).contains("Bestandsanzeige"));
}

// Every row is a bad invocation. Usage errors end with exit code 2, and the one row the book
// itself refuses ends with 1. The "told" text only has to appear somewhere in stderr.
void RegisterTest::toolReportOptions_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("told"); // part of stderr

    // Without -o the report has nowhere to go. The rows below cover a malformed number list, zero,
    // listing and reporting together, a template or --draft beside the list, --day without a stock
    // report, a malformed day, and -o with the list.
    QTest::newRow("a report without a file") << QStringList{"--report", "1"} << 2 << "-o FILE";
    QTest::newRow("not numbers") << QStringList{"--report", "1,x", "-o", "r.pdf"} << 2
                                 << "not a list of entry numbers";
    QTest::newRow("a number below one")
        << QStringList{"--report", "0", "-o", "r.pdf"} << 2 << "not a list of entry numbers";
    QTest::newRow("two at once") << QStringList{"--reports-due", "--stock-report", "-o", "r.pdf"}
                                 << 2 << "go alone";
    QTest::newRow("with a template") << QStringList{"--reports-due", "a.tslx"} << 2 << "go alone";
    QTest::newRow("with --draft") << QStringList{"--reports-due", "--draft"} << 2 << "go alone";
    QTest::newRow("a day without a stock report")
        << QStringList{"--report", "1", "--day", "2026-01-01", "-o", "r.pdf"} << 2
        << "--day goes with --stock-report";
    QTest::newRow("not a day") << QStringList{"--stock-report", "--day", "1.1.2026", "-o", "r.pdf"}
                               << 2 << "not a day";
    QTest::newRow("the list with a file")
        << QStringList{"--reports-due", "-o", "r.pdf"} << 2 << "takes no -o";
    // Here "9" is a well-formed list, so parsing passes and the failure comes from the book, which
    // holds only entry 1. That gives exit code 1 instead of 2.
    QTest::newRow("an entry the book lacks")
        << QStringList{"--report", "9", "-o", "r.pdf"} << 1 << "no entry 9";
}

void RegisterTest::toolReportOptions() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, told);
    TempHome home;
    QTemporaryDir work;
    writeReportingKeeper(home);
    writeTemplate(QDir(work.path()).filePath("tortoises.tslx"),
                  certificateFor(QStringLiteral("Testudo graeca"), QStringLiteral("Bernd Müller")));
    // One departure is booked before each row, so the final due count of 1 proves a refused call
    // kept no report.
    QCOMPARE(runTool(work.path(), {"tortoises.tslx"}).exitCode, 0);
    const ToolRun run = runTool(work.path(), arguments);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.contains(told), qPrintable(run.err));
    // No half-written PDF may be left behind on any refusal.
    QVERIFY(!QFileInfo::exists(QDir(work.path()).filePath("r.pdf")));
    // Nothing was kept: the one departure is still due.
    QCOMPARE(runTool(work.path(), {"--reports-due"}).out.size(), 1);
}

// writeReportingKeeper is not called, so no profile exists. Issuing still works, but the report is
// refused with exit code 1 and the departure stays due.
void RegisterTest::toolRefusesAReportWithoutKeeper() {
    TempHome home;
    QTemporaryDir work;
    writeTemplate(QDir(work.path()).filePath("tortoises.tslx"),
                  certificateFor(QStringLiteral("Testudo graeca"), QStringLiteral("Bernd Müller")));
    QCOMPARE(runTool(work.path(), {"tortoises.tslx"}).exitCode, 0);
    const ToolRun run = runTool(work.path(), {"--report", "1", "-o", "r.pdf"});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("no keeper"), qPrintable(run.err));
    QCOMPARE(runTool(work.path(), {"--reports-due"}).out.size(), 1);
}

// This test works in process with a FixedClock. madeAt is "2026-03-10T09:30:00" and the day in the
// file name is 2026-03-10.
void RegisterTest::reportsAreKeptAsMade() {
    TempHome home;
    FixedClock clock(QDateTime(QDate(2026, 3, 10), QTime(9, 30)));
    const QString file = home.file(QStringLiteral("register.sqlite"));
    CertificateRegister book(file);
    QVERIFY(book.Ready());
    StockEntry arrival;
    arrival.kind = EntryKind::Acquired;
    arrival.day = QDate(2026, 3, 9);
    arrival.species = QStringLiteral("Testudo graeca");
    // The count's three values are males, females and unknown, here one male and one female.
    arrival.count = {1, 1, 0};
    QVERIFY(book.AddStockEntry(arrival).Done());

    // Reporting the same entry twice is allowed. Each call keeps a new report with the next
    // running number, 1 and then 2.
    const Result<MadeReport> first = KeepEntriesReport(book, reportingKeeper(), {1});
    QVERIFY2(first.Done(), qPrintable(first.Reason()));
    const Result<MadeReport> second = KeepEntriesReport(book, reportingKeeper(), {1});
    QVERIFY(second.Done());
    QCOMPARE(first.Value().kept.number, 1);
    QCOMPARE(second.Value().kept.number, 2);
    // The file name is Anzeige_, the report number and the day of making.
    QCOMPARE(first.Value().kept.fileName, QStringLiteral("Anzeige_1_2026-03-10.pdf"));
    QVERIFY(first.Value().kept.pdf.startsWith("%PDF"));

    // A reprint is the same file, byte for byte.
    const Result<std::optional<KeptReport>> again = book.Report(1);
    QVERIFY(again.Done() && again.Value());
    QCOMPARE(again.Value()->pdf, first.Value().kept.pdf);
    QCOMPARE(again.Value()->entries, std::vector<qint64>{1});
    QCOMPARE(again.Value()->madeAt, QStringLiteral("2026-03-10T09:30:00"));
    QVERIFY(book.Report(3).Value() == std::nullopt);
    // ReportedEntries is a set, so entry 1 counts once though two reports name it.
    QCOMPARE(book.ReportedEntries().Value(), QSet<qint64>{1});

    // Sending is marked beside the report, which stays as it was.
    QVERIFY(book.MarkReportSent(1, SentBy::Email, QDate(2026, 3, 10)).Done());
    QVERIFY(!book.MarkReportSent(7, SentBy::Post, QDate(2026, 3, 10)).Done());
    // The list is newest first, so listed[1] is report 1 with its one e-mail sending. Listed
    // reports carry no PDF bytes; those come only from Report(number).
    const std::vector<KeptReport> listed = book.Reports().Value();
    QCOMPARE(listed.size(), size_t(2));
    QCOMPARE(listed[0].number, 2); // newest first
    QCOMPARE(listed[1].sendings.size(), size_t(1));
    QCOMPARE(listed[1].sendings[0].how, SentBy::Email);
    QVERIFY(listed[1].pdf.isEmpty());

    // Never changed nor removed, not even by another program; and a number
    // once given is not given again.
    for (const char* change :
         {"UPDATE reports SET made_at = 'x' WHERE number = 1",
          "DELETE FROM reports WHERE number = 2", "DELETE FROM report_entries"}) {
        // Each statement must fail when run over a separate connection. The reads that follow
        // confirm report 1's time, both reports and the reported entry are untouched.
        QVERIFY2(!rawChangeTakes(file, QString::fromLatin1(change)), change);
    }
    QCOMPARE(book.Report(1).Value()->madeAt, QStringLiteral("2026-03-10T09:30:00"));
    QCOMPARE(book.Reports().Value().size(), size_t(2));
    QCOMPARE(book.ReportedEntries().Value(), QSet<qint64>{1});
    // After the refused deletes the next report is 3, not a reused number.
    QCOMPARE(KeepEntriesReport(book, reportingKeeper(), {1}).Value().kept.number, 3);

    // The keeper's switch, with its day.
    QVERIFY(book.SwitchReports(QStringLiteral("Testudo graeca"), false, QDate(2026, 3, 1)).Done());
    const std::vector<ReportSwitch> switches = book.ReportSwitches().Value();
    QCOMPARE(switches.size(), size_t(1));
    QVERIFY(!switches[0].needsReport);
    QCOMPARE(switches[0].day, QDate(2026, 3, 1));
    QVERIFY(!book.SwitchReports(QString(), false, QDate(2026, 3, 1)).Done());
    QVERIFY(!rawChangeTakes(file, QStringLiteral("UPDATE report_switches SET needs_report = 1")));
    QVERIFY(!rawChangeTakes(file, QStringLiteral("DELETE FROM report_switches")));
    QCOMPARE(book.ReportSwitches().Value().size(), size_t(1));
}

// A version-one register is copied from the test data. QFile::copy keeps the source's permissions,
// so owner write is set before the register opens and upgrades the copy.
void RegisterTest::versionOneRegisterKeepsReports() {
    TempHome home;
    const QString copy = home.file(QStringLiteral("register.sqlite"));
    QVERIFY(QFile::copy(QStringLiteral(TESSELO_TEST_DATA "/../data/registers/register-v1.sqlite"),
                        copy));
    QFile(copy).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    CertificateRegister book(copy);
    QVERIFY2(book.Ready(), qPrintable(book.Problem()));
    const Result<CheckedStockBook> read = book.StockBook();
    QVERIFY(read.Done() && !read.Value().entries.empty());
    const Result<MadeReport> made =
        KeepEntriesReport(book, reportingKeeper(), {read.Value().entries.front().number});
    QVERIFY2(made.Done(), qPrintable(made.Reason()));
    // The first report kept in the upgraded file is number 1, so reports can be made from an old
    // register's first stock entry.
    QCOMPARE(made.Value().kept.number, 1);
}

// kind picks what is made: a report of entry 3 (the hatched arrival), a report of entry 4 (the
// departure booked by issuing), or a stock report of 10 March.
void RegisterTest::reportReadBack_data() {
    QTest::addColumn<QString>("kind"); // "arrival", "departure", "stock"
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("absent");
    // The Czech and Greek party data must survive PDF writing and text extraction. The count
    // {0,0,4} prints as "0.0.4", and departure-only labels must be absent.
    QTest::newRow("an arrival with Czech and Greek names")
        << "arrival" << QStringList{"Zugang", "Jiří Dvořák",      "Ελληνικά Ερπετά",
                                    "Χελώνα", "Eigene Nachzucht", "Bestandsbuch-Nr. 1",
                                    "0.0.4",  "Ring 17",          "keine"}
        << QStringList{"Abgang", "Empfänger"};
    QTest::newRow("a departure by certificate") << "departure"
                                                << QStringList{"Abgang",
                                                               "Maximilian Mustermann",
                                                               "Kleiner Werg 14",
                                                               "Abgabe mit Herkunftsnachweis",
                                                               "HB2019/656778&213",
                                                               "CB 09/2021",
                                                               "Herkunftsnachweis vom",
                                                               "Anlagen",
                                                               "1. Herkunftsnachweis"}
                                                << QStringList{"Zugang", "Vorbesitzer"};
    // Testudo graeca shows as "2.1" from its {2,1,0} purchase and Testudo hermanni as "0.0.4".
    QTest::newRow("a stock report") << "stock"
                                    << QStringList{"Bestandsanzeige",
                                                   "Bestand am 10.03.2026",
                                                   "Testudo graeca",
                                                   "2.1",
                                                   "Testudo hermanni",
                                                   "0.0.4",
                                                   "Bestandsbuch-Nr. der Zugänge"}
                                    // Exempt, or no animals left (issued without an arrival).
                                    << QStringList{"Python regius", "Salamandra", "Zugang:"};
}

void RegisterTest::reportReadBack() {
    QFETCH(QString, kind);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, absent);
    TempHome home;
    FixedClock clock(QDateTime(QDate(2026, 3, 10), QTime(9, 30)));
    const QString file = home.file(QStringLiteral("register.sqlite"));
    CertificateRegister book(file);
    QVERIFY(book.Ready());
    StockEntry bought;
    bought.kind = EntryKind::Acquired;
    bought.day = QDate(2026, 3, 1);
    bought.species = QStringLiteral("Testudo graeca");
    bought.count = {2, 1, 0};
    QVERIFY(book.AddStockEntry(bought).Done());
    StockEntry python = bought;
    python.species = QStringLiteral("Python regius");
    QVERIFY(book.AddStockEntry(python).Done());
    StockEntry hatched;
    hatched.kind = EntryKind::OwnBreeding;
    hatched.day = QDate(2026, 3, 2);
    hatched.species = QStringLiteral("Testudo hermanni");
    hatched.commonName = QStringLiteral("Χελώνα του Έρμαν");
    hatched.count = {0, 0, 4};
    hatched.marking = QStringLiteral("Ring 17");
    hatched.partyName = QStringLiteral("Jiří Dvořák");
    hatched.parents = QStringLiteral("1");
    hatched.partyAddress = QStringLiteral("Ελληνικά Ερπετά\nBrno");
    QVERIFY(book.AddStockEntry(hatched).Done());
    const QDateTime issuedAt(QDate(2026, 3, 5), QTime(10, 0));
    // The certificate is recorded through the register file's path, not the open book, so it lands
    // in the same file as entry 4.
    QVERIFY(RecordIssuedCertificate(file, TestValuesRecord(), home.file("certificate.pdf"),
                                    issuedAt, ProgramVersion())
                .Done());

    Result<MadeReport> made = kind == QLatin1String("stock")
                                  ? KeepStockReport(book, reportingKeeper(), QDate(2026, 3, 10))
                                  : KeepEntriesReport(book, reportingKeeper(),
                                                      {kind == QLatin1String("arrival") ? 3 : 4});
    QVERIFY2(made.Done(), qPrintable(made.Reason()));
    const QString pdf = home.file(QStringLiteral("report.pdf"));
    // The kept bytes are written to a file so that pdftotext and qpdf can read them.
    QVERIFY(WriteReportFile(made.Value().kept, pdf).Done());
    const QString text = pdfText(pdf);
    // These lines are expected on every kind: the report title, the keeper's name, the place with
    // the clock's day, and a signature line.
    expected << ReportTitle() << "Eva Nováková"
             << "Musterstadt, 10.03.2026"
             << "Unterschrift";
    for (const QString& said : expected) {
        QVERIFY2(text.contains(said), qPrintable(said + QStringLiteral(" not in ") + text));
    }
    for (const QString& notSaid : absent) {
        QVERIFY2(!text.contains(notSaid), qPrintable(notSaid + QStringLiteral(" in ") + text));
    }
    // qpdf --check exits with 0 only for a structurally sound PDF.
    const ProgramRun check = RunProgram(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf});
    QCOMPARE(check.status, 0);
}

// Expected argument lists for the mail program: --utf8, subject, body, one --attach per file in
// order, and last the address as a mailto URL.
void RegisterTest::mailArguments_data() {
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("attachments");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("to the authority, two files")
        << "artenschutz@example.org" << QStringList{"/r/Anzeige_1.pdf", "/r/C – 1.pdf"}
        << QStringList{"--utf8",
                       "--subject",
                       "S",
                       "--body",
                       "B\n2",
                       "--attach",
                       "/r/Anzeige_1.pdf",
                       "--attach",
                       "/r/C – 1.pdf",
                       "mailto:artenschutz@example.org"};
    // With an empty address no mailto argument is added at all.
    QTest::newRow("no address") << "" << QStringList{}
                                << QStringList{"--utf8", "--subject", "S", "--body", "B\n2"};
    // The address is percent-encoded inside the mailto URL ("=" as %3D, "/" as %2F). It then stays
    // one URL argument and cannot be read as an option.
    QTest::newRow("an address that looks like an option")
        << "--attach=/etc/passwd" << QStringList{}
        << QStringList{"--utf8", "--subject", "S",
                       "--body", "B\n2",      "mailto:--attach%3D%2Fetc%2Fpasswd"};
}

void RegisterTest::mailArguments() {
    QFETCH(QString, to);
    QFETCH(QStringList, attachments);
    QFETCH(QStringList, arguments);
    // The brace list fills the message's address, subject, body and attachments, in that order.
    QCOMPARE(platform::MailArguments({to, "S", "B\n2", attachments}), arguments);
}

namespace {

// A register with an issued certificate for species (entry 1), and the
// settings of a keeper who reports, on home's data folder.
app::Settings issuedIn(const TempHome& home, const QString& species) {
    // app::Opening supplies the context with the data folder and the register file. The folder
    // must exist before the certificate is recorded there.
    app::Settings settings = app::Opening();
    settings.keeper = reportingKeeper();
    settings.keeper.authorityEmail = QStringLiteral("artenschutz@example.org");
    QDir().mkpath(settings.context.dataFolder);
    // The en dash in the name checks that a non-ASCII certificate file name reaches the mail
    // attachments unchanged.
    const QString certificate = home.file(QStringLiteral("Certificate_of_Origin – 1.pdf"));
    // These bytes are compared with the second attachment below.
    WriteBytes(certificate, "%PDF-1.7 a certificate");
    (void)RecordIssuedCertificate(
        settings.context.registerFile, certificateFor(species, QStringLiteral("Bernd Müller")),
        certificate, QDateTime(QDate(2026, 3, 9), QTime(10, 0)), ProgramVersion());
    return settings;
}

} // namespace

void RegisterTest::reportGoesToTheMailProgram() {
    TempHome home;
    FixedClock clock(QDateTime(QDate(2026, 3, 10), QTime(9, 30)));
    ScriptedDialogs dialogs;
    OpenRecorder opened;
    app::Settings settings = issuedIn(home, QStringLiteral("Testudo hermanni"));
    CertificateRegister book(settings.context.registerFile);
    dialogs.saveAnswers = {home.file(QStringLiteral("Anzeige.pdf"))};
    // Make returns the kept report's number. The scripted save answer chooses where the copy is
    // saved.
    QCOMPARE(ReportCommands::Make(book, settings, {1}), 1);
    // After saving, the saved file is opened for the keeper.
    QCOMPARE(opened.files, QStringList{home.file(QStringLiteral("Anzeige.pdf"))});

    // The mail is captured by the OpenRecorder instead of starting a program.
    ReportCommands::SendByMail(book, settings, 1);
    QCOMPARE(opened.mails.size(), size_t(1));
    // A copy: the second call below adds to the list and may move it.
    const platform::MailMessage mail = opened.mails.front();
    QCOMPARE(mail.to, QStringLiteral("artenschutz@example.org"));
    QCOMPARE(mail.subject,
             QStringLiteral("Anzeige nach § 7 Abs. 2 BArtSchV – Abgang: 1.1 Testudo hermanni"));
    QVERIFY2(mail.body.contains(QStringLiteral("Herkunftsnachweis vom")), qPrintable(mail.body));
    QCOMPARE(mail.attachments.size(), 2);
    // The first attachment is a fresh file under the kept report's name, not the Anzeige.pdf saved
    // above, and holds exactly the kept bytes.
    QCOMPARE(QFileInfo(mail.attachments[0]).fileName(), QStringLiteral("Anzeige_1_2026-03-10.pdf"));
    QCOMPARE(ReadBytes(mail.attachments[0]), book.Report(1).Value()->pdf);
    // The second attachment is the issued certificate recorded by issuedIn.
    QCOMPARE(QFileInfo(mail.attachments[1]).fileName(),
             QStringLiteral("Certificate_of_Origin – 1.pdf"));
    QCOMPARE(ReadBytes(mail.attachments[1]), QByteArray("%PDF-1.7 a certificate"));

    // Without a mail program the keeper is told, and the folder opens.
    opened.mailAvailable = false;
    // With no mail program available one message is shown, and the folder of the attachments is
    // opened instead.
    ReportCommands::SendByMail(book, settings, 1);
    QCOMPARE(dialogs.messages.size(), 1);
    QVERIFY(dialogs.messages.front().contains(QStringLiteral("No mail program")));
    QCOMPARE(opened.files.back(), QFileInfo(mail.attachments[0]).absolutePath());
}

// Make without a save answer still keeps report 1. CopyForPortal then puts one "label: value" line
// per field on the clipboard.
void RegisterTest::portalTextHoldsTheLabelledData() {
    TempHome home;
    FixedClock clock(QDateTime(QDate(2026, 3, 10), QTime(9, 30)));
    ScriptedDialogs dialogs;
    OpenRecorder opened;
    app::Settings settings = issuedIn(home, QStringLiteral("Testudo hermanni"));
    CertificateRegister book(settings.context.registerFile);
    QCOMPARE(ReportCommands::Make(book, settings, {1}), 1); // not saved, still kept
    ReportCommands::CopyForPortal(book, settings, 1);
    const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
    // A multi-line address is joined with ", ". A field the keeper lacks, such as the phone, still
    // gets its line with an empty value.
    for (const char* line : {"Art der Anzeige: Abgang", "Laufende Nr. der Anzeige: 1",
                             "Name: Eva Nováková", "Anschrift: Hauptstraße 1, 12345 Musterstadt",
                             "Wissenschaftlicher Name: Testudo hermanni", "Anzahl (m.w.u.): 1.1",
                             "Empfänger/in: Bernd Müller, Kleiner Werg 14, 12345 Musterstadt, "
                             "Germany",
                             "Telefon (tagsüber): "}) {
        QVERIFY2(lines.contains(QString::fromUtf8(line)),
                 qPrintable(QString::fromUtf8(line) + " not in " + lines.join('\n')));
    }
}

// MayPassOn asks one confirmation for the two Trachemys subspecies and follows the answer. For
// Testudo hermanni it asks nothing and goes on.
void RegisterTest::restrictedSpeciesAsksFirst_data() {
    QTest::addColumn<QString>("species");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("goesOn");
    QTest::newRow("a slider, passed on") << "Trachemys scripta elegans" << true << 1 << true;
    QTest::newRow("a slider, kept") << "Trachemys scripta troostii" << false << 1 << false;
    QTest::newRow("a tortoise") << "Testudo hermanni" << false << 0 << true;
}

void RegisterTest::restrictedSpeciesAsksFirst() {
    QFETCH(QString, species);
    QFETCH(bool, answer);
    QFETCH(int, questions);
    QFETCH(bool, goesOn);
    ScriptedDialogs dialogs;
    // One scripted answer is queued; the tortoise row leaves it unused.
    dialogs.confirmAnswers = {answer};
    QCOMPARE(ReportCommands::MayPassOn(species), goesOn);
    QCOMPARE(int(dialogs.confirmRequests.size()), questions);
    if (questions > 0) {
        QVERIFY(dialogs.confirmRequests.front().message.contains("invasive"));
    }
}

// The issued departure is due on the clock's day; the Testudo graeca arrival is overdue. The
// exempt Python entry must not appear.
void RegisterTest::dueListShowsTheOverdueInRed() {
    TempHome home;
    FixedClock clock(QDateTime(QDate(2026, 3, 10), QTime(9, 30)));
    ScriptedDialogs dialogs;
    OpenRecorder opened;
    app::Settings settings = issuedIn(home, QStringLiteral("Testudo hermanni")); // due 10 March
    {
        CertificateRegister book(settings.context.registerFile);
        StockEntry arrival;
        arrival.kind = EntryKind::Acquired;
        arrival.day = QDate(2026, 3, 1);
        arrival.species = QStringLiteral("Testudo graeca");
        arrival.count = {0, 2, 0};
        QVERIFY(book.AddStockEntry(arrival).Done()); // entry 2, overdue since 2 March
        StockEntry python = arrival;
        python.species = QStringLiteral("Python regius");
        QVERIFY(book.AddStockEntry(python).Done()); // exempt
    }
    ReportsPanel panel(settings.context.registerFile, settings);
    // The two rows are entries 1 and 2; the exempt Python entry 3 is left out.
    QCOMPARE(panel.Due()->rowCount(), 2);
    // The overdue entry 2 is in row 0, and its due cell is dark red.
    QCOMPARE(panel.Due()->data(panel.Due()->index(0, DueReportsModel::EntryColumn)).toLongLong(),
             2);
    QCOMPARE(
        panel.Due()->data(panel.Due()->index(0, DueReportsModel::DueColumn), Qt::ForegroundRole),
        QVariant(QColor(0xB0, 0x00, 0x00)));
    // Row 1 is entry 1, due today and not overdue, so it has no foreground colour.
    QCOMPARE(panel.Due()->data(panel.Due()->index(1, 0), Qt::ForegroundRole), QVariant());
    QCOMPARE(panel.dueLabel->text(), QStringLiteral("2 reports due, 1 overdue"));
    // The make button stays disabled until due rows are selected.
    QVERIFY(!panel.makeReportButton->isEnabled());

    // The two chosen, one report of both; nothing is due afterwards.
    panel.SelectDue({1, 2});
    QVERIFY(panel.makeReportButton->isEnabled());
    dialogs.saveAnswers = {home.file(QStringLiteral("both.pdf"))};
    // One click makes one report of both entries and saves it through the scripted dialog. The
    // panel then empties its due list and lists the kept report.
    panel.makeReportButton->click();
    QCOMPARE(panel.Due()->rowCount(), 0);
    QCOMPARE(panel.dueLabel->text(), QStringLiteral("No report is due."));
    QCOMPARE(panel.reportsTable->rowCount(), 1);
    // Column 3 of the reports table lists the report's entries and column 4 its sendings.
    QCOMPARE(panel.reportsTable->item(0, 3)->text(), QStringLiteral("1, 2"));

    // Marked as sent by post, on the day.
    panel.reportsTable->selectRow(0);
    // MarkSent takes the SentBy value as an int and dates the sending with the clock's day.
    panel.MarkSent(int(SentBy::Post));
    QCOMPARE(panel.reportsTable->item(0, 4)->text(),
             ShownDate(QDate(2026, 3, 10)) + QStringLiteral(" by post"));
}

void RegisterTest::mainWindowCountsTheReportsDue() {
    TempHome home;
    FixedClock clock(QDateTime(QDate(2026, 3, 10), QTime(9, 30)));
    ScriptedDialogs dialogs;
    OpenRecorder opened;
    app::Settings settings = issuedIn(home, QStringLiteral("Testudo hermanni")); // due 10 March
    MainWindow window(settings);
    // The button is found by object name.
    auto* due = window.findChild<QToolButton*>(QStringLiteral("reportsDueButton"));
    QVERIFY(due != nullptr);
    QCOMPARE(due->text(), QStringLiteral("1 report due"));
    QVERIFY(!due->isHidden());
    // While nothing is overdue the style sheet sets no colour.
    QVERIFY(!due->styleSheet().contains(QStringLiteral("color")));

    // A day later it is overdue; the count follows the day, not only the book.
    clock.set(QDateTime(QDate(2026, 3, 11), QTime(8, 0)));
    ReportsDueButton::Refresh();
    QCOMPARE(due->text(), QStringLiteral("1 report due, 1 overdue"));
    QVERIFY(due->styleSheet().contains(QStringLiteral("color")));

    // Another arrival written elsewhere counts at once, a report made
    // elsewhere takes both away.
    {
        // The arrival is written through a separate register object that is closed at once, as
        // another window or program would do.
        CertificateRegister book(settings.context.registerFile);
        StockEntry arrival;
        arrival.kind = EntryKind::Acquired;
        arrival.day = QDate(2026, 3, 11);
        arrival.species = QStringLiteral("Testudo graeca");
        arrival.count = {1, 0, 0};
        QVERIFY(book.AddStockEntry(arrival).Done());
    }
    ReportsDueButton::Refresh();
    QCOMPARE(due->text(), QStringLiteral("2 reports due, 1 overdue"));
    {
        CertificateRegister book(settings.context.registerFile);
        // One report covering entries 1 and 2 leaves nothing due, so the next Refresh hides the
        // button.
        QVERIFY(KeepEntriesReport(book, settings.keeper, {1, 2}).Done());
    }
    ReportsDueButton::Refresh();
    QVERIFY(due->isHidden());
}
