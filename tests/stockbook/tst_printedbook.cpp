// The printed stock book, read back with pdftotext.
#include "BookScript.h"

#include "platform/pdf/GraphicsOperation.h"
#include "stockbook/StockBookPdf.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Each slot draws the stock book either from smallRegister or from a one-entry book. Most check
// the text pdftotext reads back from the saved PDF; longTextsAreCut checks the recorded drawing
// operations and writes no file.
class PrintedBookTest : public QObject {
    Q_OBJECT
private slots:
    void everyRowInOrder();
    void pagesAreNumbered();
    void periodAndChainOnTheFirstPage();
    void emptyPeriodSaysSo();
    void longTextsAreCut_data();
    void longTextsAreCut();

private:
    QString text(const StockLedger& ledger, const StockBookPrint& print, const char* mode);
};

namespace {

// Forty tortoises over the year, two pythons, two boas: more rows than one page holds.
std::vector<StockEntry> smallRegister() {
    // Entries are numbered in script order: 1 is the Python arrival, 2 the six own-bred tortoises,
    // 3 the boa, 4 the Python departure, 5 to 44 the forty tortoises, 45 the tortoise departure
    // and 46 the cancel of entry 3. everyRowInOrder and the index edits below depend on this
    // numbering.
    QString script = QStringLiteral("+ 2026-01-10 Python_regius 1,1;"
                                    "+ 2026-01-03 Testudo_hermanni 0,0,6 own-breeding;"
                                    "+ 2026-02-01 Boa_constrictor 0,1;"
                                    "- 2026-02-15 Python_regius 1,0;");
    for (int i = 0; i < 40; ++i) {
        // The day 1 + i % 28 wraps after the 28th, so i = 0 and i = 28 both fall on 2026-03-01,
        // and only days 1 to 12 get two arrivals. The width 2 padded with '0' turns 3 into "03".
        script += QStringLiteral("+ 2026-03-%1 Testudo_hermanni 0,0,1;")
                      .arg(1 + i % 28, 2, 10, QLatin1Char('0'));
    }
    script += QStringLiteral("- 2026-06-01 Testudo_hermanni 0,0,2; x 2026-06-02 3;");
    BookScript book = BookScript::Run(script);
    // A refused script line would leave fewer entries than the indices below assume, so the whole
    // run stops here with the reason.
    if (!book.refused.isEmpty()) {
        qFatal("%s", qPrintable(book.refused));
    }
    std::vector<StockEntry>& entries = book.entries;
    // Index k is entry k + 1. entries[3] is the Python departure, so its party is the recipient.
    // entries[44] is entry 45, made a death that the book prints as "Died".
    entries[0].partyName = QStringLiteral("Νίκος Παπαδόπουλος");
    entries[0].partyAddress = QStringLiteral("Οδός Αιόλου 12\n105 51 Αθήνα");
    entries[0].commonName = QStringLiteral("Königspython");
    entries[0].marking = QStringLiteral("Photo documentation");
    entries[0].papers = QStringLiteral("Certificate 2026/17");
    entries[1].parents = QStringLiteral("12, 13");
    entries[1].commonName = QStringLiteral("Griechische Landschildkröte");
    entries[3].partyName = QStringLiteral("Jiří Dvořák");
    entries[3].partyAddress = QStringLiteral("Na Příkopě 5\n110 00 Praha");
    entries[44].kind = EntryKind::Died;
    // Chained runs after the edits, and the tests then expect the chain check over these entries
    // to read as intact.
    return Chained(entries);
}

StockBookPrint printOf(const std::vector<StockEntry>& entries, const BookPeriod& period) {
    StockBookPrint print;
    print.keeperName = QStringLiteral("Eva Nováková");
    print.keeperAddress = QStringLiteral("Hauptstraße 1\n12345 Musterstadt");
    print.period = period;
    print.printedOn = QDate(2026, 12, 13);
    // The check covers all entries, 46 here, against the last entry's hash; entries must not be
    // empty, since back() is read.
    print.check =
        stock_chain::Verify(entries, static_cast<qint64>(entries.size()), entries.back().hash);
    return print;
}

// The running numbers that start the rows, in the order the pages show them.
QList<qint64> rowNumbers(const QString& layoutText) {
    QList<qint64> numbers;
    // A row starts with a one- to four-digit number, at least two blanks and an optional date. The
    // address line "105 51 Αθήνα" has one blank after 105, and "12345 Musterstadt" has five
    // digits, so neither counts as a row. "  46    Cancels entry 3" yields 46.
    static const QRegularExpression rowStart(
        QStringLiteral("^\\s*(\\d{1,4})\\s{2,}(\\d{4}-\\d\\d-\\d\\d\\s+)?\\S"),
        QRegularExpression::MultilineOption);
    for (auto it = rowStart.globalMatch(layoutText); it.hasNext();) {
        numbers.append(it.next().captured(1).toLongLong());
    }
    return numbers;
}

} // namespace

