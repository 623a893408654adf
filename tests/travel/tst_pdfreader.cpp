// The PDF reader module: loaded by the first read of a received certificate
// and not before, found by the build's programs without help from the current
// folder or the environment, and when it cannot be loaded, a reason the
// keeper understands instead of a crash.
#include "TestSupport.h"
#include "app/App.h"
#include "platform/pdf/PdfReaderLoader.h"
#include "receive/ReceivedCertificate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>
#include <vector>

namespace {

const QString Certificate =
    QStringLiteral(TESSELO_TEST_DATA "/../data/certificates/import-case.pdf");
const QString ModuleFile = QStringLiteral(TESSELO_PDF_READER_MODULE);

// The files of this process's memory map named like the module.
QStringList MappedModules() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) {
        return {QStringLiteral("cannot read /proc/self/maps")};
    }
    QStringList found;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QString file = QString::fromUtf8(line.mid(line.indexOf('/')));
        if (line.contains('/') &&
            QFileInfo(file).fileName() == QLatin1String("tesselo-pdf-reader.so") &&
            !found.contains(file)) {
            found.append(file);
        }
    }
    return found;
}

// The files the dynamic loader opened for a run of the tool, as LD_DEBUG tells.
struct ToolRun {
    int status = -1;
    QString loaded; // the loader's trace
};

ToolRun RunTool(const QStringList& arguments, const QString& home, const QString& folder,
                const QProcessEnvironment& extra = {}) {
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
    environment.insert(extra);
    tool.setProcessEnvironment(environment);
    tool.setWorkingDirectory(folder);
    tool.start(QStringLiteral(TESSELO_CERTIFICATE_TOOL), arguments);
    if (!tool.waitForFinished(60000)) {
        return {};
    }
    return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1,
            QString::fromLocal8Bit(tool.readAllStandardError())};
}

// Text as long as a library's header: the loader reads it and refuses it.
const QByteArray NoLibrary = QByteArray("not a library\n").repeated(20);

bool LoadedModule(const QString& trace) {
    return trace.contains(QRegularExpression(QStringLiteral("file=\\S*/tesselo-pdf-reader\\.so")));
}

} // namespace

class PdfReaderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { App::SetVersionGlobals(); }
    void cleanup() { platform::LookForPdfReaderAtForTests(std::nullopt); }

    // First, while nothing has been read in this process.
    void loadedByTheFirstReadOnly();
    void foundByTheBuildsPrograms();
    void toolLoadsItOnlyToRead();
    void neitherCurrentFolderNorEnvironment();
    void unloadableModuleTellsTheKeeper_data();
    void unloadableModuleTellsTheKeeper();
    void firstReadsOnManyThreads();
};

void PdfReaderTest::loadedByTheFirstReadOnly() {
    QCOMPARE(MappedModules(), QStringList());
    const CertificateRead read = ReadReceivedCertificate(Certificate);
    QVERIFY2(read.done(), qPrintable(read.reason()));
    QCOMPARE(read.value().record.Species, QStringLiteral("Salamandra salamandra longirostris"));
    QCOMPARE(MappedModules(), QStringList{QFileInfo(ModuleFile).canonicalFilePath()});
}

void PdfReaderTest::foundByTheBuildsPrograms() {
    // Beside the program first (where the package puts it), then the build
    // tree's module through the program's run path; only absolute paths.
    const QStringList files = platform::PdfReaderModuleFiles();
    QVERIFY2(files.size() >= 2, qPrintable(files.join(u'\n')));
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).absolutePath();
    QCOMPARE(files.first(),
             QDir::cleanPath(program + QStringLiteral("/" TESSELO_PDF_READER_FROM_BINDIR
                                                      "/tesselo-pdf-reader.so")));
    QVERIFY2(files.contains(ModuleFile), qPrintable(files.join(u'\n')));
    for (const QString& file : files) {
        QVERIFY2(QDir::isAbsolutePath(file), qPrintable(file));
    }
}

