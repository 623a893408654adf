#include "CliFixture.h"
#include "CliTest.h"

#include "TestSupport.h"
#include "app/Version.h"
#include "cli/CertificateBatch.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

QStringList pdfsUnder(const QString& folder) {
    QStringList found;
    QDirIterator it(folder, {QStringLiteral("*.pdf")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        found << QDir(folder).relativeFilePath(it.next());
    }
    found.sort();
    return found;
}

} // namespace

void CliTest::tool_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("outHolds");
    QTest::addColumn<QStringList>("errHolds");
    QTest::addColumn<int>("written"); // PDF files the run leaves

    QTest::newRow("help") << QStringList{"--help"} << ExitDone
                          << QStringList{"Usage: tesselo-certificate [options] TEMPLATE.tslx...",
                                         "\"Create PDF\"", "--draft", "-o, --output <folder>",
                                         "exit status 1"}
                          << QStringList{} << 0;
    QTest::newRow("version") << QStringList{"--version"} << ExitDone
                             << QStringList{"tesselo-certificate " +
                                            VersionText(BuildVersion,
                                                        BuildVersion.stage == BetaStage)}
                             << QStringList{} << 0;
    QTest::newRow("a good and a bad template")
        << QStringList{"-o", "out", "good.tslx", "bad.tslx"} << ExitFailed
        << QStringList{"out/Certificate_of_Origin \u2013 ", " \u2013 Maximilian Mustermann.pdf"}
        << QStringList{"\"bad.tslx\"", "not a template file", "1 of 2"} << 1;
    // Whether the two drafts share a second depends on the machine's load; the
    // " (2)" rule for equal names is checked under a fixed clock in tst_names.
    QTest::newRow("drafts") << QStringList{"--draft", "good.tslx", "good.tslx"} << ExitDone
                            << QStringList{"tmp", ".pdf"} << QStringList{} << 2;
    QTest::newRow("no template") << QStringList{} << ExitUsage << QStringList{}
                                 << QStringList{"tesselo-certificate: no template given", "--help"}
                                 << 0;
    QTest::newRow("unknown option")
        << QStringList{"--bogus", "good.tslx"} << ExitUsage << QStringList{}
        << QStringList{"tesselo-certificate: Unknown option 'bogus'", "--help"} << 0;
    QTest::newRow("output folder without a name")
        << QStringList{"good.tslx", "-o"} << ExitUsage << QStringList{}
        << QStringList{"tesselo-certificate: Missing value after '-o'"} << 0;
}

void CliTest::tool() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QStringList, outHolds);
    QFETCH(QStringList, errHolds);
    QFETCH(int, written);
    TempHome home;
    QTemporaryDir work;
    WriteTemplate(work.path(), QStringLiteral("good.tslx"), TemplateJson(TestValuesRecord()));
    WriteTemplate(work.path(), QStringLiteral("bad.tslx"), QByteArray("not a template"));

    QProcess process;
    process.setWorkingDirectory(work.path());
    // No display at all, and a platform that would need one: the tool must
    // choose its own.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TESSELO_CERTIFICATE_TOOL), arguments);
    QVERIFY(process.waitForFinished(60000));

    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    const QString err = QString::fromUtf8(process.readAllStandardError());
    const QString told = QStringLiteral("stdout:\n%1\nstderr:\n%2").arg(out, err);
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY2(process.exitCode() == exitCode, qPrintable(told));
    for (const QString& text : outHolds) {
        QVERIFY2(out.contains(text), qPrintable(text + QStringLiteral(" missing in ") + told));
    }
    for (const QString& text : errHolds) {
        QVERIFY2(err.contains(text), qPrintable(text + QStringLiteral(" missing in ") + told));
    }
    // Every file written is told on stdout, one a line, and exists.
    const QStringList pdfs = pdfsUnder(work.path());
    QCOMPARE(pdfs.size(), written);
    if (exitCode != ExitUsage && !arguments.contains(QStringLiteral("--help")) &&
        !arguments.contains(QStringLiteral("--version"))) {
        QStringList lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        lines.sort();
        QCOMPARE(lines, pdfs);
    }
    // The tool keeps nothing of its own but the register of the final
    // certificates it wrote: no settings, no temporary files.
    const bool issued = written > 0 && !arguments.contains(QStringLiteral("--draft"));
    QCOMPARE(QDir(home.dataHome()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             issued ? QStringList{"Tesselo"} : QStringList());
    if (issued) {
        QCOMPARE(QDir(home.dataHome() + QStringLiteral("/Tesselo"))
                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"register.sqlite"});
    }
    QCOMPARE(QDir(home.file(QStringLiteral(".config")))
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());
}

