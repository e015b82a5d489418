#include "shared/core/singleinstance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

namespace shared {

namespace {

const QByteArray kShowRequest = QByteArrayLiteral("show\n");
const QByteArray kShowAnswer = QByteArrayLiteral("ok\n");

QString runtimePath(const QString &program, const QString &suffix)
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
        .filePath(QStringLiteral("golm-") + program + suffix);
}

}  // namespace

SingleInstance::SingleInstance(const QString &program, QObject *parent)
    : QObject(parent),
      lockPath_(runtimePath(program, QStringLiteral(".lock"))),
      socketPath_(runtimePath(program, QStringLiteral(".socket")))
{
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::claim()
{
    lock_ = std::make_unique<QLockFile>(lockPath_);
    // Stale only when the process that wrote it is gone, never by its age:
    // the first copy holds the lock for as long as it runs.
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(0)) return false;

    // A socket a dead copy left behind would keep the server from listening.
    QLocalServer::removeServer(socketPath_);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // Without the socket this copy still runs alone; later starts just cannot
    // ask it for its window.
    if (server_->listen(socketPath_)) {
        connect(server_, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket *socket = server_->nextPendingConnection()) serve(socket);
        });
    }
    return true;
}

void SingleInstance::serve(QLocalSocket *socket)
{
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        if (!socket->canReadLine()) return;
        if (socket->readLine() == kShowRequest) {
            socket->write(kShowAnswer);
            emit showRequested();
        } else {
            socket->disconnectFromServer();
        }
    });
}

bool SingleInstance::askToShow(int timeoutMs) const
{
    QLocalSocket socket;
    socket.connectToServer(socketPath_);
    if (!socket.waitForConnected(timeoutMs)) return false;
    socket.write(kShowRequest);
    if (!socket.waitForBytesWritten(timeoutMs)) return false;
    while (!socket.canReadLine())
        if (!socket.waitForReadyRead(timeoutMs)) return false;
    return socket.readLine() == kShowAnswer;
}

}  // namespace shared
