// One Tesselo per user: the socket a later start hands its files over
// through, and two real programs.

#include "platform/widgets/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <csignal>
#include <future>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A socket file as a crashed run leaves it: bound, then nobody listening.
bool LeaveStaleSocket(const QString& path) {
    // bind creates the socket file. Closing the socket without ever calling listen leaves a file
    // that nobody answers on.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) {
        return false;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // sun_path needs room for a terminating zero. The address is zero-initialised, so the copy
    // leaves the path terminated.
    if (name.size() >= qsizetype(sizeof(address.sun_path))) {
        ::close(fd);
        return false;
    }
    std::copy(name.begin(), name.end(), address.sun_path);
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    // Reports success only if the bind worked and the file is really there.
    return bound && QFileInfo::exists(path);
}

// HandOver waits for the answer, which the listener gives from the event
// loop: the later start runs on a thread of its own.
std::future<bool> HandOverFromAnotherStart(const QString& name, const QStringList& files) {
    // std::launch::async forces a new thread. The lambda captures copies of the name and files, so
    // they outlive the caller's arguments.
    return std::async(std::launch::async,
                      [name, files] { return platform::SingleInstance(name).HandOver(files); });
}

// A zero wait polls without blocking, so QTRY_VERIFY keeps running the event loop between checks
// and the listener can answer.
bool Ready(const std::future<bool>& future) {
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// Runs the program against a temporary home, temporary XDG directories and the test's runtime
// directory, where the socket lives, with an offscreen platform. LANGUAGE is set to en to match
// the English log text looked for later, and the caller's logging rules are removed.
QProcessEnvironment ProgramEnvironment(const QTemporaryDir& home, const QString& runtime) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"),
                       home.filePath(QStringLiteral(".local/share")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    environment.remove(QStringLiteral("QT_LOGGING_RULES"));
    return environment;
}

} // namespace

class InstanceTest : public QObject {
    Q_OBJECT

private slots:
    void nobodyListening();
    void filesReachTheRunningProgram_data();
    void filesReachTheRunningProgram();
    void staleSocketIsCleanedUp();
    void socketIsTheUsers();
    void secondProgramHandsItsFileOver_data();
    void secondProgramHandsItsFileOver();
};

void InstanceTest::nobodyListening() {
    QTemporaryDir runtime;
    const QString name = runtime.filePath(QStringLiteral("tesselo-test"));
    // No socket exists at this path, so HandOver reports false.
    QVERIFY(!platform::SingleInstance(name).HandOver({QStringLiteral("/tmp/a.tslx")}));
}

void InstanceTest::filesReachTheRunningProgram_data() {
    QTest::addColumn<QStringList>("files");
    // Handing over an empty list must still succeed and still emit one signal.
    QTest::newRow("none: only raise the window") << QStringList();
    QTest::newRow("a template") << QStringList{QStringLiteral("/home/anna/Vorlage.tslx")};
    QTest::newRow("a certificate with spaces and accents")
        << QStringList{QStringLiteral("/home/anna/Zertifikat von Jiří Dvořák.pdf")};
    QTest::newRow("both") << QStringList{QStringLiteral("/a/b.tslx"), QStringLiteral("/a/c.pdf")};
}

void InstanceTest::filesReachTheRunningProgram() {
    QFETCH(QStringList, files);
    QTemporaryDir runtime;
    const QString name = runtime.filePath(QStringLiteral("tesselo-test"));
    platform::SingleInstance running(name);
    // Listen must succeed, and the spy must exist, before the other start hands over, or the
    // signal would be missed.
    QVERIFY(running.Listen().Done());
    QSignalSpy handed(&running, &platform::SingleInstance::FilesHandedOver);

    std::future<bool> later = HandOverFromAnotherStart(name, files);
    QTRY_VERIFY(Ready(later));
    QVERIFY(later.get());
    QCOMPARE(handed.size(), 1);
    // The list must arrive unchanged, in order and with spaces and accents intact.
    QCOMPARE(handed.front().front().toStringList(), files);
}