QString PrintedBookTest::text(const StockLedger& ledger, const StockBookPrint& print,
                              const char* mode) {
    // Saves the drawn book into a QTemporaryDir, removed when the method returns, and returns what
    // pdftotext prints to standard output ("-") in the given mode. Any failure calls qFatal and
    // ends the whole run, because a method returning a QString cannot use QVERIFY.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) {
        qFatal("pdftotext (poppler-utils) is needed");
    }
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("book.pdf"));
    const Outcome saved = DrawStockBook(ledger, print).Save(file);
    if (!saved.Done()) {
        qFatal("%s", qPrintable(saved.Reason()));
    }
    QProcess process;
    process.start(pdftotext, {QLatin1String(mode), file, QStringLiteral("-")});
    // waitForFinished gives up after 60 seconds; a timeout and a nonzero exit code are both fatal.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        qFatal("pdftotext failed");
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

void PrintedBookTest::everyRowInOrder() {
    const std::vector<StockEntry> entries = smallRegister();
    const StockLedger ledger(entries);
    const QString layout = text(ledger, printOf(entries, BookPeriod::All()), "-layout");

    // Boa, Python, Testudo; in each the order of the days, and of the
    // running numbers on one day.
    QList<qint64> expected{3, 46, 1, 4, 2};
    // For day d the arrivals are i = d − 1 and, while below 40, i = d + 27, each entry 5 + i. Day
    // 1 gives 5 and 33; day 13 gives only 17.
    for (int day = 1; day <= 28; ++day) {
        for (int i = day - 1; i < 40; i += 28) {
            expected.append(5 + i);
        }
    }
    // Entry 45, on 2026-06-01, comes after every March row.
    expected.append(45);
    QCOMPARE(rowNumbers(layout), expected);

    // A new species starts a new section with its own headings.
    const qsizetype boa = layout.indexOf(QStringLiteral("Boa constrictor\n"));
    const qsizetype python = layout.indexOf(QStringLiteral("Python regius – Königspython"));
    const qsizetype testudo =
        layout.indexOf(QStringLiteral("Testudo hermanni – Griechische Landschildkröte"));
    QVERIFY(boa >= 0 && python > boa && testudo > python);
    // The boa section holds its headings once, and the Python section has its own, so each species
    // repeats them.
    QCOMPARE(layout.mid(boa, python - boa).count(QStringLiteral("Recipient or kind")), 1);
    QVERIFY(layout.mid(python, testudo - python).contains(QStringLiteral("Recipient or kind")));

    // The six columns of a row, read in drawing order.
    const QString raw = text(ledger, printOf(entries, BookPeriod::All()), "-raw").simplified();
    for (const QString& heading :
         {QStringLiteral("No."), QStringLiteral("Day of arrival"),
          QStringLiteral("Animals: species, number by sex, marking, papers"),
          QStringLiteral("Supplier or other source"), QStringLiteral("Day of departure"),
          QStringLiteral("Recipient or kind of departure"), QStringLiteral("Stock")}) {
        QVERIFY2(raw.contains(heading), qPrintable(heading));
    }
    // Entry 1's row also shows its departure on 2026-02-15 to the party of entry 4, yet its stock
    // column still reads 1,1. Entry 4's own row ends with 0,1.
    QVERIFY2(raw.contains(QStringLiteral(
                 "1 2026-01-10 Python regius – Königspython Number (m,f,u): 1,1 Marking: Photo "
                 "documentation Papers: Certificate 2026/17 Bought or received with papers "
                 "Νίκος Παπαδόπουλος Οδός Αιόλου 12 105 51 Αθήνα 2026-02-15 1,0: "
                 "Jiří Dvořák, Na Příkopě 5, 110 00 Praha (entry 4) 1,1")),
             qPrintable(raw.left(3000)));
    QVERIFY(raw.contains(QStringLiteral("Own breeding Parents: 12, 13")));
    QVERIFY(raw.contains(QStringLiteral("4 Python regius Number (m,f,u): 1,0 From entry 1: 1,0 "
                                        "2026-02-15 Sold: Jiří Dvořák, Na Příkopě 5, 110 00 "
                                        "Praha 0,1")));
    // The cancelled boa stays, saying so; the dead tortoises' kind of departure.
    QVERIFY(raw.contains(QStringLiteral("3 2026-02-01 Cancelled by entry 46")));
    QVERIFY(raw.contains(QStringLiteral("46 Cancels entry 3 Boa constrictor")));
    // 0,0,44 is the tortoise stock after entry 45: 6 + 40 − 2.
    QVERIFY(raw.contains(QStringLiteral("2026-06-01 Died 0,0,44")));
}

