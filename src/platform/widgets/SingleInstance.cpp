#include "platform/widgets/SingleInstance.h"

#include "platform/DebugLog.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include <memory>

#include <unistd.h>

namespace platform {

namespace {
// A running Tesselo answers at once; a socket nobody answers on is stale.
constexpr int ConnectMs = 300;
constexpr int AnswerMs = 500;
constexpr char Taken = 'k';
// No file list is longer; a larger message is not from Tesselo.
constexpr qint64 MaxMessageBytes = 64 * 1024;
} // namespace

SingleInstance::SingleInstance(QString name, QObject* parent)
    : QObject(parent), m_name(std::move(name)) {}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::HandOver(const QStringList& files) const {
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(ConnectMs)) {
        return false;
    }
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out << files;
    socket.write(message);
    if (!socket.waitForBytesWritten(AnswerMs)) {
        return false;
    }
    // Taken only once the running program says so: a socket that accepts
    // but never answers does not swallow the files.
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(AnswerMs)) {
            DebugLog(QStringLiteral("single instance: no answer on %1").arg(m_name));
            return false;
        }
    }
    char answer = 0;
    return socket.getChar(&answer) && answer == Taken;
}

Outcome SingleInstance::Listen() {
    auto server = std::make_unique<QLocalServer>(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(m_name)) {
        if (server->serverError() != QAbstractSocket::AddressInUseError) {
            DebugLog(QStringLiteral("single instance: %1").arg(server->errorString()));
            return Failure{
                m_name, QCoreApplication::translate("SingleInstance", "the socket cannot be made")};
        }
        // Nobody answered HandOver, so the socket is left from a crashed run.
        QLocalServer::removeServer(m_name);
        if (!server->listen(m_name)) {
            DebugLog(QStringLiteral("single instance: %1").arg(server->errorString()));
            return Failure{
                m_name, QCoreApplication::translate("SingleInstance", "the socket cannot be made")};
        }
    }
    m_server = server.release();
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::ReadHandOver);
    return {};
}

void SingleInstance::ReadHandOver() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->bytesAvailable() > MaxMessageBytes) {
                socket->abort();
                return;
            }
            QDataStream in(socket);
            in.startTransaction();
            QStringList files;
            in >> files;
            if (!in.commitTransaction()) {
                return; // the rest is still on its way
            }
            socket->putChar(Taken);
            socket->flush();
            socket->disconnectFromServer();
            emit FilesHandedOver(files);
        });
    }
}

QString SingleInstanceName() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) {
        folder = QDir::tempPath();
    }
    return QDir(folder).filePath(QStringLiteral("tesselo-%1").arg(getuid()));
}

} // namespace platform