void InstanceTest::staleSocketIsCleanedUp() {
    QTemporaryDir runtime;
    const QString name = runtime.filePath(QStringLiteral("tesselo-test"));
    // The file exists, but HandOver must still fail, and Listen must then take the same path over.
    QVERIFY(LeaveStaleSocket(name));
    // Nobody answers on it: the start goes on as the first one.
    QVERIFY(!platform::SingleInstance(name).HandOver({}));

    platform::SingleInstance running(name);
    const Outcome listening = running.Listen();
    QVERIFY2(listening.Done(), qPrintable(listening.Reason()));
    QSignalSpy handed(&running, &platform::SingleInstance::FilesHandedOver);
    std::future<bool> later = HandOverFromAnotherStart(name, {QStringLiteral("/x.pdf")});
    QTRY_VERIFY(Ready(later));
    QVERIFY(later.get());
    QCOMPARE(handed.size(), 1);
}

void InstanceTest::socketIsTheUsers() {
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    // The name is read while XDG_RUNTIME_DIR points at the temporary directory, and the variable
    // is unset straight away. The socket must sit in that directory with a name ending in the user
    // id.
    const QString name = platform::SingleInstanceName();
    qunsetenv("XDG_RUNTIME_DIR");
    QCOMPARE(QFileInfo(name).absolutePath(), QFileInfo(runtime.path()).absoluteFilePath());
    QVERIFY2(QFileInfo(name).fileName().endsWith(QString::number(::getuid())), qPrintable(name));

    platform::SingleInstance running(name);
    QVERIFY(running.Listen().Done());
    // Only the user may connect.
    const QFile::Permissions others =
        QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    // No read or write bits may be set for group or others.
    QCOMPARE(QFileInfo(name).permissions() & others, QFile::Permissions());
}

void InstanceTest::secondProgramHandsItsFileOver_data() {
    QTest::addColumn<bool>("staleSocket");
    QTest::newRow("first start") << false;
    QTest::newRow("after a crashed run") << true;
}

void InstanceTest::secondProgramHandsItsFileOver() {
    QFETCH(bool, staleSocket);
    QTemporaryDir home;
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("Desktop")));
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral(".config")));
    QTemporaryDir runtime;
    // Built the same way the program names its socket, tesselo-<uid>, so the test can poll it and
    // plant a stale file at it.
    const QString socket = runtime.filePath(QStringLiteral("tesselo-%1").arg(::getuid()));
    if (staleSocket) {
        QVERIFY(LeaveStaleSocket(socket));
    }
    const QString certificate = home.filePath(QStringLiteral("from Dvořák.pdf"));
    QVERIFY(
        QFile::copy(QStringLiteral(TESSELO_TEST_DATA "/../data/certificates/old-stock-plain.pdf"),
                    certificate));

    QProcess first;
    first.setProcessEnvironment(ProgramEnvironment(home, runtime.path()));
    first.start(QStringLiteral(TESSELO_PROGRAM));
    QVERIFY(first.waitForStarted());
    // Listening once the socket answers.
    QTRY_VERIFY_WITH_TIMEOUT(platform::SingleInstance(socket).HandOver({}), 60000);

    QProcess second;
    second.setProcessEnvironment(ProgramEnvironment(home, runtime.path()));
    second.setWorkingDirectory(home.path());
    // A relative name with the working directory set to home. The running program must still get
    // the whole path, which is checked in the log.
    second.start(QStringLiteral(TESSELO_PROGRAM), {QStringLiteral("from Dvořák.pdf")});
    QVERIFY(second.waitForFinished(30000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(first.state(), QProcess::Running);

    // The running program opened the file, by its whole path.
    QByteArray log;
    QTRY_VERIFY_WITH_TIMEOUT(
        (log += first.readAllStandardError()).contains("shown as a Received Certificate"), 30000);
    QVERIFY2(QString::fromUtf8(log).contains(certificate), log.constData());

    // SIGTERM must give exit code 0 and remove the socket file.
    QCOMPARE(::kill(static_cast<pid_t>(first.processId()), SIGTERM), 0);
    QVERIFY(first.waitForFinished(60000));
    QCOMPARE(first.exitCode(), 0);
    // A clean end takes its socket along.
    QVERIFY(!QFileInfo::exists(socket));
}

QTEST_GUILESS_MAIN(InstanceTest)
#include "tst_instance.moc"