void PrintedBookTest::pagesAreNumbered() {
    const std::vector<StockEntry> entries = smallRegister();
    const QString layout =
        text(StockLedger(entries), printOf(entries, BookPeriod::All()), "-layout");
    // pdftotext ends every page with a form feed, so the split leaves an empty last piece, which
    // is dropped before counting.
    QStringList pages = layout.split(QLatin1Char('\f'));
    if (pages.last().trimmed().isEmpty()) {
        pages.removeLast();
    }
    // The 46 rows need at least two pages, and pages[1] is read below.
    QVERIFY(pages.size() >= 2);
    for (qsizetype page = 0; page < pages.size(); ++page) {
        const QString number = QStringLiteral("Page %1 of %2").arg(page + 1).arg(pages.size());
        QVERIFY2(pages[page].contains(number), qPrintable(number));
        QVERIFY(pages[page].contains(QStringLiteral("Printed on 2026-12-13")));
    }
    // A section going on over a page says so.
    QVERIFY(pages[1].contains(QStringLiteral("Testudo hermanni – Griechische Landschildkröte "
                                             "(continued)")));
}

void PrintedBookTest::periodAndChainOnTheFirstPage() {
    std::vector<StockEntry> entries = smallRegister();
    StockBookPrint print = printOf(entries, BookPeriod{QDate(2026, 3, 1), QDate(2026, 3, 31)});
    // section(…, 0, 0) keeps the text before the first form feed, which is the first page.
    const QString first =
        text(StockLedger(entries), print, "-layout").section(QLatin1Char('\f'), 0, 0);
    QVERIFY(first.contains(QStringLiteral("Eva Nováková")));
    QVERIFY(first.contains(QStringLiteral("12345 Musterstadt")));
    QVERIFY(first.contains(QStringLiteral("Period: From 2026-03-01 to 2026-03-31")));
    QVERIFY(first.contains(
        QStringLiteral("Chain check: Intact: entries 1 to 46, none changed or removed.")));
    QVERIFY(first.contains(QString::fromLatin1(entries.back().hash)));
    // Only the tortoises have entries in March; their stock before it.
    QVERIFY(!first.contains(QStringLiteral("Python regius")));
    // Before March the tortoises hold only entry 2's six of unknown sex; the June departure lies
    // after the period.
    QVERIFY(first.contains(QStringLiteral("Stock at the start: 0,0,6")));

    // A changed book says where.
    entries[9].count.unknown = 3;
    print.check = stock_chain::Verify(entries, 46, print.check.lastHash);
    QVERIFY(text(StockLedger(entries), print, "-layout")
                .contains(QStringLiteral("Chain check: Entry 10 was changed outside Tesselo.")));
}

