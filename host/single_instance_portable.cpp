// The single instance on systems other than Windows: a lock file held by the
// first process, and a local socket on which it listens for later starts.
// Both live in the user's private runtime folder.
#include "single_instance.h"

#include "host_window.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QStandardPaths>
#include <QThread>

namespace tiko::host {

namespace {

const QByteArray kSurfaceRequest = QByteArrayLiteral("surface\n");
const QByteArray kSurfaceAnswer = QByteArrayLiteral("ok\n");
// The first process may still be starting when a second start comes.
constexpr int kConnectPatienceMs = 5000;
constexpr int kConnectRetryMs = 100;
constexpr int kAnswerTimeoutMs = 2000;
// Nothing longer than the request is ever read from a peer.
constexpr qint64 kMaxRequest = 64;

QString instanceFolder()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

QString lockPath()
{
    return QDir(instanceFolder()).filePath(QStringLiteral("VaredWithTiko.SingleInstance.lock"));
}

QString socketPath()
{
    return QDir(instanceFolder()).filePath(QStringLiteral("VaredWithTiko.SingleInstance.socket"));
}

} // namespace

struct SingleInstance::Private {
    QLockFile lock{lockPath()};
    QPointer<QLocalServer> server;
    QPointer<HostWindow> window;
};

SingleInstance::SingleInstance(QObject* parent) : QObject(parent), d(std::make_unique<Private>())
{
    // Held for the life of the process; the lock file names its owner, so
    // the lock of a process that has died is taken over.
    d->lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::acquire()
{
    if (d->lock.tryLock(0))
        return true;
    if (d->lock.error() != QLockFile::LockFailedError)
        qWarning().noquote() << "Single instance unavailable: cannot create " + lockPath();
    // Without a lock this process cannot know of another one, so it runs.
    return d->lock.error() != QLockFile::LockFailedError;
}

bool SingleInstance::surfaceRunning()
{
    QElapsedTimer waited;
    waited.start();
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(socketPath());
        if (socket.waitForConnected(kConnectRetryMs))
            break;
        if (waited.elapsed() >= kConnectPatienceMs) {
            qWarning().noquote() << "Running instance did not answer: " + socket.errorString();
            return false;
        }
        socket.abort();
        QThread::msleep(kConnectRetryMs);
    }
    socket.write(kSurfaceRequest);
    if (!socket.waitForBytesWritten(kAnswerTimeoutMs)) {
        qWarning().noquote() << "Running instance did not answer: " + socket.errorString();
        return false;
    }
    while (socket.bytesAvailable() < kSurfaceAnswer.size() && socket.waitForReadyRead(kAnswerTimeoutMs)) {
    }
    return socket.readAll() == kSurfaceAnswer;
}

void SingleInstance::serve(HostWindow* window)
{
    d->window = window;
    if (d->server)
        return;
    // Owned by the window, so it closes before the application object goes.
    auto* server = new QLocalServer(window);
    d->server = server;
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // We hold the lock, so a socket file left here is a dead process's.
    QLocalServer::removeServer(socketPath());
    if (!server->listen(socketPath())) {
        qWarning().noquote() << "Single instance unavailable: " + server->errorString();
        return;
    }
    connect(server, &QLocalServer::newConnection, server, [this, server] {
        while (QLocalSocket* peer = server->nextPendingConnection()) {
            connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            connect(peer, &QLocalSocket::readyRead, peer, [this, peer] {
                if (peer->bytesAvailable() > kMaxRequest) {
                    peer->abort();
                    return;
                }
                if (!peer->canReadLine())
                    return;
                if (peer->readLine(kMaxRequest) == kSurfaceRequest && d->window) {
                    d->window->surface();
                    peer->write(kSurfaceAnswer);
                    peer->flush();
                }
                peer->disconnectFromServer();
            });
        }
    });
}

} // namespace tiko::host
