/*
 * Runs the command-line tool as its own process through runTool in a temporary work folder, while
 * TempHome gives it a home whose data folder holds the register. The tests check which
 * certificates get a register entry, that a damaged register is left untouched, and the stock book
 * PDF together with the text pdftotext extracts from it. They also check that entries edited
 * outside the program are reported one per stderr line, passing received animals on, and checking
 * the chain against a hash printed in a book. The exit codes expected here are 0 for success, 1
 * when something failed and 2 for wrong arguments.
 */
#include "RegisterFixture.h"
#include "RegisterTest.h"
#include "app/Version.h"

#include "TestSupport.h"
#include "record/TemplateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// Each row gives the tool's arguments, the exit code, the owners listed in the register afterwards
// and whether the register file exists at all.
void RegisterTest::toolEntries_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("owners"); // entries afterwards, newest first
    QTest::addColumn<bool>("registerMade");

    QTest::newRow("a final certificate")
        << QStringList{"good.tslx"} << 0 << QStringList{"Maximilian Mustermann"} << true;
    QTest::newRow("two, into a folder")
        << QStringList{"-o", "out", "good.tslx", "other.tslx"} << 0
        << QStringList{"Ελληνικά Ερπετά", "Maximilian Mustermann"} << true;
    // Drafts and --no-register still succeed, but the register file must not even be created.
    QTest::newRow("drafts are not recorded")
        << QStringList{"--draft", "good.tslx"} << 0 << QStringList{} << false;
    QTest::newRow("--no-register")
        << QStringList{"--no-register", "good.tslx"} << 0 << QStringList{} << false;
    // The unreadable template fails the run with 1, yet the good one after it is still issued and
    // recorded.
    QTest::newRow("an unreadable template gives no entry")
        << QStringList{"bad.tslx", "good.tslx"} << 1 << QStringList{"Maximilian Mustermann"}
        << true;
    // "taken" is a plain file made in the test body, so the output folder cannot be used, nothing
    // is issued and no register is made.
    QTest::newRow("an unusable output folder gives no entry")
        << QStringList{"-o", "taken", "good.tslx"} << 1 << QStringList{} << false;
}

// Prepares good, other and bad templates plus a file called "taken" and an existing "out" folder
// in the work folder, runs the tool once, and checks the register and each entry's file.
void RegisterTest::toolEntries() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QStringList, owners);
    QFETCH(bool, registerMade);
    TempHome home; // its data folder has no "Tesselo" yet
    QTemporaryDir work;
    writeTemplate(QDir(work.path()).filePath("good.tslx"), TestValuesRecord());
    CertificateRecord other = TestValuesRecord();
    other.newOwner.name = QStringLiteral("Ελληνικά Ερπετά");
    writeTemplate(QDir(work.path()).filePath("other.tslx"), other);
    // Plain text, not a template.
    QVERIFY(WriteBytes(QDir(work.path()).filePath("bad.tslx"), "no template"));
    QVERIFY(WriteBytes(QDir(work.path()).filePath("taken"), "a file where the folder should be"));
    QDir(work.path()).mkpath("out"); // a folder the tool makes is said on stderr

    const ToolRun run = runTool(work.path(), arguments);
    QCOMPARE(run.exitCode, exitCode);
    // The register's place under the data home; the tool has to make the subfolder itself.
    const QString file = QDir(home.dataHome()).filePath("Tesselo/register.sqlite");
    QCOMPARE(QFileInfo::exists(file), registerMade);
    if (exitCode == 0) {
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err)); // quiet when all is well
    }
    if (!registerMade) {
        return;
    }
    QCOMPARE(OwnersListed(file), owners);
    // Each entry names the file the tool printed, with its full path.
    CertificateRegister certificates(file);
    const Result<std::vector<RegisterRow>> rows = certificates.Rows({});
    QStringList printed;
    // The tool prints each written file, possibly relative to the work folder; each is made
    // absolute and cleaned so it compares with the full path stored in the register.
    for (const QString& line : run.out) {
        printed << QDir::cleanPath(QDir(work.path()).absoluteFilePath(line));
    }
    for (const RegisterRow& row : rows.Value()) {
        QVERIFY2(printed.contains(row.file), qPrintable(row.file));
        // The recorded file must also exist on disk.
        QVERIFY(QFileInfo(row.file).isFile());
    }
}