void PrintedBookTest::emptyPeriodSaysSo() {
    const std::vector<StockEntry> entries = smallRegister();
    const QString layout =
        text(StockLedger(entries), printOf(entries, BookPeriod::Year(2020)), "-layout");
    // Year(2020) lies before every entry, so only the notice is printed, on a single page.
    QVERIFY(layout.contains(QStringLiteral("The book holds no entries in this period.")));
    QVERIFY(layout.contains(QStringLiteral("Page 1 of 1")));
}

void PrintedBookTest::longTextsAreCut_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    // 10 × 10000 gives 100,000 characters. "Salamandra " is 11 characters: 11 × 2979 = 32,769, cut
    // to 32,767, and 11 × 455 = 5,005, cut to 5,000.
    const QString word = QStringLiteral("Salamandra");
    // One word with no room to break it, as a species; a remark of the
    // form's full length in words; a sender's name.
    QTest::newRow("species of 100,000 characters") << "species" << word.repeated(10000);
    QTest::newRow("remark of 32,767 characters")
        << "remark" << (word + QLatin1Char(' ')).repeated(2979).left(32767);
    QTest::newRow("sender of 5,000 characters")
        << "party" << (word + QLatin1Char(' ')).repeated(455).left(5000);
    QTest::newRow("keeper of 5,000 characters")
        << "keeper" << (word + QLatin1Char(' ')).repeated(455).left(5000);
}

// A text longer than its place holds is cut with an ellipsis: a few lines
// are drawn and laid out, never the whole text.
void PrintedBookTest::longTextsAreCut() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    BookScript book = BookScript::Run(QStringLiteral("+ 2026-01-10 Python_regius 1,1;"));
    QVERIFY(book.refused.isEmpty());
    std::vector<StockEntry> entries = book.entries;
    // The "keeper" row leaves the entry as scripted and sets the keeper's name on the print below
    // instead.
    if (field == QLatin1String("species")) {
        entries[0].species = text;
    } else if (field == QLatin1String("remark")) {
        entries[0].remark = text;
    } else if (field == QLatin1String("party")) {
        entries[0].partyName = text;
    }
    entries = Chained(entries);
    StockBookPrint print = printOf(entries, BookPeriod::All());
    if (field == QLatin1String("keeper")) {
        print.keeperName = text;
    }
    // The document is not saved. Its recorded operations hold both the text asked for and the text
    // actually drawn.
    const platform::PagedPdfDocument document = DrawStockBook(StockLedger(entries), print);

    int partsDrawn = 0;
    bool ellipsis = false;
    for (const platform::GraphicsOperation& op : document.Drawing().Operations()) {
        if (op.kind != platform::GraphicsOperation::Kind::Text) {
            continue;
        }
        // Not even a shortened line is handed over whole.
        QVERIFY2(op.requestedText.size() < 1500, qPrintable(op.requestedText.left(80)));
        // Counted are the operations whose requested text holds a piece of the repeated word.
        if (op.requestedText.contains(QStringLiteral("alamandr"))) {
            ++partsDrawn;
            ellipsis = ellipsis || op.text.endsWith(QStringLiteral("…"));
        }
    }
    // At least one drawn piece must end in the ellipsis, so the text was cut rather than dropped.
    QVERIFY(ellipsis);
    // At most six lines of the cell (and the section's heading, and the
    // page heads that name the keeper).
    QVERIFY2(partsDrawn <= 8, qPrintable(QString::number(partsDrawn)));
    // A long text must not push the single entry onto a second page.
    QCOMPARE(document.PageCount(), 1);
}

QTEST_GUILESS_MAIN(PrintedBookTest)
#include "tst_printedbook.moc"
