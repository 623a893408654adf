// Starting Tesselo with arguments: the template named on the command line.
#include "MainWindowFixture.h"
#include "MainWindowTest.h"

#include "TestControls.h"
#include "TestSupport.h"
#include "app/App.h"
#include "app/StartupArguments.h"
#include "app/Version.h"
#include "record/TemplateFiles.h"
#include "ui/TemplateDialogs.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTest>

namespace {
// Writes record as a template at file.
bool WriteTemplate(const CertificateRecord& record, const QString& file) {
    // TemplateWriteFormA needs the target folder as well as the file, so the folder comes from the
    // file's absolute path. Any status other than Done counts as failure, which lets callers wrap
    // the call in QVERIFY.
    QString folder = QFileInfo(file).absolutePath();
    return TemplateWriteFormA(record, folder, file).status == TemplateStatus::Done;
}

// The form of a window on settings that opened with no default template and
// then got record.
QStringList FormHolding(app::Settings settings, const CertificateRecord& record) {
    // settings is a copy, so clearing the default here leaves the caller's settings untouched.
    // With no default template, the reference window shows only what LoadFields puts in.
    settings.context.defaultTemplateFile.clear();
    MainWindow window(settings);
    window.LoadFields(record);
    return FormState(window);
}
} // namespace

// Each row gives the arguments after the program path, the expected StartupAction as an int, the
// template file, the arguments expected in ignored, and the certificate file. The rows fix these
// rules: relative paths become absolute against the current directory, and only the first file
// counts while later files go to ignored. Unknown options are ignored, help wins over version, and
// after -- or for a lone dash the text is a file name.
void MainWindowTest::startupArguments_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("templateFile");
    QTest::addColumn<QStringList>("ignored");
    QTest::addColumn<QString>("certificateFile");

    const int open = int(StartupAction::OpenWindow);
    // Relative arguments resolve against the test's working directory, so clutch.tslx is expected
    // as <current>/clutch.tslx.
    const QString here = QDir::currentPath();
    QTest::newRow("nothing") << QStringList{} << open << QString() << QStringList{} << QString();
    QTest::newRow("absolute file") << QStringList{"/tmp/a b.tslx"} << open
                                   << QStringLiteral("/tmp/a b.tslx") << QStringList{} << QString();
    QTest::newRow("relative file")
        << QStringList{"clutch.tslx"} << open << here + QStringLiteral("/clutch.tslx")
        << QStringList{} << QString();
    QTest::newRow("second file ignored")
        << QStringList{"/t/a.tslx", "/t/b.tslx"} << open << QStringLiteral("/t/a.tslx")
        << QStringList{"/t/b.tslx"} << QString();
    // Unknown options keep their order in ignored and do not stop the file between them from being
    // read as the template.
    QTest::newRow("unknown options ignored")
        << QStringList{"--frobnicate", "-x", "/t/a.tslx", "--output=x"} << open
        << QStringLiteral("/t/a.tslx") << QStringList{"--frobnicate", "-x", "--output=x"}
        << QString();
    QTest::newRow("version") << QStringList{"--version"} << int(StartupAction::ShowVersion)
                             << QString() << QStringList{} << QString();
    // A version flag after a file still sets ShowVersion, yet the file before it is still read as
    // the template.
    QTest::newRow("short version")
        << QStringList{"/t/a.tslx", "-v"} << int(StartupAction::ShowVersion)
        << QStringLiteral("/t/a.tslx") << QStringList{} << QString();
    QTest::newRow("help") << QStringList{"-h"} << int(StartupAction::ShowHelp) << QString()
                          << QStringList{} << QString();
    QTest::newRow("help wins over version")
        << QStringList{"--version", "--help"} << int(StartupAction::ShowHelp) << QString()
        << QStringList{} << QString();
    // After -- an option-like argument is a file name. --help resolves to <current>/--help and the
    // action stays OpenWindow.
    QTest::newRow("file after --")
        << QStringList{"--", "--help"} << open << here + QStringLiteral("/--help") << QStringList{}
        << QString();
    QTest::newRow("lone dash is a file")
        << QStringList{"-"} << open << here + QStringLiteral("/-") << QStringList{} << QString();
    // A .PDF file, even with an upper-case extension, is read as a received certificate rather
    // than a template. The space in its name keeps it one argument.
    QTest::newRow("received certificate") << QStringList{"/t/From Anna.PDF"} << open << QString()
                                          << QStringList{} << QStringLiteral("/t/From Anna.PDF");
    // Once a certificate is named, a later template goes to ignored. The relative c.pdf is made
    // absolute.
    QTest::newRow("certificate, then template ignored")
        << QStringList{"c.pdf", "/t/a.tslx"} << open << QString() << QStringList{"/t/a.tslx"}
        << here + QStringLiteral("/c.pdf");
    // An empty argument names no file and is kept in ignored.
    QTest::newRow("empty argument")
        << QStringList{""} << open << QString() << QStringList{""} << QString();
}

