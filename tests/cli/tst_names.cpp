/*
 * Checks how the certificate batch names its PDFs within one run, and what it does with a file
 * already in the folder. Each data row gives one owner per template, whether the run makes drafts,
 * and the file names expected in order. The test writes one template per owner under a fixed clock
 * and runs the batch into a fresh folder. It then compares the reported paths, the number of files
 * and each PDF's species text. A second test puts a file with a final certificate's name in the
 * folder first and expects the batch to write over it rather than number its own file.
 */
#include "CliFixture.h"
#include "CliTest.h"

#include "TestSupport.h"
#include "cli/CertificateBatch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The expected names below are written to match this time: the date inside Final, and the
// year-to-second digits of the draft names.
const QDateTime RunTime(QDate(2024, 6, 16), QTime(14, 30, 5));
// Species are taken by template index modulo three, so each PDF can be told apart by its text even
// when owners repeat.
const QStringList Species{QStringLiteral("Python regius"), QStringLiteral("Morelia viridis"),
                          QStringLiteral("Boa constrictor")};

// Expected name of a final certificate: the fixed prefix with the run's date, then rest, which
// carries the owner part and the numbering and extension.
QString Final(const QString& rest) {
    return QStringLiteral("Certificate_of_Origin \u2013 2024-06-16") + rest;
}

} // namespace

void CliTest::namesWithinRun_data() {
    QTest::addColumn<QStringList>("owners"); // one template each, in this order
    QTest::addColumn<bool>("draft");
    QTest::addColumn<QStringList>("names");

    const QString dash = QStringLiteral(" \u2013 ");
    QTest::newRow("different owners")
        << QStringList{"Anna", "Bert"} << false
        << QStringList{Final(dash + "Anna.pdf"), Final(dash + "Bert.pdf")};
    QTest::newRow("one owner three times")
        << QStringList{"Max", "Max", "Max"} << false
        << QStringList{Final(dash + "Max.pdf"), Final(dash + "Max (2).pdf"),
                       Final(dash + "Max (3).pdf")};
    // An empty owner and a blank one both drop the owner part and its dash, so the two names
    // collide and the second gets " (2)".
    QTest::newRow("no owner") << QStringList{"", "  "} << false
                              << QStringList{Final(".pdf"), Final(" (2).pdf")};
    QTest::newRow("dots in the owner's name")
        << QStringList{"Dr. M. Müller", "Dr. M. Müller"} << false
        << QStringList{Final(dash + "Dr. M. Müller.pdf"), Final(dash + "Dr. M. Müller (2).pdf")};
    // The same file on a FAT stick or a case-insensitive disk.
    QTest::newRow("letter case only")
        << QStringList{"max", "Max"} << false
        << QStringList{Final(dash + "max.pdf"), Final(dash + "Max (2).pdf")};
    // An owner whose name already ends in " (2)" collides with the numbered second Foo and is
    // numbered again on top of its own text, giving " (2) (2)".
    QTest::newRow("a name that looks numbered")
        << QStringList{"Foo", "Foo", "Foo (2)"} << false
        << QStringList{Final(dash + "Foo.pdf"), Final(dash + "Foo (2).pdf"),
                       Final(dash + "Foo (2) (2).pdf")};
    // "Foo (3)" is taken second, so the third Foo gets the free " (2)" and the fourth skips the
    // taken " (3)" to get " (4)": numbering looks for the first free name, not a running count per
    // owner.
    QTest::newRow("a numbered name taken before its turn")
        << QStringList{"Foo", "Foo (3)", "Foo", "Foo"} << false
        << QStringList{Final(dash + "Foo.pdf"), Final(dash + "Foo (3).pdf"),
                       Final(dash + "Foo (2).pdf"), Final(dash + "Foo (4).pdf")};
    // Drafts are named only from the clock, tmp plus the run time to the second, so under a fixed
    // clock every preview collides whatever its owner.
    QTest::newRow("previews within one second")
        << QStringList{"Anna", "Bert", "Anna"} << true
        << QStringList{"tmp20240616143005.pdf", "tmp20240616143005 (2).pdf",
                       "tmp20240616143005 (3).pdf"};
}

// TempHome, LogCapture and FixedClock live for the whole test, so the batch runs in a temporary
// home, with its log captured, at RunTime.
void CliTest::namesWithinRun() {
    QFETCH(QStringList, owners);
    QFETCH(bool, draft);
    QFETCH(QStringList, names);
    TempHome home;
    LogCapture log;
    FixedClock clock(RunTime);
    QTemporaryDir work;
    QStringList templates;
    for (qsizetype i = 0; i < owners.size(); ++i) {
        templates << WriteTemplate(work.path(), QStringLiteral("t%1.tslx").arg(i),
                                   TemplateJson(RecordFor(owners[i], Species[i % Species.size()])));
    }
    const QString folder = QDir(work.path()).filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(folder));

    const BatchRun run = RunBatch(templates, folder, draft);

    QCOMPARE(run.status, ExitDone);
    QStringList expected;
    for (const QString& name : names) {
        expected << QDir(folder).filePath(name);
    }
    QCOMPARE(run.out, expected);
    // Each file still holds its own certificate: none was written over.
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), names.size());
    // Template i carries Species[i % 3], and expected[i] must hold that species, so a swapped or
    // overwritten file fails here.
    for (qsizetype i = 0; i < names.size(); ++i) {
        QVERIFY2(PdfText(expected[i]).contains(Species[i % Species.size()]),
                 qPrintable(expected[i]));
    }
}

// Only this run's files are protected; a file from before is replaced, as
// any command-line tool does.
void CliTest::earlierFileIsReplaced() {
    TempHome home;
    LogCapture log;
    FixedClock clock(RunTime);
    QTemporaryDir work;
    const QString folder = work.path();
    // The name the batch will choose for Max. It is filled with plain bytes first, so the species
    // check below shows the file was replaced.
    const QString earlier = QDir(folder).filePath(Final(QStringLiteral(" \u2013 Max.pdf")));
    {
        QFile file(earlier);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("yesterday's certificate");
    }
    const QString file = WriteTemplate(work.path(), QStringLiteral("max.tslx"),
                                       TemplateJson(RecordFor("Max", "Python regius")));

    const BatchRun run = RunBatch({file}, folder);

    QCOMPARE(run.status, ExitDone);
    QCOMPARE(run.out, QStringList{earlier});
    QVERIFY(PdfText(earlier).contains(QStringLiteral("Python regius")));
    // Only one PDF remains: the earlier file was replaced, not kept beside a "Max (2)".
    QCOMPARE(QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files).size(), 1);
}
