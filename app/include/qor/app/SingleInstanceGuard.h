#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <chrono>
#include <optional>

namespace qor {

// One tracker per user: two of them would both write the state file and the day's log and book
// every transition twice. The first start holds a lock file in the home and listens on a local
// socket; a later start asks it to show its window and ends. The lock of a crashed tracker is
// stale at once (its process is gone), and the socket lives in the abstract namespace, so
// neither outlives its process. No D-Bus session is needed.
class SingleInstanceGuard : public QObject
{
    Q_OBJECT

public:
    // The lock and the socket name follow from home and the user id.
    explicit SingleInstanceGuard(const QString& home, QObject* parent = nullptr);

    // nullopt when this process is the user's tracker: it then answers later starts. Otherwise
    // the exit code for this start: 0 when the running tracker took the request, 1 (with a line
    // on standard error) when it did not answer within timeout. A lock that names no process of
    // this computer (empty, unreadable, another host) is taken over when nothing listens.
    std::optional<int> claim(std::chrono::milliseconds timeout = std::chrono::milliseconds(800));

    const QString& serverName() const { return _serverName; }

signals:
    // A later start of the same user asked for the window.
    void showRequested();

private:
    enum class HandOver
    {
        Shown,
        NoAnswer,
        NoListener
    };

    std::optional<int> _listen(std::chrono::milliseconds timeout);
    HandOver _handOver(std::chrono::milliseconds timeout);
    void _answer();

    QLockFile _lock;
    QString _serverName;
    QLocalServer _server;
};

} // namespace qor
