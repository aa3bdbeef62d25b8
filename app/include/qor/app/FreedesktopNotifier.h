#pragma once

#include "qor/app/DesktopNotifier.h"

#include <QDBusConnection>
#include <QObject>
#include <chrono>

namespace qor {

// Sends notifications to the freedesktop notification service on a D-Bus connection, by default
// the session bus. Without the bus or the service it prints one line and carries on.
class FreedesktopNotifier : public QObject, public DesktopNotifier
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kReplyTimeout{10000};

    explicit FreedesktopNotifier(QDBusConnection connection = QDBusConnection::sessionBus(),
                                 QObject* parent = nullptr);

    void notify(const QString& summary, const QString& body) override;

private:
    QDBusConnection _connection;
};

} // namespace qor