void PdfReaderTest::toolLoadsItOnlyToRead() {
    TempHome home;
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("out")));
    const ToolRun issued =
        RunTool({QStringLiteral("--draft"), QStringLiteral("--no-register"), QStringLiteral("-o"),
                 folder.filePath(QStringLiteral("out")), QStringLiteral(TESSELO_IMPORT_CASE)},
                home.path(), folder.path());
    QCOMPARE(issued.status, 0);
    // The trace is the loader's: it names the libraries the tool needs.
    QVERIFY2(issued.loaded.contains(QLatin1String("libQt6Core")),
             qPrintable(issued.loaded.left(2000)));
    QVERIFY2(!LoadedModule(issued.loaded), qPrintable(issued.loaded.left(2000)));

    const ToolRun read =
        RunTool({QStringLiteral("--record"), Certificate}, home.path(), folder.path());
    QCOMPARE(read.status, 0);
    QVERIFY2(LoadedModule(read.loaded), qPrintable(read.loaded.left(2000)));
}

void PdfReaderTest::neitherCurrentFolderNorEnvironment() {
    // A file of that name in the current folder and in a folder the
    // environment names is not a module; were it taken, the read would fail.
    TempHome home;
    QTemporaryDir folder;
    QFile planted(folder.filePath(QStringLiteral("tesselo-pdf-reader.so")));
    QVERIFY(planted.open(QIODevice::WriteOnly));
    QVERIFY(planted.write(NoLibrary) > 0);
    planted.close();
    QProcessEnvironment extra;
    extra.insert(QStringLiteral("LD_LIBRARY_PATH"), folder.path());
    const ToolRun read =
        RunTool({QStringLiteral("--record"), Certificate}, home.path(), folder.path(), extra);
    QCOMPARE(read.status, 0);
    QVERIFY(!read.loaded.contains(planted.fileName()));
    QVERIFY2(read.loaded.contains(QRegularExpression(
                 QStringLiteral("file=%1 ").arg(QRegularExpression::escape(ModuleFile)))),
             qPrintable(read.loaded.left(2000)));
}

void PdfReaderTest::unloadableModuleTellsTheKeeper_data() {
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("logged");
    static QTemporaryDir folder;
    const QString text = folder.filePath(QStringLiteral("tesselo-pdf-reader.so"));
    QFile file(text);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(NoLibrary) > 0);
    QTest::newRow("missing") << folder.filePath(QStringLiteral("none/tesselo-pdf-reader.so"))
                             << QStringLiteral("not found at .*none/tesselo-pdf-reader\\.so$");
    QTest::newRow("not a library")
        << text << QStringLiteral("tesselo-pdf-reader\\.so: invalid ELF header");
    // A library, but another one: the entry point is asked for by name.
    QTest::newRow("no entry point")
        << QStringLiteral(TESSELO_OTHER_LIBRARY)
        << QStringLiteral("has no tesselo_pdf_reader_read_embedded_file_1");
}

void PdfReaderTest::unloadableModuleTellsTheKeeper() {
    QFETCH(QString, module);
    QFETCH(QString, logged);
    platform::LookForPdfReaderAtForTests(QStringList{module});
    // The loader's own words go to the debug log.
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression(QStringLiteral("^PDF reader: cannot load .*") + logged));
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^Receive: cannot read ")));
    const CertificateRead read = ReadReceivedCertificate(Certificate);
    QVERIFY(!read.done());
    QCOMPARE(read.failure().file, Certificate);
    QCOMPARE(
        read.reason(),
        QStringLiteral("this installation of Tesselo cannot read PDF files: its PDF reader "
                       "(tesselo-pdf-reader.so) is missing or damaged; install Tesselo again"));
    // Once the module is there again, certificates read.
    platform::LookForPdfReaderAtForTests(std::nullopt);
    const CertificateRead again = ReadReceivedCertificate(Certificate);
    QVERIFY2(again.done(), qPrintable(again.reason()));
}

void PdfReaderTest::firstReadsOnManyThreads() {
    // The window's and the tool's reads may come from any thread; the first
    // ones at once load the module once and all read.
    platform::LookForPdfReaderAtForTests(std::nullopt);
    const QByteArray pdf = [] {
        QFile file(Certificate);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    QVERIFY(!pdf.isEmpty());
    std::atomic<int> read{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([&] {
            if (ReadReceivedCertificatePdf(pdf, Certificate).done()) {
                ++read;
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    QCOMPARE(read.load(), 4);
    QCOMPARE(MappedModules().size(), 1);
}

QTEST_GUILESS_MAIN(PdfReaderTest)
#include "tst_pdfreader.moc"