void CliTest::toolLinksNoWidgets() {
    // The tool stands on the form model and the drawing, never on the window.
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {QStringLiteral(TESSELO_CERTIFICATE_TOOL)});
    QVERIFY(ldd.waitForFinished(60000));
    QCOMPARE(ldd.exitCode(), 0);
    const QString libraries = QString::fromUtf8(ldd.readAllStandardOutput());
    QVERIFY2(libraries.contains(QStringLiteral("libQt6Core")), qPrintable(libraries));
    // Nor on Qt Gui or Qt DBus: the page's colours are its own, and it opens nothing.
    for (const char* library : {"libQt6Widgets", "libQt6Gui", "libQt6DBus"}) {
        QVERIFY2(!libraries.contains(QLatin1String(library)), qPrintable(libraries));
    }
    // The PDF library that finishes the page and reads received PDFs is
    // linked like any other, found by the system's loader.
    QVERIFY2(libraries.contains(QRegularExpression(QStringLiteral("libqpdf\\.so\\S* => /\\S+"))),
             qPrintable(libraries));
}

void CliTest::toolQuietInPlainEnvironment() {
    // As from a bare shell: no display, no runtime folder, no Qt variables.
    // A good run tells the file it wrote and nothing on stderr.
    QTemporaryDir home;
    QTemporaryDir work;
    WriteTemplate(work.path(), QStringLiteral("good.tslx"), TemplateJson(TestValuesRecord()));
    // Made folders would be told.
    QVERIFY(QDir(work.path()).mkdir(QStringLiteral("out1")));
    QVERIFY(QDir(work.path()).mkdir(QStringLiteral("out2")));
    QProcessEnvironment plain;
    plain.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    plain.insert(QStringLiteral("HOME"), home.path());
    // A sanitizer build keeps its leak suppressions: they are the test's, not the tool's.
    if (qEnvironmentVariableIsSet("LSAN_OPTIONS")) {
        plain.insert(QStringLiteral("LSAN_OPTIONS"), qEnvironmentVariable("LSAN_OPTIONS"));
    }
    // Twice: the second run finds what the first left in the user's cache.
    for (int run = 1; run <= 2; ++run) {
        QProcess process;
        process.setProcessEnvironment(plain);
        process.setWorkingDirectory(work.path());
        process.start(
            QStringLiteral(TESSELO_CERTIFICATE_TOOL),
            {QStringLiteral("-o"), QStringLiteral("out%1").arg(run), QStringLiteral("good.tslx")});
        QVERIFY(process.waitForFinished(60000));
        const QString err = QString::fromUtf8(process.readAllStandardError());
        QCOMPARE(err, QString());
        QCOMPARE(process.exitCode(), ExitDone);
        QCOMPARE(pdfsUnder(work.path()).size(), run);
    }
    // Of its own it keeps only the register of the certificates it issued,
    // and in the cache the page's faces, once for every run of the same
    // build, with fontconfig's cache of them.
    QCOMPARE(QDir(home.filePath(QStringLiteral(".local/share/Tesselo")))
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("register.sqlite")});
    const QDir cache(home.filePath(QStringLiteral(".cache/tesselo")));
    const QStringList faces =
        cache.entryList({QStringLiteral("fonts-*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(faces.size(), 1);
    QCOMPARE(QDir(cache.filePath(faces.first())).entryList(QDir::Files).size(), 4);
    QVERIFY(!QDir(cache.filePath(QStringLiteral("fontconfig")))
                 .entryList({QStringLiteral("*.cache-*")}, QDir::Files)
                 .isEmpty());
}
