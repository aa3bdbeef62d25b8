#include "qor/app/SingleInstanceGuard.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace qor {

namespace {

const QByteArray kRequest = "show\n";
const QByteArray kAnswer = "shown\n";

// Abstract sockets have no file permissions: anyone may connect or listen, so both ends check
// that the other is the same user.
bool peerIsSameUser(const QLocalSocket& socket)
{
    ucred credentials{};
    socklen_t size = sizeof credentials;
    return ::getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials,
                        &size) == 0 &&
           credentials.uid == ::geteuid();
}

QString lockPath(const QString& home)
{
    return home + QStringLiteral("/.cache/qor-work-time-tracker/tracker.lock");
}

} // namespace

SingleInstanceGuard::SingleInstanceGuard(const QString& home, QObject* parent)
    : QObject(parent), _lock(lockPath(home))
{
    const QByteArray homeHash =
        QCryptographicHash::hash(QFile::encodeName(QDir(home).canonicalPath()), QCryptographicHash::Sha256);
    _serverName = QStringLiteral("qor-work-time-tracker-%1-%2")
                      .arg(::geteuid())
                      .arg(QString::fromLatin1(homeHash.toHex().left(16)));
    // Never stale by age: a running tracker does not refresh its lock. A dead owner is
    // recognised by its process id.
    _lock.setStaleLockTime(0);
    _server.setSocketOptions(QLocalServer::AbstractNamespaceOption);
    connect(&_server, &QLocalServer::newConnection, this, &SingleInstanceGuard::_answer);
}

std::optional<int> SingleInstanceGuard::claim(std::chrono::milliseconds timeout)
{
    QDir().mkpath(QFileInfo(_lock.fileName()).absolutePath());
    if (_lock.tryLock(0) || _lock.error() != QLockFile::LockFailedError) {
        if (_lock.error() != QLockFile::NoError)
            // A home where the lock cannot be written should not keep the tracker from starting.
            std::fprintf(stderr, "Cannot write %s: the socket alone keeps a second tracker away\n",
                         qPrintable(_lock.fileName()));
        if (_server.listen(_serverName))
            return std::nullopt;
        // The name is taken although the lock was free: a tracker whose lock was lost, as when an
        // update replaced its program file and its process no longer matches the lock.
        if (_server.serverError() == QAbstractSocket::AddressInUseError && _handOver(timeout))
            return 0;
        std::fprintf(stderr, "Cannot listen for later starts: %s\n", qPrintable(_server.errorString()));
        return std::nullopt;
    }
    if (_handOver(timeout))
        return 0;
    std::fprintf(stderr, "Another Qor work time tracker of this user runs (lock %s) but did not answer\n",
                 qPrintable(_lock.fileName()));
    return 1;
}

bool SingleInstanceGuard::_handOver(std::chrono::milliseconds timeout)
{
    const QDeadlineTimer deadline(timeout);
    // The first tracker may hold the lock a moment before it listens: try again until the deadline.
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
        socket.connectToServer(_serverName);
        if (!socket.waitForConnected(static_cast<int>(deadline.remainingTime()))) {
            QThread::msleep(20);
            continue;
        }
        if (!peerIsSameUser(socket))
            return false;
        socket.write(kRequest);
        socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime()));
        while (!socket.canReadLine() && socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
        }
        return socket.canReadLine() && socket.readLine() == kAnswer;
    }
    return false;
}

void SingleInstanceGuard::_answer()
{
    while (QLocalSocket* socket = _server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!peerIsSameUser(*socket)) {
            socket->abort();
            continue;
        }
        // A caller that sends nothing, or too much, is let go.
        QTimer::singleShot(std::chrono::seconds(5), socket, &QLocalSocket::abort);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > kRequest.size())
                    socket->abort();
                return;
            }
            if (socket->readLine(kRequest.size() + 1) == kRequest) {
                emit showRequested();
                socket->write(kAnswer);
            }
            socket->disconnectFromServer();
        });
    }
}

} // namespace qor
