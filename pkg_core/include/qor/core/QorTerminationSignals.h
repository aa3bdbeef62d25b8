#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <memory>

namespace qor {

// SIGTERM, SIGINT and SIGHUP (a logout, a shutdown, kill, Ctrl+C) delivered as a Qt signal on
// the event loop, so that the program ends the way closing its window does. The handler only
// writes the signal's number to a pipe; all work happens on the loop. One at a time per process;
// the default handling comes back when it goes.
class QorTerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit QorTerminationSignals(QObject* parent = nullptr);
    ~QorTerminationSignals() override;

signals:
    void received(int signalNumber);

private:
    void _readPipe();

    std::unique_ptr<QSocketNotifier> _notifier;
};

} // namespace qor
