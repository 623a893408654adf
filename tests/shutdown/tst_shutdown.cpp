#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

class TestShutdown : public QObject {
    Q_OBJECT

private slots:
    void signalRunsTheShutdown_data() {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM (logout, shutdown)") << int(SIGTERM);
        QTest::newRow("SIGINT (Ctrl+C)") << int(SIGINT);
        QTest::newRow("SIGHUP (terminal closed)") << int(SIGHUP);
    }

    void signalRunsTheShutdown() {
        QFETCH(int, signalNumber);
        QTemporaryDir home;
        QDir(home.path()).mkpath(QStringLiteral("Desktop"));
        QDir(home.path()).mkpath(QStringLiteral(".config"));
        const QString data = home.filePath(QStringLiteral(".local/share/Tesselo"));
        const QString temp = QDir(data).filePath(QStringLiteral("temp"));

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"),
                           home.filePath(QStringLiteral(".local/share")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           home.filePath(QStringLiteral(".config")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(TESSELO_PROGRAM));
        QVERIFY(program.waitForStarted());

        // The temporary folder is made after the handlers are in place.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(temp).isDir(), 60000);
        QFile preview(QDir(temp).filePath(QStringLiteral("tmp20261213021500.pdf")));
        QVERIFY(preview.open(QIODevice::WriteOnly));
        preview.close();
        QVERIFY(!QFile::exists(QDir(data).filePath(QStringLiteral("config.json"))));

        QCOMPARE(::kill(static_cast<pid_t>(program.processId()), signalNumber), 0);
        QVERIFY(program.waitForFinished(60000));

        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        // The normal shutdown ran: previews removed, settings written.
        QVERIFY(!QFileInfo::exists(temp));
        QVERIFY(QFile::exists(QDir(data).filePath(QStringLiteral("config.json"))));
    }
};

QTEST_GUILESS_MAIN(TestShutdown)
#include "tst_shutdown.moc"