void MainWindowTest::startupArguments() {
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(QString, templateFile);
    QFETCH(QStringList, ignored);
    QFETCH(QString, certificateFile);

    // ReadStartupArguments takes argv-style input whose first element is the program path, so that
    // path is put in front of the row's arguments.
    arguments.prepend(QStringLiteral("/usr/bin/Tesselo"));
    const StartupArguments read = ReadStartupArguments(arguments);
    QCOMPARE(int(read.action), action);
    QCOMPARE(read.templateFile, templateFile);
    QCOMPARE(read.ignored, ignored);
    QCOMPARE(read.certificateFile, certificateFile);
}

// Two ignored arguments give exactly two log lines in the order given: the unknown option first,
// then the second file. The first file becomes the template and is not logged.
void MainWindowTest::ignoredArgumentsAreLogged() {
    LogCapture log;
    LogIgnoredArguments(
        ReadStartupArguments({"Tesselo", "--frobnicate", "/t/a.tslx", "/t/b.tslx"}));
    QCOMPARE(log.lines().size(), 2);
    QVERIFY(log.lines().at(0).contains(QStringLiteral("--frobnicate")));
    QVERIFY(log.lines().at(1).contains(QStringLiteral("/t/b.tslx")));
}

// A default template holding FilledRecord(2) and a named one holding FilledRecord(3) in a separate
// folder are written, then the window opens with the named file.
void MainWindowTest::startTemplateReplacesDefault() {
    TempHome home;
    ScriptedDialogs dialogs;
    m_settings = app::Opening();
    QVERIFY(WriteTemplate(FilledRecord(2), m_settings.context.defaultTemplateFile));
    const QString folder = home.file(QStringLiteral("clutch"));
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/Renate.tslx");
    const CertificateRecord named = FilledRecord(3);
    QVERIFY(WriteTemplate(named, file));

    // The third constructor argument is the template from the command line, and it takes the place
    // of the default template.
    const MainWindow window(m_settings, {}, file);

    // The form holds that template, not the default one (origin 2).
    QCOMPARE(FormState(window), FormHolding(m_settings, ReadTemplateFile(file).record));
    // Origin index 3 belongs to FilledRecord(3), the named template; the default template would
    // show 2.
    QCOMPARE(Control<QComboBox>(window, "originCombo")->currentIndex(), 3);
    QCOMPARE(Control<QLineEdit>(window, "oldStockSinceEdit")->text(), named.oldStockSince);
    // A readable start template raises no warning.
    QVERIFY(dialogs.warnings.empty());
    // Saving starts where the template came from, as after "Load Template".
    QCOMPARE(m_settings.templatesFolder, folder);
}

void MainWindowTest::unreadableStartTemplate_data() {
    QTest::addColumn<QByteArray>("content"); // empty: no such file
    QTest::addColumn<bool>("folder");

    QTest::newRow("missing") << QByteArray() << false;
    // The truncated text makes the JSON parse fail.
    QTest::newRow("not JSON") << QByteArray("{\"Species\": \"Salamandra") << false;
    // Valid JSON whose top level is an array, not an object.
    QTest::newRow("not an object") << QByteArray("[1, 2]") << false;
    // A directory sits at the template path, so reading it as a file fails.
    QTest::newRow("a folder") << QByteArray() << true;
}

