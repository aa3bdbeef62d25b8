#include "qor/app/SingleInstanceGuard.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QSysInfo>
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

// Whether the lock names a process of this computer, which the lock itself can judge: alive and
// the same program, or stale. A lock cut short by a power loss, or written under another host
// name or machine, leaves only the socket to tell whether a tracker runs.
bool ownerCanBeChecked(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Process id, program name, host name, machine id, boot id: one a line.
    const QList<QByteArray> lines = file.read(4096).split('\n');
    bool isNumber = false;
    if (lines.size() < 3 || lines[0].toLongLong(&isNumber) <= 0 || !isNumber)
        return false;
    const QByteArray machineId = lines.size() > 3 ? lines[3] : QByteArray();
    const QByteArray ourMachineId = QSysInfo::machineUniqueId();
    if (!machineId.isEmpty() && !ourMachineId.isEmpty())
        return machineId == ourMachineId;
    return lines[2].isEmpty() || QString::fromUtf8(lines[2]) == QSysInfo::machineHostName();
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
    if (_lock.tryLock(0) || _lock.error() != QLockFile::LockFailedError)
        return _listen(timeout);
    const HandOver handOver = _handOver(timeout);
    if (handOver == HandOver::Shown)
        return 0;
    // Nothing listened for the whole wait and the lock cannot say whose it is: no tracker runs
    // here. A live holder keeps the file locked, so removing it fails while one is starting.
    if (handOver == HandOver::NoListener && !ownerCanBeChecked(_lock.fileName()) &&
        _lock.removeStaleLockFile() && _lock.tryLock(0)) {
        std::fprintf(stderr, "Took over %s, which named no tracker of this computer\n",
                     qPrintable(_lock.fileName()));
        return _listen(timeout);
    }
    std::fprintf(stderr, "Another Qor work time tracker of this user runs (lock %s) but did not answer\n",
                 qPrintable(_lock.fileName()));
    return 1;
}

std::optional<int> SingleInstanceGuard::_listen(std::chrono::milliseconds timeout)
{
    if (_lock.error() != QLockFile::NoError)
        // A home where the lock cannot be written should not keep the tracker from starting.
        std::fprintf(stderr, "Cannot write %s: the socket alone keeps a second tracker away\n",
                     qPrintable(_lock.fileName()));
    if (_server.listen(_serverName))
        return std::nullopt;
    // The name is taken although the lock was free: a tracker whose lock was lost, as when an
    // update replaced its program file and its process no longer matches the lock.
    if (_server.serverError() == QAbstractSocket::AddressInUseError && _handOver(timeout) == HandOver::Shown)
        return 0;
    std::fprintf(stderr, "Cannot listen for later starts: %s\n", qPrintable(_server.errorString()));
    return std::nullopt;
}

SingleInstanceGuard::HandOver SingleInstanceGuard::_handOver(std::chrono::milliseconds timeout)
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
            return HandOver::NoAnswer;
        socket.write(kRequest);
        socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime()));
        while (!socket.canReadLine() && socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
        }
        return socket.canReadLine() && socket.readLine() == kAnswer ? HandOver::Shown : HandOver::NoAnswer;
    }
    return HandOver::NoListener;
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