// A repeated line of text stands where the register belongs. The certificate is still written and
// printed, but the run exits 1 with one stderr line naming the damaged register and the written
// file, and the garbage stays byte for byte.
void RegisterTest::toolKeepsADamagedRegister() {
    TempHome home;
    QTemporaryDir work;
    const QString data = QDir(home.dataHome()).filePath("Tesselo");
    QDir().mkpath(data);
    const QString file = QDir(data).filePath("register.sqlite");
    const QByteArray garbage = QByteArray("This is no database at all.\n").repeated(100);
    QVERIFY(WriteBytes(file, garbage));
    writeTemplate(QDir(work.path()).filePath("good.tslx"), TestValuesRecord());

    const ToolRun run = runTool(work.path(), {"good.tslx"});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out.size(), 1);
    QVERIFY(QFileInfo(QDir(work.path()).filePath(run.out.front())).size() > 0);
    QVERIFY2(run.err.contains("the register"), qPrintable(run.err));
    QVERIFY2(run.err.contains("damaged"), qPrintable(run.err));
    QVERIFY2(run.err.contains(run.out.front()), qPrintable(run.err));
    // One newline: exactly one message on stderr.
    QCOMPARE(run.err.count('\n'), 1);
    QCOMPARE(ReadBytes(file), garbage);
}

// said is looked for in the book's extracted text on success, or in stderr when the run fails and
// no book is written.
void RegisterTest::toolWritesTheStockBook_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("said"); // in the book, or on stderr when nothing was written

    QTest::newRow("the whole book")
        << QStringList{"--stock-book", "-o", "book.pdf"} << 0 << "Period: All entries";
    // The single entry was issued during the test run, so a period in 2000 holds nothing, and the
    // book still gets written saying so.
    QTest::newRow("a period") << QStringList{"--stock-book", "--from", "2000-01-01", "--to",
                                             "2000-12-31",   "-o",     "book.pdf"}
                              << 0 << "The book holds no entries in this period.";
    // Without -o there is nowhere to write; exit 2 names the option wanted.
    QTest::newRow("no file to write") << QStringList{"--stock-book"} << 2 << "-o FILE.pdf";
    // Month 13 is no valid day.
    QTest::newRow("not a day") << QStringList{"--stock-book", "--from", "2024-13-01", "-o",
                                              "book.pdf"}
                               << 2 << "not a day (yyyy-MM-dd): 2024-13-01";
    QTest::newRow("the end before the start")
        << QStringList{"--stock-book", "--from", "2024-02-01", "--to",
                       "2024-01-01",   "-o",     "book.pdf"}
        << 2 << "--to is before --from";
    // --from without --stock-book is an argument error even with a template given.
    QTest::newRow("--from alone") << QStringList{"--from", "2024-02-01", "good.tslx"} << 2
                                  << "--from and --to go with --stock-book";
    QTest::newRow("templates too") << QStringList{"--stock-book", "-o", "book.pdf", "good.tslx"}
                                   << 2 << "--stock-book takes no templates";
}