void MainWindowTest::unreadableStartTemplate() {
    QFETCH(QByteArray, content);
    QFETCH(bool, folder);

    TempHome home;
    ScriptedDialogs dialogs;
    m_settings = app::Opening();
    QVERIFY(WriteTemplate(FilledRecord(2), m_settings.context.defaultTemplateFile));
    // Kept so the test can check afterwards that a failed start template leaves the templates
    // folder as it was.
    const QString templates = m_settings.templatesFolder;
    const QString file = home.file(QStringLiteral("given.tslx"));
    // Empty content with folder false creates nothing, which gives the missing-file case.
    if (folder) {
        QVERIFY(QDir().mkpath(file));
    } else if (!content.isEmpty()) {
        // QFile closes when written leaves the block, so the bytes are on disk before the window
        // reads them.
        QFile written(file);
        QVERIFY(written.open(QIODevice::WriteOnly));
        written.write(content);
    }

    const MainWindow window(m_settings, {}, file);

    // The window is the one that opens without an argument: the default template.
    QCOMPARE(dialogs.warnings.size(), size_t(1));
    // A second window with no start template adds no warning. This shows the single warning came
    // from the unreadable argument, and this window serves as the reference form.
    const MainWindow usual(m_settings);
    QCOMPARE(dialogs.warnings.size(), size_t(1));
    QCOMPARE(FormState(window), FormState(usual));
    // The default template's owner name shows that the fallback really loaded FilledRecord(2), not
    // an empty form.
    QCOMPARE(Control<QLineEdit>(window, "newOwnerNameEdit")->text(),
             FilledRecord(2).newOwner.name.Text());
    // Unlike a readable start template, a failed one leaves templatesFolder unchanged.
    QCOMPARE(m_settings.templatesFolder, templates);

    // The warning must name the file in native separators and give a reason.
    const platform::WarningRequest& warning = dialogs.warnings.front();
    QVERIFY2(warning.explanation.contains(QDir::toNativeSeparators(file)),
             qPrintable(warning.explanation));
    // endsWith rules out a Reason label with nothing after it.
    QVERIFY2(warning.explanation.contains(QStringLiteral("Reason: ")) &&
                 !warning.explanation.endsWith(QStringLiteral("Reason: ")),
             qPrintable(warning.explanation));
    QVERIFY(warning.message.contains(QStringLiteral("template cannot be read")));
}

// language is set as LANGUAGE for the child process. firstLine is the first line expected on its
// standard output.
void MainWindowTest::informationWithoutDisplay_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("language"); // the LANGUAGE the program starts with
    QTest::addColumn<QString>("firstLine");

    // The expected version line uses the same VersionText call, passing whether the build is at
    // the beta stage, so the row follows version changes.
    const QString version =
        QStringLiteral("Tesselo ") + VersionText(BuildVersion, BuildVersion.stage == BetaStage);
    QTest::newRow("--version") << QStringLiteral("--version") << QStringLiteral("en") << version;
    QTest::newRow("-v") << QStringLiteral("-v") << QStringLiteral("en") << version;
    QTest::newRow("--help") << QStringLiteral("--help") << QStringLiteral("en")
                            << QStringLiteral("Usage: Tesselo [TEMPLATE.tslx | CERTIFICATE.pdf]");
    // With LANGUAGE set to de, the first line must be the German usage line.
    QTest::newRow("--help in German")
        << QStringLiteral("--help") << QStringLiteral("de")
        << QStringLiteral("Aufruf: Tesselo [VORLAGE.tslx | NACHWEIS.pdf]");
}

void MainWindowTest::informationWithoutDisplay() {
    QFETCH(QString, option);
    QFETCH(QString, language);
    QFETCH(QString, firstLine);

    // No display and no platform chosen: a GUI application could not start.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without these variables Qt has no display and no platform to use. The option must still
    // print its text and exit with 0.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QLatin1String(name));
    }
    environment.insert(QStringLiteral("LANGUAGE"), language);
    QProcess process;
    process.setProcessEnvironment(environment);
    // --unknown after the option checks that an unknown option does not turn the information
    // output into an error.
    process.start(QStringLiteral(TESSELO_PROGRAM), {option, QStringLiteral("--unknown")});
    // Waits at most 30000 ms. waitForFinished returns false on timeout, which fails the test
    // instead of hanging.
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    // Output is decoded with the local 8-bit codec and split on newlines. Only the first line is
    // compared.
    const QStringList lines = QString::fromLocal8Bit(process.readAllStandardOutput()).split('\n');
    QCOMPARE(lines.constFirst(), firstLine);
}
