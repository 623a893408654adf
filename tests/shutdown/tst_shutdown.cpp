/*
 * Tests that a termination signal sent to the running program goes through its normal shutdown
 * instead of ending it abruptly. Each test starts the real program with HOME and the XDG data and
 * config folders pointed into a QTemporaryDir and the offscreen platform, so it touches no real
 * user files and needs no display. The test waits until the program shows it is ready, sends the
 * signal with kill, and then expects a normal exit with code 0, the temp folder of previews
 * removed and config.json written. The second test does the same while a start-up warning about a
 * broken default template holds its own event loop.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

class TestShutdown : public QObject {
    Q_OBJECT

private slots:
    // One row per signal: SIGTERM, SIGINT and SIGHUP must all be handled the same way.
    void signalRunsTheShutdown_data() {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM (logout, shutdown)") << int(SIGTERM);
        QTest::newRow("SIGINT (Ctrl+C)") << int(SIGINT);
        QTest::newRow("SIGHUP (terminal closed)") << int(SIGHUP);
    }

    void signalRunsTheShutdown() {
        QFETCH(int, signalNumber);
        // The temporary home is removed when the test function returns, together with whatever the
        // program wrote into it.
        QTemporaryDir home;
        QDir(home.path()).mkpath(QStringLiteral("Desktop"));
        QDir(home.path()).mkpath(QStringLiteral(".config"));
        // The program keeps its data in a folder under XDG_DATA_HOME, so this path follows from
        // the environment set below.
        const QString data = home.filePath(QStringLiteral(".local/share/Tesselo"));
        const QString temp = QDir(data).filePath(QStringLiteral("temp"));

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"),
                           home.filePath(QStringLiteral(".local/share")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           home.filePath(QStringLiteral(".config")));
        // Offscreen lets the GUI program run where no display is available.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(TESSELO_PROGRAM));
        QVERIFY(program.waitForStarted());

        // The temporary folder is made after the handlers are in place.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(temp).isDir(), 60000);
        // A file made by the test stands for a preview the program left in its temp folder; the
        // shutdown has to remove it along with the folder.
        QFile preview(QDir(temp).filePath(QStringLiteral("tmp20261213021500.pdf")));
        QVERIFY(preview.open(QIODevice::WriteOnly));
        preview.close();
        // The settings file must not exist yet, so finding it later proves that the shutdown wrote
        // it.
        QVERIFY(!QFile::exists(QDir(data).filePath(QStringLiteral("config.json"))));

        // kill returns 0 when the signal was delivered.
        QCOMPARE(::kill(static_cast<pid_t>(program.processId()), signalNumber), 0);
        QVERIFY(program.waitForFinished(60000));

        // A normal exit with code 0 shows that the program stopped through its own shutdown and
        // was not ended by the signal.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        // The normal shutdown ran: previews removed, settings written.
        QVERIFY(!QFileInfo::exists(temp));
        QVERIFY(QFile::exists(QDir(data).filePath(QStringLiteral("config.json"))));
    }

    // The default template cannot be read: a warning waits in its own event
    // loop before the main loop runs. The first signal must end the program
    // there, through the same shutdown, not only close the warning.
    void signalDuringTheStartUpWarning_data() { signalRunsTheShutdown_data(); }

    void signalDuringTheStartUpWarning() {
        QFETCH(int, signalNumber);
        QTemporaryDir home;
        QDir(home.path()).mkpath(QStringLiteral("Desktop"));
        QDir(home.path()).mkpath(QStringLiteral(".config"));
        const QString data = home.filePath(QStringLiteral(".local/share/Tesselo"));
        const QString temp = QDir(data).filePath(QStringLiteral("temp"));
        // The data folder is made ahead of the program, so the unreadable template is already in
        // place when it starts.
        QVERIFY(QDir().mkpath(data));
        QFile broken(QDir(data).filePath(QStringLiteral("defaultTemplate.tslx")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("{ no template");
        broken.close();

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"),
                           home.filePath(QStringLiteral(".local/share")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           home.filePath(QStringLiteral(".config")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // With the variable removed, the calling environment cannot change which log lines the
        // program prints, including the one waited for below.
        environment.remove(QStringLiteral("QT_LOGGING_RULES"));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(TESSELO_PROGRAM));
        QVERIFY(program.waitForStarted());

        // The debug log names the template just before the warning opens.
        QByteArray log;
        // readAllStandardError returns only the bytes that arrived since the last call, so they
        // are added up until the marker line shows up or 60 seconds pass.
        QTRY_VERIFY_WITH_TIMEOUT(
            (log += program.readAllStandardError()).contains("Template: cannot read"), 60000);
        QCOMPARE(::kill(static_cast<pid_t>(program.processId()), signalNumber), 0);
        // If the program does not end, it is killed so that no process outlives the test and the
        // temporary home can be removed; the test still fails on the next line.
        const bool ended = program.waitForFinished(20000);
        if (!ended) {
            program.kill();
            program.waitForFinished();
        }
        QVERIFY2(ended, "the program went on after the signal");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(!QFileInfo::exists(temp));
        QVERIFY(QFile::exists(QDir(data).filePath(QStringLiteral("config.json"))));
    }
};

QTEST_GUILESS_MAIN(TestShutdown)
#include "tst_shutdown.moc"