// First checks that the tool refuses a book while no register exists, then issues one certificate
// to make one entry and runs the row's arguments. On success it extracts the PDF's text with
// pdftotext -layout and checks the period line, the keeper's name and address line from the
// profile, the chain check and the page count.
void RegisterTest::toolWritesTheStockBook() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, said);
    TempHome home;
    QTemporaryDir work;
    writeKeeper(home, "Eva Nováková");
    // The keeper comes from the profile, never from a certificate.
    CertificateRecord record = TestValuesRecord();
    // A previous owner unlike the keeper, so finding it in the book would mean the keeper came
    // from the certificate.
    record.previousOwner.name = QStringLiteral("Somebody Else");
    writeTemplate(QDir(work.path()).filePath("good.tslx"), record);

    // Without a register there is no book.
    const ToolRun none = runTool(work.path(), {"--stock-book", "-o", "book.pdf"});
    // Exit 1, not 2: the arguments are valid but there is no register yet.
    QCOMPARE(none.exitCode, 1);
    QVERIFY2(none.err.contains("there is no stock book yet"), qPrintable(none.err));

    // Issuing good.tslx makes the register and its one stock book entry.
    QCOMPARE(runTool(work.path(), {"good.tslx"}).exitCode, 0);
    const ToolRun run = runTool(work.path(), arguments);
    QCOMPARE(run.exitCode, exitCode);
    const QString book = QDir(work.path()).filePath("book.pdf");
    if (exitCode != 0) {
        QVERIFY2(run.err.contains(said), qPrintable(run.err));
        // A failed run must leave no partial book behind.
        QVERIFY(!QFileInfo::exists(book));
        return;
    }
    QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
    // On success stdout holds only the book's path.
    QCOMPARE(run.out, QStringList{book});
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), book, "-"});
    // Waits up to 60 seconds for pdftotext to finish.
    QVERIFY(pdftotext.waitForFinished(60000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    QVERIFY2(text.contains(said), qPrintable(text));
    QVERIFY(text.contains("Eva Nováková"));
    QVERIFY(text.contains("12345 Musterstadt"));
    QVERIFY(!text.contains("Somebody Else"));
    // One untouched entry gives the intact check for entries 1 to 1.
    QVERIFY(text.contains("Chain check: Intact: entries 1 to 1, none changed or removed."));
    QVERIFY(text.contains("Page 1 of 1"));
}

// Issues four certificates, drops the two triggers that forbid updating and deleting stock
// entries, then edits entry 1 and deletes entry 3 directly in SQL. The book must still be written
// but the run exits 1, with one stderr line each for the changed entry, the removed entry, the
// certificate row left without an entry, and the missing guard.
void RegisterTest::toolNamesEveryFinding() {
    TempHome home;
    QTemporaryDir work;
    writeKeeper(home, "Eva Nováková");
    QStringList templates;
    const QStringList owners{"Anna Dvořáková", "Bernd Müller", "Carla Rossi", "Dana Berg"};
    for (const QString& owner : owners) {
        CertificateRecord record = TestValuesRecord();
        record.newOwner.name = owner;
        // Template names from the first four letters of each owner, which differ for these four.
        templates << owner.left(4) + ".tslx";
        writeTemplate(QDir(work.path()).filePath(templates.back()), record);
    }
    QCOMPARE(runTool(work.path(), templates).exitCode, 0);
    const QString file = QDir(home.dataHome()).filePath("Tesselo/register.sqlite");
    // The triggers go first, as they would abort the UPDATE and the DELETE.
    RawExec(file,
            {"DROP TRIGGER stock_entries_never_change", "DROP TRIGGER stock_entries_never_removed",
             "UPDATE stock_entries SET party_name = 'Mallory' WHERE number = 1",
             "DELETE FROM stock_entries WHERE number = 3"});

    const ToolRun run = runTool(work.path(), {"--stock-book", "-o", "book.pdf"});
    QCOMPARE(run.exitCode, 1);
    // The book is written all the same, and stderr names both, one a line.
    QVERIFY(QFileInfo::exists(QDir(work.path()).filePath("book.pdf")));
    QVERIFY2(run.err.contains("Entry 1 was changed outside Tesselo."), qPrintable(run.err));
    QVERIFY2(run.err.contains("Entry 3 was removed outside Tesselo."), qPrintable(run.err));
    // Entry 3 was a certificate's: its row is now in no entry.
    QVERIFY2(run.err.contains("has no entry in the stock book"), qPrintable(run.err));
    QVERIFY2(run.err.contains("guard against changing entries was removed"), qPrintable(run.err));
    // Four findings, so four lines.
    QCOMPARE(run.err.count('\n'), 4);
}

// Issues a certificate from the sender's own breeding without recording it, then makes the
// receiver the profile's keeper and runs --pass-on on that file. The printed template must have
// the keeper as previous owner with the profile's address, an empty new owner, origin index 1, and
// the sender's name and first line as the breeder address.
void RegisterTest::toolPassesReceivedAnimalsOn() {
    TempHome home;
    QTemporaryDir work;
    // Anna's certificate of her own breeding to Bernd.
    CertificateRecord sent = TestValuesRecord();
    sent.previousOwner = {};
    sent.previousOwner.name = QStringLiteral("Anna Dvořáková");
    sent.previousOwner.line1 = QStringLiteral("Lidická 12");
    sent.newOwner.name = QStringLiteral("Bernd Müller");
    // Origin index 0 with matching flags; after passing on, index 1 is expected.
    sent.originIndex = 0;
    SetOriginFlags(sent, 0);
    writeTemplate(QDir(work.path()).filePath("sent.tslx"), sent);
    // --no-register keeps this certificate, issued on the sender's side, out of the register.
    const ToolRun issued = runTool(work.path(), {"--no-register", "sent.tslx"});
    QCOMPARE(issued.exitCode, 0);
    QCOMPARE(issued.out.size(), 1);

    // Bernd passes them on.
    writeKeeper(home, "Bernd Müller");
    const ToolRun run = runTool(work.path(), {"--pass-on", issued.out.front()});
    QCOMPARE(run.exitCode, 0);
    // Here stdout carries the template text itself, split into lines, so it is joined with
    // newlines before parsing.
    const TemplateLoadResult read = ReadTemplateText(run.out.join('\n'), QStringLiteral("out"));
    QCOMPARE(read.outcome.status, TemplateStatus::Done);
    QCOMPARE(read.record.previousOwner.name.Text(), QStringLiteral("Bernd Müller"));
    QCOMPARE(read.record.previousOwner.line2.Text(), QStringLiteral("12345 Musterstadt"));
    QCOMPARE(read.record.newOwner.name.Text(), QString());
    QCOMPARE(read.record.originIndex, qint64(1));
    // The sender's name and first address line, joined with ", ".
    QCOMPARE(read.record.breederAddress, QStringLiteral("Anna Dvořáková, Lidická 12"));
    QCOMPARE(read.record.species, sent.species);

    // Issued to the keeper himself, it is refused.
    CertificateRecord toHimself = read.record;
    toHimself.newOwner.name = QStringLiteral("Bernd Müller");
    writeTemplate(QDir(work.path()).filePath("himself.tslx"), toHimself);
    // A certificate whose new owner is the profile's keeper is refused with exit 1 and no output,
    // even with --no-register.
    const ToolRun refused = runTool(work.path(), {"--no-register", "himself.tslx"});
    QCOMPARE(refused.exitCode, 1);
    QVERIFY2(refused.err.contains("the keeper who issues the certificate"),
             qPrintable(refused.err));
    QCOMPARE(refused.out, QStringList());
}

// Prints a book of three entries, reads its last hash from the text, and checks that
// --check-against with it passes. It then edits entry 2 and computes every hash and the head
// again, so the chain itself stays intact, and the printed hash must now match no entry.
void RegisterTest::toolChecksAgainstAPrintedBook() {
    TempHome home;
    QTemporaryDir work;
    writeKeeper(home, "Eva Nováková");
    QStringList templates;
    const QStringList owners{"Anna Dvořáková", "Bernd Müller", "Carla Rossi"};
    for (const QString& owner : owners) {
        CertificateRecord record = TestValuesRecord();
        record.newOwner.name = owner;
        templates << owner.left(4) + ".tslx";
        writeTemplate(QDir(work.path()).filePath(templates.back()), record);
    }
    QCOMPARE(runTool(work.path(), templates).exitCode, 0);
    QCOMPARE(runTool(work.path(), {"--stock-book", "-o", "book.pdf"}).exitCode, 0);
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QDir(work.path()).filePath("book.pdf"), QStringLiteral("-")});
    QVERIFY(pdftotext.waitForFinished(60000));
    // 64 lowercase hex digits after the "Last hash (SHA-256):" label.
    const QRegularExpressionMatch printed =
        QRegularExpression(QStringLiteral("Last hash \\(SHA-256\\): ([0-9a-f]{64})"))
            .match(QString::fromUtf8(pdftotext.readAllStandardOutput()));
    QVERIFY(printed.hasMatch());
    const QString hash = printed.captured(1);

    const ToolRun unchanged = runTool(work.path(), {"--check-against", hash});
    QCOMPARE(unchanged.exitCode, 0);
    QCOMPARE(unchanged.out, QStringList{"Unchanged: entries 1 to 3 are as on the printed book."});

    // Entry 2 changed and the whole chain and its head made again: the chain
    // check cannot see it, the printed hash does.
    const QString file = QDir(home.dataHome()).filePath("Tesselo/register.sqlite");
    // Read through the register's own StockBook, so the fields are the ones the hash is computed
    // over.
    std::vector<StockEntry> entries = CertificateRegister(file).StockBook().Value().entries;
    QCOMPARE(entries.size(), size_t(3));
    entries[1].partyName = QStringLiteral("Mallory");
    QStringList statements{"DROP TRIGGER stock_entries_never_change",
                           "DROP TRIGGER stock_entries_never_removed"};
    // Each hash takes the entry and the hash before it, starting from StartHash; entry 1's inputs
    // are unchanged, so only entries 2 and 3 get new hashes, and the last one goes into the head.
    QByteArray previous = stock_chain::StartHash();
    for (StockEntry& entry : entries) {
        entry.hash = stock_chain::Hash(entry, previous);
        previous = entry.hash;
        statements << QStringLiteral("UPDATE stock_entries SET party_name = '%1', hash = '%2' "
                                     "WHERE number = %3")
                          .arg(entry.partyName, QString::fromLatin1(entry.hash))
                          .arg(entry.number);
    }
    // The triggers put back by hand, as Tesselo would: nothing shows.
    statements << QStringLiteral("UPDATE stock_head SET last_hash = '%1'")
                      .arg(QString::fromLatin1(previous))
               << QStringLiteral("CREATE TRIGGER stock_entries_never_change BEFORE UPDATE ON "
                                 "stock_entries BEGIN SELECT RAISE(ABORT, 'x'); END")
               << QStringLiteral("CREATE TRIGGER stock_entries_never_removed BEFORE DELETE ON "
                                 "stock_entries BEGIN SELECT RAISE(ABORT, 'x'); END");
    RawExec(file, statements);
    // The recomputed chain passes the register's own check.
    QVERIFY(CertificateRegister(file).StockBook().Value().check.Intact());

    const ToolRun rewritten = runTool(work.path(), {"--check-against", hash});
    QCOMPARE(rewritten.exitCode, 1);
    QVERIFY2(rewritten.err.contains("No entry has the hash printed"), qPrintable(rewritten.err));
    // A hash no entry has fails with 1; a template given with --check-against is an argument
    // error, 2.
    QCOMPARE(runTool(work.path(), {"--check-against", "0123"}).exitCode, 1);
    QCOMPARE(runTool(work.path(), {"--check-against", hash, "extra.tslx"}).exitCode, 2);
}
